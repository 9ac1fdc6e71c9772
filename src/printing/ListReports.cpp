/*
 * Lays out each list report on a document the caller has already started, and leaves starting and
 * finishing that document to the caller. A layout applies its styles, opens a table sized up front
 * from the number of rows, fills the cells by one-based row and column, and closes the table. The
 * reports on staff documents first collect the readers of each document into one structure, then
 * walk it by member or by document. Nothing is kept between calls.
 */
#include "printing/ListReports.h"

#include <QHash>

namespace brv {

namespace {

const QString kGridTableListReports = QStringLiteral("GridTable");
// A cell alignment of the print control: right, vertically centred.
constexpr int kAlignRightCentre = 7;
constexpr int kAlignLeftListReports = 0;

// Starts a table of the given columns (widths as the print control reads them) and rows, the
// first row bold.
void startTableListReports(PageModel& vp, const std::vector<QString>& widths, int rows, bool boldHeader = true) {
    // The row count has to include the header row where there is one, since the table is sized
    // here before any text goes in. With no rows there is no first row to make bold, so that step
    // is skipped.
    const int cols = int(widths.size());
    vp.startTable();
    vp.setTableCols(cols);
    vp.setTableRows(rows);
    if (boldHeader && rows > 0) vp.setCellBold(CellSpan::rows(1, 1, 1, cols), true);
    for (int c = 0; c < cols; ++c) vp.setColWidth(c + 1, widths[size_t(c)]);
}

// Table rows from the first: the given grid columns of each row.
void fillRows(PageModel& vp, const std::vector<QStringList>& rows, int firstRow, const std::vector<int>& sources) {
    int r = firstRow;
    for (const QStringList& row : rows) {
        // Sources are zero-based grid columns, while table cells count from 1. A row shorter than
        // a source index gives an empty string, so its cell stays blank instead of failing.
        for (size_t c = 0; c < sources.size(); ++c) vp.setCellText(r, int(c) + 1, row.value(sources[c]));
        ++r;
    }
}

} // namespace

// ---- A grid under a title ----

void LayOutGridReport(PageModel& vp, const GridPrint& value, PageOrientation orientation) {
    const bool landscape = orientation == PageOrientation::Landscape;
    vp.applyStyle(landscape ? QStringLiteral("LandHeader") : QStringLiteral("Header"));
    if (landscape) vp.applyStyle(kGridTableListReports);
    // The size becomes an int before the subtraction, so a grid with one heading gives -1, clamped
    // to 0, where an unsigned size would wrap. Nine headings give seven columns.
    const int cols = std::max(0, int(value.headings.size()) - 2);
    std::vector<QString> widths;
    for (int c = 0; c < cols; ++c) {
        // A column without a recorded width counts as 0. In portrait, a grid width of 3550 becomes
        // 3550 * 10080 / 7100 = 5040 twips, or 3.5 inches.
        const double grid = c < int(value.widths.size()) ? value.widths[size_t(c)] : 0;
        widths.push_back(landscape ? QStringLiteral("2550") : QString::number(grid * 10080.0 / 7100.0, 'g', 12));
    }
    startTableListReports(vp, widths, 1 + int(value.rows.size()));
    for (int c = 0; c < cols; ++c)
        if (c < int(value.rightCentred.size()) && value.rightCentred[size_t(c)])
            vp.setCellAlign(CellSpan::column(c + 1), kAlignRightCentre);
    vp.setTableBorder(TableBorder::None);
    // Headings and rows share these sources, so the two grid columns left out of the count are
    // left out of both. The headings go in as a list of one row.
    std::vector<int> sources;
    for (int c = 0; c < cols; ++c) sources.push_back(c);
    fillRows(vp, {value.headings}, 1, sources);
    fillRows(vp, value.rows, 2, sources);
    vp.endTable();
}

// ---- The quick viewer's lists ----

void LayOutTaskList(PageModel& vp, const QuickViewerListPrint& value) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTableListReports);
    // The widths add up to 10 inches. Their number sets the table's columns, so it must match the
    // seven sources below; twelve tasks make thirteen rows.
    startTableListReports(vp, {"0.5in", "1.2in", "2.7in", "1.0in", "1.2in", "1.2in", "2.2in"}, 1 + int(value.rows.size()));
    vp.setCellAlign(CellSpan::all(), kAlignLeftListReports);
    vp.setTableBorder(TableBorder::None);
    const std::vector<int> sources = {0, 1, 2, 3, 4, 5, 6};
    fillRows(vp, {value.headings}, 1, sources);
    fillRows(vp, value.rows, 2, sources);
    vp.endTable();
}

