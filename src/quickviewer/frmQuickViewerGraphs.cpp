// The period graphs: logbook entries per category or per staff member, and contacts or events
// per staff member, over a typed date range.
#include "app/AppState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "groups/GroupRecords.h"
#include "platform/BarChart.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "staff/StaffListsUi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace brv {

namespace {

// Number of points shown at one time, in grdWindow and in the chart alike. imgMove_DblClick() also
// uses a literal 29, which is 2 * kWindow - 1, so that number has to change together with this
// one.
constexpr int kWindow = 15;

} // namespace

QString QvArchiveNote() {
    return QStringLiteral(
        "Please Note:  If you request that the data be retrieved from the Archive file then the time required to "
        "process this request is dependent upon the size of your Archive file.  It may take several minutes to "
        "accumulate all of the data.  There is no way to cancel the process once it has begun.");
}

// Adds a date box and its drop-down button to row and returns the box, so that the panel can read
// the typed text later. Both widgets are children of owner, which deletes them, and owner is also
// the context of the connection, so the captured box pointer is not used once owner is gone.
QLineEdit* QvDateBox(int index, QWidget* owner, QHBoxLayout* row) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(QStringLiteral("txtSelect(%1)").arg(index));
    box->setMaximumWidth(110);
    auto* drop = new QToolButton(owner);
    drop->setObjectName(QStringLiteral("picDropDown(%1)").arg(index));
    drop->setArrowType(Qt::DownArrow);
    QObject::connect(drop, &QToolButton::clicked, owner, [box] { OpenCalendarFor(box); });
    row->addWidget(box);
    row->addWidget(drop);
    return box;
}

void ExportQvGrid(FlexGrid& grid, int lastColumn, const QString& stem) {
    const QString name = GetNextCSVFileName(stem);
    // Nothing is opened, and nothing said to be created, when the file was not written.
    if (!CreateCSVFile(grid, lastColumn, name)) return;
    // Folder and name are joined as they are, so WorkFolder has to bring its own separator at the
    // end. The message depends on the shell's answer: a result of zero or less leaves the user
    // without one, although the file was written.
    const QString path = App().WorkFolder + name;
    if (OpenWithShell(path) > 0) Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
}

// Makes the title, the Graph button, both grids, the chart and the arrows, but places none of
// them. A derived constructor has to call build() afterwards, and only once, because that sets the
// panel's layout and creates txtFrom and txtThrough, which cmdGraph_Click() reads.
QvPeriodGraphPanel::QvPeriodGraphPanel(frmQuickViewer& w, QWidget* parent, const Names& names)
    : QWidget(parent), w(w), m_names(names) {
    lblTitle = titleLabel(this, QString(), QString::fromLatin1(names.title), 3);
    // The Alt+G shortcut goes to the one panel whose button is named cmdGraph. The other panels
    // pass different names and get the plain caption.
    cmdGraph = new QPushButton(QString::fromLatin1(names.graph) == QLatin1String("cmdGraph") ? "&Graph" : "Graph", this);
    cmdGraph->setObjectName(QString::fromLatin1(names.graph));
    connect(cmdGraph, &QPushButton::clicked, this, [this] { cmdGraph_Click(); });
    grdHolding = new FlexGrid(this);
    grdHolding->setObjectName(QString::fromLatin1(names.holding));
    // cmdGraph_Click() writes to columns 5 and 6, so holdingCols must be at least 7.
    grdHolding->setCols(names.holdingCols);
    grdHolding->setRows(1);
    grdHolding->hide();
    grdWindow = new FlexGrid(this);
    grdWindow->setObjectName(QString::fromLatin1(names.window));
    // Column 3 starts with width 0, which hides it, and has a heading only in the panel with
    // export index 0. That is the logbook panel, whose cmdCompare_Click() widens the column and
    // fills it.
    LayOutQvGrid(grdWindow, {{"X", 255, Qt::AlignHCenter},
                             {"X-Axis Description", 1890},
                             {"Count ", 600, Qt::AlignRight},
                             {names.exportIndex == 0 ? "Year-1 " : "", 0, Qt::AlignRight}});
    chart = new BarChart(this);
    chart->setObjectName(QString::fromLatin1(names.chart));
    // The chart keeps its place while hidden, so the grid beside it does not spread.
    QSizePolicy keep = chart->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    chart->setSizePolicy(keep);
    chart->hide();
    for (int i = 0; i < 2; ++i) {
        // The left arrow takes backArrow as its number and the right arrow the next one. The
        // handler is given this number and not i, so imgMove_DblClick() has to compare it with
        // backArrow + 1 to recognise the right arrow.
        const int index = names.backArrow + i;
        imgMove[size_t(i)] = new QToolButton(this);
        imgMove[size_t(i)]->setObjectName(QStringLiteral("imgMove(%1)").arg(index));
        imgMove[size_t(i)]->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        imgMove[size_t(i)]->hide();
        connect(imgMove[size_t(i)], &QToolButton::clicked, this, [this, index] { imgMove_DblClick(index); });
    }
}

