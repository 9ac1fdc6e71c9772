/*
 * Turns cells into CSV fields and writes them line by line to a file that appears only when
 * complete. A cell passes through CsvField, which first guards it against being read as a formula
 * and then quotes it; writeRow joins the fields and writeLine adds the line end and encodes the
 * text. The lines collect in a QSaveFile, so a caller must finish with commit() or the target
 * stays as it was.
 */
#include "app/CsvFile.h"

#include "platform/VbError.h"

#include <QFileInfo>
#include <QSaveFile>

namespace brv {

namespace {

// Visual Basic's run-time error numbers, matching the messages they are thrown with.
constexpr long kDeviceIOError = 57;
constexpr long kPathFileAccess = 75;
constexpr long kPathNotFound = 76;

// QChar::isDigit would also accept the digits of other scripts, which must not pass as a plain
// number here.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A plain number: an optional sign, digits and at most one decimal point with a digit beside
// it ("-12.50", "+5", "-.5"). A spreadsheet reads it as the number it is; anything more after
// a sign ("-2+3", "+41 44 123 45 67") it would work out as a formula.
bool isPlainNumber(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) digits = true;
        else if (text[i] == u'.' && !point) point = true;
        else return false;
    }
    // A sign or point without a digit ("-", "-.") and an empty text are no numbers.
    return digits;
}

bool formulaStart(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool needsQuotes(const QString& field, CsvQuoting quoting) {
    return quoting == CsvQuoting::Always || field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
           field.contains(u'\n') || (quoting == CsvQuoting::WithBlanks && field.contains(u' '));
}

QString quoted(const QString& field) {
    QString inner = field;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

} // namespace

// Copies the cell and puts an apostrophe before each line that needs one: "-2+3" becomes "'-2+3",
// "-12.50" stays, and in "a", LF, "=1" only the second line is guarded.
QString CsvCellText(const QString& cell) {
    QString out;
    out.reserve(cell.size() + 1);
    const qsizetype n = cell.size();
    const auto lineEnd = [&](qsizetype i) { return cell.at(i) == u'\r' && i + 1 < n && cell.at(i + 1) == u'\n'; };
    bool lineStart = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = cell.at(i);
        // CR LF ends a line and starts none; a lone CR or LF starts one, as readers that split
        // a file into lines take it.
        if (lineStart && !lineEnd(i) && formulaStart(c)) {
            // The line is judged by itself, up to its own end, so "-5" followed by a line of words
            // still counts as a number. For a lone CR the piece is empty, hence no number, and the
            // CR is guarded.
            qsizetype end = i;
            while (end < n && cell.at(end) != u'\r' && cell.at(end) != u'\n') ++end;
            if (!isPlainNumber(QStringView(cell).mid(i, end - i))) out += u'\'';
        }
        out += c;
        lineStart = c == u'\n' || (c == u'\r' && !lineEnd(i));
    }
    return out;
}

bool IsPhoneNumberCell(const QString& cell) {
    if (cell.isEmpty()) return false;
    const QChar first = cell.at(0);
    if (first != u'+' && first != u'(' && !isAsciiDigit(first)) return false;
    for (QChar c : cell)
        if (!isAsciiDigit(c) && !QStringView(u" +-()./").contains(c)) return false;
    return true;
}

// The guard comes before the quoting, so the apostrophe lands inside the quotes: =A,1 becomes
// '=A,1 and then "'=A,1".
QString CsvField(const QString& cell, CsvQuoting quoting, CsvGuard guard) {
    const QString text = guard == CsvGuard::PhoneNumberAsIs && IsPhoneNumberCell(cell) ? cell : CsvCellText(cell);
    return needsQuotes(text, quoting) ? quoted(text) : text;
}

GridCsvFile::GridCsvFile(const QString& path, CsvQuoting quoting)
    : m_file(std::make_unique<QSaveFile>(path)), m_quoting(quoting) {
    if (!m_file->open(QIODevice::WriteOnly)) {
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            throw ProcError(kPathNotFound, QStringLiteral("Path not found"));
        throw ProcError(kPathFileAccess, QStringLiteral("Path/File access error"));
    }
}

// Defined here because the header only forward-declares QSaveFile, and unique_ptr needs the full
// type to delete it.
GridCsvFile::~GridCsvFile() = default;

void GridCsvFile::writeRow(const QStringList& cells) {
    QString line;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (c > 0) line += u',';
        line += CsvField(cells.at(c), m_quoting);
    }
    writeLine(std::move(line));
}

// The fields are already guarded and quoted; sending them through CsvField again would double
// their quotes.
void GridCsvFile::writeFields(const QStringList& fields) { writeLine(fields.join(u',')); }

void GridCsvFile::writeLine(QString line) {
    line += QLatin1String("\r\n");
    QByteArray bytes = line.toUtf8();
    if (!m_started) bytes.prepend(kCsvByteOrderMark);
    m_started = true;
    if (m_file->write(bytes) != bytes.size())
        throw ProcError(kDeviceIOError, QStringLiteral("Device I/O error"));
}

// QSaveFile also refuses the commit when an earlier write failed, so this result covers the whole
// file.
void GridCsvFile::commit() {
    if (m_file->commit()) return;
    if (m_file->error() == QFileDevice::RenameError)
        throw ProcError(kPathFileAccess, QStringLiteral("Path/File access error"));
    throw ProcError(kDeviceIOError, QStringLiteral("Device I/O error"));
}

} // namespace brv
