/*
 * Edits the labelled fields that a logbook category asks for, in a fixed number of slots, and
 * writes them back in one save. m_design is the working copy: the handlers change it, and showSlot
 * and showDesign redraw the grid and the sample form from it, while m_loaded serves for comparison
 * at save time. Selecting a grid row copies its slot into the entry boxes, and what is changed
 * there reaches the slot when Add is pressed. Row 0 of the grid holds the headings, so slot n is
 * shown in row n + 1.
 */
#include "itineraries/frmDesignEdit.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/ChangedElsewhere.h"
#include "common/ColumnLimits.h"
#include "logbook/LogbookCategories.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/SecurityLog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString CR = QStringLiteral("\r");
const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes?");
const QString kLabelCaption = QStringLiteral("Label to be used for information requested:");
// The index of a caption is the contact-link code kept in a slot. A new entry belongs at the end,
// and the limits in panelCode, buildLinkPanel and cmdOKC2DE_Click have to follow it.
const char* const kCodeCaptions[] = {"Do Not Link this Element", "Contact Name", "Address", "Cross Streets",
                                      "Contact Data (Telephone)", "Guest Information", "Directions", "Cuisine",
                                      "Price Range"};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The code a contact-link text stands for on the link panel: a stored code outside 0 to 8
// has no option and opens on "Do Not Link this Element".
int panelCode(const QString& text) {
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    return ok && code >= 0 && code <= 8 ? code : 0;
}

// Accepts numbers outside the panel's 0 to 8 as well. selectRow uses this to keep such a code, so
// a stored 12 survives Add as long as OK is not pressed on the link panel.
bool numeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

frmDesignEdit::frmDesignEdit(const CategoryDesignRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName(QStringLiteral("frmDesignEdit"));
    setWindowTitle(QStringLiteral("Design Data Entry Form"));
    lblLogbookText = label(this, "lblLogbookText", request.category);
    QFont title = lblLogbookText->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    lblLogbookText->setFont(title);
    lblLogbookText->setWordWrap(true);
    lblLogbookText->setMinimumWidth(1);
    lblLogbookID = label(this, "lblLogbookID", QString::number(request.logTypeId));
    lblLogbookID->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(buildGrid(), 1);
    left->addWidget(buildEntry());
    auto* right = new QVBoxLayout;
    right->addWidget(buildPreview(), 1);
    right->addWidget(buildLinkPanel());
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLogbookText);
    layout->addLayout(columns, 1);
    layout->addWidget(buildNotices());
    // Integer division makes this 660 by 546 pixels.
    resize(9900 / 15, 8200 / 15);

    connect(grdLabel, &FlexGrid::clicked, this, &frmDesignEdit::grdLabel_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmDesignEdit::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDesignEdit::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmDesignEdit::cmdClear_Click);
    connect(cmdC2DE, &QPushButton::clicked, this, &frmDesignEdit::cmdC2DE_Click);
    connect(cmdOKC2DE, &QPushButton::clicked, this, &frmDesignEdit::cmdOKC2DE_Click);
    // The activated signal comes from a choice by the user, so filling the box below does not
    // enable Clone.
    connect(cboDefinitions, qOverload<int>(&QComboBox::activated), this, &frmDesignEdit::cboDefinitions_Click);
    connect(cmdClone, &QPushButton::clicked, this, &frmDesignEdit::cmdClone_Click);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &frmDesignEdit::cmdExit_Click);
    // Enter applies the label typed.
    connect(txtLabel, &QLineEdit::textEdited, this, [this] { cmdAdd->setDefault(true); });

    // The load: the designs to copy, then this category's own.
    FormatLabelGrid();
    lblContact2DE->setText(QStringLiteral("0"));
    for (const CategoryItem& c : GetCloneCandidates()) cboDefinitions->addItem(c.name, c.id);
    cboDefinitions->setCurrentIndex(-1);
    m_design = GetDEEditDefinition(request.logTypeId);
    // Both copies start equal. Edits go to m_design, and the save passes m_loaded along to find
    // out whether another desk has stored something since.
    m_loaded = m_design;
    // The grid has been sized by FormatLabelGrid at this point, which showDesign needs in order to
    // write its cells.
    showDesign(false);
    // Runs after showDesign, so the notice about the whole category replaces the one about red
    // labels. The grid and Close stay, which leaves the design open to view.
    if (request.locked) {
        lblLocked->setText(QStringLiteral("This Logbook Category is LOCKED and may not be changed."));
        lblLocked->show();
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cboDefinitions, cmdAdd, cmdDelete, cmdClear, cmdClone, cmdC2DE})
            w->hide();
        chkEncrypt->setEnabled(false);
        chkDoNotPrint->setEnabled(false);
    }
    // Filling the window is no edit. From here on mayClose asks as soon as a handler has set the
    // flag.
    m_changed = false;
}

