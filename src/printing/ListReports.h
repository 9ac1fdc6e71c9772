// The list reports that print only what their requester handed over, laid out on a started
// document: a grid under a title (landscape or portrait), the quick viewer's task list, diary
// and card file, who read the staff documents, and the lost-and-found hub's list. The report
// printer runs them in its report frame (ListReportsUi.h); its page event prints their titles
// (ReportPageTitles.h).
#pragma once
#include "platform/PageModel.h"
#include "requests/GridPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/QuickViewerPrints.h"

#include <QString>

namespace brv {

// A grid whole but its last two columns, the header row bold. Landscape: every column
// 2550 twips wide; portrait: the grid's widths scaled so that 7100 twips of grid fill seven
// inches of paper.
void LayOutGridReport(PageModel& vp, const GridPrint& value, PageOrientation orientation);

// The quick viewer's task list: seven columns, the header row bold.
void LayOutTaskList(PageModel& vp, const QuickViewerListPrint& value);
// A diary line prints bold unless it begins with a two-digit hour and a colon.
bool DiaryLineBold(const QString& line);
// The diary's lines, one column, without the grid's header.
void LayOutDiary(PageModel& vp, const QuickViewerListPrint& value);
// A card file prints landscape with five columns when it has a fourth or a fifth label.
bool CardFileLandscape(const QuickViewerListPrint& value);
// The card file's name and notes, a blank line, then its records under their labels.
void LayOutCardFile(PageModel& vp, const QuickViewerListPrint& value);

// The readers of the open document as the panel lists them.
void LayOutDocumentReaders(PageModel& vp, const QuickViewerListPrint& value);
// Every listed document against every active staff member, grouped by member or by document;
// each document's dates are read once. With no document or no staff, the header row alone.
void LayOutDocumentsByConcierge(PageModel& vp, const QuickViewerListPrint& value);
void LayOutDocumentsRead(PageModel& vp, const QuickViewerListPrint& value);

// The hub's list on show (its heading first), five columns.
void LayOutLostFoundList(PageModel& vp, const LostFoundListPrint& value);

} // namespace brv
