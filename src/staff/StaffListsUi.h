// Filling a box with a staff pick list.
#pragma once

class QComboBox;
class QListWidget;

namespace brv {

// Empties the box and fills it with the staff list (item data: a message group's OtherID,
// else 0). selectCurrentUser: the logged-on member's entry is selected, or none when the
// member is not listed. A failure is shown; the box is left empty then.
void GetAllConcierges(QComboBox* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser);
void GetAllConcierges(QListWidget* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser);

} // namespace brv
