/*
 * Edits the saved report definitions in a dialog: choosing one in the list loads it into the
 * controls, and saving gathers the controls back into an RWDefinition. m_defaultId steers this: 0
 * stands for a definition not yet stored, so a save inserts, while another value updates that row
 * and sends along the row version read at load. Option groups keep their codes in m_choice beside
 * the buttons, because a group may show no button and still have a code. The widgets must be built
 * before the handlers are connected, and the lists are filled after that. A completed save or
 * delete rereads the list and blanks the form.
 */
#include "reportwriter/frmRWDefaults.h"

#include "app/AppState.h"
#include "common/ChangedElsewhere.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "reportwriter/ReportWriterBoxesUi.h"
#include "staff/StaffListsUi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The button handlers call this; cmdSave_Click does so only once its three input checks have
// passed.
void stampActivity() { App().LastActivityTime = Clock::now(); }

// The index goes into the object name, so 6 gives "lblCaption(6)"; it is unrelated to the label's
// place in the layout.
QLabel* caption(QWidget* parent, int index, const QString& text) {
    return named(new QLabel(text, parent), QStringLiteral("lblCaption(%1)").arg(index));
}

// The width comes from the 24-character minimum rather than from the longest entry, so a long
// caption or name cannot widen the dialog. The key filter outlives this call, which is why it
// captures the pointer by value.
QComboBox* pickList(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
    return box;
}

} // namespace

