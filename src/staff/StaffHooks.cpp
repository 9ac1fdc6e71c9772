/*
 * Keeps one set of hooks per area in a function-local static, reached by setter and getter alike;
 * a setter replaces the whole set, so a hook left unset in the new one is empty afterwards.
 */
#include "staff/StaffHooks.h"

#include "platform/ProcessWide.h"

namespace brv {

namespace {
StaffMessagingHooks& messaging() {
    static ProcessWide<StaffMessagingHooks> hooks;
    return *hooks;
}
StaffLogbookHooks& logbook() {
    static ProcessWide<StaffLogbookHooks> hooks;
    return *hooks;
}
} // namespace

void SetStaffMessagingHooks(StaffMessagingHooks hooks) { messaging() = std::move(hooks); }
const StaffMessagingHooks& StaffMessaging() { return messaging(); }
void SetStaffLogbookHooks(StaffLogbookHooks hooks) { logbook() = std::move(hooks); }
const StaffLogbookHooks& StaffLogbook() { return logbook(); }

} // namespace brv
