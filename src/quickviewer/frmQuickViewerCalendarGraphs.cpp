// The calendar graphs: a month's entries day by day with the weekday totals, a day's entries
// hour by hour, and a year of archived entries month by month (all, or of one category).
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "logbook/CategoryLists.h"
#include "platform/BarChart.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

namespace {

// A failure inside a Graph handler: the box names the handler, and the run goes on.
void showGraphError(const char* handler, const std::exception& e) {
    // Turns whatever exception arrived into one error record, so the logged entry and the box
    // below report the same number and description.
    const ProcError error = asProcError(e);
    LogErrorBox(QString::fromLatin1(handler), QStringLiteral("frmQuickViewer"), error);
    // The handler name and the description go in through one two-argument call, so a percent sign
    // with a digit inside the description is shown as it stands and not taken for another
    // placeholder.
    Ui().msgBox(QStringLiteral("Error: %1\r\nOccurred at:  %2 of Form frmQuickViewer\r\nDescription:%3")
                    .arg(error.number())
                    .arg(QString::fromLatin1(handler), error.description()),
                vb::vbExclamation);
}

// Qt makes radio buttons exclusive among those with the same parent, so the owner decides which
// options belong together, while the row only places them.
QRadioButton* optionButton(const QString& name, const char* caption, QWidget* owner, QHBoxLayout* row) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), owner);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
}

// Two options that exclude each other only between themselves.
QWidget* optionPair(QWidget* owner, QHBoxLayout*& row) {
    // The caller gets the row back through the reference and must pass the returned widget as the
    // owner of both buttons. With the panel itself as owner, picking a date type would uncheck the
    // Archive or Current choice.
    auto* group = new QWidget(owner);
    row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    return group;
}

QComboBox* yearList(const char* name, QWidget* owner) {
    auto* box = new QComboBox(owner);
    box->setObjectName(name);
    // The years run from 1999 up to the current one at the time the panel is built. The list is
    // not extended later, so a window left open over New Year lacks the new year until it is built
    // again.
    for (int y = 1999; y <= Clock::today().year(); ++y) box->addItem(QString::number(y));
    // Adding the first item to an empty combo box selects it. Index -1 undoes that, and the Graph
    // handlers rely on it to tell that no year was picked.
    box->setCurrentIndex(-1);
    return box;
}

QPushButton* graphButton(const char* name, QWidget* owner) {
    auto* b = new QPushButton("&Graph", owner);
    b->setObjectName(name);
    return b;
}

QPushButton* exportButton(int index, QWidget* owner) {
    auto* b = new QPushButton("Export", owner);
    // The number becomes part of the object name, so each export button needs its own. The panels
    // here use 1 to 4: days, hours, one category's year, and the year of all entries.
    b->setObjectName(QStringLiteral("cmdExport(%1)").arg(index));
    return b;
}

BarChart* hiddenChart(const char* name, QWidget* owner) {
    auto* chart = new BarChart(owner);
    chart->setObjectName(name);
    // The size policy is a copy, so it has to be changed and set back. Keeping the size while
    // hidden stops the layout from jumping whenever a reset hides the chart and the next run shows
    // it.
    QSizePolicy keep = chart->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    chart->setSizePolicy(keep);
    chart->hide();
    return chart;
}

// The note, the logo and the Close button along a panel's foot.
QHBoxLayout* panelFoot(frmQuickViewer& w, const QString& note, int logo, int close, QWidget* owner) {
    auto* text = new QLabel(note, owner);
    // Wrapping together with a minimum width of 1 lets the long note break into more lines when
    // the window narrows, where its text would otherwise hold the panel wide.
    text->setWordWrap(true);
    text->setMinimumWidth(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(text, 1);
    foot->addWidget(w.makeLogo(logo, owner), 0, Qt::AlignBottom);
    foot->addWidget(w.makeClose(close, owner), 0, Qt::AlignBottom);
    return foot;
}

// A grid's height for its rows, at the heights it gives them.
int gridHeight(const FlexGrid* grid) {
    // The heights are summed in twips and converted to pixels once, so rounding is not repeated
    // for each row. The 4 pixels are added after the conversion.
    int twips = 0;
    for (int r = 0; r < grid->rows(); ++r) twips += grid->rowHeight(r);
    return twips / FlexGrid::TwipsPerPixel + 4;
}

// The categories the user may count, in name order; a failure shows the list's box (a
// missing staff row of the user shows nothing) and leaves the list empty.
void fillCategoryList(QComboBox* box) {
    try {
        for (const CategoryItem& item : AllCategoriesItems(100, false, App().User).items) box->addItem(item.name);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (error.number() != 3021) ShowModuleError(QStringLiteral("GetAllCategories"), QStringLiteral("modDatabase"), error);
    }
    // No category is picked to start with, whether the list was filled or the reading failed. On
    // an empty list the index stays at -1, so a Graph click asks for a category and goes no
    // further.
    box->setCurrentIndex(-1);
}

} // namespace