// Only the third character decides: "09:30 Call" prints plain and "Notes" bold. The length is
// tested first because a shorter line has no third character to read; such a line, even an empty
// one, is bold.
bool DiaryLineBold(const QString& line) { return line.size() < 3 || line[2] != QLatin1Char(':'); }

void LayOutDiary(PageModel& vp, const QuickViewerListPrint& value) {
    vp.applyStyle(QStringLiteral("Header"));
    vp.applyStyle(kGridTableListReports);
    const int rows = int(value.rows.size());
    // The first row is already a diary line, so the automatic bold header is turned off and each
    // line sets its own weight in the loop.
    startTableListReports(vp, {"7.5in"}, rows, false);
    for (int r = 0; r < rows; ++r) {
        const QString line = value.rows[size_t(r)].value(0);
        vp.setCellBold(CellSpan::cell(r + 1, 1), DiaryLineBold(line));
        vp.setCellText(r + 1, 1, line);
    }
    vp.endTable();
}

bool CardFileLandscape(const QuickViewerListPrint& value) {
    // Labels 3 and 4 are the fourth and fifth. A list that ends earlier gives empty strings here,
    // so three labels mean portrait.
    return !value.labels.value(3).isEmpty() || !value.labels.value(4).isEmpty();
}

void LayOutCardFile(PageModel& vp, const QuickViewerListPrint& value) {
    const bool landscape = CardFileLandscape(value);
    vp.applyStyle(landscape ? QStringLiteral("LandHeader") : QStringLiteral("Header"));
    vp.applyStyle(kGridTableListReports);
    // This one-row table takes the default bold header, so both the title and the subtitle print
    // bold.
    startTableListReports(vp, {"2.3in", "4.2in"}, 1);
    vp.setCellText(1, 1, value.title);
    vp.setCellText(1, 2, value.subtitle);
    vp.endTable();
    vp.applyStyle(QStringLiteral("Normal"));
    vp.paragraph(QString());
    vp.applyStyle(QStringLiteral("Table"));
    // Widths and sources are chosen by the same flag and must stay equal in number. The portrait
    // widths add up to 6.5 inches, the same as the title table above.
    const std::vector<QString> widths = landscape ? std::vector<QString>{"1.5in", "1.5in", "2.0in", "2.0in", "2.0in"}
                                                  : std::vector<QString>{"2.1in", "2.2in", "2.2in"};
    startTableListReports(vp, widths, 1 + int(value.rows.size()));
    vp.setCellAlign(CellSpan::all(), kAlignLeftListReports);
    vp.setTableBorder(TableBorder::None);
    const std::vector<int> sources = landscape ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1, 2};
    fillRows(vp, {value.labels}, 1, sources);
    fillRows(vp, value.rows, 2, sources);
    vp.endTable();
}

// ---- Who read the staff documents ----

namespace {

const QString kDateRead = QStringLiteral("Date Read");
const QString kConciergeName = QStringLiteral("Concierge Name");
// The documents grid's columns.
constexpr int kEffective = 0, kDescription = 2, kDocumentId = 5;

// The staff list (from the first document's readers) and each listed document's dates by
// initials, one read per document.
struct Readings {
    std::vector<DocumentReader> staff;
    // Entry d belongs to row d of the documents list. It stays empty when the staff list is empty.
    std::vector<QHash<QString, QString>> dates;
};

Readings readDocuments(const QuickViewerListPrint& value) {
    Readings out;
    // Without a reader lookup the result is empty, and the grouped reports print their header row
    // alone.
    if (!value.readers) return out;
    for (size_t d = 0; d < value.rows.size(); ++d) {
        // An id that is missing or not a number is looked up as 0.
        const std::vector<DocumentReader> readers = value.readers(qint32(value.rows[d].value(kDocumentId).toInt()));
        if (d == 0) {
            out.staff = readers;
            // Leaving before any dates are stored keeps both lists empty together, which the row
            // count and the loops of the grouped reports rely on.
            if (out.staff.empty()) break;
        }
        QHash<QString, QString> dates;
        // Initials are the key, so if they occur twice in one document's readers, the later date
        // replaces the earlier one.
        for (const DocumentReader& r : readers) dates.insert(r.initials, r.dateRead);
        out.dates.push_back(std::move(dates));
    }
    return out;
}

void startGroupedTable(PageModel& vp, const std::vector<QString>& widths, const Readings& readings) {
    vp.applyStyle(kGridTableListReports);
    // One row for each pair of document and staff member, plus the header: three documents and
    // four members make 13 rows.
    const int rows = readings.staff.empty() ? 1 : 1 + int(readings.dates.size()) * int(readings.staff.size());
    startTableListReports(vp, widths, rows);
    vp.setTableBorder(TableBorder::None);
}

} // namespace

