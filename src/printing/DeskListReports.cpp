#include "printing/DeskListReports.h"

#include "platform/Vb.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace brv {

namespace {

const QString kGridTable = QStringLiteral("GridTable");
const QString kTotal = QStringLiteral("TOTAL:");
const QString kZzz = QStringLiteral("ZZZ");
// Cell alignments of the print control: left (the default), and right, vertically centred.
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 7;
// The check mark sits centred in its cell, as in the logbook list.
constexpr int kCheckMarkCentred = 4;

// Starts a table of the given columns and rows with its first row bold and no border; the
// columns listed in rightAligned (from 1) are right-aligned.
void startTable(PageModel& vp, const std::vector<QString>& widths, int rows, const std::vector<int>& rightAligned = {}) {
    const int cols = int(widths.size());
    vp.startTable();
    vp.setTableCols(cols);
    vp.setTableRows(rows);
    if (rows > 0) vp.setCellBold(CellSpan::rows(1, 1, 1, cols), true);
    for (int c = 0; c < cols; ++c) vp.setColWidth(c + 1, widths[size_t(c)]);
    for (int c : rightAligned) vp.setCellAlign(CellSpan::column(c), kAlignRight);
    vp.setTableBorder(TableBorder::None);
}

// Widens the open table's columns so that no word of a heading in its first row is broken:
// the designed widths, as the page will scale them, each at least as wide as its heading's
// longest word in the heading's bold font (the font this machine gives the table may be wider
// than the one the widths were chosen for), the room taken from the column that can best spare
// it, so that the table keeps its width on the page.
void keepHeadingsWhole(PageModel& vp, const std::vector<QString>& designed, const QStringList& headings) {
    std::vector<double> widths;
    double total = 0;
    for (const QString& w : designed) {
        widths.push_back(ParseLength(w).value_or(kTwipsPerInch));
        total += widths.back();
    }
    const double available = vp.pageSize().width() - vp.settings().marginLeft - vp.settings().marginRight;
    if (total > available && available > 0)
        for (double& w : widths) w *= available / total;
    FontSpec bold = vp.font();
    bold.bold = true;
    const QFontMetricsF metrics(bold.toFont());
    std::vector<double> need(widths.size(), 0);
    for (size_t c = 0; c < widths.size(); ++c)
        for (const QString& word : headings.value(int(c)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            need[c] = std::max(need[c], std::ceil(metrics.horizontalAdvance(word)) + 2 * kCellPadX + 1);
    for (size_t c = 0; c < widths.size(); ++c) {
        if (widths[c] >= need[c]) continue;
        const double more = need[c] - widths[c];
        widths[c] = need[c];
        size_t donor = c;
        double spare = 0;
        for (size_t d = 0; d < widths.size(); ++d)
            if (d != c && widths[d] - need[d] > spare) {
                donor = d;
                spare = widths[d] - need[d];
            }
        if (donor != c) widths[donor] -= std::min(more, spare);
    }
    for (size_t c = 0; c < widths.size(); ++c) vp.setColWidth(int(c) + 1, QString::number(widths[c], 'f', 1));
}

// One table row: the given cells of a grid row, from the first column.
void fillRow(PageModel& vp, int tableRow, const QStringList& cells, const std::vector<int>& sources) {
    for (size_t c = 0; c < sources.size(); ++c) vp.setCellText(tableRow, int(c) + 1, cells.value(sources[c]));
}

// A grid whole: its header row, then its rows, the first columns of each.
// allLeft: the whole table left-aligned, whatever the style holds.
void gridTable(PageModel& vp, const std::vector<QString>& widths, const QStringList& headings,
               const std::vector<QStringList>& rows, const std::vector<int>& rightAligned = {}, bool allLeft = false) {
    startTable(vp, widths, 1 + int(rows.size()), rightAligned);
    if (allLeft) vp.setCellAlign(CellSpan::all(), kAlignLeft);
    std::vector<int> sources;
    for (size_t c = 0; c < widths.size(); ++c) sources.push_back(int(c));
    fillRow(vp, 1, headings, sources);
    int r = 2;
    for (const QStringList& row : rows) fillRow(vp, r++, row, sources);
    vp.endTable();
}

} // namespace

// ---- The rental window ----

void LayOutDueBack(PageModel& vp, const RentalListPrint& value) {
    vp.applyStyle(kGridTable);
    gridTable(vp, {"1in", "2in", "1in", "2in", "1in"}, value.headings, value.rows, {}, true);
}

void LayOutRentalResults(PageModel& vp, const RentalListPrint& value) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTable);
    gridTable(vp, {"1.3in", ".9in", ".9in", "2.0in", "1.0in", "1.8in", ".8in", "1.2in"}, value.headings, value.rows, {8});
}

