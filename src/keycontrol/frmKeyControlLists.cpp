// The key control window's list pages: the overdue keys, the key reports and the activity
// reports with their search, the heading sort of the lists, the calendar of the date boxes
// and the CSV export of the three lists.
#include "keycontrol/frmKeyControl.h"

#include "app/AppState.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "keycontrol/KeyIssue.h"
#include "keycontrol/KeyReports.h"
#include "keycontrol/KeyStore.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

QWidget* frmKeyControl::buildOverduePage() {
    auto* page = new QWidget(this);
    grdKeyControl = makeGrid("grdKeyControl", page);
    cmdExport[0] = makeButton("&Export", "cmdExport(0)", page);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdExport[0]);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grdKeyControl, 1);
    layout->addLayout(buttons);
    // The handler takes no cell from the signal; it asks the grid for the cell under the mouse,
    // and headerClick drops whatever is not a click on the heading row.
    connect(grdKeyControl, &FlexGrid::clicked, this,
            [this] { headerClick(grdKeyControl, grdKeyControl->mouseRow(), grdKeyControl->mouseCol()); });
    connect(cmdExport[0], &QPushButton::clicked, this, [this] { cmdExport_Click(0); });
    return page;
}

QWidget* frmKeyControl::buildKeyReportPage() {
    auto* page = new QWidget(this);
    const char* captions[] = {"All Checked Out Keys", "All Checked In Keys", "All Keys"};
    auto* options = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optKSelect[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), page);
        optKSelect[size_t(i)]->setObjectName(QStringLiteral("optKSelect(%1)").arg(i));
        options->addWidget(optKSelect[size_t(i)]);
        connect(optKSelect[size_t(i)], &QRadioButton::clicked, this, [this, i] { optKSelect_Click(i); });
        // Made between the second and the third option, so in Qt's default focus order, which
        // follows creation, the Export button comes before "All Keys" although the layout puts it
        // at the end of the row.
        if (i == 1) {
            cmdExport[1] = makeButton("&Export", "cmdExport(1)", page);
        }
    }
    // setChecked raises no clicked signal, so optKSelect_Click does not run and no report is
    // queried here, where grdReportK has yet to be made. The first rows come from prepareFrame(4).
    optKSelect[0]->setChecked(true);
    options->addStretch(1);
    options->addWidget(cmdExport[1]);
    grdReportK = makeGrid("grdReportK", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(options);
    layout->addWidget(grdReportK, 1);
    connect(grdReportK, &FlexGrid::clicked, this,
            [this] { headerClick(grdReportK, grdReportK->mouseRow(), grdReportK->mouseCol()); });
    connect(cmdExport[1], &QPushButton::clicked, this, [this] { cmdExport_Click(1); });
    return page;
}

