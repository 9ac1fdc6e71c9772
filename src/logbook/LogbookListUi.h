// The logbook list of the main window: its columns, and the one step that writes a search's
// rows into its grid.
#pragma once
#include "requests/LogbookPrints.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brv {

class FlexGrid;
struct LogbookList;
struct LogbookListRow;
class LogbookPages;

// Writes the rows into the grid (header row kept) with their colours on columns 0 to 9,
// makes the shown entry's row current (columns 0 to 7 selected), keeps the count text as the
// logbook list's status text and shows the current list's status through showStatus. The
// grid's highlight is off afterwards; the window turns it on when a row is opened.
void FillLogbookGrid(FlexGrid& grid, const LogbookList& list, const std::function<void(const QString&)>& showStatus = {});

// The same for a list read a page at a time: its first screen is shown and painted at once,
// the rest follows as the user scrolls; the count text is the whole list's. The entry
// `shownLogId` (0: none) becomes the current row wherever it stands in the list. A failure of
// the first page (shown in a box) leaves the grid as it was; false then.
bool ShowLogbookPages(FlexGrid& grid, std::unique_ptr<LogbookPages> pages, qint32 shownLogId,
                      const std::function<void(const QString&)>& showStatus = {});

// Shows the first rows of a list still being read and paints them at once; the whole list
// follows through FillLogbookGrid.
void ShowFirstLogbookRows(FlexGrid& grid, const std::vector<LogbookListRow>& rows);

// What the bulk confirmations print of the list: every row (the whole list read first), or
// the current row alone, each with its entry as stored in the logbook the list reads (a row
// whose entry is gone keeps its listed name and nothing else). An entry the run marks as
// notified shows the mark in the list's notification column, unless the column holds guest
// IDs. Nothing after a failed read (shown in a box).
std::optional<GuestArrivalsPrint> GuestArrivalsOfList(FlexGrid& grid, bool currentRowOnly, bool archive);

} // namespace brv
