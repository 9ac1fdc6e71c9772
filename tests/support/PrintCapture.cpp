#include "support/PrintCapture.h"

#include "support/AppSeed.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <utility>
#include <gtest/gtest.h>

namespace brv::test {

const std::map<int, QString>& GuestFormTexts() {
    static const std::map<int, QString> texts = {
        {0, "Itinerary for:"}, {1, "Completed by Concierge:"}, {2, "Confirmation for:"}, {3, "Room Number:"},
        {4, "is Confirmed as:"}, {5, "Arriving:"}, {6, "Your Request:"}, {7, "For This Date:"},
        {8, "Additional Information:"}, {9, "Signature:"}, {10, "Date:"}, {11, "Please sign."},
        {14, "Logbook ID:"}, {15, "Reference Date:"}, {16, "Type of Request:"}, {17, "The Concierge Team"},
        {18, "Concierge Services"}, {19, "Guest Name:"}, {20, "Item:"}, {21, "Return Date:"}, {22, "Charge:"},
        {23, "Payment Method:"}, {24, "per day or hour"}, {25, "Rental Notes:"}, {26, "Thank You"},
        {29, "Spouse Name:"}, {30, "at"}};
    return texts;
}

void SeedGuestFormTexts(db::Connection& conn, const std::vector<int>& numbers, int language, const QString& prefix) {
    // The language's set is replaced: a new database holds the English captions already.
    conn.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {language, "I"});
    AppSeed seed(conn);
    for (int n : numbers) seed.text(language, "I", n, prefix + GuestFormTexts().at(n));
}

QStringList FlowTitles(const PageModel& doc) {
    QStringList out;
    for (const FlowBlock& b : doc.flow()) {
        if (b.kind == FlowBlock::Table) break;
        if (b.kind != FlowBlock::Paragraph) continue;
        QString text;
        for (const FlowRun& r : b.runs) text += r.text;
        out << text;
    }
    return out;
}

std::vector<const TableData*> FlowTables(const PageModel& doc) {
    std::vector<const TableData*> out;
    for (const FlowBlock& b : doc.flow())
        if (b.kind == FlowBlock::Table) out.push_back(b.table.get());
    return out;
}

const TableData* FirstTable(const PageModel& doc) {
    const auto tables = FlowTables(doc);
    return tables.empty() ? nullptr : tables.front();
}

QStringList TableRow(const TableData& table, int row) {
    QStringList out;
    for (int c = 0; c < table.cols; ++c) out << table.cell(row, c).text;
    return out;
}

QStringList LabelRows(const TableData* table) {
    QStringList rows;
    if (table)
        for (int r = 0; r < table->rows; ++r) rows << table->cell(r, 0).text + "|" + table->cell(r, 1).text;
    return rows;
}

QStringList LabelRows(const PageModel& doc) {
    return LabelRows(FirstTable(doc));
}

QStringList BodyTexts(const Page& page) {
    QStringList out;
    for (const PageItem& i : page.items)
        if (i.kind == PageItem::Text && !i.heading) out << i.text;
    return out;
}

std::vector<const PageItem*> Pictures(const Page& page) {
    std::vector<const PageItem*> out;
    for (const PageItem& i : page.items)
        if (i.kind == PageItem::Picture) out.push_back(&i);
    return out;
}

int PageOfText(const PageModel& doc, const QString& text) {
    for (const Page& p : doc.pages())
        for (const PageItem& i : p.items)
            if (i.kind == PageItem::Text && !i.heading && i.text.contains(text)) return p.number;
    return 0;
}

QString RunTool(const QString& program, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << program.toStdString() << " (poppler-utils, scripts/install-deps.sh)";
    if (path.isEmpty()) return {};
    QProcess p;
    p.start(path, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    // A font that draws "fi" or "fl" as one glyph makes pdftotext write the ligature's own
    // character: the text read back is the text drawn, whichever fonts the machine has.
    if (program == QLatin1String("pdftotext"))
        for (const auto& [ligature, letters] : {std::pair{u'\uFB00', "ff"}, std::pair{u'\uFB01', "fi"}, std::pair{u'\uFB02', "fl"},
                                                std::pair{u'\uFB03', "ffi"}, std::pair{u'\uFB04', "ffl"}})
            out.replace(QChar(ligature), QLatin1String(letters));
    return out;
}

QStringList PdfLines(const QString& pdf) {
    QStringList shown;
    for (const QString& line : RunTool("pdftotext", {"-layout", pdf, "-"}).split('\n'))
        if (!line.trimmed().isEmpty()) shown << line.simplified();
    return shown;
}

QString PdfReadable(const QString& text) {
    QString out = text.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return out.remove(marks);
}

void ExpectLinesMatch(const QString& text, const QStringList& patterns, const QString& what) {
    const QStringList lines = text.split('\n');
    for (const QString& pattern : patterns) {
        const QRegularExpression re(pattern);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return re.match(l).hasMatch(); }))
            << what.toStdString() << ": " << pattern.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace brv::test
