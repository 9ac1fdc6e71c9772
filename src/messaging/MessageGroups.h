// Message groups: a group is a row of the lookup list "MsgGroup" and a name in the member's
// list of groups (Concierge.MessageGroup, names joined by ", "). A group reaches the members
// whose list holds its whole name.
#pragma once
#include "platform/Db.h"

#include <QString>

namespace brv {

inline const QString kMsgGroupType = QStringLiteral("MsgGroup");

// Whether a member's list of groups holds the group's whole name (letter case aside).
bool ListHoldsGroup(const QString& list, const QString& group);
// A member's list with every whole name that is the old group's renamed, matched as
// ListHoldsGroup matches (between commas, blanks and letter case aside), so a rename reaches
// exactly the members that delivery reaches; a name that merely contains the old one stays.
// Other lists come back unchanged.
QString ReplaceGroupInList(const QString& list, const QString& oldName, const QString& newName);

// Adds a group, its name as typed without the blanks around it; a name another group bears
// (letter case and blanks aside) is refused in plain words. 0, or the error number after the box.
long InsertMsgGroup(const QString& name);
// Renames the group in the members' lists (inside the caller's transaction; errors reach it).
void ReplaceMsgGroupInStaff(db::Connection& c, const QString& oldName, const QString& newName);
// Renames a group (the new name without the blanks around it, refused in plain words when
// another group bears it): the members' lists and the group's row in one transaction. A failure
// undoes both and shows the module box; the group is never deleted. 0 or the error number.
long UpdateMsgGroup(const QString& oldName, const QString& newName);

} // namespace brv