void LayOutInventoryList(PageModel& vp, const RentalListPrint& value) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTable);
    std::vector<QStringList> rows;
    for (const QStringList& row : value.rows)
        if (value.category.isEmpty() || row.value(0) == value.category) rows.push_back(row);
    gridTable(vp, {"2in", "2in", "1in", "1in", "1in", "1in", "1in"}, value.headings, rows);
}

void LayOutShoppingList(PageModel& vp, const RentalListPrint& value) {
    vp.applyStyle(QStringLiteral("Header"));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Need-It-Now Shopping List"));
    vp.paragraph(QString());
    vp.applyStyle(QStringLiteral("Table"));
    startTable(vp, {"0.7in", "2.8in", "0.8in", "0.8in"}, 1 + int(value.rows.size()), {1, 3, 4});
    // The quantity required first, the item names indented.
    auto fill = [&](int r, const QString& required, const QStringList& cells) {
        vp.setCellText(r, 1, required);
        vp.setCellText(r, 2, QStringLiteral("  ") + cells.value(0));
        vp.setCellText(r, 3, cells.value(1));
        vp.setCellText(r, 4, cells.value(2));
    };
    fill(1, QStringLiteral("Required"), value.headings);
    int r = 2;
    for (const QStringList& row : value.rows) {
        fill(r, row.value(3), row);
        ++r;
    }
    vp.endTable();
}

// ---- The reservation window ----

void LayOutReservations(PageModel& vp, const ReservationListPrint& value) {
    vp.applyStyle(kGridTable);
    // The total row is found by its label, not by its place: a sort by the time or the price
    // column moves it among the bookings. It prints last whatever the order.
    const QStringList* total = nullptr;
    std::vector<QStringList> bookings;
    for (auto it = value.rows.rbegin(); it != value.rows.rend(); ++it) {
        if (!total && it->value(3) == kTotal) total = &*it;
        else bookings.insert(bookings.begin(), *it);
    }
    startTable(vp, {"1.4in", "2.1in", "2.1in", ".8in", "1in"}, 1 + int(value.rows.size()), {5});
    const std::vector<int> sources = {0, 1, 2, 3, 4};
    fillRow(vp, 1, value.headings, sources);
    int r = 2;
    for (const QStringList& row : bookings) fillRow(vp, r++, row, sources);
    if (total) {
        vp.setCellText(r, 4, total->value(3));
        vp.setCellText(r, 5, total->value(4));
    }
    vp.endTable();
}

void LayOutReservationsByName(PageModel& vp, const ReservationListPrint& value) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTable);
    gridTable(vp, {"1.4in", "1.9in", "1.9in", "1.9in", "1.9in", "1in"}, value.headings, value.rows, {6});
}

void LayOutUnavailability(PageModel& vp, const ReservationListPrint& value) {
    vp.applyStyle(kGridTable);
    gridTable(vp, {"1.4in", "1.4in", "1.4in"}, value.headings, value.rows, {3});
}

void LayOutWaitList(PageModel& vp, const ReservationListPrint& value) {
    vp.applyStyle(kGridTable);
    gridTable(vp, {"1.4in", "2.4in", "3.4in"}, value.headings, value.rows);
}

// ---- The report writer ----

