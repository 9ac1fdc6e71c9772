/*
 * Builds the report writer's search window and keeps its criteria, result grid and saved
 * definitions in step. The constructor builds the widgets, sets up the grid, connects the handlers
 * and only then fills the lists, because those fills can set off handlers that write to the grid's
 * headings. A new category, element, person, status or date goes through emptyResult, so an old
 * result does not stand under new criteria. The choices live in the widgets, in m_statusChoice and
 * m_clickChoice, and in the text of cmdWhich. A saved definition runs from imgDefault_DblClick
 * through lstDefinition_Click to applyDefinition, which ends in cmdGetData_Click.
 */
#include "reportwriter/frmVenCom.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "groups/GroupRecords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterBoxesUi.h"
#include "requests/frmRWDefaults.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The label above cboSelect switches between these two texts as chkGroup_Click changes what the
// box lists.
const QString kConciergeCaption = QStringLiteral("Optional - Concierge:");
const QString kGroupCaption = QStringLiteral("Optional - Group:");

// The result grid's widths in twips; the hidden columns have none.
constexpr int kColumnWidths[kVenComColumns] = {1205, 1205, 1110, 465, 2430, 2430, 2430, 265, 0, 0, 0, 0, 0};

// Qt makes radio buttons with the same parent exclude each other, so the parent must be the
// group's own frame. With the window as parent, the click, status and date choices would switch
// one another off.
QRadioButton* radio(QWidget* parent, const QString& name, const QString& text) {
    return named(new QRadioButton(text, parent), name);
}

QToolButton* image(QWidget* parent, const QString& name, const QString& word, const QString& tip) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(word);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

// The width comes from the given number of characters and not from the entries, so refilling a box
// with longer names does not push the layout about. For the element boxes alignElementBoxes later
// sets a fixed width instead.
QComboBox* pickListVenCom(QWidget* parent, const QString& name, int characters) {
    auto* box = named(new QComboBox(parent), name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    // Typing picks the first entry that begins with the typed text; no free text.
    InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
    return box;
}

} // namespace

// Tells the user why when it refuses, so a caller needs no message of its own. Ask before building
// the window: the constructor makes no check itself.
bool frmVenCom::MayOpen() {
    if (AdministratorOrRight(right::others::WorkWithReportWriter)(App().User)) return true;
    Ui().msgBox(RightRefusal(right::others::WorkWithReportWriter));
    return false;
}

