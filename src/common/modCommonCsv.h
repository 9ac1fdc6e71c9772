// CSV files for a spreadsheet: what a list window's grid shows, the profile extract and the
// staff export, written as comma-separated lines into the work folder. Fields are joined by
// ",", lines end with CR LF, the text is UTF-8. Every cell goes through the one cell writer
// CsvField: a cell is kept as text where a spreadsheet would take it for a formula, and a
// field with a comma, double quote or line break is quoted as RFC 4180 quotes it, so a cell
// never splits its line.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QSaveFile;

namespace brv {

class FlexGrid;

// A cell as a CSV file holds it, before quoting: the cell, and every line inside it, that a
// spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab or a
// carriage return) gets a leading apostrophe so that it is read as text; plain numbers such
// as "-12.50" stay as they are.
QString CsvCellText(const QString& cell);

// How a CSV file quotes its fields.
enum class CsvQuoting {
    AsNeeded, // a field with a comma, double quote, CR or LF in double quotes, inner quotes doubled
    Always    // every field in double quotes, inner quotes doubled
};

// The cell writer of every CSV file: CsvCellText, quoted as asked.
QString CsvField(const QString& cell, CsvQuoting quoting = CsvQuoting::AsNeeded);

// One grid CSV file being written, whole or not at all: the lines go to a temporary file
// beside the target, which takes the target's place only at commit(). Every failure throws
// ProcError (75 access refused, 76 folder missing, 57 a failed write) and leaves an existing
// file of that name as it was.
class GridCsvFile {
public:
    explicit GridCsvFile(const QString& path, CsvQuoting quoting = CsvQuoting::AsNeeded);
    ~GridCsvFile(); // without commit() the temporary file is dropped
    GridCsvFile(const GridCsvFile&) = delete;
    GridCsvFile& operator=(const GridCsvFile&) = delete;

    // One line: the cells through CsvField, joined by ",".
    void writeRow(const QStringList& cells);
    void commit();

private:
    std::unique_ptr<QSaveFile> m_file;
    CsvQuoting m_quoting;
};

// Writes the grid's columns 0 to lastColumn of every row (the heading row first, hidden rows
// and columns too) into WorkFolder + fileName, replacing a file of that name. Commas are
// deleted from the written cells, in the file and in the grid, as the list files always did;
// a cell with a double quote or a line break is quoted. True once the file is complete; on a
// failure (a last column beyond the grid, the folder, the write) the warning box and false,
// the old file kept. Callers open the file only on true.
bool CreateCSVFile(FlexGrid& grid, int lastColumn, const QString& fileName);

// Opens a file the desk has just written in the work folder with its program; only when none
// takes it is the file's place told ("The file: ... has been created.").
void OpenCreatedFile(const QString& fileName);

// The grid columns of the profile extract's output positions 0 to lastPosition: 0 to 4 as
// they are, then 15 and 13 at position 5, then position p from column p + 8 (so 6 gives the
// columns 0, 1, 2, 3, 4, 15, 13, 14).
QList<int> ProfileExtractColumns(int lastPosition);
// The profile extract: every row of the grid (the heading row first) with the columns of
// ProfileExtractColumns, into WorkFolder + fileName, replacing a file of that name. Cells are
// written as the grid shows them, the grid is not changed; a field holding a comma, double
// quote or line break is quoted. True once the file is complete; on a failure (a column
// beyond the grid, the folder, the write) the warning box and false, the old file kept.
// Callers open the file only on true.
bool CreateCSVFileP(FlexGrid& grid, int lastPosition, const QString& fileName);

} // namespace brv
