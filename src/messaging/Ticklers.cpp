/*
 * Stores, changes, lists and clears dated status messages in TicklerNotes, and picks out the texts
 * that apply to an owner on a given day. Callers handle weekdays as a seven-character mask, while
 * the table holds day names; writing turns the mask into names, and the lookup searches those
 * names for the day's own. Dates are compared as "yyyy/mm/dd" text, so they must be stored in
 * exactly that form. Insert, update and list show the module box on failure, whereas the day
 * lookup, the deletions and the clearing of old rows stay silent. The template for new messages is
 * kept apart from the table, as an option.
 */
#include "messaging/Ticklers.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "messaging/MessagingTables.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"

namespace brv {

namespace {

// Built once, on first use, and shared by later reads. FromID and FromType are not mapped, since a
// TicklerRow has no field for its owner; the caller of GetTicklers already knows it.
const db::RowMap<TicklerRow, TicklerNotesTable>& ticklerRow() {
    static const db::RowMap<TicklerRow, TicklerNotesTable> map{
        {"TicklerID", &TicklerRow::id},         {"StartingDate", &TicklerRow::startingDate},
        {"ThroughDate", &TicklerRow::throughDate}, {"TDayOfWeek", &TicklerRow::days},
        {"TMessage", &TicklerRow::message}};
    return map;
}
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Sunday 0 .. Saturday 6.
int weekdayIndex(const QDate& d) { return d.dayOfWeek() % 7; }

// Shared by the contact and category lookups. The texts are joined in the order they were stored,
// with nothing between them, and both an invalid date and a failure give an empty string, so a
// caller cannot tell these from a day without messages.
QString applying(QChar type, qint32 owner, const QDate& date) {
    if (!date.isValid()) return QString();
    try {
        // One text serves both bounds of the range, and both ends count: a message from 2024/05/01
        // through 2024/05/03 applies on the 3rd too.
        const QString day = vb::dateText(date);
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        where.equals(QStringLiteral("FromType"), QString(type))
            .equals(QStringLiteral("FromID"), owner)
            .contains(QStringLiteral("TDayOfWeek"), QString::fromLatin1(kDays[weekdayIndex(date)]))
            .add(QStringLiteral("ThroughDate >= ? AND StartingDate <= ?"), {day, day});
        QString text;
        for (const auto& r :
             c.select(QStringLiteral("SELECT TMessage FROM TicklerNotes") + where.clause() + QStringLiteral(" ORDER BY TicklerID"),
                      where.params()))
            text += r.text(QStringLiteral("TMessage"));
        return text;
    } catch (const std::exception&) {
        return QString();
    }
}
} // namespace

// "L12" gives type L and ID 12, and "c 45" gives C and 45. An empty key leaves the null type and
// ID 0, and an ID that is not a number also becomes 0.
TicklerOwner TicklerOwner::fromKey(const QString& key) {
    TicklerOwner o;
    if (key.isEmpty()) return o;
    o.type = key.at(0).toUpper();
    o.id = key.mid(1).trimmed().toInt();
    return o;
}

// "0100010" gives "MonFri". A mask shorter than seven characters leaves the remaining days out,
// and characters past the seventh are ignored.
QString WeekdayText(const QString& mask) {
    QString text;
    for (int i = 0; i < 7 && i < mask.size(); ++i)
        if (mask.at(i) == '1') text += QLatin1String(kDays[i]);
    return text;
}

// The reverse of WeekdayText: the result has seven characters whatever the text holds, so "MonFri"
// gives "0100010" and an empty text gives all zeros.
QString WeekdayMask(const QString& dayText) {
    QString mask;
    for (const char* d : kDays) mask += dayText.contains(QLatin1String(d), Qt::CaseInsensitive) ? '1' : '0';
    return mask;
}

QString DerivedWeekdayMask(const QDate& start, const QDate& through) {
    if (!start.isValid() || !through.isValid()) return QStringLiteral("1111111");
    const qint64 n = start.daysTo(through);
    // Seven days or more apart covers every weekday, so the loop below runs at most seven times;
    // it also keeps an open end in the year 9999 from being walked day by day.
    if (n >= 7) return QStringLiteral("1111111");
    QString mask(7, '0');
    // Friday through Monday gives n = 3 and marks positions 5, 6, 0 and 1, so the mask is
    // "1100011". Both end days count.
    for (qint64 k = 0; k <= n; ++k) mask[weekdayIndex(start.addDays(k))] = '1';
    return mask;
}

bool InsertTickler(const TicklerOwner& owner, const QString& start, const QString& through, const QString& mask,
                   const QString& message) {
    try {
        RequireMainConnection().insert(QStringLiteral("TicklerNotes"), QStringLiteral("TicklerID"),
                                       {{QStringLiteral("FromID"), owner.id},
                                        {QStringLiteral("FromType"), QString(owner.type)},
                                        {QStringLiteral("StartingDate"), start},
                                        {QStringLiteral("ThroughDate"), through},
                                        {QStringLiteral("TDayOfWeek"), WeekdayText(mask)},
                                        {QStringLiteral("TMessage"), message}});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertTickler"), kModDatabase, asProcError(e));
        return false;
    }
}

// Two statements are used so that, without a message, the TMessage column is not written at all.
// The values are bound by position and must follow the order of the question marks, the ID last.
bool UpdateTickler(qint32 id, const QString& start, const QString& through, const QString& mask,
                   const std::optional<QString>& message) {
    try {
        // A message deleted meanwhile (or a key lost) is refused: nothing looks saved that was not.
        if (message)
            db::changedOrGone(RequireMainConnection().execute(
                QStringLiteral("UPDATE TicklerNotes SET StartingDate = ?, ThroughDate = ?, TDayOfWeek = ?, TMessage = ? "
                               "WHERE TicklerID = ?"),
                {start, through, WeekdayText(mask), *message, id}));
        else
            db::changedOrGone(RequireMainConnection().execute(
                QStringLiteral("UPDATE TicklerNotes SET StartingDate = ?, ThroughDate = ?, TDayOfWeek = ? WHERE TicklerID = ?"),
                {start, through, WeekdayText(mask), id}));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateTickler"), kModDatabase, asProcError(e));
        return false;
    }
}

// The number of rows deleted is not looked at, so true also comes back when the message was
// already gone.
bool DeleteTickler(qint32 id) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM TicklerNotes WHERE TicklerID = ?"), {id});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<TicklerRow> GetTicklers(const TicklerOwner& owner) {
    std::vector<TicklerRow> rows;
    try {
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM TicklerNotes WHERE FromType = ? AND FromID = ? "
                                "ORDER BY StartingDate, TicklerID"),
                 {QString(owner.type), owner.id}))
            rows.push_back(ticklerRow().read(r));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTicklers"), kModDatabase, asProcError(e));
    }
    return rows;
}

QString GetTicklerC(qint32 contactId, const QDate& date) { return applying('C', contactId, date); }
QString GetTicklerL(qint32 logTypeId, const QDate& date) { return applying('L', logTypeId, date); }

void DeleteTicklers(const QDate& today) {
    try {
        // The day 15 days back is itself kept: with today 2024/03/20 the limit is 2024/03/05, so a
        // message through 2024/03/04 goes and one through the 5th stays.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM TicklerNotes WHERE ThroughDate < ?"),
                                        {vb::dateText(today.addDays(-15))});
    } catch (const std::exception&) {
    }
}

QString TicklerTemplate() { return GetOption(opt::Tickler); }

// Line breaks are taken out with no space put in their place, and the mark is added only when the
// text does not begin with it: "Pool closed" becomes "~~~ Pool closed".
QString TemplateToStore(const QString& typed) {
    QString t = typed;
    t.remove(QStringLiteral("\r\n"));
    if (!t.startsWith(QLatin1String("~~~ "))) t.prepend(QStringLiteral("~~~ "));
    return t.trimmed();
}

void SetTicklerTemplate(const QString& typed) { UpdateGlobalString(TemplateToStore(typed), opt::Tickler); }

} // namespace brv