frmVenCom::frmVenCom(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVenCom"));
    setWindowTitle(QStringLiteral("The Logbook Report Writer - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildCriteria());
    layout->addLayout(buildDates());
    layout->addLayout(buildElementRow());
    grdSearch = named(new FlexGrid(this), QStringLiteral("grdSearch"));
    layout->addWidget(grdSearch, 1);
    lblCount = named(new QLabel(QStringLiteral("0 Entries were Selected"), this), QStringLiteral("lblCount"));
    layout->addWidget(lblCount);
    // The working grid of the full extract, never shown.
    grdExport = named(new FlexGrid(this), QStringLiteral("grdExport"));
    grdExport->hide();
    // The panel must exist before connectHandlers, which connects its list and its Cancel button.
    buildDefinitionPanel();
    setupSearchGrid();
    connectHandlers();

    // Filling a list can change its current index and so run cboCategory_Click or criteriaChanged.
    // Both work on the grid, which is why setupSearchGrid and connectHandlers come earlier.
    // applyOffered comes last, when the widgets, handlers and lists are all in place.
    FillReportCategories(cboCategory, 99);
    fillConciergeList();
    applyOffered();
    resize(860, 620);
}

QLayout* frmVenCom::buildCriteria() {
    auto* top = new QHBoxLayout;
    auto* lists = new QGridLayout;
    lblCaption[0] = named(new QLabel(QStringLiteral("Select Category:"), this), QStringLiteral("lblCaption(0)"));
    cboCategory = pickListVenCom(this, QStringLiteral("cboCategory"), 22);
    lblCaption[1] = named(new QLabel(kConciergeCaption, this), QStringLiteral("lblCaption(1)"));
    cboSelect = pickListVenCom(this, QStringLiteral("cboSelect"), 22);
    imgClear = image(this, QStringLiteral("imgClear"), QStringLiteral("Clear"), QStringLiteral("Remove the Selection"));
    ShowPicture(imgClear, Picture::Clear);
    chkGroup = named(new QCheckBox(QStringLiteral("Use Group"), this), QStringLiteral("chkGroup"));
    lists->addWidget(lblCaption[0], 0, 0, 1, 2);
    lists->addWidget(cboCategory, 1, 0);
    lists->addWidget(lblCaption[1], 2, 0);
    lists->addWidget(chkGroup, 2, 1);
    lists->addWidget(cboSelect, 3, 0);
    lists->addWidget(imgClear, 3, 1, Qt::AlignLeft);
    lists->setRowStretch(4, 1);
    top->addLayout(lists);

    auto* frame1 = named(new QGroupBox(QStringLiteral("Select \"Click\" Option: "), this), QStringLiteral("Frame1"));
    auto* clicks = new QVBoxLayout(frame1);
    optClick[0] = radio(frame1, QStringLiteral("optClick(0)"), QStringLiteral("Sort Selections"));
    optClick[1] = radio(frame1, QStringLiteral("optClick(1)"), QStringLiteral("Show Logbook"));
    optClick[0]->setChecked(true);
    for (QRadioButton* b : optClick) clicks->addWidget(b);
    auto* status = named(new QGroupBox(this), QStringLiteral("fraOneOfMany(7)"));
    auto* statuses = new QVBoxLayout(status);
    // The position is the status code: 0 Open, 1 Closed, 2 All. optStatus_Click stores it and a
    // saved definition's status selects a button by it, so a new order here would change what the
    // saved definitions mean.
    const char* statusTexts[] = {"Open", "Closed", "All"};
    for (int i = 0; i < 3; ++i) {
        optStatus[size_t(i)] = radio(status, QStringLiteral("optStatus(%1)").arg(i), QString::fromLatin1(statusTexts[i]));
        statuses->addWidget(optStatus[size_t(i)]);
    }
    optStatus[2]->setChecked(true);
    auto* frames = new QVBoxLayout;
    frames->addWidget(frame1);
    frames->addWidget(status);
    top->addLayout(frames);

    auto* images = new QGridLayout;
    imgPrint[0] = image(this, QStringLiteral("imgPrint(0)"), QStringLiteral("Print"), QStringLiteral("DoubleClick to Print List"));
    imgPrint[1] = image(this, QStringLiteral("imgPrint(1)"), QStringLiteral("Print"),
                        QStringLiteral("DoubleClick to Print List with Page Break on Selected Element 1"));
    for (QToolButton* b : imgPrint) ShowPicture(b, Picture::Print);
    ShowPicture(imgPrint[1], Picture::Totals);
    for (int i = 0; i < 2; ++i) {
        imgDefault[size_t(i)] = image(this, QStringLiteral("imgDefault(%1)").arg(i), QStringLiteral("Definitions"),
                                      QStringLiteral("DoubleClick to Set Your Default Logbook Report Writer Selections"));
        ShowPicture(imgDefault[size_t(i)], i == 0 ? Picture::Form : Picture::Table);
    }
    imgEraseOld = image(this, QStringLiteral("imgEraseOld"), QStringLiteral("Erase"), QStringLiteral("Delete All of the Export Files"));
    // This button gets a drawn sign instead of one of the shared pictures, so its style and icon
    // size are set here by hand.
    imgEraseOld->setIcon(DeskSignIcon(QColor(198, 40, 40), QStringLiteral("X")));
    imgEraseOld->setToolButtonStyle(Qt::ToolButtonIconOnly);
    imgEraseOld->setIconSize(QSize(kPictureSize, kPictureSize));
    imgLogo = image(this, QStringLiteral("imgLogo"), QStringLiteral("About"), QStringLiteral("DoubleClick to Show the About Box"));
    ShowPicture(imgLogo, Picture::About);
    images->addWidget(imgPrint[0], 0, 0);
    images->addWidget(imgPrint[1], 0, 1);
    images->addWidget(imgDefault[0], 1, 0);
    images->addWidget(imgDefault[1], 1, 1);
    images->addWidget(imgEraseOld, 2, 0);
    images->addWidget(imgLogo, 2, 1);
    images->setRowStretch(3, 1);
    top->addLayout(images);

    auto* buttons = new QGridLayout;
    cmdWhich = named(new QPushButton(QStringLiteral("Current"), this), QStringLiteral("cmdWhich"));
    cmdExit = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdExit"));
    cmdExport = named(new QPushButton(QStringLiteral("&Export"), this), QStringLiteral("cmdExport"));
    chkMultiple = named(new QCheckBox(this), QStringLiteral("chkMultiple"));
    chkMultiple->setToolTip(QStringLiteral("Create Multiple csv Files"));
    cmdGetData = named(new QPushButton(QStringLiteral("&Search"), this), QStringLiteral("cmdGetData"));
    // Enter in a box presses no button (it would switch the logbook or close the window).
    for (QPushButton* b : {cmdWhich, cmdExit, cmdExport, cmdGetData}) b->setAutoDefault(false);
    buttons->addWidget(cmdWhich, 0, 0);
    buttons->addWidget(cmdExit, 1, 0);
    buttons->addWidget(cmdExport, 2, 0);
    buttons->addWidget(chkMultiple, 2, 1);
    buttons->addWidget(cmdGetData, 3, 0);
    buttons->setRowStretch(4, 1);
    top->addStretch(1);
    top->addLayout(buttons);
    return top;
}

QLayout* frmVenCom::buildDates() {
    auto* row = new QHBoxLayout;
    auto* frame2 = named(new QGroupBox(QStringLiteral("Selection Date Range ->"), this), QStringLiteral("Frame2"));
    auto* kinds = new QHBoxLayout(frame2);
    // Index 0 is the reference date and 1 the entry date. A saved definition's date1 holds the
    // same index, and optWhichDate_Click picks the grid heading by it.
    optWhichDate[0] = radio(frame2, QStringLiteral("optWhichDate(0)"), QStringLiteral("Reference Date"));
    optWhichDate[1] = radio(frame2, QStringLiteral("optWhichDate(1)"), QStringLiteral("Entry Date"));
    optWhichDate[0]->setChecked(true);
    for (QRadioButton* b : optWhichDate) kinds->addWidget(b);
    row->addWidget(frame2);

    // The from box above, the through box a step to the right below it.
    auto* dates = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        txtSelect[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtSelect(%1)").arg(i));
        txtSelect[size_t(i)]->setMaximumWidth(110);
        InstallDateStepKeys(txtSelect[size_t(i)]);
        SelectAllOnFocus(txtSelect[size_t(i)]);
        picDropDown[size_t(i)] = named(new QToolButton(this), QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        box->addWidget(txtSelect[size_t(i)]);
        box->addWidget(picDropDown[size_t(i)]);
        // The from box takes row 0, columns 0 and 1; the through box takes row 1, column 2. That
        // leaves row 1, column 1 for the "Through:" label added after the loop.
        dates->addLayout(box, i, i == 0 ? 0 : 2, 1, i == 0 ? 2 : 1);
    }
    dates->addWidget(named(new QLabel(QStringLiteral("Through:"), this), QStringLiteral("lblThrough")), 1, 1,
                     Qt::AlignRight);
    row->addLayout(dates);

    auto* checks = new QVBoxLayout;
    chkNoCancels = named(new QCheckBox(QStringLiteral("Do Not Include 'Cancelled' Entries"), this), QStringLiteral("chkNoCancels"));
    chkShowAll = named(new QCheckBox(QStringLiteral("Export All Data Entry Elements"), this), QStringLiteral("chkShowAll"));
    checks->addWidget(chkNoCancels);
    checks->addWidget(chkShowAll);
    row->addStretch(1);
    row->addLayout(checks);
    return row;
}

// The three element boxes stand right above the grid columns that show their values, so each
// reads as its column's heading.
QLayout* frmVenCom::buildElementRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // An empty spacer as wide as the grid columns left of the first element column. Its width is
    // set in alignElementBoxes, once the grid has its column widths.
    m_elementLead = new QWidget(this);
    row->addWidget(m_elementLead);
    for (int i = 0; i < 3; ++i) {
        cboDEElement[size_t(i)] = pickListVenCom(this, QStringLiteral("cboDEElement(%1)").arg(i), 12);
        row->addWidget(cboDEElement[size_t(i)]);
    }
    row->addStretch(1);
    return row;
}

// The element boxes take the places and widths of the grid columns below them.
void frmVenCom::alignElementBoxes() {
    int lead = 1;  // the grid's frame
    // Each column is cut to whole pixels on its own before it is added. At 15 twips to the pixel,
    // for example, a width of 1205 adds 80 and one of 1110 adds 74. Dividing the total once
    // instead could shift the boxes by some pixels.
    for (int c = 0; c < kVenComElement1; ++c) lead += grdSearch->colWidth(c) / FlexGrid::TwipsPerPixel;
    m_elementLead->setFixedWidth(lead);
    for (int i = 0; i < 3; ++i)
        cboDEElement[size_t(i)]->setFixedWidth(grdSearch->colWidth(kVenComElement1 + i) / FlexGrid::TwipsPerPixel);
}

// The saved definitions' panel lies over the grid while the user picks one to run.
void frmVenCom::buildDefinitionPanel() {
    // The panel is a child of the window but belongs to no layout, so it can lie over the grid.
    // Its size and place are therefore worked out in imgDefault_DblClick each time it is shown.
    picFrame = named(new QFrame(this), QStringLiteral("picFrame"));
    picFrame->setFrameShape(QFrame::Box);
    picFrame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(picFrame);
    lblCaption[5] = titleLabel(picFrame, QStringLiteral("lblCaption(5)"),
                               QStringLiteral("Select Your Common Logbook Report Writer Definition"), 2);
    lblCaption[6] = named(new QLabel(QStringLiteral("Select Definition:"), picFrame), QStringLiteral("lblCaption(6)"));
    lstDefinition = named(new QListWidget(picFrame), QStringLiteral("lstDefinition"));
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), picFrame), QStringLiteral("cmdCancel"));
    // As with the window's other push buttons, Enter must not press it. Left as an auto-default
    // button, Cancel could become the dialog's default while the panel is visible.
    cmdCancel->setAutoDefault(false);
    layout->addWidget(lblCaption[5]);
    layout->addWidget(lblCaption[6]);
    layout->addWidget(lstDefinition, 1);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    picFrame->hide();
}

