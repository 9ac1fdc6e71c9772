// The lists of the rental window, the reservation window and the report writer, laid out on a
// started document from the value their requester handed over. The report printer runs them
// in its report frame (DeskListReportsUi.h); its page event prints their titles
// (ReportPageTitles.h), but for the shopping list, which prints its own title once.
#pragma once
#include "platform/PageModel.h"
#include "requests/RentalPrints.h"
#include "requests/ReportWriterPrints.h"
#include "requests/ReservationPrints.h"

#include <QImage>

namespace brv {

// ---- The rental window ----

// The items due back: five columns of the due-back grid, every column left-aligned.
void LayOutDueBack(PageModel& vp, const RentalListPrint& value);
// The rentals found by date: eight columns, the charges right-aligned; the grid's total row,
// when it has one, is simply its last row.
void LayOutRentalResults(PageModel& vp, const RentalListPrint& value);
// An item tab's items, seven columns: every row, or with a category chosen only the rows
// whose category reads exactly as it does (letter case and blanks count).
void LayOutInventoryList(PageModel& vp, const RentalListPrint& value);
// The items below par with the number required first; its title once, on the first page.
void LayOutShoppingList(PageModel& vp, const RentalListPrint& value);

// ---- The reservation window ----

// The bookings found: every booking in the grid's order, then the total row (the one reading
// "TOTAL:" in its fourth cell, wherever a sort put it) in the last two columns only.
void LayOutReservations(PageModel& vp, const ReservationListPrint& value);
void LayOutReservationsByName(PageModel& vp, const ReservationListPrint& value);
void LayOutUnavailability(PageModel& vp, const ReservationListPrint& value);
void LayOutWaitList(PageModel& vp, const ReservationListPrint& value);

// ---- The report writer ----

// A completed entry: its "Complete" cell reads "True".
bool ReportWriterRowDone(const QStringList& row);
// The result list: ten columns, a check mark for each completed entry, the TOTAL row where it
// stands with only its date-column label and the elements' totals ("ZZZ" left out).
void LayOutReportWriterList(PageModel& vp, const ReportWriterPrint& value, const QImage& checkMark);
// The result grouped by the grouping column, compared in capitals: a table per group of
// neighbouring rows, each group after the first on a new page, each closed by a row with the
// subtotals of the second and third elements where every value of the group is a number and
// the TOTAL row shows the element as numeric. The TOTAL row itself does not print.
void LayOutReportWriterByVendor(PageModel& vp, const ReportWriterPrint& value, const QImage& checkMark);

} // namespace brv