// ---- A month by day -----------------------------------------------------------------------

QvDayGraphPanel::QvDayGraphPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    cboMonth1 = new QComboBox(this);
    cboMonth1->setObjectName("cboMonth1");
    // The year 1976 only supplies a valid date from which to format the month's name. The month
    // number travels as item data, so the handler reads 1 to 12 and never has to parse a name.
    for (int m = 1; m <= 12; ++m) cboMonth1->addItem(vb::format(QDate(1976, m, 1), "mmmm"), m);
    cboMonth1->setCurrentIndex(-1);
    cboYear1 = yearList("cboYear1", this);
    cmdDayGraph = graphButton("cmdDayGraph", this);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel("Select Month and Year:", this));
    period->addWidget(cboMonth1);
    period->addWidget(cboYear1);
    period->addStretch(1);
    period->addWidget(cmdDayGraph);

    QHBoxLayout *dl = nullptr, *tl = nullptr;
    QWidget* dates = optionPair(this, dl);
    QWidget* tables = optionPair(this, tl);
    // Slot 0 is the reference date and slot 1 the entry date, and the handler tests slot 0. The
    // object names carry 2 and 3 because the panel for a year of all entries names its pair 0 and
    // 1.
    optUseDate[0] = optionButton("optUseDate(2)", "Reference Date", dates, dl);
    optUseDate[1] = optionButton("optUseDate(3)", "Entry Date", dates, dl);
    optCA[0] = optionButton("optCA(0)", "Archive", tables, tl);
    optCA[1] = optionButton("optCA(1)", "Current", tables, tl);
    optUseDate[0]->setChecked(true);
    optCA[0]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(dates);
    options->addSpacing(24);
    options->addWidget(tables);
    options->addStretch(1);

    // The chart with the strip of weekday initials under it; the weekday table lies over the
    // chart's corner when shown.
    auto* plot = new QWidget(this);
    chtByDay = hiddenChart("chtByDay", plot);
    picDowFrame = new QWidget(plot);
    picDowFrame->setObjectName("picDowFrame");
    // Two lines under the bars: the day's number and its weekday's initial. The chart's own
    // labels would not fit 31 bars.
    chtByDay->setRowLabelsShown(false);
    // The height must hold two text lines, since placeWeekdays gives half of it to the day numbers
    // and half to the initials. With a font 16 pixels high the strip is 36 pixels and each line
    // gets 18.
    picDowFrame->setFixedHeight(2 * fontMetrics().height() + 4);
    QSizePolicy keep = picDowFrame->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    picDowFrame->setSizePolicy(keep);
    picDowFrame->hide();
    // Labels for 31 days are made once and reused for each month. A run changes only their text
    // and place, so a shorter month leaves the last ones blank. Day d is kept in slot d - 1.
    for (int d = 1; d <= 31; ++d) {
        auto* label = new QLabel(picDowFrame);
        label->setObjectName(QStringLiteral("lblDoW(%1)").arg(d));
        label->setAlignment(Qt::AlignCenter);
        lblDoW[size_t(d - 1)] = label;
        auto* number = new QLabel(picDowFrame);
        number->setAlignment(Qt::AlignCenter);
        dayNumbers[size_t(d - 1)] = number;
    }
    // The chart and the weekday table share the grid's first cell: the table, kept to its own
    // size, lies over the chart's top left corner.
    auto* plotLayout = new QGridLayout(plot);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->setSpacing(0);
    plotLayout->setRowStretch(0, 1);
    plotLayout->addWidget(chtByDay, 0, 0);
    plotLayout->addWidget(picDowFrame, 1, 0);
    // The plot moves when the chart is resized or drawn again.
    connect(chtByDay, &BarChart::plotAreaChanged, this, [this] { placeWeekdays(); });

    grdDOW = new FlexGrid(plot);
    grdDOW->setObjectName("grdDOW");
    // Wider than the desk's layout, so that "Wednesday" and the heading stay whole.
    LayOutQvGrid(grdDOW, {{"Day", 1305}, {"Count  ", 705, Qt::AlignRight}});
    // One heading row, seven weekdays and the total. The rows must exist before the names are
    // written and before gridHeight measures them for the fixed size below.
    grdDOW->setRows(9);
    const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Total"};
    for (int r = 1; r <= 8; ++r) grdDOW->setTextMatrix(r, 0, QString::fromLatin1(days[r - 1]));
    grdDOW->setFixedSize((1305 + 705) / FlexGrid::TwipsPerPixel + 6, gridHeight(grdDOW));
    auto* over = new QWidget(plot);
    auto* overLayout = new QVBoxLayout(over);
    overLayout->setContentsMargins(60, 8, 0, 0);
    // The grid moves from the plot into a wrapper whose margins push it 60 pixels right and 8 down
    // from the chart's corner. From here on the wrapper, not the grid, is the chart's sibling,
    // which matters when it is raised.
    grdDOW->setParent(over);
    overLayout->addWidget(grdDOW);
    plotLayout->addWidget(over, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grdDOW->hide();

    auto* imgSwap = new QToolButton(this);
    imgSwap->setObjectName("imgSwap");
    imgSwap->setText("Table");
    ShowPicture(imgSwap, Picture::Totals, "Show or hide the totals by weekday");
    connect(imgSwap, &QToolButton::clicked, this, [this] { imgSwap_DblClick(); });
    auto* exporter = exportButton(1, this);
    connect(exporter, &QPushButton::clicked, this, [this] { ExportQvGrid(*grdDOW, 1, QStringLiteral("BVDoWGraph")); });
    auto* side = new QVBoxLayout;
    side->addWidget(imgSwap);
    side->addStretch(1);
    side->addWidget(exporter);
    auto* body = new QHBoxLayout;
    body->addWidget(plot, 1);
    body->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel(this, QString(), "All Logbook Entries by Day", 3));
    layout->addLayout(period);
    layout->addLayout(options);
    layout->addLayout(body, 1);
    layout->addLayout(panelFoot(w, QvArchiveNote(), 11, 8, this));

    connect(cmdDayGraph, &QPushButton::clicked, this, [this] { cmdDayGraph_Click(); });
    connect(cboMonth1, &QComboBox::currentIndexChanged, this, [this] { reset(); });
    connect(cboYear1, &QComboBox::currentIndexChanged, this, [this] { reset(); });
    // The clicked signal comes from the user's clicks and not from setChecked, so the defaults set
    // above cause no reset. The date options are not connected: a change there takes effect at the
    // next Graph click and leaves the drawn month in view.
    for (QRadioButton* b : optCA) connect(b, &QRadioButton::clicked, this, [this] { reset(); });
}