QRadioButton* QvPeriodGraphPanel::option(const QString& name, const QString& caption, QWidget* owner) {
    auto* b = new QRadioButton(caption, owner);
    b->setObjectName(name);
    return b;
}

// Creates the date boxes and places everything from top to bottom. The options layout becomes part
// of this panel's layout, so the caller must not place it elsewhere. extra may be null; the
// logbook panel passes its Compare button, which then sits between the arrows and Export.
void QvPeriodGraphPanel::build(QLayout* options, QWidget* extra) {
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel("Starting:", this));
    txtFrom = QvDateBox(m_names.fromBox, this, dates);
    dates->addSpacing(8);
    dates->addWidget(new QLabel("Through:", this));
    txtThrough = QvDateBox(m_names.throughBox, this, dates);
    dates->addStretch(1);
    dates->addWidget(cmdGraph);

    auto* exportButton = new QPushButton("Export", this);
    exportButton->setObjectName(QStringLiteral("cmdExport(%1)").arg(m_names.exportIndex));
    connect(exportButton, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(imgMove[0]);
    arrows->addStretch(1);
    arrows->addWidget(imgMove[1]);
    auto* left = new QVBoxLayout;
    left->addWidget(grdWindow, 1);
    left->addLayout(arrows);
    if (extra) left->addWidget(extra);
    left->addWidget(exportButton, 0, Qt::AlignLeft);
    // The grid is as wide as its columns with the comparison shown, and a scroll bar.
    grdWindow->setFixedWidth(250);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 0);
    body->addWidget(chart, 1);

    auto* note = new QLabel(QvArchiveNote(), this);
    note->setWordWrap(true);
    note->setMinimumWidth(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(w.makeLogo(m_names.logo, this), 0, Qt::AlignBottom);
    bottom->addWidget(w.makeClose(m_names.closeIndex, this), 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblTitle);
    layout->addLayout(dates);
    layout->addLayout(options);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    // The holding grid was hidden in the constructor and takes no room here. It serves as the
    // store from which refill() copies.
    layout->addWidget(grdHolding);
}

