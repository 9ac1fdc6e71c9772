/*
 * Checks a CSV file by running a small Python script on it and turning the script's JSON answer
 * into a CsvRead. A malformed file is caught inside the script and comes back as its error text
 * with a normal exit, while a script that cannot run or finish is reported by ReadCsvFile itself.
 * CsvText then flattens the rows for comparison.
 */
#include "support/CsvReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace brv::test {

namespace {

// Reads the file named by the first argument and prints what it found as JSON.
const char* const kReader = R"(
import csv, io, json, sys
data = open(sys.argv[1], 'rb').read()
out = {'bom': data.startswith(b'\xef\xbb\xbf'), 'rows': [], 'error': '', 'crlf': True}
try:
    text = data.decode('utf-8-sig')
    out['rows'] = list(csv.reader(io.StringIO(text, newline=''), strict=True))
    # Each record ends with CR LF: the text outside quotes holds no lone CR or LF.
    inside = False
    for i, ch in enumerate(text):
        if ch == '"':
            inside = not inside
        elif not inside and ch == '\n' and (i == 0 or text[i - 1] != '\r'):
            out['crlf'] = False
        elif not inside and ch == '\r' and text[i + 1:i + 2] != '\n':
            out['crlf'] = False
    if text and not text.endswith('\r\n'):
        out['crlf'] = False
except Exception as e:
    out['error'] = str(e)
print(json.dumps(out))
)";

} // namespace

// A missing file, or a folder at that path, returns with exists false and an empty error, so an
// empty error alone does not prove that anything was read.
CsvRead ReadCsvFile(const QString& path) {
    CsvRead read;
    read.exists = QFileInfo(path).isFile();
    if (!read.exists) return read;
    QProcess python;
    // The path goes as an argument of its own with no shell between, so spaces in it need no
    // quoting.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        read.error = QStringLiteral("the reader failed: ") + QString::fromUtf8(python.readAllStandardError());
        return read;
    }
    const QJsonObject out = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    read.byteOrderMark = out[QStringLiteral("bom")].toBool();
    // The script starts from true and scans the line ends only after parsing, so this flag means
    // something only when error is empty.
    read.crlfLines = out[QStringLiteral("crlf")].toBool();
    read.error = out[QStringLiteral("error")].toString();
    for (const QJsonValue& row : out[QStringLiteral("rows")].toArray()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray()) fields << field.toString();
        read.rows << fields;
    }
    return read;
}

// Rows {a, b} and {c} become "a|b", a line break and "c". Separators inside fields are not
// escaped, so a field "a|b" looks the same as two fields.
QString CsvText(const CsvRead& read) {
    QStringList records;
    for (const QStringList& row : read.rows) records << row.join(QLatin1Char('|'));
    return records.join(QLatin1Char('\n'));
}

} // namespace brv::test