void LayOutDocumentReaders(PageModel& vp, const QuickViewerListPrint& value) {
    vp.applyStyle(kGridTableListReports);
    // The first column is never filled; its 2.5 inches push the two columns of text to the right.
    startTableListReports(vp, {"2.5in", "1.5in", "3.5in"}, 1 + int(value.rows.size()));
    vp.setTableBorder(TableBorder::None);
    vp.setCellText(1, 2, value.headings.value(0));
    vp.setCellText(1, 3, value.headings.value(1));
    int r = 2;
    for (const QStringList& row : value.rows) {
        vp.setCellText(r, 2, row.value(0));
        vp.setCellText(r, 3, row.value(1));
        ++r;
    }
    vp.endTable();
}

void LayOutDocumentsByConcierge(PageModel& vp, const QuickViewerListPrint& value) {
    const Readings readings = readDocuments(value);
    startGroupedTable(vp, {"2.0in", "1.0in", "1.0in", "3.0in"}, readings);
    vp.setCellText(1, 1, kConciergeName);
    vp.setCellText(1, 2, kDateRead);
    vp.setCellText(1, 3, value.headings.value(kEffective));
    vp.setCellText(1, 4, value.headings.value(kDescription));
    int r = 2;
    // The name goes only on the first row of a member's group: with three documents, the first two
    // members start at rows 2 and 5. A member whose initials a document does not list gets a blank
    // date there.
    for (const DocumentReader& member : readings.staff) {
        vp.setCellText(r, 1, member.name);
        for (size_t d = 0; d < readings.dates.size(); ++d) {
            vp.setCellText(r, 2, readings.dates[d].value(member.initials));
            vp.setCellText(r, 3, value.rows[d].value(kEffective));
            vp.setCellText(r, 4, value.rows[d].value(kDescription));
            ++r;
        }
    }
    vp.endTable();
}

void LayOutDocumentsRead(PageModel& vp, const QuickViewerListPrint& value) {
    const Readings readings = readDocuments(value);
    startGroupedTable(vp, {"1.0in", "3.0in", "1.0in", "2.0in"}, readings);
    vp.setCellText(1, 1, value.headings.value(kEffective));
    vp.setCellText(1, 2, value.headings.value(kDescription));
    vp.setCellText(1, 3, kDateRead);
    vp.setCellText(1, 4, kConciergeName);
    int r = 2;
    // The same pairs grouped the other way: with two members, the first three documents start at
    // rows 2, 4 and 6. Dates exist only when there is staff, so the inner loop moves the row on
    // before the next document is written.
    for (size_t d = 0; d < readings.dates.size(); ++d) {
        vp.setCellText(r, 1, value.rows[d].value(kEffective));
        vp.setCellText(r, 2, value.rows[d].value(kDescription));
        for (const DocumentReader& member : readings.staff) {
            vp.setCellText(r, 3, readings.dates[d].value(member.initials));
            vp.setCellText(r, 4, member.name);
            ++r;
        }
    }
    vp.endTable();
}

// ---- The lost-and-found hub ----

void LayOutLostFoundList(PageModel& vp, const LostFoundListPrint& value) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(kGridTableListReports);
    // The rows already include their heading, so none is added to the count and filling starts at
    // row 1, which prints bold. An empty list makes a table of no rows.
    startTableListReports(vp, {"1.5in", "3.5in", "1.4in", "1.5in", "2.3in"}, int(value.rows.size()));
    vp.setTableBorder(TableBorder::None);
    fillRows(vp, value.rows, 1, {0, 1, 2, 3, 4});
    vp.endTable();
}

} // namespace brv