// Checks the dates, takes the filters from the derived panel's criteria() and the numbers from its
// count(), stores the sorted points in grdHolding and shows the first window. A date that cannot
// be read, or a reversed range, returns before count() is called.
void QvPeriodGraphPanel::cmdGraph_Click() {
    // A click that arrives while a count is still running starts nothing; it is only recorded as
    // user activity.
    if (GraphBusy) {
        App().LastActivityTime = Clock::now();
        return;
    }
    GraphBusy = true;
    // The destructor clears GraphBusy on every way out, the early returns and an exception
    // included. If one path left the flag set, the Graph button would ignore all later clicks. The
    // activity time is stamped here as well, so idle time is measured from the end of a long count
    // and not from its start.
    struct Guard {
        bool& flag;
        ~Guard() {
            flag = false;
            App().LastActivityTime = Clock::now();
        }
    } guard{GraphBusy};
    // An empty Through box takes over the Starting date, which asks for a single day. If the
    // Starting date cannot be read either, the box stays empty and the check below sends the focus
    // to txtFrom first.
    if (txtThrough->text().trimmed().isEmpty() && ReadDateText(txtFrom->text()).isValid())
        txtThrough->setText(txtFrom->text());
    const QDate from = ReadDateText(txtFrom->text()), through = ReadDateText(txtThrough->text());
    if (!from.isValid() || !through.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid date."), vb::vbExclamation);
        (from.isValid() ? txtThrough : txtFrom)->setFocus();
        return;
    }
    // Equal dates give 0 days and pass, so a range of one day is accepted. 10 March through 9
    // March gives -1 and is refused.
    if (from.daysTo(through) < 0) {
        Ui().msgBox(QStringLiteral("Through date must be greater than starting date."), vb::vbExclamation);
        txtFrom->setFocus();
        return;
    }
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    StatCriteria c = criteria();
    c.from = from;
    c.through = through;
    // The graphed range is kept apart from the text boxes because the logbook panel builds its
    // criteria again in graphed() and cmdCompare_Click(), and criteria() itself does not fill in
    // the dates.
    m_from = from;
    m_through = through;
    const GroupedCounts counts = count(c);
    // The holding grid: every point, largest count first (equal counts keep the database's
    // order); with no point the total row stands alone as the one point.
    grdHolding->setRedraw(false);
    grdHolding->setRows(1);
    std::vector<CountRow> points = counts.rows;
    std::stable_sort(points.begin(), points.end(), [](const CountRow& a, const CountRow& b) { return a.count > b.count; });
    for (const CountRow& p : points) {
        // Row 0 is the heading, so the row count before growing is the index of the new row, and
        // the first point lands in row 1. refill() reads the label and the count back from the
        // same columns 5 and 6.
        const int r = grdHolding->rows();
        grdHolding->setRows(r + 1);
        grdHolding->setTextMatrix(r, 5, p.label);
        grdHolding->setTextMatrix(r, 6, QString::number(p.count));
    }
    if (points.empty()) {
        // Two rows are the heading and one point, so refill() below has a row to show even for an
        // empty result. After a failed count the number stays blank, which keeps a failure from
        // reading like a total.
        grdHolding->setRows(2);
        grdHolding->setTextMatrix(1, 5, QStringLiteral("TOTAL:"));
        grdHolding->setTextMatrix(1, 6, counts.failed ? QString() : CountTotalText(counts.total()));
    }
    grdHolding->setRedraw(true); // also after a count that failed
    // The heading is not a point, hence the minus one. With 40 points there are 41 rows and the
    // first window is 1 to 15; with 8 points it is 1 to 8.
    refill(1, std::min(kWindow, grdHolding->rows() - 1));
    chart->show();
    // This hook comes last because the logbook panel's version reads row 1 of the window that
    // refill() has just written.
    graphed();
}

