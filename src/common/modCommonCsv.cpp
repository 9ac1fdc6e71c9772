#include "common/modCommonCsv.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace brv {

namespace {
const QString kModule = QStringLiteral("modDatabase");

constexpr long kDeviceIOError = 57;
constexpr long kPathFileAccess = 75;
constexpr long kPathNotFound = 76;
constexpr long kSubscriptOutOfRange = 381; // the grid's answer to a cell beyond it

bool isPlainNumber(QStringView text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return number.match(text.toString()).hasMatch();
}

bool formulaStart(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool needsQuotes(const QString& field) {
    return field.contains(u',') || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n');
}

QString quoted(const QString& field) {
    QString inner = field;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}
} // namespace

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
            qsizetype end = i;
            while (end < n && cell.at(end) != u'\r' && cell.at(end) != u'\n') ++end;
            if (end == i || !isPlainNumber(QStringView(cell).mid(i, end - i))) out += u'\'';
        }
        out += c;
        lineStart = c == u'\n' || (c == u'\r' && !lineEnd(i));
    }
    return out;
}

QString CsvField(const QString& cell, CsvQuoting quoting) {
    const QString text = CsvCellText(cell);
    return quoting == CsvQuoting::Always || needsQuotes(text) ? quoted(text) : text;
}

GridCsvFile::GridCsvFile(const QString& path, CsvQuoting quoting)
    : m_file(std::make_unique<QSaveFile>(path)), m_quoting(quoting) {
    if (!m_file->open(QIODevice::WriteOnly)) {
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            throw ProcError(kPathNotFound, QStringLiteral("Path not found"));
        throw ProcError(kPathFileAccess, QStringLiteral("Path/File access error"));
    }
}

GridCsvFile::~GridCsvFile() = default;

void GridCsvFile::writeRow(const QStringList& cells) {
    QString line;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (c > 0) line += u',';
        line += CsvField(cells.at(c), m_quoting);
    }
    line += QLatin1String("\r\n");
    const QByteArray bytes = line.toUtf8();
    if (m_file->write(bytes) != bytes.size())
        throw ProcError(kDeviceIOError, QStringLiteral("Device I/O error"));
}

void GridCsvFile::commit() {
    if (m_file->commit()) return;
    if (m_file->error() == QFileDevice::RenameError)
        throw ProcError(kPathFileAccess, QStringLiteral("Path/File access error"));
    throw ProcError(kDeviceIOError, QStringLiteral("Device I/O error"));
}

bool CreateCSVFile(FlexGrid& grid, int lastColumn, const QString& fileName) {
    try {
        if (lastColumn < 0 || lastColumn >= grid.cols())
            throw ProcError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        GridCsvFile file(App().WorkFolder + fileName, CsvQuoting::AsNeeded);
        // The whole list, not only the rows read so far.
        grid.fetchAllRows();
        const int rows = grid.rows();
        QStringList cells;
        for (int r = 0; r < rows; ++r) {
            cells.clear();
            for (int c = 0; c <= lastColumn; ++c) {
                QString text = grid.textMatrix(r, c);
                if (text.contains(u',')) {
                    text.remove(u',');
                    grid.setTextMatrix(r, c, text);
                }
                cells.append(text);
            }
            file.writeRow(cells);
        }
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CreateCSVFile"), kModule, asProcError(e));
        return false;
    }
}

QList<int> ProfileExtractColumns(int lastPosition) {
    QList<int> columns;
    for (int p = 0; p <= lastPosition; ++p) {
        if (p < 5) columns.append(p);
        else if (p == 5) columns.append({15, 13});
        else columns.append(p + 8);
    }
    return columns;
}

bool CreateCSVFileP(FlexGrid& grid, int lastPosition, const QString& fileName) {
    try {
        // The highest column the positions reach must be inside the grid.
        const qint64 highest = lastPosition < 5 ? lastPosition : std::max<qint64>(15, qint64(lastPosition) + 8);
        if (lastPosition < 0 || highest >= grid.cols())
            throw ProcError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        const QList<int> columns = ProfileExtractColumns(lastPosition);
        GridCsvFile file(App().WorkFolder + fileName, CsvQuoting::AsNeeded);
        // The whole list, not only the rows read so far.
        grid.fetchAllRows();
        const int rows = grid.rows();
        QStringList cells;
        for (int r = 0; r < rows; ++r) {
            cells.clear();
            for (int c : columns) cells.append(grid.textMatrix(r, c));
            file.writeRow(cells);
        }
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CreateCSVFileP"), kModule, asProcError(e));
        return false;
    }
}

void OpenCreatedFile(const QString& fileName) {
    const QString path = App().WorkFolder + fileName;
    if (!Ui().openWithDesktop(path)) Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
}

} // namespace brv
