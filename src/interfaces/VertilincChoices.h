// The Vertilinc interface's switch and its chosen contact keywords and contact types, as the
// interface options window stores them. The contacts area reads them (contacts/Keywords.h).
#pragma once
#include <QStringList>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

struct VertilincChoices {
    bool enabled = false;
    QStringList keywords, types;  // in the order chosen; a name chosen twice is there twice
};

// Stores what differs from what the tab loaded (or stored last), in one transaction taken by
// one desk at a time, so that two desks saving at once never mix their lists and another
// desk's save of what this one left alone survives: the switch when it changed; with the
// switch on, each list that changed, whole; a save that switches it off empties both lists.
// What is stored now as far as this save knows, or nothing after a failure (shown; nothing
// changed).
std::optional<VertilincChoices> SaveVertilincChoices(const VertilincChoices& now, const VertilincChoices& loaded);
// The same on a connection of the caller's; errors reach the caller.
VertilincChoices StoreVertilincChoices(db::Connection& c, const VertilincChoices& now, const VertilincChoices& loaded);

} // namespace brv