// Copies rows first to last of grdHolding into grdWindow and draws the chart from that copy. Both
// ends are clamped to the rows that hold points, and an empty range leaves the present window as
// it is. A new window also ends a comparison: column 3 goes back to width 0 and the chart to one
// series.
void QvPeriodGraphPanel::refill(int first, int last) {
    last = std::min(last, grdHolding->rows() - 1);
    first = std::max(first, 1);
    if (first > last) return; // nothing of this panel's own points to show
    grdWindow->setRows(1);
    grdWindow->setColWidth(1, 1890);
    grdWindow->setColWidth(3, 0);
    for (int r = first; r <= last; ++r) {
        const int k = grdWindow->rows();
        grdWindow->setRows(k + 1);
        // The number counts within the window and starts again at 1, and the chart uses the same
        // number as its row label. In the second window, holding row 16 therefore appears as 1.
        grdWindow->setTextMatrix(k, 0, QString::number(k));
        grdWindow->setTextMatrix(k, 1, grdHolding->textMatrix(r, 5));
        grdWindow->setTextMatrix(k, 2, grdHolding->textMatrix(r, 6) + QLatin1Char(' '));
    }
    GraphLastRow = last;
    // GraphLastRow is a row index in grdHolding, while rows() counts the heading too. With 40
    // points, a window ending at row 15 gives 16 < 41 and the right arrow shows; one ending at row
    // 40 gives 41 < 41 and it hides.
    imgMove[1]->setVisible(GraphLastRow + 1 < grdHolding->rows());
    imgMove[0]->setVisible(first >= 2);
    chart->setSeriesCount(1);
    chart->setRowCount(grdWindow->rows() - 1);
    for (int k = 1; k < grdWindow->rows(); ++k) {
        chart->select(1, k);
        chart->setValue(grdWindow->textMatrix(k, 2));
        chart->setRowLabel(QString::number(k));
    }
}

void QvPeriodGraphPanel::imgMove_DblClick(int index) {
    const int L = GraphLastRow, R = grdHolding->rows();
    if (index == m_names.backArrow + 1) {
        // With 40 points R is 41. From L = 15 the next window is 16 to 30; from L = 30 the end
        // would be 45, so it is cut to R - 1 and the window is 31 to 40.
        if (L < R) refill(L + 1, L + kWindow >= R ? R - 1 : L + kWindow);
    } else if (L > 2 * kWindow) {
        // A full window that ends at row 45 goes back to rows 16 to 30. When the last row shown is
        // 30 or less, the first window is shown instead.
        refill(L - 29, L - kWindow);
    } else {
        refill(1, kWindow);
    }
}

// What is exported is the window on screen and not the holding grid, so one file carries at most
// kWindow points. The logbook panel passes 3 instead of 2 to take in the comparison column.
void QvPeriodGraphPanel::cmdExport_Click() { ExportQvGrid(*grdWindow, m_names.exportIndex == 0 ? 3 : 2, exportStem()); }

// Takes the graph off the screen once the choices behind it have changed. The points in grdHolding
// and GraphLastRow keep their old values, but with both arrows hidden they cannot be paged to, and
// the next graph overwrites them.
void QvPeriodGraphPanel::reset() {
    grdWindow->setRows(1);
    grdWindow->setColWidth(1, 1890);
    grdWindow->setColWidth(3, 0);
    imgMove[0]->hide();
    imgMove[1]->hide();
    chart->hide();
}

// ---- Logbook entries by category ----------------------------------------------------------