QWidget* frmKeyControl::buildActivityPage() {
    auto* page = new QWidget(this);
    optASelect[0] = new QRadioButton("Employee", page);
    optASelect[1] = new QRadioButton("Key Number", page);
    for (int i = 0; i < 2; ++i) {
        optASelect[size_t(i)]->setObjectName(QStringLiteral("optASelect(%1)").arg(i));
        connect(optASelect[size_t(i)], &QRadioButton::clicked, this, [this, i] { optASelect_Click(i); });
    }
    // Set in code, this raises no clicked signal either; optASelect_Click would need lblCaption13
    // and cboSelect, which are made below.
    optASelect[0]->setChecked(true);
    lblCaption13 = new QLabel("Select Employee:", page);
    lblCaption13->setObjectName("lblCaption(13)");
    cboSelect = new QComboBox(page);
    cboSelect->setObjectName("cboSelect");
    cboSelect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSelect->setMinimumContentsLength(24);
    auto* criteria = new QHBoxLayout;
    criteria->addWidget(optASelect[0]);
    criteria->addWidget(optASelect[1]);
    criteria->addWidget(lblCaption13);
    criteria->addWidget(cboSelect, 1);
    auto* dates = new QHBoxLayout;
    // Index 0 is the start of the search range and 1 its end. Index 2 of both arrays belongs to
    // the purge date on the administration page, and picDropDown_Click serves all three.
    for (int i : {0, 1}) {
        dates->addWidget(new QLabel(i == 0 ? "From:" : "Through:", page));
        txtSelect[size_t(i)] = new QLineEdit(page);
        txtSelect[size_t(i)]->setObjectName(QStringLiteral("txtSelect(%1)").arg(i));
        picDropDown[size_t(i)] = new QToolButton(page);
        picDropDown[size_t(i)]->setObjectName(QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        // Wide enough for a date in the desk's short format.
        txtSelect[size_t(i)]->setMinimumWidth(txtSelect[size_t(i)]->fontMetrics().horizontalAdvance(
                                                  ShortDateText(QDate(2026, 12, 28)) + QStringLiteral("MM")));
        dates->addWidget(txtSelect[size_t(i)]);
        dates->addWidget(picDropDown[size_t(i)]);
        InstallDateStepKeys(txtSelect[size_t(i)]);
        SelectAllOnFocus(txtSelect[size_t(i)]);
        // A changed date drops the rows found before and leaves the heading row, so that old
        // results do not stand under new dates. The handler needs grdReportA, made further down,
        // so neither box may be given text before that.
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this] { grdReportA->setRows(1); });
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    cmdSearch = makeButton("&Search", "cmdSearch", page);
    cmdExport[2] = makeButton("&Export", "cmdExport(2)", page);
    dates->addStretch(1);
    dates->addWidget(cmdSearch);
    dates->addWidget(cmdExport[2]);
    grdReportA = makeGrid("grdReportA", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(criteria);
    layout->addLayout(dates);
    layout->addWidget(grdReportA, 1);
    // activated is raised by a user's choice and not by setCurrentIndex or clear, so fillSelection
    // can rebuild the list without running this.
    connect(cboSelect, qOverload<int>(&QComboBox::activated), this, [this] { grdReportA->setRows(1); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmKeyControl::cmdSearch_Click);
    connect(cmdExport[2], &QPushButton::clicked, this, [this] { cmdExport_Click(2); });
    connect(grdReportA, &FlexGrid::clicked, this,
            [this] { headerClick(grdReportA, grdReportA->mouseRow(), grdReportA->mouseCol()); });
    return page;
}

// What a page gets as its tab is entered.
void frmKeyControl::prepareFrame(int n) {
    // Pages 3, 4, 6 and 7 query again on each entry, so changes made on another tab show up. Page
    // 5 touches nothing but the default button and keeps its last search.
    switch (n) {
    case 1:
        setDefault(cmdSave[0]);
        refreshIssuePage(0);
        break;
    case 2:
        setDefault(cmdSave[1]);
        refreshIssuePage(1);
        break;
    case 3: {
        setDefault(cmdExport[0]);
        const auto rows = KeyGetDueOverDue();
        // No result leaves the grid as it was, whereas a result without rows still goes through
        // FillKeyGrid.
        if (!rows) break;
        std::vector<QStringList> cells;
        // Eight cells a row, the last two blank. The job title sits at index 5, which is the last
        // column cmdExport_Click names for this grid.
        for (const OverdueRow& r : *rows)
            cells.push_back({r.due, r.group, r.number, r.description, r.holderName, r.jobTitle, QString(), QString()});
        FillKeyGrid(*grdKeyControl, cells, 5);
        break;
    }
    case 4:
        setDefault(cmdExport[1]);
        fillKeyReport();
        break;
    case 5: setDefault(cmdSearch); break;
    case 6:
        setDefault(nullptr);
        // The groups are refilled before cmdClear_Click(0), which leaves no group chosen and no
        // key loaded; a key opened on an earlier visit cannot be saved over by accident.
        fillKeyGroups();
        fillKeys();
        cmdClear_Click(0);
        break;
    case 7:
        setDefault(cmdSave[5]);
        fillEmployees();
        cmdClear_Click(1);
        break;
    case 8:
        setDefault(nullptr);
        // Overwrites a date left from an earlier visit. With 1 March 2026 as the first of the
        // month, the purge date offered is 1 March 2025.
        txtSelect[2]->setText(ShortDateText(FirstOfThisMonth(Clock::today()).addYears(-1)));
        break;
    default: break;
    }
}

void frmKeyControl::fillKeyReport() {
    const int option = optKSelect[0]->isChecked() ? 0 : optKSelect[1]->isChecked() ? 1 : 2;
    const auto rows = option == 0 ? KeyKeyReport1() : option == 1 ? KeyKeyReport2() : KeyKeyReport3();
    if (rows) FillKeyGrid(*grdReportK, *rows, option == 0 ? 5 : 4);
}

void frmKeyControl::optKSelect_Click(int index) {
    // The columns are laid out before the rows go in, because the first report differs in shape
    // from the other two: fillKeyReport passes 5 for it rather than 4, and its export runs to
    // column 6 rather than 5.
    SetKeyReportGridLayout(index);
    fillKeyReport();
}

// Each entry shows a text and carries the record's ID as its data, which cmdSearch_Click reads.
// The list is emptied first, so a query without a result leaves nothing to choose.
void frmKeyControl::fillSelection() {
    cboSelect->clear();
    if (optASelect[0]->isChecked()) {
        if (const auto holders = KeyGetAllEmployees())
            for (const HolderRow& h : *holders) cboSelect->addItem(h.name, h.id);
    } else if (const auto keys = KeyGetAllKeys()) {
        // Group "Office", number "12" and description "Front door" read "Office: 12: Front door".
        for (const KeyRow& k : *keys) cboSelect->addItem(k.group + QStringLiteral(": ") + k.number + QStringLiteral(": ") + k.description, k.id);
    }
    // Qt selects the first item added to an empty box. Without this a search could run for an
    // employee or key that nobody picked.
    cboSelect->setCurrentIndex(-1);
}

void frmKeyControl::optASelect_Click(int index) {
    lblCaption13->setText(index == 0 ? QStringLiteral("Select Employee:") : QStringLiteral("Select Key:"));
    fillSelection();
    SetActivityGridLayout(index);
}

// Both dates may be blank, a start alone means that single day, and a Through date needs a start
// that is not later. The first check that fails shows its box, moves the focus there and ends the
// search with the old rows in place.
void frmKeyControl::cmdSearch_Click() {
    const auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text, vb::vbOKOnly);
        focus->setFocus();
    };
    const QString fromText = txtSelect[0]->text().trimmed();
    const QDate from = ReadDateText(fromText);
    if (!fromText.isEmpty() && !from.isValid())
        return refuse(QStringLiteral("Please enter a valid Starting Date for this Search.  Thank you."), txtSelect[0]);
    QDate through = ReadDateText(txtSelect[1]->text().trimmed());
    if (txtSelect[1]->text().trimmed().isEmpty()) {
        if (from.isValid()) {
            // Setting the text raises textChanged, which empties the grid before the new rows
            // arrive. A start of 5 March alone searches 5 March through 5 March, and the box shows
            // it.
            txtSelect[1]->setText(txtSelect[0]->text());
            through = from;
        }
    } else {
        if (!through.isValid())
            return refuse(QStringLiteral("Please enter a valid Through Date for this Search.  Thank you."), txtSelect[1]);
        if (fromText.isEmpty())
            return refuse(QStringLiteral("If the Through Date is entered you must have a Starting Date.  Thank you."),
                          txtSelect[0]);
        if (through < from)
            return refuse(QStringLiteral("The Through Date must be Equal to or Later than the Starting Date.  Thank you."),
                          txtSelect[1]);
    }
    if (cboSelect->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Key or Employee.  Thank you."), cboSelect);
    // A blank start goes on as nullopt; through has no such wrapper and is passed as it was read
    // or copied.
    const IssueRange range{from.isValid() ? std::optional<QDate>(from) : std::nullopt, through};
    // The ID is a holder's or a key's depending on the option, so list and option must change
    // together, as optASelect_Click makes them do.
    const qint32 id = cboSelect->currentData().toInt();
    const auto rows = optASelect[0]->isChecked() ? KeyActivityReport1(id, range) : KeyActivityReport2(id, range);
    if (rows) FillKeyGrid(*grdReportA, *rows, 6);
}

void frmKeyControl::headerClick(FlexGrid* grid, int row, int col) {
    // Row 0 is the heading. Clicks on other rows or outside the columns are ignored, and so is a
    // grid with nothing under its heading.
    if (row != 0 || col < 0 || grid->rows() < 2) return;
    grid->sortByColumn(col);
}

void frmKeyControl::picDropDown_Click(int index) {
    OpenCalendarFor(txtSelect[size_t(index)], Clock::today());
}

void frmKeyControl::exportGrid(FlexGrid* grid, int lastColumn, const QString& fileName) {
    if (!CreateCSVFile(*grid, lastColumn, fileName)) return;
    OpenCreatedFile(fileName);
}

void frmKeyControl::cmdExport_Click(int index) {
    struct Export {
        FlexGrid* grid;
        int lastColumn;
        const char* file;
        const char* empty;
    };
    // The entries stand in button order, so index picks grid, last column, file and message
    // together. The table is built on each click because the key report's last column depends on
    // the option checked at that moment.
    const Export exports[] = {
        {grdKeyControl, 5, "OverDueKeys.csv", "There are no Overdue Keys to Export."},
        {grdReportK, optKSelect[0]->isChecked() ? 6 : 5, "KeyReport.csv", "There is no Key information to Export."},
        {grdReportA, 5, "KeyActivityReport.csv", "There is no Key Activity information to Export."},
    };
    if (index < 0 || index > 2) return;
    const Export& e = exports[index];
    // The heading counts as a row, so fewer than two rows means nothing to write.
    if (e.grid->rows() < 2) {
        Ui().msgBox(QString::fromLatin1(e.empty), vb::vbOKOnly);
        return;
    }
    exportGrid(e.grid, e.lastColumn, QString::fromLatin1(e.file));
}

} // namespace brv
