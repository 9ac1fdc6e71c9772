/*
 * Writes a grid's rows as CSV lines into the work folder and opens the result. Both exports check
 * the columns against the grid, open the file, fetch all rows, write them from the heading down
 * and then commit. An exception on the way skips the commit and comes back as false after the
 * warning box. They differ in the columns taken, and only one of them strips commas.
 */
#include "common/modCommonCsv.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"

#include <QDir>
#include <algorithm>

namespace brv {

namespace {

constexpr long kSubscriptOutOfRange = 381; // the grid's answer to a cell beyond it
} // namespace

bool CreateCSVFile(FlexGrid& grid, int lastColumn, const QString& fileName) {
    try {
        if (lastColumn < 0 || lastColumn >= grid.cols())
            throw ProcError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        GridCsvFile file(App().WorkFolder + fileName, CsvQuoting::AsNeeded);
        // The whole list, not only the rows read so far.
        grid.fetchAllRows();
        // Counted after the fetch, since the fetch can add rows.
        const int rows = grid.rows();
        QStringList cells;
        for (int r = 0; r < rows; ++r) {
            cells.clear();
            for (int c = 0; c <= lastColumn; ++c) {
                QString text = grid.textMatrix(r, c);
                if (text.contains(u',')) {
                    text.remove(u',');
                    // Only cells holding a comma are written back: "1,250" becomes "1250" in grid
                    // and file alike.
                    grid.setTextMatrix(r, c, text);
                }
                cells.append(text);
            }
            file.writeRow(cells);
        }
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CreateCSVFile"), kModDatabase, asProcError(e));
        return false;
    }
}

// Position 5 yields two columns, so from there on the list is one longer than the number of
// positions: 7 gives nine columns, with 15 both sixth and last. A negative position gives an empty
// list.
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
        // Tested before the list is built. Position 6 itself reads column 14, but position 5 has
        // already taken 15, so 16 columns are needed; the 64-bit sum keeps a huge position from
        // overflowing.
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
        ShowModuleError(QStringLiteral("CreateCSVFileP"), kModDatabase, asProcError(e));
        return false;
    }
}

QString WorkFolderFile(const QString& fileName) {
    if (fileName.isEmpty() || !QDir::isRelativePath(fileName)) return fileName;
    return App().WorkFolder + fileName;
}

void OpenCreatedFile(const QString& fileName) {
    const QString path = WorkFolderFile(fileName);
    if (!Ui().openWithDesktop(path)) Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
}

} // namespace brv
