#include "common/modCommonCsv.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "platform/FlexGrid.h"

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

QString alwaysQuoted(const QString& field) {
    QString inner = field;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString quotedField(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\r') && !field.contains(u'\n')) return field;
    QString inner = field;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

bool isPlainNumber(const QString& cell) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return number.match(cell).hasMatch();
}
} // namespace

QString CsvCellText(const QString& cell) {
    if (cell.isEmpty()) return cell;
    const QChar first = cell.front();
    const bool formulaStart =
        first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
    return formulaStart && !isPlainNumber(cell) ? u'\'' + cell : cell;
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
        const QString text = CsvCellText(cells.at(c));
        switch (m_quoting) {
        case CsvQuoting::None: line += text; break;
        case CsvQuoting::AsNeeded: line += quotedField(text); break;
        case CsvQuoting::Always: line += alwaysQuoted(text); break;
        }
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
        GridCsvFile file(App().WorkFolder + fileName);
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

} // namespace brv