QWidget* frmDesignEdit::buildGrid() {
    grdLabel = new FlexGrid(this);
    grdLabel->setObjectName(QStringLiteral("grdLabel"));
    return grdLabel;
}

QWidget* frmDesignEdit::buildEntry() {
    auto* box = new QWidget(this);
    txtLabel = new QLineEdit(box);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    LimitLength(txtLabel, 50);
    // Whatever its name says, this box stands for numbersOnly: cmdAdd_Click stores it there and
    // selectRow reads it from there.
    chkEncrypt = new QCheckBox(QStringLiteral("0-9"), box);
    chkEncrypt->setObjectName(QStringLiteral("chkEncrypt"));
    chkEncrypt->setToolTip(QStringLiteral("Allow ONLY Numbers in this Field (and .-$)"));
    chkDoNotPrint = new QCheckBox(QStringLiteral("DnP"), box);
    chkDoNotPrint->setObjectName(QStringLiteral("chkDoNotPrint"));
    chkDoNotPrint->setToolTip(QStringLiteral("Do Not Print on Confirmation Forms"));
    lblContact2DE = label(box, "lblContact2DE", QStringLiteral("0"));
    // The hidden label carries the contact-link code between selectRow, the link panel and
    // cmdAdd_Click.
    lblContact2DE->hide();
    cmdAdd = button(box, "cmdAdd", QStringLiteral("&Add"));
    cmdDelete = button(box, "cmdDelete", QStringLiteral("&Delete"));
    cmdClear = button(box, "cmdClear", QStringLiteral("&Clear All"));
    cmdC2DE = button(box, "cmdC2DE", QStringLiteral("Link C2DE"));
    cboDefinitions = new QComboBox(box);
    cboDefinitions->setObjectName(QStringLiteral("cboDefinitions"));
    cboDefinitions->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDefinitions->setMinimumContentsLength(12);
    cmdClone = button(box, "cmdClone", QStringLiteral("Clo&ne"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(kLabelCaption, box), 0, 0, 1, 4);
    grid->addWidget(txtLabel, 1, 0, 1, 2);
    grid->addWidget(chkEncrypt, 1, 2);
    grid->addWidget(chkDoNotPrint, 1, 3);
    grid->addWidget(cmdAdd, 2, 0);
    grid->addWidget(cmdDelete, 2, 1);
    grid->addWidget(cmdClear, 2, 2);
    grid->addWidget(cmdC2DE, 2, 3);
    grid->addWidget(cboDefinitions, 3, 0, 1, 3);
    grid->addWidget(cmdClone, 3, 3);
    // Add, Delete and Link wait for a row to be selected, Clone for a design chosen in the list.
    // Clear All needs neither and stays enabled.
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdClone, cmdC2DE}) b->setEnabled(false);
    return box;
}

