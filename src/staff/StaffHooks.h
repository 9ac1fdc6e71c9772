// What the staff window needs from the areas above it: the messaging area's message groups
// and message clean-up, and the logbook area's list of categories to grant. Those areas hand
// their procedures over when they are installed; until then the staff window offers nothing
// of them (an empty category list, group changes refused with an error).
#pragma once
#include "platform/VbError.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

namespace brv {

struct StaffMessagingHooks {
    // Adds a group, its name as typed; 0, or the error number after its box.
    std::function<long(const QString& name)> insertMsgGroup;
    // Renames a group in the members' lists and in the group list; 0, or the error number
    // after its box.
    std::function<long(const QString& oldName, const QString& newName)> updateMsgGroup;
    // Whether a member's list of groups holds the group's whole name.
    std::function<bool(const QString& list, const QString& group)> listHoldsGroup;
    // Deletes every message addressed to the name, with its text rows; 0 or the error number,
    // the error whole in `failure`.
    std::function<long(const QString& name, ProcError* failure)> deleteMessagesTo;
};

// A logbook category the staff window may grant: its name and LogTypeID.
using GrantableCategory = std::pair<QString, qint32>;

struct StaffLogbookHooks {
    // The categories the staff window offers, in name order; reserved ones only while the
    // category page's "Authorized Users Only" box is ticked. Errors reach the caller.
    std::function<std::vector<GrantableCategory>(bool authorizedUsersOnly)> categoriesToGrant;
};

void SetStaffMessagingHooks(StaffMessagingHooks hooks);
const StaffMessagingHooks& StaffMessaging();
void SetStaffLogbookHooks(StaffLogbookHooks hooks);
const StaffLogbookHooks& StaffLogbook();

} // namespace brv
