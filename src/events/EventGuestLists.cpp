/*
 * Reads the rows of the guest handouts from the Event table. GetGuestEvents picks the condition
 * for the list asked for, adds the order set in the options and turns each record into a row of
 * display texts. Dates are stored and compared as text, which works because year, month and day
 * stand in that order. UpdateEventDates has to run before the continuous list is read if events
 * with a blank starting date are to appear there, since that list takes only Null.
 */
#include "events/EventGuestLists.h"

#include "app/ErrorBoxes.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/TextStore.h"
#include "contacts/ContactsConnection.h"
#include "events/EventRows.h"
#include "events/EventSearch.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QLocale>

namespace brv {

namespace {


QString orderClause() {
    qint16 style = 0;
    try {
        style = GetOption(opt::EventStyle);
    } catch (const std::exception&) {
        // An option that can't be read doesn't cost the user the list; it is only sorted by
        // location.
        style = 0;
    }
    switch (style) {
    // EventID ends each of these orders, so events alike in the other columns keep a fixed
    // sequence.
    case 0: return QStringLiteral(" ORDER BY Location NULLS FIRST, EventName NULLS FIRST, EventID");
    case 1: return QStringLiteral(" ORDER BY EventName NULLS FIRST, Location NULLS FIRST, EventID");
    case 2: return QStringLiteral(" ORDER BY StartingDate NULLS FIRST, Location NULLS FIRST, EventName NULLS FIRST, EventID");
    default: return QStringLiteral(" ORDER BY StartingDate NULLS FIRST, EventName NULLS FIRST, Location NULLS FIRST, EventID");
    }
}

// A stored date in the short form; a text that is no date as it stands.
QString shortDate(const db::Row& r, const char* column) {
    if (r.isNull(column)) return QString();
    const QString stored = r.text(column);
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? QLocale::system().toString(d, QLocale::ShortFormat) : stored;
}

double price(const db::Row& r, const char* column) { return r.isNull(column) ? 0 : r.dbl(column); }

const char* procedureOf(GuestEventList list) {
    switch (list) {
    case GuestEventList::Continuous: return "GetContinuousEvents";
    case GuestEventList::LimitedDates: return "GetCurrentEvents";
    default: return "GetFutureEvents";
    }
}

} // namespace

qint32 UpdateEventDates() {
    try {
        // This compares text: a blank sorts below "1" and becomes Null, while "2024/03/10" sorts
        // above it and stays. Rows already Null don't match.
        EventsConnection().execute("UPDATE Event SET StartingDate = NULL WHERE StartingDate < ?", {QStringLiteral("1")});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError("UpdateEventDates", kModDatabase, error);
        return qint32(error.number());
    }
}

std::optional<std::vector<GuestEventRow>> GetGuestEvents(GuestEventList list, QDate from, QDate to) {
    try {
        db::Connection& c = EventsConnection();
        QString where;
        db::Params params;
        const QDate today = Clock::today();
        switch (list) {
        case GuestEventList::Continuous:
            where = QStringLiteral(" WHERE StartingDate IS NULL AND PrintOnList = 1");
            break;
        case GuestEventList::LimitedDates:
            // One invalid date replaces both. With today 2024/03/10 the window runs from
            // 2024/03/03 to 2024/03/31.
            if (!from.isValid() || !to.isValid()) {
                from = today.addDays(-7);
                to = today.addDays(21);
            }
            where = QStringLiteral(" WHERE PrintOnList = 1 AND ThroughDate >= ? AND StartingDate <= ?");
            // The test is for overlap: an event must end on or after the first day and start on or
            // before the last, so the through date is paired with from and the starting date with
            // to.
            params = {vb::dateText(from), vb::dateText(to)};
            break;
        case GuestEventList::Future:
            where = QStringLiteral(" WHERE StartingDate >= ? AND PrintOnList = 1");
            // Day 22 follows the last day of the default window: with today 2024/03/10 this list
            // begins at 2024/04/01.
            params = {vb::dateText(today.addDays(22))};
            break;
        }
        std::vector<GuestEventRow> rows;
        for (const db::Row& r : c.select("SELECT * FROM Event" + where + orderClause(), params)) {
            const EventValue event = EventRow().read(r);
            // Columns that a list doesn't fill stay empty; the future list sets only 0 to 3.
            GuestEventRow row;
            row[0] = event.Location;
            row[1] = event.EventName;
            if (list == GuestEventList::Future) {
                row[2] = shortDate(r, "StartingDate");
                row[3] = shortDate(r, "ThroughDate");
            } else {
                row[2] = event.Telephone;
                row[3] = event.Dark;
                row[4] = EventListPrice(price(r, "LowPrice"));
                row[5] = EventListPrice(price(r, "HighPrice"));
                row[6] = GetECT(event.EventID, QStringLiteral("E"));
                // The handouts print the event's time from the last column.
                row[9] = event.EventTime;
                if (list == GuestEventList::LimitedDates) {
                    row[7] = shortDate(r, "StartingDate");
                    row[8] = shortDate(r, "ThroughDate");
                }
            }
            rows.push_back(row);
        }
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError(procedureOf(list), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
