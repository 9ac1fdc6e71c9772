// The main window's list row of an entry the logbook window has just saved, brought up to
// date without a new search: the entry window hands the row's values over and never writes
// the grid itself. The row rewritten is the one holding the entry's LogID, whichever row is
// current; a new entry is appended to the logbook list.
#pragma once
#include "requests/MainList.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

struct EntryListRow {
    qint32 logId = 0;
    QString lastName, firstName, roomNumber, category;
    QString guestIdOrNotified;     // the list's fifth column: the guest ID or the notification
    QString referDate;             // "yyyy/mm/dd"
    QString referDateTyped;        // the reference date as the box holds it (the message list)
    QString referTime;
    QString arrivalShort;          // the arrival date in the short date form, "" none
    QString history;               // the whole note history
    QString initials, concierge;   // the saving user
    bool profiled = false;
    QString profileType;           // the profile mark the list showed for the entry
    bool cancelled = false, complete = false, onHold = false, pending = false;
    std::optional<qint64> color;   // the status colour for the row's text; none keeps it
};

// Rewrites the entry's row in the main window's list (the logbook list or the Messages tab's
// logbook messages; other lists get only the colour). False when the list is not there or
// holds no row of the entry.
bool RewriteEntryListRow(MainList list, const EntryListRow& row);
// Appends a row for a new entry to the logbook list and makes it current; false when the
// list is not there.
bool AppendEntryListRow(const EntryListRow& row);
// Replaces the "Who" initials of the entry's row (the take-over of a web entry).
void SetEntryListRowInitials(MainList list, qint32 logId, const QString& initials);
// Takes the entry's row (found by its LogID, never by the current row) out of the list and tells the main window's status pane how many rows are left; the logbook list
// stops highlighting its selection. The number of data rows left; -1 when the list is not
// there or holds no row of the entry (nothing changes then).
int RemoveEntryListRow(MainList list, qint32 logId);
// Cuts the list back to its heading row (an entry turned into a new one no
// longer belongs to the list's search).
void CutEntryListToHeading(MainList list);

} // namespace brv
