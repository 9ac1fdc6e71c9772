/*
 * Reads and maintains the list of event types, which events refer to by name and not by ID. The
 * single-statement functions turn an exception into an error box and a return value that tells the
 * caller of the failure. AddEventType, ReplaceEventType and CheckEventTypeDelete put the checks in
 * front and answer with an EventTypeOutcome for the page to show. CheckEventTypeDelete only
 * counts; the delete itself is a separate call to DeleteTypeByCategory.
 */
#include "events/EventTypes.h"

#include "app/ErrorBoxes.h"
#include "contacts/ContactsConnection.h"
#include "events/EventTables.h"
#include "platform/RowMap.h"
#include "platform/SqliteText.h"

namespace brv {

namespace {

const db::RowMap<EventTypeItem, EventTypeTable>& typeItemRow() {
    static const db::RowMap<EventTypeItem, EventTypeTable> map{{"EventType", &EventTypeItem::name},
                                                               {"TypeID", &EventTypeItem::typeId}};
    return map;
}

// Lets an exception through, so that each of the two public readers can catch it and put its own
// name in the box. TypeID settles the order of equal names.
std::vector<EventTypeItem> readTypes(bool maintainedOnly) {
    std::vector<EventTypeItem> items;
    for (const db::Row& r :
         EventsConnection().select("SELECT TypeID, EventType, IsReserved FROM EventType ORDER BY EventType, TypeID")) {
        // The Null test comes first, so boolean() is only asked about a flag that holds a value.
        if (maintainedOnly && (r.isNull("IsReserved") || r.boolean("IsReserved"))) continue;
        items.push_back(typeItemRow().read(r));
    }
    return items;
}

EventTypeOutcome refused(const QString& message) { return {EventTypeOutcome::Kind::Refused, message, 0}; }
EventTypeOutcome failedOutcome() { return {EventTypeOutcome::Kind::Failed, {}, 0}; }

} // namespace

std::optional<std::vector<EventTypeItem>> GetAllEventTypes() {
    try {
        return readTypes(false);
    } catch (const std::exception& e) {
        ShowModuleError("GetAllEventTypes", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<std::vector<EventTypeItem>> GetMntEventTypes() {
    try {
        return readTypes(true);
    } catch (const std::exception& e) {
        ShowModuleError("GetMntEventTypes", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// Compares the name as it stands, so the callers here trim it first, as InsertEventType does
// before it stores one.
qint32 GetTheType(const QString& name) {
    try {
        return EventsConnection().selectOne("SELECT TypeID FROM EventType WHERE EventType = ?", {name}) ? 0 : 1;
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheType", kModDatabase, asProcError(e));
        return 1;
    }
}

bool InsertEventType(const QString& name) {
    try {
        EventsConnection().insert("EventType", "TypeID", {{"EventType", name.trimmed()}, {"IsReserved", 0}});
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("InsertEventType", kModDatabase, asProcError(e));
        return false;
    }
}

std::optional<qint32> CountTypes(const QString& name) {
    try {
        // COUNT gives a row even when nothing matches, so 0 is a real answer and nullopt is left
        // to mean a failed read.
        return EventsConnection().scalar("SELECT COUNT(EventID) FROM Event WHERE EventType = ?", {name}).toInt();
    } catch (const std::exception& e) {
        ShowProcedureError("CountTypes", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 DeleteTypeByCategory(const QString& name) {
    try {
        EventsConnection().execute("DELETE FROM EventType WHERE EventType = ?", {name.trimmed()});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowProcedureError("DeleteTypeByCategory", kModDatabase, error);
        return qint32(error.number());
    }
}

bool ReplaceTypeInEvents(const QString& oldName, const QString& newName) {
    try {
        EventsConnection().execute("UPDATE Event SET EventType = ? WHERE EventType = ?",
                                   {newName.trimmed(), oldName.trimmed()});
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("ReplaceTypeInEvents", kModDatabase, asProcError(e));
        return false;
    }
}

EventTypeOutcome AddEventType(const QString& name) {
    if (name.trimmed().isEmpty()) return refused("Cannot Add a Blank Event Type.");
    if (GetTheType(name.trimmed()) == 0) return refused("The Event Type already exists in the list of available types.");
    // A default EventTypeOutcome is Done. The name goes on untrimmed because InsertEventType trims
    // it.
    return InsertEventType(name) ? EventTypeOutcome{} : failedOutcome();
}

EventTypeOutcome ReplaceEventType(const QString& oldName, const QString& newName) {
    if (oldName.trimmed().isEmpty()) return refused("Cannot Replace a Blank Event Type.");
    if (GetTheType(oldName.trimmed()) != 0)
        return refused("The Event Type to replace does not exist\rin the list of available types.");
    const QString from = oldName.trimmed();
    const QString to = newName.trimmed();
    // A new name the server takes for the old one would end by deleting the type the events
    // still name.
    if (db::EqualIgnoringCase(from, to))
        return refused("The Event Type already exists in the list of available types.");
    try {
        db::Connection& c = EventsConnection();
        // The three steps stand or fall together, so no event is left naming a type that is gone.
        // Replacing "Concert" by a listed "Music" rewrites the events, skips the insert and
        // deletes "Concert"; if "Music" is not listed, it is first added as an unreserved type.
        db::inTransaction(c, [&] {
            c.execute("UPDATE Event SET EventType = ? WHERE EventType = ?", {to, from});
            if (!c.selectOne("SELECT TypeID FROM EventType WHERE EventType = ?", {to}))
                c.insert("EventType", "TypeID", {{"EventType", to}, {"IsReserved", 0}});
            c.execute("DELETE FROM EventType WHERE EventType = ?", {from});
        });
        return {};
    } catch (const std::exception& e) {
        ShowProcedureError("ReplaceTypeInEvents", kModDatabase, asProcError(e));
        return failedOutcome();
    }
}

EventTypeOutcome CheckEventTypeDelete(const QString& name) {
    if (name.trimmed().isEmpty())
        return refused("Please select an Event Type to delete from the Event Types list.");
    // A failed count must not pass for 0, which would read as leave to delete. With 3 events of
    // the type the outcome is InUse with 3; with none it is Done.
    const std::optional<qint32> count = CountTypes(name.trimmed());
    if (!count) return failedOutcome();
    if (*count > 0) return {EventTypeOutcome::Kind::InUse, {}, *count};
    return {};
}

} // namespace brv