QWidget* frmDesignEdit::buildPreview() {
    picFrame = new QFrame(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(picFrame);
    grid->setVerticalSpacing(2);
    // The caption and box of each slot are made once and start hidden. showSlot shows the pair
    // when its slot has a label, so unused slots take no room.
    for (int i = 0; i < kDesignSlots; ++i) {
        lblLabel[size_t(i)] = new QLabel(QStringLiteral("Label Caption:"), picFrame);
        lblLabel[size_t(i)]->setObjectName(QStringLiteral("lblLabel(%1)").arg(i));
        lblLabel[size_t(i)]->setMinimumWidth(1);
        txtTextBox[size_t(i)] = new QLineEdit(picFrame);
        txtTextBox[size_t(i)]->setObjectName(QStringLiteral("txtTextBox(%1)").arg(i));
        grid->addWidget(lblLabel[size_t(i)], i, 0);
        grid->addWidget(txtTextBox[size_t(i)], i, 1);
        lblLabel[size_t(i)]->hide();
        txtTextBox[size_t(i)]->hide();
    }
    grid->setColumnStretch(1, 1);
    // The row after the last slot takes up the spare height and keeps the pairs together at the
    // top.
    grid->setRowStretch(kDesignSlots, 1);
    return picFrame;
}

QWidget* frmDesignEdit::buildLinkPanel() {
    picC2DE = new QFrame(this);
    picC2DE->setObjectName(QStringLiteral("picC2DE"));
    picC2DE->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(picC2DE);
    column->addWidget(new QLabel(QStringLiteral("Link this Data Entry Element to the Contact Display Field:"), picC2DE));
    auto* options = new QGridLayout;
    // The nine options fill a column of five and then one of four: code 6 stands in row 1 of
    // column 1. Radio buttons with the same parent exclude each other, so no button group is
    // needed.
    for (int i = 0; i < 9; ++i) {
        optC2DE[size_t(i)] = new QRadioButton(QString::fromLatin1(kCodeCaptions[i]), picC2DE);
        optC2DE[size_t(i)]->setObjectName(QStringLiteral("optC2DE(%1)").arg(i));
        options->addWidget(optC2DE[size_t(i)], i % 5, i / 5);
    }
    column->addLayout(options);
    cmdOKC2DE = button(picC2DE, "cmdOKC2DE", QStringLiteral("OK"));
    column->addWidget(cmdOKC2DE, 0, Qt::AlignRight);
    picC2DE->hide();
    return picC2DE;
}

QWidget* frmDesignEdit::buildNotices() {
    auto* box = new QWidget(this);
    lblLocked = label(box, "lblLocked");
    QPalette blue = lblLocked->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblLocked->setPalette(blue);
    lblLocked->setWordWrap(true);
    lblLocked->hide();
    picWarning = new QFrame(box);
    picWarning->setObjectName(QStringLiteral("picWarning"));
    auto* warningTitle = new QLabel(QStringLiteral("Please be aware that:"), picWarning);
    QPalette red = warningTitle->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warningTitle->setPalette(red);
    auto* warning = new QLabel(QStringLiteral("If you decide to CHANGE the TEXT of \"") + kLabelCaption +
                                   QStringLiteral("\"     ALL of the entries you and your staff have entered for the Logbook "
                                                  "Entry type WILL BE UPDATED in both the Current and the Archive Tables!  "
                                                  "This can be a LENGTHY process."),
                               picWarning);
    warning->setWordWrap(true);
    warning->setMinimumWidth(1);
    auto* warningLayout = new QVBoxLayout(picWarning);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    warningLayout->addWidget(warningTitle);
    warningLayout->addWidget(warning);
    picChange = new QFrame(box);
    picChange->setObjectName(QStringLiteral("picChange"));
    lblChangeOld = label(picChange, "lblChangeOld");
    lblChangeNew = label(picChange, "lblChangeNew");
    auto* changeLayout = new QHBoxLayout(picChange);
    changeLayout->setContentsMargins(0, 0, 0, 0);
    changeLayout->addWidget(new QLabel(QStringLiteral("Now changing:"), picChange));
    changeLayout->addWidget(lblChangeOld, 1);
    changeLayout->addWidget(new QLabel(QStringLiteral("to:"), picChange));
    changeLayout->addWidget(lblChangeNew, 1);
    // Stays hidden until the callback in cmdSave_Click reports a label being changed, and is
    // hidden again after the update.
    picChange->hide();
    cmdSave = button(box, "cmdSave", QStringLiteral("&Save Data Entry Design"));
    cmdExit = button(box, "cmdExit", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblLocked);
    layout->addWidget(picWarning);
    layout->addWidget(picChange);
    layout->addLayout(buttons);
    return box;
}

void frmDesignEdit::FormatLabelGrid() {
    grdLabel->setRows(kDesignSlots + 1);
    grdLabel->setCols(8);
    grdLabel->setFixedRows(1);
    // Columns 4 to 7 have width 0 and are not seen. showSlot keeps the loaded label in column 6
    // and the lock mark in column 7, and the handlers that blank a row touch columns 0 to 3, so
    // both remain.
    const char* heads[] = {"0-9", "DnP", "C2DE", "Message Text", "0", "0", "0", "0"};
    const int widths[] = {510, 510, 600, 2880, 0, 0, 0, 0};
    for (int c = 0; c < 8; ++c) {
        grdLabel->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        grdLabel->setColWidth(c, widths[c]);
        grdLabel->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Starts on the first slot, which is then the one Add fills when no row has been clicked.
    grdLabel->setRow(1);
}

// The grid row and preview pair of a slot from the working design.
void frmDesignEdit::showSlot(int slot) {
    const DesignSlot& s = m_design[size_t(slot)];
    const int r = slot + 1;
    grdLabel->setTextMatrix(r, 0, s.numbersOnly ? QStringLiteral("0-9") : QString());
    grdLabel->setTextMatrix(r, 1, s.doNotPrint ? QStringLiteral("DnP") : QString());
    // A slot without a label, both now and when loaded, shows an empty cell instead of its code.
    // The add, delete and clear handlers write this cell themselves after calling showSlot.
    grdLabel->setTextMatrix(r, 2, s.label.isEmpty() && s.loadedLabel.isEmpty() ? QString() : s.code);
    grdLabel->setTextMatrix(r, 3, s.label);
    grdLabel->setTextMatrix(r, 6, s.loadedLabel);
    grdLabel->setTextMatrix(r, 7, s.locked ? QStringLiteral("Locked") : QString());
    QLabel* caption = lblLabel[size_t(slot)];
    caption->setText(s.label);
    QPalette p = caption->palette();
    // The normal colour has to be set as well, because the same caption is used again after a
    // clone or a reload and could still be red.
    p.setColor(QPalette::WindowText, s.locked ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
    caption->setPalette(p);
    caption->setVisible(!s.label.isEmpty());
    txtTextBox[size_t(slot)]->setVisible(!s.label.isEmpty());
}

void frmDesignEdit::showDesign(bool fromClone) {
    grdLabel->setRedraw(false);
    bool any = false;
    for (int i = 0; i < kDesignSlots; ++i) {
        showSlot(i);
        any = any || !m_design[size_t(i)].label.isEmpty();
        if (m_design[size_t(i)].locked) m_anyRowLocked = true;
    }
    grdLabel->setRedraw(true);
    // One locked row rules out what would replace or empty the whole design, so Clear All and
    // Clone go, and the link button with them. Add and Delete are left to selectRow, which decides
    // row by row.
    if (m_anyRowLocked) {
        lblLocked->setText(QStringLiteral("The Labels in Red are LOCKED ") + QStringLiteral("and may not be changed."));
        lblLocked->show();
        for (QWidget* w : std::initializer_list<QWidget*>{cmdClear, cmdClone, cmdC2DE, cboDefinitions}) w->hide();
    }
    // In a category with no labels yet, Add is enabled on the first row, so the first label can be
    // entered without clicking the grid.
    if (!any && !fromClone) {
        grdLabel->setRow(1);
        cmdAdd->setEnabled(true);
    }
}

// Turns the current grid row into a slot index. Rows outside the slots are pulled to the nearest
// one, so the heading row 0 gives slot 0 and the result can index m_design directly.
int frmDesignEdit::slotOf() const { return std::clamp(grdLabel->row(), 1, kDesignSlots) - 1; }

bool frmDesignEdit::rowLocked(int slot) const { return m_design[size_t(slot)].locked; }

// Expects a row from 1 to kDesignSlots, since the index is not checked here; both callers see to
// that. The slot itself is not changed, just copied into the entry boxes.
void frmDesignEdit::selectRow(int row) {
    grdLabel->setRow(row);
    const int slot = row - 1;
    const DesignSlot& s = m_design[size_t(slot)];
    const bool hidden = m_request.locked || rowLocked(slot);
    // Add and Delete disappear on a locked row and come back on an unlocked one. Link stays hidden
    // on the unlocked rows too once the design has a locked row.
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdC2DE}) b->setVisible(!hidden && !(b == cmdC2DE && m_anyRowLocked));
    chkEncrypt->setChecked(s.numbersOnly);
    chkDoNotPrint->setChecked(s.doNotPrint);
    // A code that is not a number becomes 0 here, and Add would then store that 0 in the slot.
    lblContact2DE->setText(numeric(s.code) ? s.code.trimmed() : QStringLiteral("0"));
    txtLabel->setText(s.label);
    txtLabel->setFocus();
}

void frmDesignEdit::grdLabel_Click() {
    const int row = grdLabel->row();
    // A click on the headings gives row 0, which has no slot behind it.
    if (row < 1 || row > kDesignSlots) return;
    selectRow(row);
    if (!txtLabel->text().trimmed().isEmpty()) cmdDelete->setEnabled(true);
    cmdC2DE->setEnabled(true);
    cmdAdd->setEnabled(true);
}

// Applies the entry boxes to the current slot and moves on to the next row, so labels can be
// entered one after another. This changes the working copy; the database is written by
// cmdSave_Click.
void frmDesignEdit::cmdAdd_Click() {
    App().LastActivityTime = Clock::now();
    const int slot = slotOf();
    if (m_request.locked || rowLocked(slot)) return;
    QString text = txtLabel->text();
    // A label ends in a colon: "Address" becomes "Address:", and "Address:" is left as it is. An
    // empty box gets none, so the test below meets just a colon typed alone, while "::" passes.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(':'))) text += QLatin1Char(':');
    if (text == QLatin1String(":")) {
        Ui().msgBox(QStringLiteral("Please enter the Label Text for this line.") + CR + CR + QStringLiteral("Note:") + CR +
                    QStringLiteral("If you wish to have a 'Non-Labeled' field") + CR +
                    QStringLiteral("you may use a double semicolon (::); or") + CR +
                    QStringLiteral("a non-intrusive character like a period (.)") + CR +
                    QStringLiteral("or tilde (~); or perhaps you may use the") + CR +
                    QStringLiteral("the 'at' sign (@) to indicate generic content."));
        txtLabel->setFocus();
        return;
    }
    DesignSlot& s = m_design[size_t(slot)];
    s.numbersOnly = chkEncrypt->isChecked();
    s.doNotPrint = chkDoNotPrint->isChecked();
    s.code = lblContact2DE->text();
    s.label = text;
    showSlot(slot);
    // Written once more because showSlot leaves this cell empty when the slot has neither a label
    // nor a loaded one.
    grdLabel->setTextMatrix(slot + 1, 2, s.code);
    m_changed = true;
    cmdAdd->setDefault(false);
    // The slot counts from 0 and the rows from 1, so the next row is slot + 2: after slot 0 in row
    // 1 comes row 2. The last slot has no successor, so its own text is shown again, now with the
    // colon.
    if (slot + 1 < kDesignSlots) {
        selectRow(slot + 2);
        cmdDelete->setEnabled(true);
    } else {
        txtLabel->setText(text);
    }
}

// Empties the slot without moving up the ones below it. Its loadedLabel is kept, so the slot still
// tells which label it had before, and checkLabels passes that on to RemovedLabelTaken.
void frmDesignEdit::cmdDelete_Click() {
    App().LastActivityTime = Clock::now();
    const int slot = slotOf();
    if (m_request.locked || rowLocked(slot)) return;
    DesignSlot& s = m_design[size_t(slot)];
    s.label.clear();
    s.numbersOnly = s.doNotPrint = false;
    s.code = QStringLiteral("0");
    showSlot(slot);
    // For a slot that had a label when loaded, showSlot has just written the code 0, so the
    // visible cells are blanked after it and not before.
    for (int c = 0; c < 4; ++c) grdLabel->setTextMatrix(slot + 1, c, QString());
    txtLabel->clear();
    lblContact2DE->setText(QStringLiteral("0"));
    cmdDelete->setEnabled(false);
    m_changed = true;
}

void frmDesignEdit::cmdClear_Click() {
    App().LastActivityTime = Clock::now();
    // A single locked row is enough to refuse, because the loop would empty it along with the
    // others.
    if (m_request.locked || m_anyRowLocked) return;
    for (int i = 0; i < kDesignSlots; ++i) {
        DesignSlot& s = m_design[size_t(i)];
        // The loadedLabel of the slot survives here too, as in cmdDelete_Click.
        s.label.clear();
        s.numbersOnly = s.doNotPrint = false;
        s.code = QStringLiteral("0");
        showSlot(i);
        for (int c = 0; c < 4; ++c) grdLabel->setTextMatrix(i + 1, c, QString());
    }
    txtLabel->clear();
    chkEncrypt->setChecked(false);
    chkDoNotPrint->setChecked(false);
    lblContact2DE->setText(QStringLiteral("0"));
    cmdDelete->setEnabled(false);
    cmdC2DE->setEnabled(true);
    m_changed = true;
    // Back to the first row, so that the next Add fills slot 0.
    grdLabel->setRow(1);
    txtLabel->setFocus();
}

void frmDesignEdit::cmdC2DE_Click() {
    // Checking one option clears the others. A code without an option opens on the first one, so
    // pressing OK then replaces that code with 0.
    optC2DE[size_t(panelCode(lblContact2DE->text()))]->setChecked(true);
    picC2DE->show();
}

void frmDesignEdit::cmdOKC2DE_Click() {
    // The index of the checked option is the code. It goes to the hidden label for now; the slot
    // receives it, and the design counts as changed, when Add is pressed.
    for (int i = 0; i < 9; ++i)
        if (optC2DE[size_t(i)]->isChecked()) lblContact2DE->setText(QString::number(i));
    picC2DE->hide();
}

void frmDesignEdit::cboDefinitions_Click() { cmdClone->setEnabled(cboDefinitions->currentIndex() >= 0); }

void frmDesignEdit::cmdClone_Click() {
    App().LastActivityTime = Clock::now();
    // Cloning replaces all slots at once, so a locked row anywhere blocks it.
    if (cboDefinitions->currentIndex() < 0 || m_request.locked || m_anyRowLocked) return;
    // The other design stands in the slots with its own captions as the loaded ones, so
    // that saving it unchanged carries nothing into this category's entries.
    m_design = GetDEEditDefinition(cboDefinitions->currentData().toInt());
    for (int i = 0; i < kDesignSlots; ++i)
        for (int c = 0; c < 4; ++c) grdLabel->setTextMatrix(i + 1, c, QString());
    // m_loaded has not been replaced, so a save still compares with this category's own design and
    // not with the cloned one. Passing true keeps showDesign from enabling Add when the other
    // design is empty.
    showDesign(true);
}

// Three tests run in turn, and the first to fail shows its message and stops the save: equal
// labels, one label inside another, and a removed label that RemovedLabelTaken reports. Empty
// slots are left out of the first two.
bool frmDesignEdit::checkLabels() {
    QStringList labels;
    for (const DesignSlot& s : m_design)
        if (!s.label.isEmpty()) labels << s.label;
    QStringList sorted = labels;
    // Sorting puts equal labels side by side, so comparing neighbours is enough to find a
    // duplicate. Case counts: "Address:" and "address:" are different labels.
    sorted.sort(Qt::CaseSensitive);
    for (int i = 1; i < sorted.size(); ++i) {
        if (sorted[i] != sorted[i - 1]) continue;
        Ui().msgBox(QStringLiteral("We have found duplicate labels (") + sorted[i] + QStringLiteral(") defined.") + CR +
                    QStringLiteral("This will cause unpredictable results when attempting to display") + CR +
                    QStringLiteral("or print the data entry design.  Please add a numeric or character") + CR +
                    QStringLiteral("qualifer to one or both of these labels to distinguish them.") + CR + CR +
                    QStringLiteral("Examples: Two 'Address' labels may become 'Address 1' and 'Address 2' or") + CR +
                    QStringLiteral("two 'Agent' labels may become 'Check-In Agent' and Check-Out Agent'."));
        return false;
    }
    for (const QString& a : labels) {
        for (const QString& b : sorted) {
            // Looks for the first label anywhere in the second. With the colon that Add puts at
            // the end, "Address:" is found in "- Address:" but not in "Address 2:". Equal texts
            // are skipped because a label also meets itself here, and true duplicates have been
            // ruled out above.
            if (a == b || !b.contains(a, Qt::CaseSensitive)) continue;
            Ui().msgBox(QStringLiteral("We have found two labels ('") + a + QStringLiteral("' And '") + b + QStringLiteral("')") +
                        CR + QStringLiteral(" where the second label ENDS with the same exact text of the first label.") + CR +
                        CR + QStringLiteral("This will cause unpredictable results when attempting to display or print the") +
                        CR + QStringLiteral("data entry design.  Please add a numeric or character qualifer to one or both of") +
                        CR + QStringLiteral("these labels to distinguish them.") + CR + CR + QStringLiteral("Examples:") + CR +
                        QStringLiteral("The 'Address:' and '- Address:' labels may become 'Address 1:' and 'Address 2:' or") +
                        CR +
                        QStringLiteral("the 'Agent' and '~ Agent:' labels may become 'Check-In Agent' and Check-Out Agent'."));
            return false;
        }
    }
    if (const auto taken = RemovedLabelTaken(m_design)) {
        Ui().msgBox(RemovedLabelMessage(*taken));
        return false;
    }
    return true;
}

// Returns true once the design is stored and the dialog accepted, and false otherwise, which
// mayClose uses to keep the window open. After a refusal the edits stay in m_design unless the
// user asks for a reload.
bool frmDesignEdit::cmdSave_Click() {
    App().LastActivityTime = Clock::now();
    if (m_request.locked || !checkLabels()) return false;
    WriteSecurityLog(SecurityLogLine(App().User.CurrentConcierge,
                                     QStringLiteral(" Changed the Logbook Category: ") + m_request.category));
    const db::SaveResult saved = UpdateDEDefinition(m_request.logTypeId, m_request.category, m_design, App().User,
                                                    [this](const QString& oldLabel, const QString& newLabel) {
                                                        lblChangeOld->setText(oldLabel);
                                                        lblChangeNew->setText(newLabel);
                                                        picChange->show();
                                                        // Paints at once. An ordinary update would wait for
                                                        // the event loop, which does not get its turn while
                                                        // this handler is busy with the save.
                                                        picChange->repaint();
                                                    },
                                                    &m_loaded);
    picChange->hide();
    if (saved.changedElsewhere()) {
        // Another desk saved this category's design since it was opened: nothing is written.
        if (AskReloadChangedElsewhere(QStringLiteral("data entry design"))) {
            // Both copies are read anew, so the next save compares with what the other desk
            // stored. The edits made here are given up, which is why the flag is cleared although
            // the result is still false.
            m_design = m_loaded = GetDEEditDefinition(m_request.logTypeId);
            showDesign(false);
            m_changed = false;
        }
        return false;
    }
    // After any other failure m_changed keeps its value, so unsaved edits still bring up the
    // question on closing.
    if (!saved) return false;
    m_changed = false;
    // Set before accept, so that neither closeEvent nor cmdExit_Click asks again or ends the
    // dialog a second time.
    m_closing = true;
    accept();
    return true;
}

// Asks nothing when there are no changes. No gives the edits up, Cancel keeps the window, and Yes
// depends on the save: a duplicate label, for instance, stops the closing as well.
bool frmDesignEdit::mayClose() {
    if (!m_changed) return true;
    const int answer = Ui().msgBox(kSaveQuestion, vb::vbYesNoCancel | vb::vbQuestion);
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbYes) return cmdSave_Click();
    return true;
}

void frmDesignEdit::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    if (!mayClose() || m_closing) return; // a save on Yes has closed the window already
    // Set before reject, so that a close event that follows passes without a second question.
    m_closing = true;
    reject();
}

void frmDesignEdit::closeEvent(QCloseEvent* event) {
    // Covers a close that does not come from the Close button, such as the one in the title bar.
    // m_closing is tested first, so a dialog already accepted or rejected raises no question.
    if (m_closing || mayClose()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmDesignEdit.cpp"