void QvDayGraphPanel::reset() {
    // Hiding the chart also locks the Table button, because imgSwap_DblClick returns while the
    // chart is hidden. The weekday counts are hidden and not erased; the next run writes them
    // anew.
    chtByDay->hide();
    picDowFrame->hide();
    grdDOW->hide();
}

void QvDayGraphPanel::placeWeekdays() {
    // The bars share the plot's width equally; each initial stands centred under its bar and
    // the labels after the month's last day stay where the strip ends.
    const QRectF plot = chtByDay->plotArea();
    // The signal from the chart can arrive before a month was chosen, so the divisor is held at 1
    // or more.
    const double width = plot.width() / std::max(m_days, 1);
    for (int d = 1; d <= 31; ++d) {
        // Both edges are computed from the plot's left side and rounded on their own, so errors do
        // not add up and neighbours share an edge. For a plot from 0 to 300 and 31 days a bar is
        // 9.68 wide: day 1 spans 0 to 10, day 2 spans 10 to 19, day 3 spans 19 to 29.
        const int left = int(std::lround(plot.left() + (d - 1) * width));
        const int right = int(std::lround(plot.left() + d * width));
        const int line = picDowFrame->height() / 2;
        dayNumbers[size_t(d - 1)]->setGeometry(left, 0, std::max(right - left, 1), line);
        lblDoW[size_t(d - 1)]->setGeometry(left, line, std::max(right - left, 1), line);
    }
}

