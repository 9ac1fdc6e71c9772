/*
 * Stores and reads events together with their notes, schedule exceptions and document links. The
 * row maps tie struct fields to columns, and the writing functions take their column values from
 * them, adding stamps or keys that the maps don't write. Writes that touch several tables run in
 * one transaction, so an event and its notes change together. Exceptions thrown below are caught
 * in the public functions and become a plain result, in some cases after an error box; only the
 * link insert that joins a caller's transaction passes them on.
 */
#include "events/EventRecords.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactsConnection.h"
#include "events/EventRows.h"
#include "events/EventTables.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"

#include <QLocale>
#include <cmath>

namespace brv {

// An event's columns: texts written trimmed (the dates as given), the entry and update stamps
// set by the store.
const db::RowMap<EventValue, EventTable>& EventRow() {
    using E = EventValue;
    const db::As& trimmed = db::Trimmed;
    // The map is built at the first call and shared afterwards. Notes has no entry because it is
    // kept in EvConText, so a row read through the map leaves it empty until GetTheEvent fills it.
    static const db::RowMap<EventValue, EventTable> map{
        {"EventID", &E::EventID, db::ReadOnly},
        {"EventName", &E::EventName, trimmed},
        {"StartingDate", &E::StartingDate},
        {"ThroughDate", &E::ThroughDate},
        {"EventTime", &E::EventTime, trimmed},
        {"Location", &E::Location, trimmed},
        {"Telephone", &E::Telephone, trimmed},
        {"Dark", &E::Dark, trimmed},
        {"EventType", &E::EventType, trimmed},
        {"LowPrice", &E::LowPrice, db::NullGives(0)},
        {"HighPrice", &E::HighPrice, db::NullGives(0)},
        {"PrintOnList", &E::PrintOnList},
        {"EnteredBy", &E::EnteredBy, db::ReadOnly},
        {"EntryDate", &E::EntryDate, db::ReadOnly},
        {"EntryTime", &E::EntryTime, db::ReadOnly},
        {"LUInitials", &E::LUInitials, db::ReadOnly},
        {"UpdateDate", &E::UpdateDate, db::ReadOnly}};
    return map;
}

namespace {

// The key that marks entries as an event's, used for the text store and for document links alike.
const QString kNotes = QStringLiteral("E");

const db::RowMap<EventException, EventExceptionTable>& exceptionRow() {
    using X = EventException;
    static const db::RowMap<EventException, EventExceptionTable> map{
        {"EventSEID", &X::EventSEID, db::ReadOnly}, {"SEFrom", &X::SEFrom}, {"SEThrough", &X::SEThrough},
        {"SEDescription", &X::SEDescription}};
    return map;
}

// The columns every save writes, stamped with the user and the day.
db::ColumnValues savedColumns(const EventValue& e, const UserState& user, const QString& today) {
    // The entry stamps are left to InsertEvent, so that a later update doesn't overwrite who
    // entered the event and when.
    db::ColumnValues values = EventRow().values(e);
    db::setValue<EventTable>(values, "LUInitials", user.CurrentInitials);
    db::setValue<EventTable>(values, "UpdateDate", today);
    return values;
}

EventValue eventFrom(const db::Row& r) { return EventRow().read(r); }

void replaceNotes(db::Connection& c, qint32 eventId, const QString& notes) {
    // The old text goes first, because a delete after the insert would take the new one too. Blank
    // notes end with no row at all. The caller's transaction keeps the old notes if the insert
    // fails.
    c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {eventId, kNotes});
    if (!notes.trimmed().isEmpty()) InsertEvConText(eventId, kNotes, notes);
}

} // namespace

QString EventDateText(const QString& typed) {
    const QDate date = vb::parseDateText(typed.trimmed());
    // Text that is no date comes back untrimmed, so the single blank that stands for a missing
    // date survives.
    return date.isValid() ? vb::dateText(date) : typed;
}