frmRWDefaults::frmRWDefaults(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRWDefaults"));
    setWindowTitle(QStringLiteral("Define Your Common Logbook Report Writer Selections"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildHeader());
    layout->addLayout(buildChoices());
    layout->addLayout(buildDates());
    layout->addStretch(1);
    // connectHandlers uses the widgets and button groups made by the three build methods, so it
    // has to come after them.
    connectHandlers();

    FillReportCategories(cboCategory, 98);
    GetAllConcierges(cboSelect, true, false, false, false);
    fillDefinitions();
    // fillDefinitions keeps the list's signals quiet, so no handler has blanked the form yet; this
    // call sets the starting state.
    resetDefinition();
}

// The heading, the definition list with its clear image, create and clone, the name, and the
// Close, Save and Delete buttons at the right.
QLayout* frmRWDefaults::buildHeader() {
    auto* row = new QHBoxLayout;
    auto* left = new QGridLayout;
    lblTitle = titleLabel(this, QStringLiteral("lblCaption(5)"),
                          QStringLiteral("Define Your Common Logbook Report Writer Selections"), 3);
    left->addWidget(lblTitle, 0, 0, 1, 4);
    left->addWidget(caption(this, 6, QStringLiteral("Select Definition:")), 1, 0);
    cboDefinition = named(new QComboBox(this), QStringLiteral("cboDefinition"));
    cboDefinition->setEditable(true);
    // Without NoInsert, pressing Enter would add the typed text to the list as an entry that has
    // no definition id behind it.
    cboDefinition->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box completes typed text by default. Without the completer the text stays
    // exactly as typed, which definitionChosen relies on when it compares it with the entry.
    cboDefinition->setCompleter(nullptr);
    cboDefinition->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDefinition->setMinimumContentsLength(30);
    left->addWidget(cboDefinition, 1, 1, 1, 2);
    imgClear = named(new QToolButton(this), QStringLiteral("imgClear"));
    imgClear->setText(QStringLiteral("Clear"));
    ShowPicture(imgClear, Picture::Clear, QStringLiteral("Clear the Definition Selection"));
    left->addWidget(imgClear, 1, 3, Qt::AlignLeft);
    left->addWidget(caption(this, 7, QStringLiteral("OR:")), 2, 0, Qt::AlignRight);
    cmdCreate = named(new QPushButton(QStringLiteral("Create New Definition"), this), QStringLiteral("cmdCreate"));
    cmdClone = named(new QPushButton(QStringLiteral("Clone this Definition"), this), QStringLiteral("cmdClone"));
    // Enter in a box presses no button (Create would empty what was typed).
    cmdCreate->setAutoDefault(false);
    cmdClone->setAutoDefault(false);
    left->addWidget(cmdCreate, 2, 1);
    left->addWidget(cmdClone, 2, 2);
    left->addWidget(caption(this, 8, QStringLiteral("Definition Name:")), 3, 0);
    txtDefinition = named(new QLineEdit(this), QStringLiteral("txtDefinition"));
    // A name is stored whole or not at all: a longer one is refused, never cut.
    RefuseBeyondColumn(txtDefinition, QStringLiteral("RWDefaults"), QStringLiteral("Definition"),
                       QStringLiteral("Definition Name"));
    left->addWidget(txtDefinition, 3, 1, 1, 3);
    // Mirrors m_defaultId as text; setDefaultId keeps the two in step.
    lblDefaultID = hiddenLabel(this, QStringLiteral("lblDefaultID"), QStringLiteral("0"));
    row->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    cmdExit = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdExit"));
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete"), this), QStringLiteral("cmdDelete"));
    for (QPushButton* b : {cmdExit, cmdSave, cmdDelete}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    return row;
}

// A frame of option buttons whose codes (the buttons' indexes) the group's choice keeps.
QGroupBox* frmRWDefaults::optionGroup(const QString& name, const QString& title, Group group, const QString& buttonName,
                                      const std::vector<std::pair<int, QString>>& buttons) {
    auto* frame = named(new QGroupBox(title, this), name);
    auto* layout = new QVBoxLayout(frame);
    // Kept by group number so that connectHandlers, setChoice and resetDefinition can reach the
    // buttons later. The frame owns the button group.
    m_buttons[size_t(group)] = new QButtonGroup(frame);
    for (const auto& [code, text] : buttons) {
        auto* b = named(new QRadioButton(text, frame), QStringLiteral("%1(%2)").arg(buttonName).arg(code));
        // The code becomes the button's id: idClicked reports it on a click, and setChoice finds
        // the button by it.
        m_buttons[size_t(group)]->addButton(b, code);
        layout->addWidget(b);
    }
    return frame;
}

// The category, the elements and the concierge at the left; status, database and the two
// switches at the right.
QLayout* frmRWDefaults::buildChoices() {
    auto* row = new QHBoxLayout;
    auto* lists = new QGridLayout;
    cboCategory = pickList(this, QStringLiteral("cboCategory"));
    // The caption numbers do not follow the rows: the third element (i = 2) gets lblCaption(10)
    // and cboDEElement(2), and stands in grid row 3 because row 0 holds the category.
    const int elementCaptions[] = {4, 3, 10};
    const char* elementTexts[] = {"First DE Element:", "Second DE Element:", "Third DE Element:"};
    lists->addWidget(caption(this, 0, QStringLiteral("Select Category:")), 0, 0);
    lists->addWidget(cboCategory, 0, 1);
    for (int i = 0; i < 3; ++i) {
        cboDEElement[size_t(i)] = pickList(this, QStringLiteral("cboDEElement(%1)").arg(i));
        lists->addWidget(caption(this, elementCaptions[i], QString::fromLatin1(elementTexts[i])), i + 1, 0);
        lists->addWidget(cboDEElement[size_t(i)], i + 1, 1);
    }
    cboSelect = pickList(this, QStringLiteral("cboSelect"));
    lists->addWidget(caption(this, 1, QStringLiteral("Optional - Concierge:")), 4, 0);
    lists->addWidget(cboSelect, 4, 1);
    // Row 5 is empty and takes the spare height, so the five rows above it stay together at the
    // top.
    lists->setRowStretch(5, 1);
    row->addLayout(lists);

    auto* right = new QVBoxLayout;
    // The status and database frames have no title of their own, so a caption beside each frame
    // names it.
    const auto labelled = [&](int index, const QString& text, QGroupBox* frame) {
        auto* line = new QHBoxLayout;
        line->addWidget(caption(this, index, text), 0, Qt::AlignTop);
        line->addWidget(frame);
        line->addStretch(1);
        right->addLayout(line);
    };
    labelled(2, QStringLiteral("Status:"),
             optionGroup(QStringLiteral("fraFrame(0)"), QString(), Status, QStringLiteral("optStatus"),
                         {{0, QStringLiteral("Open")}, {1, QStringLiteral("Closed")}, {2, QStringLiteral("All")}}));
    labelled(9, QStringLiteral("Database:"),
             optionGroup(QStringLiteral("fraFrame(4)"), QString(), Database, QStringLiteral("optDatabase"),
                         {{0, QStringLiteral("Current")}, {1, QStringLiteral("Archive")}}));
    chkNoCancels = named(new QCheckBox(QStringLiteral("Do Not Include 'Cancelled' Entries"), this), QStringLiteral("chkNoCancels"));
    chkShowAll = named(new QCheckBox(QStringLiteral("Export All Data Entry Elements"), this), QStringLiteral("chkShowAll"));
    right->addWidget(chkNoCancels);
    right->addWidget(chkShowAll);
    right->addStretch(1);
    row->addLayout(right);
    row->addStretch(1);
    return row;
}

// The date type, from and through frames along the bottom.
QLayout* frmRWDefaults::buildDates() {
    auto* row = new QHBoxLayout;
    row->addWidget(optionGroup(QStringLiteral("fraFrame(1)"), QStringLiteral("Selection DateType"), DateType,
                               QStringLiteral("optWhichDate"),
                               {{0, QStringLiteral("Reference Date")}, {1, QStringLiteral("Entry Date")}}),
                   0, Qt::AlignTop);
    // The buttons stand in calendar order but their codes do not: Yesterday comes first with code
    // 3 and Today second with code 0. The codes are what a definition stores, so a button may be
    // moved but must keep its number.
    row->addWidget(optionGroup(QStringLiteral("fraFrame(2)"), QStringLiteral("From Date"), From, QStringLiteral("optFrom"),
                               {{3, QStringLiteral("Yesterday")},
                                {0, QStringLiteral("Today")},
                                {4, QStringLiteral("Tomorrow")},
                                {1, QStringLiteral("First Day of This Month")},
                                {2, QStringLiteral("First Day of Last Month")}}),
                   0, Qt::AlignTop);
    // These codes are separate from the From codes: 1 means Tomorrow here but First Day of This
    // Month there, and 3 means Last Day of This Month here but Yesterday there.
    row->addWidget(optionGroup(QStringLiteral("fraFrame(3)"), QStringLiteral("Through Date"), Through,
                               QStringLiteral("optThrough"),
                               {{5, QStringLiteral("Yesterday")},
                                {0, QStringLiteral("Today")},
                                {1, QStringLiteral("Tomorrow")},
                                {2, QStringLiteral("Seven Days from Today")},
                                {3, QStringLiteral("Last Day of This Month")},
                                {4, QStringLiteral("Last Day of Last Month")}}),
                   0, Qt::AlignTop);
    row->addStretch(1);
    return row;
}

void frmRWDefaults::connectHandlers() {
    connect(cboDefinition, &QComboBox::currentIndexChanged, this, &frmRWDefaults::cboDefinition_Click);
    connect(cboDefinition, &QComboBox::editTextChanged, this, &frmRWDefaults::cboDefinition_Change);
    connect(imgClear, &QToolButton::clicked, this, &frmRWDefaults::imgClear_Click);
    connect(cboCategory, &QComboBox::currentIndexChanged, this, &frmRWDefaults::cboCategory_Click);
    // idClicked comes only from a user's click, not from setChecked, so code that switches buttons
    // must write m_choice itself, as setChoice and resetDefinition do.
    for (int g = 0; g < Groups; ++g)
        connect(m_buttons[size_t(g)], &QButtonGroup::idClicked, this, [this, g](int code) { m_choice[size_t(g)] = code; });
    connect(cmdCreate, &QPushButton::clicked, this, &frmRWDefaults::cmdCreate_Click);
    connect(cmdClone, &QPushButton::clicked, this, &frmRWDefaults::cmdClone_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRWDefaults::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRWDefaults::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmRWDefaults::cmdExit_Click);
}

// An entry of the list is chosen while the box shows its text.
bool frmRWDefaults::definitionChosen() const {
    // Typing does not move the current index: with "Weekly" chosen, adding an "x" leaves the index
    // on "Weekly" while the box shows "Weeklyx". The index alone would therefore still report a
    // choice, so the text is compared too.
    const int i = cboDefinition->currentIndex();
    return i >= 0 && cboDefinition->currentText() == cboDefinition->itemText(i);
}

// Every definition by name, none chosen; a failed read leaves the list empty after its box.
void frmRWDefaults::fillDefinitions() {
    // Clearing and refilling would otherwise run the change handlers, which blank the form.
    // cmdSave_Click relies on this when it rereads the list but must keep what was typed. Callers
    // that want a blank form call resetDefinition themselves.
    const QSignalBlocker quiet(cboDefinition);
    cboDefinition->clear();
    // Names may repeat, so each entry carries its id as item data, and cboDefinition_Click loads
    // by that id.
    if (const auto definitions = GetRWDefaults())
        for (const RWDefinitionItem& d : *definitions) cboDefinition->addItem(d.definition, d.defaultId);
    // Qt makes the first entry added to an empty combo box the current one; this takes that choice
    // back.
    cboDefinition->setCurrentIndex(-1);
}

// Id 0 makes the next save an insert and makes cmdDelete_Click refuse; any other id is the stored
// row that both work on.
void frmRWDefaults::setDefaultId(qint32 id) {
    m_defaultId = id;
    lblDefaultID->setText(QString::number(id));
}

// Switches a group from code, setting both the button and m_choice. A code that has no button
// changes neither.
void frmRWDefaults::setChoice(Group group, int code) {
    QAbstractButton* button = m_buttons[size_t(group)]->button(code);
    if (!button) return;
    button->setChecked(true);
    m_choice[size_t(group)] = code;
}

// A blank new definition: no option on (each choice 0), nothing chosen, cancelled entries
// left out. The definition box keeps its text and list.
void frmRWDefaults::resetDefinition() {
    setDefaultId(0);
    txtDefinition->clear();
    for (int g = 0; g < Groups; ++g) {
        QButtonGroup* group = m_buttons[size_t(g)];
        // An exclusive group does not let its checked button be switched off, so exclusivity is
        // lifted while all buttons are cleared and then restored.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(false);
        group->setExclusive(true);
        // The code is 0 although no button shows it. If the user clicks nothing in a group, a save
        // stores 0, which for the status is Open.
        m_choice[size_t(g)] = 0;
    }
    cboSelect->setCurrentIndex(-1);
    cboCategory->setCurrentIndex(-1);
    // Setting the category to no entry makes cboCategory_Click return at once, so the element
    // lists that belong to the old category have to be emptied here.
    for (QComboBox* box : cboDEElement) box->clear();
    chkNoCancels->setChecked(true);
    chkShowAll->setChecked(false);
}

void frmRWDefaults::cboDefinition_Click() {
    // Reached with index -1 when the choice is cleared, for example by imgClear_Click; there is no
    // id to load then.
    if (!definitionChosen()) {
        resetDefinition();
        return;
    }
    loadDefinition(cboDefinition->currentData().toInt());
}

// Typing into the box leaves no definition chosen; the typed text stays.
void frmRWDefaults::cboDefinition_Change() {
    // When an entry is picked from the list, the text changes along with the index and the two
    // agree; loading is then left to cboDefinition_Click.
    if (definitionChosen()) return;
    if (cboDefinition->currentIndex() >= 0) {
        // Setting the index to -1 also empties the edit line, so the text and the cursor position
        // are saved first and put back afterwards. With the signals blocked, these steps do not
        // call this handler again.
        const QString text = cboDefinition->currentText();
        const int cursor = cboDefinition->lineEdit()->cursorPosition();
        const QSignalBlocker quiet(cboDefinition);
        cboDefinition->setCurrentIndex(-1);
        cboDefinition->setEditText(text);
        cboDefinition->lineEdit()->setCursorPosition(cursor);
    }
    resetDefinition();
}

// The form is not blanked here but by the handlers that the change of index and text sets off.
void frmRWDefaults::imgClear_Click() { cboDefinition->setCurrentIndex(-1); }

void frmRWDefaults::loadDefinition(qint32 id) {
    const RWDefinitionLoad load = GetRWDefault(id, RWLoadMode::Edit);
    if (load.outcome == RWOutcome::Gone) {
        // Deleted at another workstation: the list is read afresh.
        Ui().msgBox(kRWDefinitionGone);
        fillDefinitions();
        // The refilled list sent no signal, so the form must be blanked explicitly; otherwise it
        // would keep the values and id it held before.
        resetDefinition();
        return;
    }
    if (load.outcome != RWOutcome::Done) return;
    const RWDefinition& d = load.definition;
    ShowDefinitionChoices(d, cboCategory, cboDEElement, cboSelect, chkNoCancels, chkShowAll);
    setChoice(Status, d.status);
    setChoice(DateType, d.date1);
    setChoice(Database, d.currentArch);
    setChoice(From, d.date2);
    setChoice(Through, d.date3);
    txtDefinition->setText(d.definition);
    // From here on a save updates this row instead of inserting a new one.
    setDefaultId(d.defaultId);
    // Goes back with the next update, so that a save made elsewhere since this load can be
    // noticed.
    m_rowVersion = d.rowVersion;
}

void frmRWDefaults::cboCategory_Click() {
    // Also runs when resetDefinition removes the choice; there is no category id to read then.
    if (cboCategory->currentIndex() < 0) return;
    FillReportElements(cboDEElement, cboCategory->currentData().toInt());
}

void frmRWDefaults::cmdCreate_Click() {
    resetDefinition();
    txtDefinition->setFocus();
    stampActivity();
}

// The next save stores a copy under a new name; the definition it came from stays.
void frmRWDefaults::cmdClone_Click() {
    if (!definitionChosen()) {
        Ui().msgBox(QStringLiteral("Please select the Report Definition you wish to Clone."));
    } else {
        // Only the id and the name are dropped. The category, elements, switches and codes stay on
        // the form and become the copy's content.
        setDefaultId(0);
        txtDefinition->clear();
        txtDefinition->setFocus();
    }
    stampActivity();
}

// Gathers the form into one value for the insert or update. The lists contribute their shown text,
// not an id, and an empty string where nothing is chosen.
RWDefinition frmRWDefaults::typedDefinition() const {
    const auto chosen = [](const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); };
    RWDefinition d;
    d.defaultId = m_defaultId;
    d.rowVersion = m_rowVersion;
    d.definition = txtDefinition->text();
    d.category = chosen(cboCategory);
    d.firstDEE = chosen(cboDEElement[0]);
    d.secondDEE = chosen(cboDEElement[1]);
    d.thirdDEE = chosen(cboDEElement[2]);
    // Without a chosen entry the concierge fields keep the defaults of a new RWDefinition, since
    // the filter is optional.
    if (const auto staff = cboSelect->currentIndex() >= 0 ? ChosenAddressee(cboSelect) : std::nullopt) {
        d.concierge = staff->stored();
        d.conciergeKind = staff->kindCode();
        d.staff = staff;
    }
    d.dniCancel = chkNoCancels->isChecked();
    d.exportAll = chkShowAll->isChecked();
    // Taken from m_choice, not from the buttons, because after a reset no button is on while the
    // code is 0.
    d.status = m_choice[Status];
    d.date1 = m_choice[DateType];
    d.date2 = m_choice[From];
    d.date3 = m_choice[Through];
    d.currentArch = m_choice[Database];
    return d;
}

void frmRWDefaults::cmdSave_Click() {
    // A name made only of blanks counts as missing. This check and the two after it each put the
    // focus on the control to fill in, and nothing is written until all three pass.
    if (txtDefinition->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("The Definition must be entered."));
        txtDefinition->setFocus();
        return;
    }
    if (cboCategory->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("You must select a Category."));
        cboCategory->setFocus();
        return;
    }
    // Choosing a category fills the element lists, so this check comes after the category check.
    if (cboDEElement[0]->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("You must select at least the First DE Element."));
        cboDEElement[0]->setFocus();
        return;
    }
    stampActivity();
    const RWDefinition definition = typedDefinition();
    if (m_defaultId == 0) {
        // A failed insert has shown its box; what was typed stays to be saved again.
        if (!InsertRWDefaults(definition)) return;
    } else {
        // Only Done goes on to saved(), which blanks the form; the other outcomes return first so
        // that the typed values are not lost.
        switch (UpdateRWDefaults(definition)) {
        case RWOutcome::Done: break;
        case RWOutcome::Failed: return;
        case RWOutcome::ChangedElsewhere:
            // Saved at another workstation since it was loaded: nothing is written, the typed
            // changes stay unless the user reloads the stored definition.
            if (AskReloadChangedElsewhere(QStringLiteral("report definition"))) loadDefinition(m_defaultId);
            // If the user declines the reload, m_rowVersion keeps the old stamp, so another save
            // sends the same stamp again.
            return;
        case RWOutcome::Gone:
            // Deleted at another workstation meanwhile: what was typed stays, as a new
            // definition that the next save stores.
            Ui().msgBox(kRWDefinitionGone);
            fillDefinitions();
            // The typed values survive the reread of the list, and id 0 turns the next save into
            // an insert.
            setDefaultId(0);
            return;
        }
    }
    saved();
}