void QvDayGraphPanel::cmdDayGraph_Click() {
    // Both choices are checked before the busy flag is set, so the early returns have nothing to
    // undo.
    if (cboMonth1->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please Select the Month."), vb::vbExclamation);
        cboMonth1->setFocus();
        return;
    }
    if (cboYear1->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please Select the Year."), vb::vbExclamation);
        cboYear1->setFocus();
        return;
    }
    // A click that finds the flag set returns here, before the shared chart, labels and m_days are
    // touched.
    if (DayGraphBusy) return;
    DayGraphBusy = true;
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    const int month = cboMonth1->currentData().toInt(), year = cboYear1->currentText().toInt();
    // The length follows the year as well: February gives 29 bars in 2024 and 28 in 2023. It has
    // to be set before the labels are written and before placeWeekdays divides the plot by it.
    m_days = QDate(year, month, 1).daysInMonth();
    StatCriteria c;
    c.archive = optCA[0]->isChecked();
    c.referenceDate = optUseDate[0]->isChecked();
    std::array<qint32, 8> totals{};
    // The initials of the last month must go first. After a month of 31 days, one of 30 would
    // otherwise keep a letter at position 31, which the loop below does not reach.
    for (QLabel* label : lblDoW) label->clear();
    for (int d = 1; d <= 31; ++d) dayNumbers[size_t(d - 1)]->setText(d <= m_days ? QString::number(d) : QString());
    chtByDay->setSeriesCount(1);
    chtByDay->setRowCount(m_days);
    for (int d = 1; d <= m_days; ++d) {
        // The try block sits inside the loop, so a day that fails shows its box and the following
        // days are still counted. The failed day adds nothing to the weekday totals.
        try {
            const QDate date(year, month, d);
            // The label and the value set below apply to the selected point, so the selection has
            // to come first. Series and rows count from 1.
            chtByDay->select(1, d);
            chtByDay->setRowLabel(QString::number(d));
            c.day = date;
            const qint32 n = CountEntriesByDay(c);
            // Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns Sunday into 0 and
            // leaves Saturday at 6. A Monday adds to slot 1, which is written to grid row 2, the
            // row named Monday.
            totals[size_t(date.dayOfWeek() % 7)] += n; // Sunday first
            // The initial is written after the count has succeeded, so a day whose count failed
            // has its number in the strip but no letter.
            lblDoW[size_t(d - 1)]->setText(vb::format(date, "dddd").left(1));
            chtByDay->setValue(QString::number(n));
        } catch (const std::exception& e) {
            DayGraphBusy = false;
            showGraphError("cmdDayGraph_Click", e);
        }
    }
    // Slot r - 1 belongs to grid row r because row 0 is the heading. The same pass adds the seven
    // sums into slot 7, which then fills the Total row.
    for (int r = 1; r <= 7; ++r) {
        grdDOW->setTextMatrix(r, 1, QString::number(totals[size_t(r - 1)]));
        totals[7] += totals[size_t(r - 1)];
    }
    grdDOW->setTextMatrix(8, 1, QString::number(totals[7]));
    // A new month can have another number of days while the plot keeps its size, so the labels are
    // placed here too and not left to the chart's signal.
    placeWeekdays();
    picDowFrame->show();
    picDowFrame->raise();
    chtByDay->show();
    DayGraphBusy = false;
}