QvLogbookGraphPanel::QvLogbookGraphPanel(frmQuickViewer& w, QWidget* parent)
    : QvPeriodGraphPanel(w, parent,
                         {"All Logbook Entries by Date Range", "cmdGraph", 3, 4, 0, 0, 11, 7, 7, "grdHolding", "grdGraph",
                          "chtLogbook", "BVLogbookGraph"}) {
    auto* options = new QGridLayout;
    const struct {
        int index;
        const char* caption;
    } opts[] = {{0, "Reference Date"}, {1, "Entry Date"}, {5, "Current"}, {4, "Archive"}};
    // Qt makes radio buttons exclusive among those with the same parent. Two parents give one
    // choice of date and one choice of table; under a single parent, choosing a table would undo
    // the choice of date.
    auto* dateGroup = new QWidget(this);
    auto* tableGroup = new QWidget(this);
    auto* dl = new QHBoxLayout(dateGroup);
    auto* tl = new QHBoxLayout(tableGroup);
    dl->setContentsMargins(0, 0, 0, 0);
    tl->setContentsMargins(0, 0, 0, 0);
    for (const auto& o : opts) {
        QWidget* owner = o.index < 2 ? dateGroup : tableGroup;
        auto* b = option(QStringLiteral("optWhichDate(%1)").arg(o.index), o.caption, owner);
        // The number in the object name is also the slot in the array, and only 0, 1, 4 and 5 are
        // filled here. criteria() relies on slot 0 being Reference Date and slot 5 being Current.
        optWhichDate[size_t(o.index)] = b;
        (o.index < 2 ? dl : tl)->addWidget(b);
        // clicked is sent for a user's click and not for setChecked(), so the defaults set below
        // do not run reset().
        connect(b, &QRadioButton::clicked, this, [this] { reset(); });
    }
    optWhichDate[0]->setChecked(true);
    optWhichDate[4]->setChecked(true);
    options->addWidget(dateGroup, 0, 0);
    options->addWidget(tableGroup, 1, 0);
    auto combo = [this](const char* name, const char* placeholder) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setPlaceholderText(placeholder);
        // The width follows the minimum length of 16 characters and not the longest entry, so a
        // long name does not push the other options aside.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
        return box;
    };
    cboConciergeG = combo("cboConciergeG", "Select Concierge Name");
    cboGroupG = combo("cboGroupG", "Select Group Name");
    connect(cboConciergeG, &QComboBox::currentIndexChanged, this, [this] { cboConciergeG_Click(); });
    connect(cboGroupG, &QComboBox::currentIndexChanged, this, [this] { cboGroupG_Click(); });
    for (int i = 0; i < 2; ++i) {
        auto* clear = new QToolButton(this);
        clear->setObjectName(QStringLiteral("imgClearCombo(%1)").arg(i));
        clear->setText("x");
        ShowPicture(clear, Picture::Clear, "Clear");
        connect(clear, &QToolButton::clicked, this, [this, i] { imgClearCombo_DblClick(i); });
        options->addWidget(new QLabel("(Opt):", this), i, 1);
        options->addWidget(i == 0 ? cboConciergeG : cboGroupG, i, 2);
        options->addWidget(clear, i, 3);
    }
    options->setColumnStretch(4, 1);
    cmdCompare = new QPushButton("Compare to Last Year", this);
    cmdCompare->setObjectName("cmdCompare");
    cmdCompare->hide();
    connect(cmdCompare, &QPushButton::clicked, this, [this] { cmdCompare_Click(); });
    build(options, cmdCompare);
    // These connections have to follow build(), which creates the two boxes. cmdGraph_Click() may
    // fill txtThrough itself and so trigger a reset, but that happens before the count and does
    // not wipe the new graph.
    connect(txtFrom, &QLineEdit::textChanged, this, [this] { reset(); });
    connect(txtThrough, &QLineEdit::textChanged, this, [this] { reset(); });
}

// Reloads both name lists and leaves them without a choice, so the placeholders show and
// criteria() filters by neither. The blockers are needed because clearing and refilling move the
// current index, which would otherwise run the two click handlers.
void QvLogbookGraphPanel::enter() {
    const QSignalBlocker a(cboConciergeG), b(cboGroupG);
    GetAllConcierges(cboConciergeG, false, true, false, false);
    cboConciergeG->setCurrentIndex(-1);
    cboGroupG->clear();
    // The group id travels as the item's data, and criteria() reads it back from there.
    for (const auto& [id, name] : GetGroupNames()) cboGroupG->addItem(name, id);
    cboGroupG->setCurrentIndex(-1);
}

// Sets a staff name or a group id, never both, with the staff name first. The dates are left for
// the caller to add.
StatCriteria QvLogbookGraphPanel::criteria() const {
    StatCriteria c;
    c.archive = !optWhichDate[5]->isChecked();
    c.referenceDate = optWhichDate[0]->isChecked();
    if (cboConciergeG->currentIndex() >= 0) c.staffName = ChosenAddressee(cboConciergeG).value_or(Addressee()).name;
    else if (cboGroupG->currentIndex() >= 0) c.groupId = cboGroupG->currentData().toInt();
    return c;
}