QString EventPriceText(double price) {
    // The locale is fixed so that the commas and the point don't depend on the workstation;
    // EventPriceValue relies on that form when it reads the text back.
    QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(price, 'f', 2);
    // Only a zero before the point is dropped: 0.5 gives ".50", -0.5 gives "-.50", and 10.5 keeps
    // its "10.50".
    if (text.startsWith("0.")) text.remove(0, 1);
    else if (text.startsWith("-0.")) text.remove(1, 1);
    return text;
}

std::optional<double> EventPriceValue(const QString& text) {
    QString plain = text.trimmed();
    // Commas are dropped wherever they stand, without a check of the grouping, so "12,50" reads as
    // 1250.
    plain.remove(',');
    if (plain.isEmpty()) return 0.0;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool CheckDuplicateEvent(const QString& name, const QString& startingDate) {
    try {
        // The name is trimmed because names are stored trimmed; the date has to arrive in its
        // stored form already. A row whose starting date is Null never equals the value, so it
        // isn't reported as a duplicate.
        return EventsConnection()
            .selectOne("SELECT EventID FROM Event WHERE EventName = ? AND StartingDate = ?",
                       {name.trimmed(), startingDate})
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

qint32 InsertEvent(const EventValue& event, const UserState& user, const std::vector<EventLink>& links) {
    try {
        db::Connection& c = EventsConnection();
        // The clock is read once, so the entry date, entry time and update date describe the same
        // moment even around midnight.
        const QDateTime now = Clock::now();
        db::ColumnValues values = savedColumns(event, user, vb::dateText(now.date()));
        db::setValue<EventTable>(values, "EnteredBy", user.CurrentConcierge);
        db::setValue<EventTable>(values, "EntryDate", vb::dateText(now.date()));
        db::setValue<EventTable>(values, "EntryTime", vb::timeText(now.time()));
        // The event's notes and links live where the event does (its links' connection is the
        // events' one): a failure at any write stores none of them.
        return db::inTransaction(c, [&] {
            // The event row comes first because its new ID is the key for the notes and the links.
            const auto id = qint32(c.insert("Event", "EventID", values));
            if (!event.Notes.trimmed().isEmpty()) InsertEvConText(id, kNotes, event.Notes);
            if (!links.empty()) InsertCDocumentCSR(c, id, links);
            return id;
        });
    } catch (const std::exception& e) {
        // FailedProcedure looks at the exception for the name to show, since a failed link insert
        // arrives carrying its own procedure's name.
        ShowProcedureError(FailedProcedure(e, "InsertEvent"), kModDatabase, asProcError(e));
        return 0;
    }
}

bool UpdateEvent(const EventValue& event, const UserState& user) {
    try {
        db::Connection& c = EventsConnection();
        db::Update update("Event");
        for (const auto& [column, value] : savedColumns(event, user, vb::dateText(Clock::now().date())))
            update.set(column, value);
        // The update covers the event's columns and notes only; exceptions and links have their
        // own functions.
        const db::Statement statement = update.where(db::Where(c.engine()).equals("EventID", event.EventID));
        db::inTransaction(c, [&] {
            // An event deleted meanwhile gets no notes without it.
            db::changedOrGone(c.execute(statement));
            replaceNotes(c, event.EventID, event.Notes);
        });
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("UpdateEvent", kModDatabase, asProcError(e));
        return false;
    }
}

std::optional<EventRecord> GetTheEvent(qint32 eventId) {
    try {
        auto row = EventsConnection().selectOne("SELECT * FROM Event WHERE EventID = ?", {eventId});
        if (!row) return std::nullopt;
        EventRecord record;
        record.event = eventFrom(*row);
        record.event.Notes = GetECT(eventId, kNotes);
        for (const DocumentLinkRow& link : GetCDocuments({kNotes, eventId}).rows)
            record.links.push_back({link.documentId, link.description, link.link});
        // If the exceptions can't be read, GetEventSEs has already shown the error, and the event
        // is still returned with that list empty.
        if (auto exceptions = GetEventSEs(eventId)) record.exceptions = std::move(*exceptions);
        return record;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // Error 3021 gives nullopt without a box, just as a missing row does.
        if (error.number() != 3021) ShowModuleError("GetTheEvent", kModDatabase, error);
        return std::nullopt;
    }
}

qint32 DeleteEvent(qint32 eventId) {
    if (eventId == 0) return 0;
    try {
        db::Connection& c = EventsConnection();
        db::inTransaction(c, [&] {
            // The three deletes stand or fall together. An ID with no row passes as success,
            // because the number of deleted rows isn't checked.
            c.execute("DELETE FROM Event WHERE EventID = ?", {eventId});
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {eventId, kNotes});
            c.execute("DELETE FROM EventSE WHERE EventID = ?", {eventId});
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 PurgeEvents(const QString& cutOff) {
    try {
        db::Connection& c = EventsConnection();
        // The cut-off is brought to the stored form because the query compares text. "2024-03-01"
        // becomes "2024/03/01": an event through 2024/02/29 goes, one through 2024/03/01 stays.
        // The second condition leaves out blank through dates, and Null matches neither.
        const QString date = EventDateText(cutOff);
        std::vector<qint32> ids;
        for (const db::Row& r :
             c.select("SELECT EventID FROM Event WHERE ThroughDate < ? AND ThroughDate > ? ORDER BY EventID", {date, " "}))
            ids.push_back(r.int32("EventID"));
        // The IDs were gathered first, so no delete runs while the query's rows are being walked.
        // Each event has its own transaction, which is why a failure keeps the earlier purges.
        for (qint32 id : ids)
            db::inTransaction(c, [&] {
                c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {id, kNotes});
                c.execute("DELETE FROM Event WHERE EventID = ?", {id});
            });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError("PurgeEvents", kModDatabase, error);
        return qint32(error.number());
    }
}

std::optional<std::vector<EventException>> GetEventSEs(qint32 eventId) {
    try {
        std::vector<EventException> rows;
        for (const db::Row& r : EventsConnection().select(
                 "SELECT " + exceptionRow().selectList() + " FROM EventSE WHERE EventID = ? "
                 "ORDER BY SEFrom, EventSEID",
                 {eventId}))
            rows.push_back(exceptionRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError("GetEventSEs", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 InsertEventSE(qint32 eventId, const EventException& exception) {
    try {
        // The exception's map has no EventID, so the link to the event is added by hand.
        db::ColumnValues values{{"EventID", eventId}};
        for (auto& value : exceptionRow().values(exception)) values.push_back(std::move(value));
        return qint32(EventsConnection().insert("EventSE", "EventSEID", values));
    } catch (const std::exception& e) {
        ShowModuleError("InsertEventSE", kModDatabase, asProcError(e));
        return 0;
    }
}

// EventID isn't among the columns written, so an update can't move an exception to another event.
bool UpdateEventSE(const EventException& exception) {
    try {
        // An exception deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(
            db::updateByKey(EventsConnection(), "EventSE", exceptionRow().values(exception), "EventSEID", exception.EventSEID));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateEventSE", kModDatabase, asProcError(e));
        return false;
    }
}

qint32 DeleteEventSE(qint32 eventSeId) {
    try {
        // An exception that is already gone also gives 0, unlike in UpdateEventSE, since the
        // result is the one wanted.
        EventsConnection().execute("DELETE FROM EventSE WHERE EventSEID = ?", {eventSeId});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

void InsertCDocumentCSR(db::Connection& c, qint32 eventId, const std::vector<EventLink>& links) {
    try {
        // Only the description and the link are passed on. DocumentID belongs to the entry copied
        // from and is not reused.
        for (const EventLink& link : links) InsertLink(c, {kNotes, eventId}, link.Description, link.Link);
    } catch (const ProcError& e) {
        // Rethrowing under this name lets the caller's error box tell a failed link from a failed
        // event. The exception also has to leave this function so that the caller's transaction is
        // undone.
        throw ProcedureError(QStringLiteral("InsertCDocumentCSR"), e);
    }
}

bool InsertCDocumentCSR(qint32 eventId, const std::vector<EventLink>& links) {
    try {
        db::Connection& c = LinksConnection(kNotes);
        // The call with a connection picks the overload above, which opens no transaction itself.
        db::inTransaction(c, [&] { InsertCDocumentCSR(c, eventId, links); });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("InsertCDocumentCSR", kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace brv
