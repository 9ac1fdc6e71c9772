// Moving the desk's stored dates forward so that a demonstration or training database looks
// current: every date of the logbook, its archive, events, groups, profiles' group links and
// contact history, rentals out, reservations, day notes, documents and their read marks moves
// by one number of days, which brings the earliest logbook reference date to the first of this
// month. Distances between dates stay; times, departure dates of entries and open-end dates
// keep their values.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace brv {

// What a shift would do today.
struct DateShiftPlan {
    enum class Kind {
        Shift,     // move every date by `days`
        Current,   // the earliest reference date is on or after the first of the month
        NoEntries, // the logbook holds no reference date
        NotADate,  // the earliest reference date does not read as a date
    };
    Kind kind = Kind::NoEntries;
    QString earliestText; // the smallest stored reference date, as stored
    QDate earliest;       // it as a date
    QDate target;         // the first day of today's month
    qint64 days = 0;      // from earliest to target
};
// Reads the earliest reference date of the current logbook (the archive takes no part).
// Raises the data layer's error when the read fails.
DateShiftPlan PlanDateShift(const QDate& today);

enum class DateShiftResult { Shifted, PastLastDate, Failed };
// Moves every shifted date forward by `days`, in one transaction on the main connection and
// one on the events' connection when shared events are on, both committed after the last
// table: a failure leaves every date as it was. A row is rewritten only when its deciding
// column holds text; a Null in a column shifted without a test of its own stays Null, and an
// empty or unreadable date stops the pass (the module's error box). PastLastDate: a date
// would pass 9999/12/31; nothing was changed and no box shown.
DateShiftResult UpdateAllDates(qint64 days);

} // namespace brv
