// CSV files for a spreadsheet: what a list window's grid shows and the profile extract,
// written as comma-separated lines into the work folder through the desk's one CSV writer
// (app/CsvFile.h, included here for the windows that write files of their own), and the
// opening of a written file.
#pragma once
#include "app/CsvFile.h"

#include <QList>
#include <QString>

namespace brv {

class FlexGrid;

// Writes the grid's columns 0 to lastColumn of every row (the heading row first, hidden rows
// and columns too) into WorkFolder + fileName, replacing a file of that name. Commas are
// deleted from the written cells, in the file and in the grid, as the list files always did;
// a cell with a double quote or a line break is quoted. True once the file is complete; on a
// failure (a last column beyond the grid, the folder, the write) the warning box and false,
// the old file kept. Callers open the file only on true.
bool CreateCSVFile(FlexGrid& grid, int lastColumn, const QString& fileName);

// The file a name means: a bare name or a relative path lies in the user's work folder, where
// the desk writes its files, never in the folder the program happens to run in; a full path
// stands as it is, and so does an empty name.
QString WorkFolderFile(const QString& fileName);

// Opens a file the desk has just written in the work folder (a bare file name), or at the
// full path given, with its program; only when none takes it is the file's place told ("The
// file: ... has been created.").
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
