#include "events/EventSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "contacts/ContactsConnection.h"
#include "platform/Vb.h"

#include <QLocale>

namespace brv {

namespace {

const QString kModule = QStringLiteral("modDatabase");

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
QString shortDate(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? QLocale::system().toString(d, QLocale::ShortFormat) : QString();
}

double price(const db::Row& r, const char* column) { return r.isNull(column) ? 0 : r.dbl(column); }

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

std::optional<EventList> GetTheEventsSQL(const EventCriteria& k) {
    try {
        db::Connection& c = EventsConnection();
        db::Where where(c.engine());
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
        const auto rows =
            c.select("SELECT * FROM Event" + where.clause() + " ORDER BY " + orderFor(k.order) + ", EventID", where.params());
        const GridColorSet& colors = App().Options.GridColors;
        EventList list;
        for (const db::Row& row : rows) {
            // The type as selected, letter case and trailing blanks included.
            if (typed && row.text("EventType") != *k.type) continue;
            EventListRow r;
            r.eventId = row.int32("EventID");
            const QDate start = vb::parseDateText(row.text("StartingDate"));
            r.cells = {row.text("EventName"),
                       row.text("Telephone"),
                       shortDate(row.text("StartingDate")),
                       shortDate(row.text("ThroughDate")),
                       row.text("EventTime"),
                       EventListPrice(price(row, "LowPrice")),
                       EventListPrice(price(row, "HighPrice")),
                       row.text("Location"),
                       row.text("Dark"),
                       row.text("EventType"),
                       QString(),
                       QString::number(r.eventId),
                       start.isValid() ? vb::dateText(start) : QString()};
            const int gridRow = int(list.rows.size()) + 1;
            r.backColor = gridRow % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2;
            if (k.currentId != 0 && r.eventId == k.currentId) list.selectRow = gridRow;
            list.rows.push_back(std::move(r));
        }
        if (!list.rows.empty() && list.selectRow == 0) list.selectRow = 1;
        list.statusText = list.rows.empty()
                              ? QStringLiteral("0 Entries were selected")
                              : vb::formatNumber(double(list.rows.size()), "###,##0") + " Entries were selected";
        return list;
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheEventsSQL", kModule, asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