namespace {

// The report writer's two lists: the widths of their columns as designed.
const std::vector<QString> kReportWriterListWidths = {".45in", ".6in", ".6in", "1.0in", "1.0in",
                                                      ".95in", "0.5in", "1.9in", "1.7in", "1.7in"};
const std::vector<QString> kByVendorWidths = {".45in", ".6in", "1.0in", "1.0in", ".95in", "0.5in", "2.0in", "1.9in", "1.9in"};

// The result grid's columns.
constexpr int kDateColumn = 2, kSecondElement = 5, kThirdElement = 6, kLogIdColumn = 8, kCompleteColumn = 11;

void checkMarkCell(PageModel& vp, int tableRow, const QImage& checkMark) {
    vp.setCellPictureAlign(tableRow, 1, kCheckMarkCentred);
    vp.setCellPicture(tableRow, 1, checkMark);
}

const QStringList* totalRowOf(const ReportWriterPrint& value) {
    if (!value.totalRow || *value.totalRow < 0 || *value.totalRow >= int(value.rows.size())) return nullptr;
    return &value.rows[size_t(*value.totalRow)];
}

// An element's running subtotal within a group: summed while every value is a number and
// the element is numeric at all.
struct Subtotal {
    bool summable = false;
    bool refused = false;
    double sum = 0;
    void add(const QString& text) {
        if (summable && vb::isNumeric(text)) sum += QString(text).remove(QLatin1Char(',')).trimmed().toDouble();
        else refused = true;
    }
    void reset() {
        refused = false;
        sum = 0;
    }
    QString text() const { return vb::formatNumber(sum, QStringLiteral("#.00")); }
};

// The closing row of a group: the label before the first subtotal printed; an empty row when
// there is none.
void closeGroup(PageModel& vp, int tableRow, const Subtotal& second, const Subtotal& third) {
    const int t = tableRow + 1;
    vp.setTableRows(t);
    if (!second.refused) {
        vp.setCellText(t, 7, QStringLiteral("** TOTAL:"));
        vp.setCellText(t, 8, second.text());
    }
    if (!third.refused) {
        if (second.refused) vp.setCellText(t, 8, QStringLiteral("** TOTAL:"));
        vp.setCellText(t, 9, third.text());
    }
    vp.endTable();
}

} // namespace

bool ReportWriterRowDone(const QStringList& row) {
    return row.value(kCompleteColumn).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void LayOutReportWriterList(PageModel& vp, const ReportWriterPrint& value, const QImage& checkMark) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTable);
    startTable(vp, kReportWriterListWidths, 1 + int(value.rows.size()));
    const std::vector<int> sources = {-1, kLogIdColumn, 9, 0, 1, 2, 3, 4, 5, 6};
    QStringList headings{QStringLiteral("Done")};
    for (size_t c = 1; c < sources.size(); ++c) headings << value.headings.value(sources[c]);
    for (int c = 0; c < headings.size(); ++c) vp.setCellText(1, c + 1, headings[c]);
    keepHeadingsWhole(vp, kReportWriterListWidths, headings);
    const QStringList* total = totalRowOf(value);
    int t = 1;
    for (const QStringList& row : value.rows) {
        ++t;
        if (&row == total) {
            vp.setCellText(t, 6, row.value(kDateColumn));
            for (int c = 4; c <= kThirdElement; ++c)
                if (row.value(c) != kZzz) vp.setCellText(t, c + 4, row.value(c));
            continue;
        }
        if (ReportWriterRowDone(row)) checkMarkCell(vp, t, checkMark);
        for (size_t c = 1; c < sources.size(); ++c) vp.setCellText(t, int(c) + 1, row.value(sources[c]));
    }
    vp.endTable();
}

void LayOutReportWriterByVendor(PageModel& vp, const ReportWriterPrint& value, const QImage& checkMark) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    const QStringList* total = totalRowOf(value);
    Subtotal second, third;
    second.summable = total && total->value(kSecondElement) != kZzz;
    third.summable = total && total->value(kThirdElement) != kZzz;

    const std::vector<int> sources = {-1, kLogIdColumn, 0, 1, 2, 3, 4, kSecondElement, kThirdElement};
    const int cols = int(sources.size());
    std::optional<QString> key;
    int t = 0;
    for (const QStringList& row : value.rows) {
        if (&row == total) continue;
        const QString rowKey = row.value(value.groupColumn).toUpper();
        if (!key || rowKey != *key) {
            if (key) {
                closeGroup(vp, t, second, third);
                second.reset();
                third.reset();
                vp.newPage();
            }
            vp.applyStyle(kGridTable);
            startTable(vp, kByVendorWidths, 1);
            QStringList headings{QStringLiteral("Done"), QStringLiteral("Log ID")};
            for (int c = 2; c < cols; ++c) headings << value.headings.value(sources[size_t(c)]);
            for (int c = 0; c < cols; ++c) vp.setCellText(1, c + 1, headings[c]);
            keepHeadingsWhole(vp, kByVendorWidths, headings);
            t = 1;
        }
        key = rowKey;
        ++t;
        vp.setTableRows(t);
        if (ReportWriterRowDone(row)) checkMarkCell(vp, t, checkMark);
        for (int c = 1; c < cols; ++c) vp.setCellText(t, c + 1, row.value(sources[size_t(c)]));
        second.add(row.value(kSecondElement));
        third.add(row.value(kThirdElement));
    }
    if (key) closeGroup(vp, t, second, third);
}

} // namespace brv