void frmVenCom::connectHandlers() {
    connect(cboCategory, &QComboBox::currentIndexChanged, this, &frmVenCom::cboCategory_Click);
    for (int i = 0; i < 3; ++i)
        connect(cboDEElement[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { cboDEElement_Click(i); });
    connect(cboSelect, &QComboBox::currentIndexChanged, this, &frmVenCom::criteriaChanged);
    // The option buttons are connected through clicked, which fires for the user's click but not
    // for setChecked. Code that checks a button itself must therefore also call the handler, as
    // applyDefinition does, or set the stored choice, as cmdWhich_Click does.
    for (int i = 0; i < 3; ++i)
        connect(optStatus[size_t(i)], &QRadioButton::clicked, this, [this, i] { optStatus_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(optWhichDate[size_t(i)], &QRadioButton::clicked, this, [this, i] { optWhichDate_Click(i); });
        connect(optClick[size_t(i)], &QRadioButton::clicked, this, [this, i] { optClick_Click(i); });
        // textChanged also fires when code sets the text, which textEdited would not. A date put
        // in by applyDefinition thus empties the old result just as typing does.
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, &frmVenCom::criteriaChanged);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        connect(imgPrint[size_t(i)], &QToolButton::clicked, this, [this, i] { imgPrint_DblClick(i); });
        connect(imgDefault[size_t(i)], &QToolButton::clicked, this, [this, i] { imgDefault_DblClick(i); });
    }
    connect(chkGroup, &QCheckBox::clicked, this, &frmVenCom::chkGroup_Click);
    connect(imgClear, &QToolButton::clicked, this, &frmVenCom::imgClear_DblClick);
    connect(cmdWhich, &QPushButton::clicked, this, &frmVenCom::cmdWhich_Click);
    connect(cmdGetData, &QPushButton::clicked, this, &frmVenCom::cmdGetData_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmVenCom::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVenCom::cmdExit_Click);
    connect(grdSearch, &FlexGrid::clicked, this, &frmVenCom::grdSearch_Click);
    connect(lstDefinition, &QListWidget::itemClicked, this, &frmVenCom::lstDefinition_Click);
    connect(lstDefinition, &QListWidget::itemActivated, this, &frmVenCom::lstDefinition_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVenCom::cmdCancel_Click);
    connect(imgEraseOld, &QToolButton::clicked, this, &frmVenCom::imgEraseOld_Click);
    connect(imgLogo, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
}

// Every user, the message groups, then the staff by name (without initials), none chosen.
void frmVenCom::fillConciergeList() { GetAllConcierges(cboSelect, true, false, false, false); }

void frmVenCom::setupSearchGrid() {
    grdSearch->setRows(1);
    grdSearch->setCols(kVenComColumns);
    // The headings pair with kColumnWidths by position, 13 entries in each, and both must keep
    // pace with kVenComColumns. The last five, from "Log ID" at index 8 to the blank at 12, have
    // width 0: they are hidden but can still hold values for a row.
    const QStringList headings = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Refer Date"),
                                  QStringLiteral("Who"),       kVenComNoElement,            kVenComNoElement,
                                  kVenComNoElement,            QString(),                   QStringLiteral("Log ID"),
                                  QStringLiteral("Room #"),    QStringLiteral("When Entered"), QStringLiteral("Complete"),
                                  QString()};
    for (int c = 0; c < kVenComColumns; ++c) {
        grdSearch->setTextMatrix(0, c, headings[c]);
        grdSearch->setColWidth(c, kColumnWidths[c]);
    }
    grdSearch->setColAlignment(kVenComDate, Qt::AlignCenter);
    // The narrow "Who" column holds its heading.
    grdSearch->widenColumnsToContents(kVenComWho);
    // Must follow widenColumnsToContents: the "Who" column lies left of the element columns, so
    // its final width counts in the spacer.
    alignElementBoxes();
}

// The list shown no longer matches the criteria on screen.
void frmVenCom::emptyResult() {
    // Row 0 holds the headings, so one row means an empty list. The count goes blank instead of to
    // zero, since nothing has been searched for with the new criteria yet.
    grdSearch->setRows(1);
    lblCount->clear();
}

void frmVenCom::cboCategory_Click() {
    // With no category chosen there is no code to fill from, so the element lists are left alone.
    // The headings are reset after the fill, so that they replace whatever cboDEElement_Click may
    // have written while the boxes changed.
    if (cboCategory->currentIndex() >= 0) FillReportElements(cboDEElement, cboCategory->currentData().toInt());
    for (int c = kVenComElement1; c <= kVenComElement3; ++c) grdSearch->setTextMatrix(0, c, kVenComNoElement);
    emptyResult();
}

void frmVenCom::cboDEElement_Click(int index) {
    QComboBox* box = cboDEElement[size_t(index)];
    // The box index is the offset from the first element column: box 0 heads kVenComElement1 and
    // box 2 the column two further on. A box with no choice gets the placeholder heading back.
    grdSearch->setTextMatrix(0, kVenComElement1 + index, box->currentIndex() >= 0 ? box->currentText() : kVenComNoElement);
    emptyResult();
}

void frmVenCom::criteriaChanged() { emptyResult(); }

void frmVenCom::optStatus_Click(int index) {
    m_statusChoice = index;
    emptyResult();
}

void frmVenCom::optWhichDate_Click(int index) {
    // The date column shows whichever date the search goes by, so its heading changes along with
    // the option.
    grdSearch->setTextMatrix(0, kVenComDate, index == 0 ? QStringLiteral("Refer Date") : QStringLiteral("Entry Date"));
    emptyResult();
}

// The result stays, because this option decides what a click in the grid does and not which
// entries are found.
void frmVenCom::optClick_Click(int index) { m_clickChoice = index; }

// The concierge list or the guest groups; the list shown stays.
void frmVenCom::chkGroup_Click() {
    // Clearing and refilling the box would otherwise send currentIndexChanged to criteriaChanged
    // and empty the list. The blocker covers both branches and ends with the function.
    const QSignalBlocker quiet(cboSelect);
    if (chkGroup->isChecked()) {
        lblCaption[1]->setText(kGroupCaption);
        cboSelect->clear();
        for (const auto& [id, name] : GetGroupNames()) cboSelect->addItem(name, id);
        // Qt selects the first entry added to an empty combo box, so without this line the first
        // group would count as chosen.
        cboSelect->setCurrentIndex(-1);
    } else {
        lblCaption[1]->setText(kConciergeCaption);
        fillConciergeList();
    }
}

// Dropping a choice fires currentIndexChanged and so empties the result through criteriaChanged.
// If nothing was chosen the index does not change, no signal comes and the list stays.
void frmVenCom::imgClear_DblClick() { cboSelect->setCurrentIndex(-1); }

// Current or archive; the archive's entries are not opened from the list, so the click sorts.
void frmVenCom::cmdWhich_Click() {
    // The button's text is itself the record of which logbook is in use. applyDefinition writes
    // the same two words, so a change of wording must be made in each of these places.
    if (cmdWhich->text() == QLatin1String("Current")) {
        cmdWhich->setText(QStringLiteral("Archive"));
        optClick[0]->setChecked(true);
        // setChecked does not fire clicked, so the stored choice is set here as well. Without it a
        // click in the grid would still follow the option chosen before. Switching back to the
        // current logbook enables "Show Logbook" again but does not select it.
        m_clickChoice = 0;
        optClick[1]->setEnabled(false);
    } else {
        cmdWhich->setText(QStringLiteral("Current"));
        optClick[1]->setEnabled(true);
    }
}

void frmVenCom::imgDefault_DblClick(int index) {
    if (index == 0) {
        OpenModal(win::frmRWDefaults, this);
        return;
    }
    lstDefinition->clear();
    const auto definitions = GetRWDefaults();
    // If the definitions can't be read, the panel is not opened. A read that succeeds but finds
    // none still opens it, with an empty list.
    if (!definitions) return;
    for (const RWDefinitionItem& d : *definitions) {
        auto* item = new QListWidgetItem(d.definition, lstDefinition);
        item->setData(Qt::UserRole, d.defaultId);
    }
    // At least 420 by 260, but never larger than the window. With a smaller size hint and the
    // window at its first size of 860 by 620, the panel is 420 by 260 and its left edge is at (860
    // - 420) / 2 = 220.
    const QSize size = picFrame->sizeHint().expandedTo(QSize(420, 260)).boundedTo(this->size());
    picFrame->resize(size);
    picFrame->move((width() - size.width()) / 2, 4);
    picFrame->raise();
    showDefinitions(true);
}

void frmVenCom::showDefinitions(bool shown) {
    picFrame->setVisible(shown);
    // While the definitions' panel stands, Alt+C is its Cancel: a key two buttons shared would
    // only move between them.
    cmdExit->setText(shown ? QStringLiteral("Close") : QStringLiteral("&Close"));
}

void frmVenCom::lstDefinition_Click() {
    QListWidgetItem* item = lstDefinition->currentItem();
    // The current item can be missing, or can be current without being selected, as after a
    // Ctrl+click that takes the selection away. Neither should start a search.
    if (!item || !item->isSelected()) return;
    applyDefinition(item->data(Qt::UserRole).toInt());
}

// Fills the criteria from a saved definition, with its dates worked out from today, and runs
// the search. The click options stay as they are, whatever logbook the definition names.
void frmVenCom::applyDefinition(qint32 defaultId) {
    const RWDefinitionLoad load = GetRWDefault(defaultId, RWLoadMode::Build);
    if (load.outcome == RWOutcome::Gone) Ui().msgBox(kRWDefinitionGone);
    // On a failed load the criteria, the result and the open panel stay as they were, so the user
    // can pick another definition. Only a definition that is gone gets a message here.
    if (load.outcome != RWOutcome::Done) return;
    const RWDefinition& d = load.definition;
    ShowDefinitionChoices(d, cboCategory, cboDEElement, cboSelect, chkNoCancels, chkShowAll);
    // A status outside 0 to 2 leaves the present option standing, and the range check also guards
    // the array index. The handler is called by hand because setChecked does not fire clicked;
    // otherwise m_statusChoice would keep its old value.
    if (d.status >= 0 && d.status < 3) {
        optStatus[size_t(d.status)]->setChecked(true);
        optStatus_Click(d.status);
    }
    if (d.date1 >= 0 && d.date1 < 2) {
        optWhichDate[size_t(d.date1)]->setChecked(true);
        optWhichDate_Click(d.date1);
    }
    if (d.currentArch == 0) cmdWhich->setText(QStringLiteral("Current"));
    else if (d.currentArch == 1) cmdWhich->setText(QStringLiteral("Archive"));
    // A date the definition does not give leaves the text already in its box, so the search then
    // runs with that text.
    if (load.from) txtSelect[0]->setText(ShortDateText(*load.from));
    if (load.through) txtSelect[1]->setText(ShortDateText(*load.through));
    showDefinitions(false);
    // The search has to come last, since the changes above empty the result through their
    // handlers.
    cmdGetData_Click();
}

// Goes through showDefinitions instead of hiding the panel directly, so that the Close button gets
// its Alt+C key back.
void frmVenCom::cmdCancel_Click() { showDefinitions(false); }

// The index is the one buildDates gave both the arrow and its box: 0 for from, 1 for through. A
// date written into the box from the calendar fires textChanged and so empties the old result.
void frmVenCom::picDropDown_Click(int index) { OpenCalendarFor(txtSelect[size_t(index)]); }

void frmVenCom::cmdExit_Click() { close(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmVenCom.cpp"