GroupedCounts QvLogbookGraphPanel::count(const StatCriteria& c) { return CountLogEntries(c); }

// Decides whether a comparison is offered. Only the label in row 1 is tested, which after sorting
// is the one with the largest count, so a single extra query is enough.
void QvLogbookGraphPanel::graphed() {
    StatCriteria c = criteria();
    c.from = m_from;
    c.through = m_through;
    cmdCompare->setVisible(CountLogArchEntries(c, grdWindow->textMatrix(1, 1)) > 0);
}

void QvLogbookGraphPanel::reset() {
    QvPeriodGraphPanel::reset();
    cmdCompare->hide();
}

// Adds the second series for the window on screen only; paging on calls refill(), which removes it
// again. The filters are read afresh from the options, and they still match the graph because a
// user's change to an option, a name or a date runs reset() and hides this button.
void QvLogbookGraphPanel::cmdCompare_Click() {
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    // 1290 and 600 add up to the 1890 that column 1 had alone, so the grid keeps its total width.
    grdWindow->setColWidth(1, 1290);
    grdWindow->setColWidth(3, 600);
    StatCriteria c = criteria();
    c.from = m_from;
    c.through = m_through;
    chart->setRowCount(grdWindow->rows() - 1);
    chart->setSeriesCount(2);
    for (int k = 1; k < grdWindow->rows(); ++k) {
        chart->select(1, k);
        chart->setValue(grdWindow->textMatrix(k, 2));
        chart->select(2, k);
        // One query is made for each row, up to 15 in a window. The label ties the row to its
        // count, and the dates go in just as they were graphed, without being moved here.
        const qint32 n = CountLogArchEntries(c, grdWindow->textMatrix(k, 1));
        grdWindow->setTextMatrix(k, 3, QString::number(n) + QLatin1Char(' '));
        chart->setValue(QString::number(n));
    }
}

// Choosing a name clears the group, and the other handler does the reverse. Clearing runs that
// other handler at once, but it finds index -1 and stops after its reset, so the two do not call
// each other endlessly.
void QvLogbookGraphPanel::cboConciergeG_Click() {
    reset();
    if (cboConciergeG->currentIndex() >= 0) cboGroupG->setCurrentIndex(-1);
}

void QvLogbookGraphPanel::cboGroupG_Click() {
    reset();
    if (cboGroupG->currentIndex() >= 0) cboConciergeG->setCurrentIndex(-1);
}

// Setting the index to -1 is enough, as the change signal then runs the box's own handler and
// resets the graph. If nothing was chosen there is no change and the graph stays.
void QvLogbookGraphPanel::imgClearCombo_DblClick(int index) {
    if (index == 0) cboConciergeG->setCurrentIndex(-1);
    else if (index == 1) cboGroupG->setCurrentIndex(-1);
}

// ---- Logbook entries by staff member ------------------------------------------------------

QvStaffGraphPanel::QvStaffGraphPanel(frmQuickViewer& w, QWidget* parent)
    : QvPeriodGraphPanel(w, parent,
                         {"All Logbook Entries by Concierge and Date Range", "cmdGraphC", 6, 7, 4, 6, 13, 8, 8,
                          "grdHoldingC", "grdConcierge", "chtConcierge", "BVLogsByConcierge"}) {
    auto* options = new QVBoxLayout;
    auto* dateGroup = new QWidget(this);
    auto* tableGroup = new QWidget(this);
    auto* dl = new QHBoxLayout(dateGroup);
    auto* tl = new QHBoxLayout(tableGroup);
    dl->setContentsMargins(0, 0, 0, 0);
    tl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(optReference = option("optWhichDate(6)", "Reference Date", dateGroup));
    dl->addWidget(optEntry = option("optWhichDate(7)", "Entry Date", dateGroup));
    dl->addStretch(1);
    tl->addWidget(optCurrent = option("optWhichDate(8)", "Current", tableGroup));
    tl->addWidget(optArchive = option("optWhichDate(9)", "Archive", tableGroup));
    tl->addStretch(1);
    optReference->setChecked(true);
    optArchive->setChecked(true);
    // These options reset this panel, the one they belong to.
    for (QRadioButton* b : {optReference, optEntry, optCurrent, optArchive})
        connect(b, &QRadioButton::clicked, this, [this] { reset(); });
    options->addWidget(dateGroup);
    options->addWidget(tableGroup);
    build(options);
}

