#include "events/EventSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "contacts/ContactsConnection.h"
#include "platform/KeysetPages.h"
#include "platform/Vb.h"

#include <QLocale>

namespace brv {

namespace {


// Empty values (Null) first on both engines, as the desk's server lists them.
QString orderFor(int code) {
    switch (code) {
    case 21: return QStringLiteral("StartingDate NULLS FIRST, EventName NULLS FIRST");
    case 22: return QStringLiteral("Location NULLS FIRST, EventName NULLS FIRST");
    case 23: return QStringLiteral("EventType NULLS FIRST, EventName NULLS FIRST");
    case 24: return QStringLiteral("LowPrice NULLS FIRST, EventName NULLS FIRST");
    case 25: return QStringLiteral("HighPrice NULLS FIRST, EventName NULLS FIRST");
    default: return QStringLiteral("EventName NULLS FIRST");
    }
}

// A stored date in the workstation's short form; a blank or no date gives an empty cell.
QString shortDateEventSearch(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? QLocale::system().toString(d, QLocale::ShortFormat) : QString();
}

double priceEventSearch(const db::Row& r, const char* column) { return r.isNull(column) ? 0 : r.dbl(column); }

} // namespace

QString EventListPrice(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith("0.")) text.remove(0, 1);
    else if (text.startsWith("-0.")) text.remove(1, 1);
    return text;
}

qint32 GetEventCount() {
    try {
        return EventsConnection().scalar("SELECT COUNT(*) FROM Event").toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {

// The list's conditions of the criteria.
db::Where conditionOf(db::Engine engine, const EventCriteria& k) {
    db::Where where(engine);
    const bool typed = k.type.has_value();
    switch (k.kind) {
    case 20:
        if (typed) where.equals("EventType", *k.type);
        // Ends on or after the window's start and begins by its end, or has no starting date.
        where.add("ThroughDate >= ? AND (StartingDate <= ? OR StartingDate IS NULL)",
                  {vb::dateText(k.from), vb::dateText(k.to)});
        break;
    case 23:
        if (typed) where.equals("EventType", *k.type);
        where.add("UpdateDate >= ? AND UpdateDate <= ?", {vb::dateText(k.from), vb::dateText(k.to)});
        break;
    case 21:
    case 22:
        where.contains(QString::fromLatin1(k.kind == 21 ? "EventName" : "Location"), k.text.trimmed());
        if (typed) where.equals("EventType", *k.type);
        break;
    default:
        if (typed) where.equals("EventType", *k.type);
        break;
    }
    return where;
}

// The list's order as keys read a page at a time: each column's empty values first, as the
// whole list orders them on both engines, by a key that tells them apart before the column.
QString pagedOrderFor(int code) {
    QStringList keys;
    for (const QString& part : orderFor(code).split(QLatin1Char(','))) {
        const QString column = part.trimmed().remove(QStringLiteral(" NULLS FIRST"));
        keys << QStringLiteral("(CASE WHEN %1 IS NULL THEN 0 ELSE 1 END)").arg(column) << column;
    }
    return keys.join(QStringLiteral(", ")) + QStringLiteral(", EventID");
}

// The row of an event as the grid's row `gridRow` (the first event is row 1); none for an
// event of another type than the one chosen (the type compares as chosen, letter case and
// trailing blanks included).
std::optional<EventListRow> eventRow(const db::Row& row, int gridRow, const EventCriteria& k, const GridColorSet& colors) {
    if (k.type && row.text("EventType") != *k.type) return std::nullopt;
    EventListRow r;
    r.eventId = row.int32("EventID");
    const QDate start = vb::parseDateText(row.text("StartingDate"));
    r.cells = {row.text("EventName"),
               row.text("Telephone"),
               shortDateEventSearch(row.text("StartingDate")),
               shortDateEventSearch(row.text("ThroughDate")),
               row.text("EventTime"),
               EventListPrice(priceEventSearch(row, "LowPrice")),
               EventListPrice(priceEventSearch(row, "HighPrice")),
               row.text("Location"),
               row.text("Dark"),
               row.text("EventType"),
               QString(),
               QString::number(r.eventId),
               start.isValid() ? vb::dateText(start) : QString()};
    r.backColor = gridRow % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2;
    return r;
}

} // namespace

QString EventCriteriaText(const EventCriteria& k) {
    const auto shortDateEventSearch = [](const QDate& d) { return QLocale::system().toString(d, QLocale::ShortFormat); };
    QString where;
    switch (k.kind) {
    case 20: where = QStringLiteral("Event Occurs between  ") + shortDateEventSearch(k.from) + QStringLiteral(" and ") + shortDateEventSearch(k.to); break;
    case 21: where = QStringLiteral("Event Name contains ") + k.text; break;
    case 22: where = QStringLiteral("Location contains ") + k.text; break;
    case 23:
        where = QStringLiteral("Event Update Date between  ") + shortDateEventSearch(k.from) + QStringLiteral(" and ") + shortDateEventSearch(k.to);
        break;
    default: break;
    }
    if (k.type) where += (where.isEmpty() ? QStringLiteral("EventType is ") : QStringLiteral(" And EventType is ")) + *k.type;
    return where.isEmpty() ? QStringLiteral("Where All Events Have Been Selected") : QStringLiteral("Where ") + where;
}

QString EventListStatus(qint64 rows) {
    return rows == 0 ? QStringLiteral("0 Entries were selected")
                     : vb::formatNumber(double(rows), "###,##0") + " Entries were selected";
}

std::optional<EventList> GetTheEventsSQL(const EventCriteria& k) {
    try {
        db::Connection& c = EventsConnection();
        const db::Where where = conditionOf(c.engine(), k);
        const auto rows =
            c.select("SELECT * FROM Event" + where.clause() + " ORDER BY " + orderFor(k.order) + ", EventID", where.params());
        const GridColorSet& colors = App().Options.GridColors;
        EventList list;
        for (const db::Row& row : rows) {
            const int gridRow = int(list.rows.size()) + 1;
            std::optional<EventListRow> r = eventRow(row, gridRow, k, colors);
            if (!r) continue;
            if (k.currentId != 0 && r->eventId == k.currentId) list.selectRow = gridRow;
            list.rows.push_back(std::move(*r));
        }
        if (!list.rows.empty() && list.selectRow == 0) list.selectRow = 1;
        list.statusText = EventListStatus(qint64(list.rows.size()));
        return list;
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheEventsSQL", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::unique_ptr<EventPages> OpenEventPages(const EventCriteria& k) {
    try {
        db::Connection& c = EventsConnection();
        db::Where where = conditionOf(c.engine(), k);
        // The type exactly as chosen, so that the count leaves out what the rows leave out.
        if (k.type)
            where.add(c.engine() == db::Engine::PostgreSQL ? QStringLiteral("EventType::text = ?")
                                                           : QStringLiteral("EventType = ? COLLATE BINARY"),
                      {*k.type});
        const GridColorSet colors = App().Options.GridColors;
        return std::make_unique<EventPages>(
            std::make_unique<db::KeysetPages>(c, db::ListQuery{"SELECT *", " FROM Event", where},
                                              db::KeysetOf(c.engine(), pagedOrderFor(k.order))),
            [k, colors](const db::Row& row, int number) { return eventRow(row, number, k, colors); },
            [](const std::exception& e) { ShowProcedureError("GetTheEventsSQL", kModDatabase, asProcError(e)); });
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheEventsSQL", kModDatabase, asProcError(e));
        return nullptr;
    }
}

} // namespace brv