void QvDayGraphPanel::imgSwap_DblClick() {
    // The table can be opened only over a drawn graph. isHidden tells whether the chart itself was
    // hidden, and does not depend on whether the panel around it is on screen.
    if (chtByDay->isHidden()) return;
    // Raising works only among siblings, so it is the grid's wrapper that has to come in front of
    // the chart. Raising the grid would only move it within the wrapper.
    grdDOW->parentWidget()->raise();
    grdDOW->setVisible(grdDOW->isHidden());
}

// ---- A day by hour ------------------------------------------------------------------------

QvHourGraphPanel::QvHourGraphPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel("Select Date:", this));
    txtSelect0 = QvDateBox(0, this, period);
    period->addWidget(new QLabel("(Using Entry Date)", this));
    period->addStretch(1);
    cmdTimeGraph = graphButton("cmdTimeGraph", this);
    period->addWidget(cmdTimeGraph);

    QHBoxLayout* tl = nullptr;
    QWidget* tables = optionPair(this, tl);
    optWhichDate[0] = optionButton("optWhichDate(2)", "Archive", tables, tl);
    optWhichDate[1] = optionButton("optWhichDate(3)", "Current", tables, tl);
    tl->addStretch(1);
    optWhichDate[0]->setChecked(true);

    grdBGraph = new FlexGrid(this);
    grdBGraph->setObjectName("grdBGraph");
    // The time column is wider than the desk's layout, so that "06:00 am" stays whole.
    LayOutQvGrid(grdBGraph, {{"Time", 1050, Qt::AlignHCenter}, {"Count  ", 750, Qt::AlignRight}});
    grdBGraph->setFixedWidth((1050 + 750) / FlexGrid::TwipsPerPixel + 24);
    chtByTime = hiddenChart("chtByTime", this);
    auto* exporter = exportButton(2, this);
    connect(exporter, &QPushButton::clicked, this,
            [this] { ExportQvGrid(*grdBGraph, 1, QStringLiteral("BVLogbookTime")); });
    auto* left = new QVBoxLayout;
    left->addWidget(grdBGraph, 1);
    left->addWidget(exporter, 0, Qt::AlignLeft);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(chtByTime, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel(this, QString(), "All Logbook Entries by Time", 3));
    layout->addLayout(period);
    layout->addWidget(tables);
    layout->addLayout(body, 1);
    layout->addLayout(panelFoot(w, QvArchiveNote(), 12, 9, this));

    connect(cmdTimeGraph, &QPushButton::clicked, this, [this] { cmdTimeGraph_Click(); });
    // Any edit of the date clears the last result, even halfway through typing, so the counts
    // shown never stand beside another date.
    connect(txtSelect0, &QLineEdit::textChanged, this, [this] { reset(); });
    for (QRadioButton* b : optWhichDate) connect(b, &QRadioButton::clicked, this, [this] { reset(); });
}

void QvHourGraphPanel::reset() {
    chtByTime->hide();
    // One row is left, the heading. The counts are dropped here because the run appends its rows
    // at the end of the grid.
    grdBGraph->setRows(1);
}