// After a save or a delete: the list afresh, a blank new definition, the focus on Close.
void frmRWDefaults::saved() {
    // The order of these two is free, as the refill does not touch the form; both are needed to
    // show the new list beside a blank definition.
    fillDefinitions();
    resetDefinition();
    cmdExit->setFocus();
}

void frmRWDefaults::cmdDelete_Click() {
    stampActivity();
    // Also true for a new or cloned definition that has not been saved, as there is no row to
    // delete.
    if (m_defaultId == 0) {
        Ui().msgBox(QStringLiteral("Please select the Report Definition you wish to delete."));
        return;
    }
    if (Ui().msgBox(QStringLiteral("Do you wish to delete this Report Definition?"), vb::vbYesNo) != vb::vbYes) return;
    // The delete is given only the id, not the row version that an update sends.
    const RWOutcome deleted = DeleteRWDefault(m_defaultId);
    // A failed delete has shown its box; the definition stays loaded.
    if (deleted == RWOutcome::Failed) return;
    // The row is already absent, which is what the user wanted, so after the message the form is
    // refreshed as after a normal delete.
    if (deleted == RWOutcome::Gone) Ui().msgBox(kRWDefinitionGone);
    saved();
}

void frmRWDefaults::cmdExit_Click() {
    stampActivity();
    // Closes the dialog with the rejected result; nothing on the form is saved on this path.
    reject();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmRWDefaults.cpp"
