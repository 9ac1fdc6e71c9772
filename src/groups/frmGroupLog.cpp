/*
 * Runs the window that keeps a group's logbook templates: pick one from the list or start afresh,
 * fill the category's data-entry rows, then save, delete or print the itinerary. Two things carry
 * the state: the hidden lblGroupLogID tells a new template from a stored one, and m_changed
 * whether closing should ask. On loading, the stored text goes to txtLogEntry, DoDEPanel lays out
 * the rows and LoadDEFromText spreads the text over them; saving composes the rows back into one
 * text. Contact details reach the rows by the "<---" button or by dragging, which eventFilter
 * handles.
 */
#include "groups/frmGroupLog.h"
#include "groups/GroupTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactStore.h"
#include "groups/GroupLogs.h"
#include "logbook/CategoryLists.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Characters.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmGetContact.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

// The widgets are built first, the signals connected next and the lists filled last; buildPanel
// and buildContactPane must run before the connections, which use the boxes and buttons they
// create. m_changed is cleared at the end, so a window just opened closes without asking.
frmGroupLog::frmGroupLog(const GroupLogRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName("frmGroupLog");
    setWindowTitle("Define Logbook Entry Set for Group");
    resize(1140, 700);

    // The group, its templates and its meetings on the left.
    auto* left = new QVBoxLayout;
    lblGroupName = named(new QLabel(this), "lblGroupName");
    QFont bold = lblGroupName->font();
    bold.setBold(true);
    lblGroupName->setFont(bold);
    lblGroupDates = named(new QLabel(this), "lblGroupDates");
    lstTypes = named(new QListWidget(this), "lstTypes");
    grdSchedule = named(new FlexGrid(this), "grdSchedule");
    grdSchedule->setMinimumHeight(150);
    imgItinerary = named(new QToolButton(this), "imgItinerary");
    imgItinerary->setText("Itinerary");
    ShowPicture(imgItinerary, Picture::Itinerary, "Print the Group Itinerary");
    imgIcon = named(new QToolButton(this), "imgIcon");
    imgIcon->setText("About");
    ShowPicture(imgIcon, Picture::About, "About Brevane");
    left->addWidget(lblGroupName);
    left->addWidget(lblGroupDates);
    left->addWidget(named(new QLabel("Logbook Entry Names:", this), "lblCaption(0)"));
    left->addWidget(lstTypes, 1);
    left->addWidget(named(new QLabel("Meeting Schedule:", this), "lblCaption(5)"));
    left->addWidget(grdSchedule);
    auto* icons = new QHBoxLayout;
    icons->addWidget(imgIcon);
    icons->addWidget(imgItinerary);
    icons->addStretch();
    left->addLayout(icons);

    // The template on the right: its fields, the data-entry panel and the commands.
    auto* right = new QVBoxLayout;
    // Holds the ID of the template on screen; "0" means one not stored yet, which cmdSave_Click
    // inserts instead of updating.
    lblGroupLogID = hiddenLabel(this, "lblGroupLogID", "0");
    txtLogName = named(new QLineEdit(this), "txtLogName");
    LimitToColumn(txtLogName, QStringLiteral("GroupLog"), QStringLiteral("LogName"));
    cboTypes = named(new QComboBox(this), "cboTypes");
    cboTypes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtSelect0 = named(new QLineEdit(this), "txtSelect(0)");
    picDropDown0 = named(new QToolButton(this), "picDropDown(0)");
    picDropDown0->setArrowType(Qt::DownArrow);
    picDropDown0->setToolTip("Calendar");
    txtSelect0->setMaximumWidth(140);
    txtReferTime = named(new QLineEdit(this), "txtReferTime");
    txtReferTime->setMaximumWidth(90);
    // The composed text of the template; Save recomposes it from the panel.
    txtLogEntry = named(new NoteBox(this), "txtLogEntry");
    txtLogEntry->hide();
    auto* fields = new QGridLayout;
    fields->addWidget(named(new QLabel("Logbook Entry Name:", this), "lblCaption(1)"), 0, 0);
    fields->addWidget(txtLogName, 0, 1, 1, 5);
    fields->addWidget(named(new QLabel("Type of Entry:", this), "lblCaption(2)"), 1, 0);
    fields->addWidget(cboTypes, 1, 1, 1, 5);
    fields->addWidget(named(new QLabel("Reference Date:", this), "lblCaption(3)"), 2, 0);
    fields->addWidget(txtSelect0, 2, 1);
    fields->addWidget(picDropDown0, 2, 2);
    fields->addWidget(named(new QLabel("Time:", this), "lblCaption(4)"), 2, 3);
    fields->addWidget(txtReferTime, 2, 4);
    fields->setColumnStretch(5, 1);
    right->addLayout(fields);
    auto* panels = new QHBoxLayout;
    panels->addWidget(buildPanel(), 3);
    panels->addWidget(buildContactPane(), 2);
    right->addLayout(panels, 1);
    cmdSave[0] = named(new QPushButton("&Save", this), "cmdSave(0)");
    cmdSave[1] = named(new QPushButton("Save && &Repeat", this), "cmdSave(1)");
    cmdDelete = named(new QPushButton("&Delete", this), "cmdDelete");
    cmdClear = named(new QPushButton("Clear", this), "cmdClear");
    cmdExit = named(new QPushButton("&Close", this), "cmdExit");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave[0], cmdSave[1], cmdDelete, cmdClear}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    right->addLayout(buttons);

    auto* l = new QHBoxLayout(this);
    l->addLayout(left, 1);
    l->addLayout(right, 1);

    // textChanged also fires when the code fills a box, which is why lstTypes_Click clears
    // m_changed after loading a template.
    for (QLineEdit* e : {txtLogName, txtSelect0, txtReferTime}) {
        connect(e, &QLineEdit::textChanged, this, [this] { m_changed = true; });
        e->installEventFilter(this);
    }
    for (int i = 0; i < kDataEntryRows; ++i)
        connect(txtTextBox[size_t(i)], &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    cboTypes->installEventFilter(this);
    // activated fires on a user's choice only, so setting the category from lstTypes_Click does
    // not run cboTypes_Click as well.
    connect(cboTypes, qOverload<int>(&QComboBox::activated), this, [this] { cboTypes_Click(); });
    connect(lstTypes, &QListWidget::itemClicked, this, [this] { lstTypes_Click(); });
    connect(picDropDown0, &QToolButton::clicked, this, [this] {
        OpenCalendarFor(txtSelect0);
        txtSelect0->setFocus();
    });
    for (int i = 0; i < 2; ++i) connect(cmdSave[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSave_Click(i); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmGroupLog::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmGroupLog::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmGroupLog::cmdExit_Click);
    connect(imgItinerary, &QToolButton::clicked, this, &frmGroupLog::imgItinerary_Click);
    connect(imgIcon, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    connect(imgContact, &QToolButton::clicked, this, &frmGroupLog::ContactLookup);
    connect(cmdSendAll, &QPushButton::clicked, this, &frmGroupLog::cmdSendAll_Click);
    connect(cmdClosePane, &QPushButton::clicked, this, &frmGroupLog::cmdClosePane_Click);

    // The itinerary print comes with its routine.
    imgItinerary->setVisible(ReportOffered(rpt::lh::PrintGroupItinerary));
    FillTypes();
    FillScheduleGrid();
    // A label takes a single "&" as a shortcut mark, so the name's own ones are doubled to show.
    lblGroupName->setText(DoubleAmpersands(m_request.groupName));
    lblGroupDates->setText("From: " + m_request.arrival + " Through: " + m_request.departure);
    FillList();
    m_changed = false;
}

QWidget* frmGroupLog::buildPanel() {
    picFrame2 = named(new QWidget(this), "picFrame(2)");
    auto* l = new QVBoxLayout(picFrame2);
    l->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QGridLayout;
    for (int i = 0; i < kDataEntryRows; ++i) {
        const size_t k = size_t(i);
        lblLabel[k] = named(new QLabel(picFrame2), QStringLiteral("lblLabel(%1)").arg(i));
        txtTextBox[k] = named(new NoteBox(picFrame2), QStringLiteral("txtTextBox(%1)").arg(i));
        txtTextBox[k]->setFixedHeight(txtTextBox[k]->fontMetrics().lineSpacing() + 12);
        txtTextBox[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keys and focus reach the box itself, but drags reach its viewport, so both are watched;
        // eventFilter finds the row of a viewport through rowOf.
        txtTextBox[k]->installEventFilter(this);
        txtTextBox[k]->viewport()->installEventFilter(this);
        txtTextBox[k]->viewport()->setAcceptDrops(true);
        lblDNP[k] = hiddenLabel(picFrame2, QStringLiteral("lblDNP(%1)").arg(i));
        lblC2DE[k] = hiddenLabel(picFrame2, QStringLiteral("lblC2DE(%1)").arg(i));
        lblEncY[k] = hiddenLabel(picFrame2, QStringLiteral("lblEncY(%1)").arg(i));
        lblEncD[k] = hiddenLabel(picFrame2, QStringLiteral("lblEncD(%1)").arg(i));
        rows->addWidget(lblLabel[k], i, 0);
        rows->addWidget(txtTextBox[k], i, 1);
        // A row stays hidden until the category's layout uses it; LoadDEFromText takes a hidden
        // label as a row not in use.
        lblLabel[k]->hide();
        txtTextBox[k]->hide();
    }
    rows->setColumnStretch(1, 1);
    l->addLayout(rows);
    l->addStretch();
    lblLineCount = hiddenLabel(picFrame2, "lblLineCount", "0");
    imgContact = named(new QToolButton(picFrame2), "imgContact");
    imgContact->setText("Contact");
    ShowPicture(imgContact, Picture::Contact, "Find a Contact (Ctrl+R)");
    imgContact->setVisible(Launcher::has(win::frmGetContact));
    auto* foot = new QHBoxLayout;
    foot->addWidget(imgContact);
    foot->addStretch();
    l->addLayout(foot);
    picFrame2->hide();
    return picFrame2;
}

QWidget* frmGroupLog::buildContactPane() {
    picContactFrame = named(new QWidget(this), "picContactFrame");
    auto* l = new QVBoxLayout(picContactFrame);
    auto* caption = named(new QLabel("Drag and Drop Contact Information to your Data Entry Panel", picContactFrame), "lblCaption(27)");
    caption->setWordWrap(true);
    l->addWidget(caption);
    // The order is that of the contact codes: cmdSendAll_Click gives code 1 the first label and
    // code 8 the last. ContactLookup fills the labels by position too, so the order must be the
    // same in all three.
    const char* names[] = {"lblContactName",      "lblContactAddress",    "lblContactCrossStreets", "lblContactCData",
                           "lblContactGuestInfo", "lblContactDirections", "lblCuisine",             "lblPriceRange"};
    for (int i = 0; i < 8; ++i) {
        QLabel* label = named(new QLabel(picContactFrame), QString::fromLatin1(names[i]));
        label->setWordWrap(true);
        label->setFrameShape(QFrame::StyledPanel);
        label->installEventFilter(this);
        lblContact[size_t(i)] = label;
        l->addWidget(label);
    }
    l->addStretch();
    lblContactID = hiddenLabel(picContactFrame, "lblContactID", "0");
    lblOTRestaurantID = hiddenLabel(picContactFrame, "lblOTRestaurantID", "0");
    cmdSendAll = named(new QPushButton("<---", picContactFrame), "cmdSendAll");
    cmdClosePane = named(new QPushButton("Close", picContactFrame), "cmdClosePane");
    auto* line = new QHBoxLayout;
    line->addWidget(cmdSendAll);
    line->addStretch();
    line->addWidget(cmdClosePane);
    l->addLayout(line);
    picContactFrame->hide();
    return picContactFrame;
}

// Row 0 holds the headings and each meeting adds a row, so two meetings make three rows. A meeting
// of fewer than five texts leaves the rest blank, and texts beyond the fifth are not shown.
void frmGroupLog::FillScheduleGrid() {
    const char* heads[] = {"Date", "Start", "End", "What", "Where"};
    // Wide enough for a short date and a time with its AM or PM.
    const int widths[] = {1500, 1200, 1200, 1650, 1650};
    grdSchedule->setCols(5);
    grdSchedule->setRows(1);
    for (int c = 0; c < 5; ++c) {
        grdSchedule->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        grdSchedule->setColWidth(c, widths[c]);
        grdSchedule->setColAlignment(c, c < 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const QStringList& meeting : m_request.meetings) {
        const int r = grdSchedule->rows();
        grdSchedule->setRows(r + 1);
        for (int c = 0; c < 5 && c < meeting.size(); ++c) grdSchedule->setTextMatrix(r, c, meeting[c]);
    }
}

void frmGroupLog::FillTypes() {
    // The categories the user may use for an entry; a user without a staff row has none.
    try {
        for (const CategoryItem& item : LogbookTypesItems(App().User)) cboTypes->addItem(item.name, item.id);
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        // Error 3021 is passed over without a box; others are shown. Either way the window still
        // opens, with the categories added so far.
        if (err.number() != 3021) ShowModuleError(QStringLiteral("GetLogbookTypes"), QStringLiteral("modDatabase"), err);
    }
    // The first item added becomes the current one, so the choice is taken back; without this a
    // save could store a category nobody picked.
    cboTypes->setCurrentIndex(-1);
}

void frmGroupLog::FillList() {
    const auto logs = GetGroupLogs(m_request.groupId);
    if (!logs) return;
    lstTypes->clear();
    for (const auto& [id, name] : *logs) {
        auto* item = new QListWidgetItem(name, lstTypes);
        // The ID rides on the item, so lstTypes_Click can read the template by its key and not by
        // its name.
        item->setData(Qt::UserRole, id);
    }
    lstTypes->setCurrentRow(-1);
}

qint32 frmGroupLog::categoryId() const {
    return cboTypes->currentIndex() >= 0 ? cboTypes->currentData().toInt() : 0;
}

// Hands the shared data-entry helpers the widgets themselves, so what they lay out changes this
// window directly. The third place is empty, as this panel has nothing to put there.
DataEntryPanelRows frmGroupLog::panelRows() const {
    return {lblLabel, txtTextBox, {}, lblDNP, lblC2DE, lblEncY, lblEncD, lblLineCount};
}

// Decides whether the "<---" button is offered: without a contact code in the category's design,
// cmdSendAll_Click would have no row to fill.
bool frmGroupLog::hasContactCodes() const {
    if (cboTypes->currentIndex() < 0) return false;
    for (const DEDesignRow& d : DesignReads().GetDEDesign(categoryId()))
        if (!d.contactCode.isEmpty()) return true;
    return false;
}

// ---- Templates ------------------------------------------------------------------------------

void frmGroupLog::lstTypes_Click() {
    QListWidgetItem* item = lstTypes->currentItem();
    if (!item) return;
    // Shows the name from the list first; the stored one then replaces it, as it may have changed
    // since the list was read.
    txtLogName->setText(item->text());
    if (const auto log = GetGroupLog(item->data(Qt::UserRole).toInt())) {
        txtLogName->setText(log->name);
        // The text and the ID must be in place before DoDEPanel below, which loads the rows only
        // for an ID other than "0" and takes their values from txtLogEntry.
        txtLogEntry->setNote(log->text);
        lblGroupLogID->setText(QString::number(log->id));
        txtSelect0->setText(ShortDateText(log->referDate));
        txtReferTime->setText(log->referTime);
        // A category the user may not use leaves the choice as it was.
        const int match = cboTypes->findText(log->entryType, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match >= 0) cboTypes->setCurrentIndex(match);
        if (cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) DoDEPanel();
    }
    // The boxes filled above raised m_changed; a template just loaded has no changes to save.
    m_changed = false;
}

// The panel is hidden first, so a category without data-entry fields leaves none on show;
// cmdSave_Click then finds nothing composed and refuses.
void frmGroupLog::cboTypes_Click() {
    picFrame2->hide();
    if (cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) DoDEPanel();
    m_changed = false;
}

void frmGroupLog::cboTypes_LostFocus() {
    if (cboTypes->currentIndex() < 0) return;
    if (DesignReads().CheckForAnyDE(categoryId()) > 0) DoDEPanel();
    m_changed = false;
}

// The rows are laid out before the text is read, because LoadDEFromText goes by the captions and
// the rows in use. For a new template the boxes are left as the layout made them.
void frmGroupLog::DoDEPanel() {
    LayOutDataEntryRows(panelRows(), categoryId(), palette().color(QPalette::ButtonText));
    if (lblGroupLogID->text() != QLatin1String("0")) LoadDEFromText();
    picFrame2->show();
    // With no database ready the Save button goes, and since reject looks at that button, closing
    // then asks nothing.
    if (!App().DatabaseReady) cmdSave[0]->hide();
}

// Finds each value by the caption on its row, with doubled ampersands made single again to match
// the stored text. isHidden tells whether the row itself was hidden, even while the panel around
// it is not yet shown; isVisible would be false for every row then.
void frmGroupLog::LoadDEFromText() {
    std::vector<DERow> rows;
    for (int i = 0; i < kDataEntryRows; ++i)
        rows.push_back({SingleAmpersands(lblLabel[size_t(i)]->text()), QString(), !lblLabel[size_t(i)]->isHidden()});
    // A template's text is the panel's block, as its save composed it.
    const QString text = txtLogEntry->note();
    const DERead read = ReadDEFromText(text, rows, std::nullopt, {0, text.size()});
    for (int i = 0; i < kDataEntryRows; ++i) txtTextBox[size_t(i)]->setNote(rows[size_t(i)].inUse ? read.values[size_t(i)] : QString());
}

// Each refused check returns false with nothing written. The fields are cleared and the list read
// again only once the row is stored; until then the template stays as typed. An index of 1 is Save
// & Repeat, which keeps the category for the next template.
bool frmGroupLog::cmdSave_Click(int index) {
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        if (focus) focus->setFocus();
        return false;
    };
    if (txtLogName->text().trimmed().isEmpty())
        return refuse("Please enter a Name for this Logbook Entry." + group_texts::kThanks, txtLogName);
    if (cboTypes->currentIndex() < 0) return refuse("Please select a Type for this Logbook Entry." + group_texts::kThanks, cboTypes);
    const QDate refer = ReadDateText(txtSelect0->text().trimmed());
    if (txtSelect0->text().trimmed().isEmpty() || !refer.isValid())
        return refuse("Please enter a valid Reference Date for this Logbook Entry." + group_texts::kThanks, txtSelect0);
    if (FollowCardProtection() && !ScreenFormCCFields(this, QStringLiteral("Group Logbook"), txtLogName->text()))
        return false;
    // Rows laid out before the category's design was saved anew are laid out again under it, and
    // nothing is stored under a caption the design gave up.
    if (!picFrame2->isHidden()) {
        // A changed layout stops this save, so that the user sees the rows as they now stand and
        // saves them again.
        const RowsRelaid relaid = RelayRowsUnderDesign(panelRows(), categoryId(), palette().color(QPalette::ButtonText));
        if (relaid.changed) {
            Ui().msgBox(DesignChangedWords(cboTypes->currentText(), relaid, QString()), vb::vbExclamation,
                        QStringLiteral("Data Entry Fields Changed"));
            return false;
        }
    }
    // Only the rows of the panel on show count: a category without fields has nothing to save.
    const QString composed = picFrame2->isHidden() ? QString() : ComposeDEBlock(DataEntryPanelValues(panelRows()));
    if (composed.trimmed().isEmpty()) return refuse("Please enter some information in the Data Entry Panel." + group_texts::kThanks, nullptr);
    // A longer text would be cut in store and reload damaged.
    if (CharacterCount(composed) > kGroupLogTextLimit)
        return refuse("The Data Entry Panel may hold at most 1500 characters." + group_texts::kThanks, nullptr);
    // The name as stored ("&" as "and") and the time, weighed before anything is written.
    QString typedName = txtLogName->text();
    // The width check is given the cleaned name, since cleaning can lengthen it: an "&" stored as
    // "and" takes three characters for one.
    const QString cleanedName = CleanText(typedName, false);
    if (!TextsFitColumns({{txtLogName, QStringLiteral("Logbook Entry Name:"), QStringLiteral("GroupLog"), QStringLiteral("LogName"),
                           cleanedName},
                          {txtReferTime, QStringLiteral("Time:"), QStringLiteral("GroupLog"), QStringLiteral("ReferTime"),
                           txtReferTime->text()}}))
        return false;
    // Keeps the hidden text in step with the rows, should the store fail and the panel be loaded
    // again from it.
    txtLogEntry->setNote(composed);
    GroupLogValue log;
    log.id = qint32(vb::val(lblGroupLogID->text()));
    log.groupId = m_request.groupId;
    QString name = txtLogName->text();
    log.name = CleanText(name, false);
    log.entryType = cboTypes->currentText();
    log.referDate = refer;
    log.referTime = txtReferTime->text();
    log.text = composed;
    // A failed save was shown; the template stays on screen as typed.
    if (log.id == 0 ? !InsertGroupLog(log) : !UpdateGroupLog(log)) return false;
    ClearGroupLogEntry(index == 1);
    App().LastActivityTime = Clock::now();
    FillList();
    return true;
}

// Setting the ID to "0" makes the next save an insert. With keepCategory the category, the panel
// and the values in its rows stay, ready for a similar template. txtLogEntry is not emptied;
// DoDEPanel does not read it while the ID is "0".
void frmGroupLog::ClearGroupLogEntry(bool keepCategory) {
    lblGroupLogID->setText("0");
    txtLogName->clear();
    txtSelect0->clear();
    txtReferTime->clear();
    if (keepCategory) return;
    cboTypes->setCurrentIndex(-1);
    picFrame2->hide();
    m_changed = false;
}

void frmGroupLog::cmdDelete_Click() {
    const QString CR = QStringLiteral("\r");
    if (Ui().msgBox("Press <Yes> to confirm that you" + CR + "wish to delete this Entry?" + CR + "Press <No> to cancel the request.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    // A failed delete was shown; the template stays on screen.
    if (!DeleteGroupLog(qint32(vb::val(lblGroupLogID->text())))) return;
    // The ID goes back to "0", so a later save does not aim at the deleted row.
    ClearGroupLogEntry(false);
    App().LastActivityTime = Clock::now();
    FillList();
}

void frmGroupLog::cmdClear_Click() {
    App().LastActivityTime = Clock::now();
    ClearGroupLogEntry(false);
}

// An empty time is allowed. A valid one is replaced by the form ReadReferTime returns. Anything
// else is cleared before the message, which quotes the text from the copy taken at the start.
void frmGroupLog::txtReferTime_LostFocus() {
    const QString typed = txtReferTime->text();
    if (typed.trimmed().isEmpty()) return;
    if (const auto time = ReadReferTime(typed)) {
        txtReferTime->setText(*time);
        return;
    }
    txtReferTime->clear();
    const QString NL = QStringLiteral("\r\n");
    Ui().msgBox("The time you entered '" + typed + "' is not valid." + NL +
                    "You must enter the time in Standard or Military Time format." + NL + NL + "Examples:" + NL +
                    "Standard:  1:10am, 3:00pm,  11:30pm" + NL + "Military:  1:10,   14:00pm, 23:30",
                vb::vbInformation, QStringLiteral("Invalid Refer Time"));
}

// ---- Closing, print and keys ------------------------------------------------------------------

void frmGroupLog::cmdExit_Click() { reject(); }

// The Close button, Esc and the window's own close button all lead here in a QDialog, so each way
// out asks about unsaved changes. Answering No drops them and closes.
void frmGroupLog::reject() {
    App().LastActivityTime = Clock::now();
    if (!cmdSave[0]->isHidden() && m_changed &&
        Ui().msgBox(QStringLiteral("Do you wish to save your changes?"), vb::vbYesNo) == vb::vbYes) {
        // The window stays open whether or not the save stored anything.
        cmdSave_Click(0);
        return;
    }
    QDialog::reject();
}

// Three things must hold before the print is requested: the user may print group details, the list
// has at least one template, and the report is registered.
void frmGroupLog::imgItinerary_Click() {
    const UserState& u = App().User;
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::others::PrintGroupDetails, u)) {
        Ui().msgBox(RightRefusal(right::others::PrintGroupDetails));
        return;
    }
    if (lstTypes->count() == 0) {
        Ui().msgBox("Please create some Group Logbook Entries." + group_texts::kThanks);
        return;
    }
    if (!ReportOffered(rpt::lh::PrintGroupItinerary)) return;
    // Starts from an empty print request, so nothing set for an earlier report carries over.
    App().Print = {};
    RequestPrint(rpt::lh::PrintGroupItinerary, m_request, this, QStringLiteral("Group Itinerary"));
}

void frmGroupLog::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(event->key(), vb::shiftState(event->modifiers()));
    QDialog::keyPressEvent(event);
}

void frmGroupLog::Form_KeyDown(int keyCode, int shift) {
    // A shift state of 2 is Ctrl alone, so Ctrl+Shift+R does nothing here.
    if (shift == 2 && keyCode == Qt::Key_R) ContactLookup();
}

// ---- Data-entry rows and the contact pane -------------------------------------------------------

void frmGroupLog::ContactLookup() {
    // Ctrl+R and the button both lead here; m_lookupBusy keeps a second call out while the contact
    // window is open.
    if (m_lookupBusy || !Launcher::has(win::frmGetContact)) return;
    m_lookupBusy = true;
    // The contact window leaves its choice in the handover state. It is set to 0 beforehand, so a
    // value above 0 afterwards is a choice made this time; closing without one leaves the pane as
    // it was.
    qint32& contact = App().Handover.CurrentContactID;
    contact = 0;
    OpenModal(win::frmGetContact, this, QString());
    if (contact > 0) {
        if (const auto c = GetTheContactD(contact)) {
            lblContactID->setText(c->lblContactID);
            if (c->lblOTRestaurantID) lblOTRestaurantID->setText(*c->lblOTRestaurantID);
            const QString texts[] = {DoubleAmpersands(c->lblContactName),
                                     DoubleAmpersands(c->lblContactAddress),
                                     DoubleAmpersands(c->lblContactCrossStreets),
                                     c->lblContactCData,
                                     c->lblContactGuestInfo,
                                     c->lblContactDirections,
                                     c->lblCuisine,
                                     c->lblPriceRange};
            for (int i = 0; i < 8; ++i) lblContact[size_t(i)]->setText(texts[i]);
            // The button must be shown or hidden before isHidden is asked below: only a button on
            // offer becomes the one Enter presses.
            cmdSendAll->setVisible(hasContactCodes());
            picContactFrame->show();
            picContactFrame->raise();
            if (!cmdSendAll->isHidden()) cmdSendAll->setDefault(true);
        }
        contact = 0;
    }
    m_lookupBusy = false;
}

// Copies contact details into the rows whose hidden code names one, replacing what the row held.
// Code "3" gives n = 3 and lblContact[2], the cross streets. An empty code and "0" are passed
// over, as are texts that are no number and numbers outside 1 to 8.
void frmGroupLog::cmdSendAll_Click() {
    for (int i = 0; i < kDataEntryRows; ++i) {
        const QString code = lblC2DE[size_t(i)]->text();
        if (!(code > QStringLiteral("0"))) continue;
        bool ok = false;
        const int n = code.toInt(&ok);
        if (!ok || n < 1 || n > 8) continue;
        txtTextBox[size_t(i)]->setNote(SingleAmpersands(lblContact[size_t(n - 1)]->text()).trimmed());
    }
    cmdClosePane_Click();
}

void frmGroupLog::cmdClosePane_Click() {
    picContactFrame->hide();
    cmdSendAll->setDefault(false);
    App().Handover.CurrentContactID = 0;
}

bool frmGroupLog::txtTextBox_KeyPress(int index, QChar typed) { return DataEntryKeyAllowed(panelRows(), index, typed); }

// The source's class decides how its text is read: a label needs its ampersands made single, the
// boxes do not. A drag from another program has no source widget here and is ignored. The dropped
// text replaces the row's, with line ends reduced to "\n".
void frmGroupLog::txtTextBox_Drop(int index, QWidget* source) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(source)) text = SingleAmpersands(label->text());
    else if (auto* line = qobject_cast<QLineEdit*>(source)) text = line->text();
    else if (auto* note = qobject_cast<NoteBox*>(source)) text = note->note();
    else return;
    txtTextBox[size_t(index)]->setNote(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int frmGroupLog::rowOf(const QObject* viewport) const {
    for (int i = 0; i < kDataEntryRows; ++i)
        if (viewport == txtTextBox[size_t(i)]->viewport()) return i;
    return -1;
}

// Branches that return true have dealt with the event and keep it from the widget; the others add
// their step and let it go on to the base class. The first match wins, so the general focus branch
// for the rows comes after the one for the single-line boxes.
bool frmGroupLog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && (watched == txtLogName || watched == txtSelect0 || watched == txtReferTime)) {
        SelectAllText(static_cast<QWidget*>(watched));
    } else if (type == QEvent::FocusOut && watched == txtReferTime) {
        txtReferTime_LostFocus();
    } else if (type == QEvent::FocusOut && watched == cboTypes &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Opening the drop-down list also takes the focus from the box, but that is no leaving of
        // it, so the popup reason is excluded.
        cboTypes_LostFocus();
    } else if (type == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched) &&
               static_cast<QWidget*>(watched)->parentWidget() == picContactFrame) {
        DragLabelText(static_cast<QLabel*>(watched));
        return true;
    } else if ((type == QEvent::DragEnter || type == QEvent::DragMove) && rowOf(watched) >= 0) {
        // Qt delivers the drop only where the drag was accepted. Both drag event classes derive
        // from QDropEvent, which makes the cast valid.
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    } else if (type == QEvent::Drop && rowOf(watched) >= 0) {
        auto* drop = static_cast<QDropEvent*>(event);
        txtTextBox_Drop(rowOf(watched), qobject_cast<QWidget*>(drop->source()));
        drop->acceptProposedAction();
        return true;
    } else if (type == QEvent::FocusIn) {
        for (NoteBox* box : txtTextBox)
            if (watched == box) box->selectAll();
    } else if (type == QEvent::KeyPress) {
        // Only a key that types a printable character is weighed; Backspace, arrows and the like
        // pass through. A character DataEntryKeyAllowed refuses is swallowed here, before the box
        // sees it.
        auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < kDataEntryRows; ++i)
            if (watched == txtTextBox[size_t(i)] && !key->text().isEmpty() && key->text().at(0).isPrint() &&
                !txtTextBox_KeyPress(i, key->text().at(0)))
                return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmGroupLog.cpp"