void QvHourGraphPanel::cmdTimeGraph_Click() {
    const QDate day = ReadDateText(txtSelect0->text());
    if (!day.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Date for this") + QStringLiteral(" Chart.  Thank you."));
        txtSelect0->setFocus();
        return;
    }
    if (TimeGraphBusy) return;
    // A second Graph click with the same date does not pass through reset, so the old rows are
    // removed here. Otherwise the new hours would be appended below the last Total.
    grdBGraph->setRows(1);
    TimeGraphBusy = true;
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    StatCriteria c;
    c.archive = optWhichDate[0]->isChecked();
    qint32 total = 0;
    chtByTime->setSeriesCount(1);
    chtByTime->setRowCount(20);
    // Row i is the hour that starts i hours after 5 am: 6 am to 11 pm of the day, then the
    // midnight and 1 am hours of the next day.
    for (int i = 1; i <= 20; ++i) {
        try {
            // Row 1 gives 6 and row 18 gives 23. Row 19 gives 24, which wraps to 0, and row 20
            // gives 1. The hours from 2 to 5 am have no row, so the total covers 20 hours and not
            // a whole day.
            const QTime start(((5 + i) % 24), 0);
            chtByTime->select(1, i);
            // The row is added and gets its time before the count runs. An hour that fails
            // therefore keeps its line with an empty count and is left out of the total.
            const int r = grdBGraph->rows();
            grdBGraph->setRows(r + 1);
            grdBGraph->setTextMatrix(r, 0, vb::format(start, "hh:mm am/pm"));
            chtByTime->setRowLabel(vb::format(start, "h am/pm"));
            // Rows 19 and 20 lie past midnight, so they are looked up under the next date. For 5
            // March, the row of 12 am counts the first hour of 6 March.
            c.day = i <= 18 ? day : day.addDays(1);
            c.hour = start.hour();
            const qint32 n = CountEntriesByTime(c);
            total += n;
            chtByTime->setValue(QString::number(n));
            // The two trailing spaces match those of the heading and keep the right-aligned number
            // off the column's edge.
            grdBGraph->setTextMatrix(r, 1, QString::number(n) + QStringLiteral("  "));
        } catch (const std::exception& e) {
            TimeGraphBusy = false;
            showGraphError("cmdTimeGraph_Click", e);
        }
    }
    // The total is a grid row only. The chart was given 20 rows and gets no bar for it.
    const int r = grdBGraph->rows();
    grdBGraph->setRows(r + 1);
    grdBGraph->setTextMatrix(r, 0, QStringLiteral("Total"));
    grdBGraph->setTextMatrix(r, 1, QString::number(total) + QStringLiteral("  "));
    chtByTime->show();
    TimeGraphBusy = false;
}

// ---- A year by month ----------------------------------------------------------------------

