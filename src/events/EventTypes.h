// Event types: the list every event's type is picked from. An event stores its type's name,
// so a rename rewrites the events and a type still named by an event is not deleted. The
// maintenance flows of the administration page return what the page shows.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct EventTypeItem {
    QString name;
    qint32 typeId = 0;
    bool operator==(const EventTypeItem&) const = default;
};

// Every type, reserved ones too, in name order; nullopt after the failure was shown.
std::optional<std::vector<EventTypeItem>> GetAllEventTypes();
// The types that may be maintained (not reserved, Null counts as reserved), in name order;
// nullopt after the failure was shown.
std::optional<std::vector<EventTypeItem>> GetMntEventTypes();
// 1 when no type has that name (as passed), 0 when one has; 1 after the failure was shown.
qint32 GetTheType(const QString& name);
// Adds a type (trimmed, not reserved); false after the failure was shown.
bool InsertEventType(const QString& name);
// The number of events of that type; 0 when there are none; nullopt after the failure was shown.
std::optional<qint32> CountTypes(const QString& name);
// Deletes the type (trimmed); events are not touched. 0, or the error number after its box.
qint32 DeleteTypeByCategory(const QString& name);
// Every event of the old type (trimmed) takes the new name (trimmed); false after the failure
// was shown.
bool ReplaceTypeInEvents(const QString& oldName, const QString& newName);

// What an add, replace or delete of the maintenance page came to.
struct EventTypeOutcome {
    enum class Kind { Done, Refused, InUse, Failed } kind = Kind::Done;
    QString message;     // the refusal's text
    qint32 inUse = 0;    // the count of events using the type (InUse)
};
// Adds a type after its checks.
EventTypeOutcome AddEventType(const QString& name);
// Moves the events of a type to another name (an existing type or a new one) and removes the
// old type, in one transaction.
EventTypeOutcome ReplaceEventType(const QString& oldName, const QString& newName);
// The check before a delete: Done when no event uses the type (the page then asks); InUse
// with the count; Refused for a blank name; Failed when the count failed (its box shown).
EventTypeOutcome CheckEventTypeDelete(const QString& name);

} // namespace brv
