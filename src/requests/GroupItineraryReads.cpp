/*
 * Keeps a single replaceable callback and forwards each read to it, with an unset callback giving
 * an empty result.
 */
#include "requests/GroupItineraryReads.h"

#include "platform/ProcessWide.h"

namespace brv {

namespace {
GroupItineraryReader& reader() {
    static ProcessWide<GroupItineraryReader> r;
    return *r;
}
} // namespace

// Passing an empty function unsets the reader again.
void SetGroupItineraryReader(GroupItineraryReader r) { reader() = std::move(r); }
bool HasGroupItineraryReader() { return bool(reader()); }

std::optional<GroupItinerariesPrint> ReadGroupItineraries(qint32 groupId) {
    if (!reader()) return std::nullopt;
    return reader()(groupId);
}

} // namespace brv