// Staff name and group stay at their defaults because this panel offers no such filter.
// cmdGraph_Click() adds the dates.
StatCriteria QvStaffGraphPanel::criteria() const {
    StatCriteria c;
    c.archive = !optCurrent->isChecked();
    c.referenceDate = optReference->isChecked();
    return c;
}

GroupedCounts QvStaffGraphPanel::count(const StatCriteria& c) { return CountConciergeEntries(c); }

// ---- Contacts and events by staff member --------------------------------------------------

QvConEventGraphPanel::QvConEventGraphPanel(frmQuickViewer& w, QWidget* parent)
    : QvPeriodGraphPanel(w, parent,
                         {"All Contact Entries by Concierge and Date Range", "cmdGraphCE", 11, 12, 6, 5, 14, 9, 8,
                          "grdHoldingCE", "grdConEvent", "chtConEvent", "BVContactsByConcierge"}) {
    lblTitle->setObjectName("lblCaption(80)");
    auto* options = new QVBoxLayout;
    const char* const captions[2][2] = {{"Added", "Updated"}, {"Contacts", "Events"}};
    for (int pair = 0; pair < 2; ++pair) {
        // Each pair gets its own parent, so one button can be chosen from each. criteria() tests
        // index 1 in both pairs, so Updated and Events have to stay second in the captions.
        auto* group = new QWidget(this);
        auto* l = new QHBoxLayout(group);
        l->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            auto* b = option(QStringLiteral("%1(%2)").arg(pair == 0 ? "optAddUp" : "optConEvent").arg(i),
                             captions[pair][i], group);
            (pair == 0 ? optAddUp : optConEvent)[size_t(i)] = b;
            l->addWidget(b);
            if (pair == 0) connect(b, &QRadioButton::clicked, this, [this, i] { optAddUp_Click(i); });
            else connect(b, &QRadioButton::clicked, this, [this, i] { optConEvent_Click(i); });
        }
        l->addStretch(1);
        options->addWidget(group);
    }
    optAddUp[0]->setChecked(true);
    optConEvent[0]->setChecked(true);
    build(options);
}

// The index is not needed, since criteria() looks at the button itself when Graph is pressed.
void QvConEventGraphPanel::optAddUp_Click(int) { reset(); }

// Clears the graph before changing the title, so contacts never stand under the heading for
// events. exportStem() depends on this too: it reads the button at the time of export, and an old
// graph would get the wrong file name.
void QvConEventGraphPanel::optConEvent_Click(int index) {
    reset();
    lblTitle->setText(index == 0 ? QStringLiteral("All Contact Entries by Concierge and Date Range")
                                 : QStringLiteral("All Event Entries by Concierge and Date Range"));
}

StatCriteria QvConEventGraphPanel::criteria() const {
    StatCriteria c;
    c.events = optConEvent[1]->isChecked();
    c.updated = optAddUp[1]->isChecked();
    return c;
}

GroupedCounts QvConEventGraphPanel::count(const StatCriteria& c) { return CountConEventEntries(c); }

QString QvConEventGraphPanel::exportStem() const {
    return optConEvent[0]->isChecked() ? QStringLiteral("BVContactsByConcierge") : QStringLiteral("BVEventsByConcierge");
}

} // namespace brv