QvYearTablePanel::QvYearTablePanel(frmQuickViewer& w, QWidget* parent, bool ofCategory)
    : QWidget(parent), w(w), m_ofCategory(ofCategory) {
    // One class serves both year panels. The flag given at construction picks the object names,
    // the title, the default date type and the category list, which exists on the category panel
    // only, so code using cboLogbookType must test the flag first.
    cboYear = yearList(ofCategory ? "cboYear" : "cboYear2", this);
    cmdGraph = graphButton(ofCategory ? "cmdFind" : "cmdAllYear", this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Select Year:", this));
    choices->addWidget(cboYear);
    if (ofCategory) {
        cboLogbookType = new QComboBox(this);
        cboLogbookType->setObjectName("cboLogbookType");
        // The width follows a minimum of 20 characters and not the longest name, so a long
        // category name cannot stretch the row.
        cboLogbookType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboLogbookType->setMinimumContentsLength(20);
        fillCategoryList(cboLogbookType);
        choices->addSpacing(12);
        choices->addWidget(new QLabel("Logbook Category:", this));
        choices->addWidget(cboLogbookType);
    }
    choices->addStretch(1);
    choices->addWidget(cmdGraph);

    QHBoxLayout* dl = nullptr;
    QWidget* dates = optionPair(this, dl);
    const QString name = ofCategory ? QStringLiteral("optWhichADate(%1)") : QStringLiteral("optUseDate(%1)");
    optDate[0] = optionButton(name.arg(0), "Reference Date", dates, dl);
    optDate[1] = optionButton(name.arg(1), "Entry Date", dates, dl);
    dl->addStretch(1);
    // The category panel starts with the entry date, the panel of all entries with the reference
    // date.
    optDate[ofCategory ? 1 : 0]->setChecked(true);

    grid = new FlexGrid(this);
    grid->setObjectName(ofCategory ? "grdAGraph" : "grdCGraph");
    LayOutQvGrid(grid, {{"Month", 750, Qt::AlignHCenter}, {"Count  ", 750, Qt::AlignRight}});
    grid->setFixedWidth(1500 / FlexGrid::TwipsPerPixel + 24);
    chart = hiddenChart(ofCategory ? "chtByMonth" : "chtByYear", this);
    const int exportIndex = ofCategory ? 3 : 4;
    auto* exporter = exportButton(exportIndex, this);
    // The click comes long after the constructor has returned, so the export name is chosen by the
    // member and not by the constructor's parameter.
    connect(exporter, &QPushButton::clicked, this, [this] {
        ExportQvGrid(*grid, 1, m_ofCategory ? QStringLiteral("BVLogTypesByMonth") : QStringLiteral("BVAllLogsByMonth"));
    });
    auto* left = new QVBoxLayout;
    left->addWidget(grid, 1);
    left->addWidget(exporter, 0, Qt::AlignLeft);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(chart, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel(this, QString(),
                                 ofCategory ? "Selected Logbook Type Entries by Month (from Archives)"
                                            : "All Logbook Entries by Month (from Archives)",
                                 3));
    layout->addLayout(choices);
    layout->addWidget(dates);
    layout->addLayout(body, 1);
    layout->addLayout(panelFoot(w,
                                QStringLiteral("Please Note:  The time required to process this request is dependent "
                                               "upon the size of your Archive file.  It may take several minutes to "
                                               "accumulate all of the data.  There is no way to cancel the process "
                                               "once it has begun."),
                                ofCategory ? 13 : 14, ofCategory ? 7 : 12, this));

    connect(cmdGraph, &QPushButton::clicked, this, [this] { cmdGraph_Click(); });
    connect(cboYear, &QComboBox::currentIndexChanged, this, [this] { reset(); });
    if (ofCategory) {
        // On the all-entries panel the date options leave the drawn year in view.
        connect(cboLogbookType, &QComboBox::currentIndexChanged, this, [this] { reset(); });
        for (QRadioButton* b : optDate) connect(b, &QRadioButton::clicked, this, [this] { reset(); });
    }
}

void QvYearTablePanel::reset() {
    chart->hide();
    grid->setRows(1);
}

void QvYearTablePanel::cmdGraph_Click() {
    // The flag is tested first, so the list is not touched on the panel that has none.
    if (m_ofCategory && cboLogbookType->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please Select the Logbook Category."), vb::vbExclamation);
        cboLogbookType->setFocus();
        return;
    }
    if (cboYear->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please Select the Year."), vb::vbExclamation);
        cboYear->setFocus();
        return;
    }
    if (YearBusy) return;
    YearBusy = true;
    const char* handler = m_ofCategory ? "cmdFind_Click" : "cmdAllYear_Click";
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    chart->setSeriesCount(1);
    chart->setRowCount(12);
    grid->setRows(1);
    // Handling events here can deliver another Graph click, so YearBusy has to be set already. The
    // year, date type and category are read afterwards, so a change made in that moment is the one
    // counted.
    if (m_ofCategory) Ui().doEvents(); // the emptied table shows while the counts run
    const int year = cboYear->currentText().toInt();
    StatCriteria c;
    c.archive = true;
    c.referenceDate = optDate[0]->isChecked();
    if (m_ofCategory) c.category = cboLogbookType->currentText();
    qint32 total = 0;
    for (int m = 1; m <= 12; ++m) {
        try {
            chart->select(1, m);
            const int r = grid->rows();
            grid->setRows(r + 1);
            // The C locale gives the English short names, Jan to Dec, whatever the user's language
            // settings.
            const QString label = QLocale::c().monthName(m, QLocale::ShortFormat);
            grid->setTextMatrix(r, 0, label);
            chart->setRowLabel(label);
            c.from = QDate(year, m, 1);
            // A month is given by its first day and the first day of the next, so no month length
            // is needed. December 2023 runs from 1 December 2023 to 1 January 2024, as addMonths
            // carries into the next year.
            c.before = c.from.addMonths(1);
            const qint32 n = CountArchiveEntries(c);
            total += n;
            chart->setValue(QString::number(n));
            grid->setTextMatrix(r, 1, QString::number(n) + QStringLiteral("  "));
        } catch (const std::exception& e) {
            YearBusy = false;
            showGraphError(handler, e);
        }
    }
    const int r = grid->rows();
    grid->setRows(r + 1);
    grid->setTextMatrix(r, 0, QStringLiteral("Total"));
    grid->setTextMatrix(r, 1, QString::number(total) + QStringLiteral("  "));
    chart->show();
    YearBusy = false;
}

} // namespace brv
