// Filling a box with a staff pick list, and reading whom a row stands for: each row carries its
// addressee (everyone, a message group, a member) and a member's initials, so that its text is
// for the eye only.
#pragma once
#include "app/Addressee.h"

#include <QString>
#include <optional>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace brv {

// Empties the box and fills it with the staff list (item data: a message group's OtherID,
// else 0, and the row's addressee and initials). selectCurrentUser: the logged-on member's
// entry is selected, or none when the member is not listed. A failure is shown; the box is
// left empty then.
void GetAllConcierges(QComboBox* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser);
void GetAllConcierges(QListWidget* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser);

// Whom the chosen row stands for; nothing when none is chosen.
std::optional<Addressee> ChosenAddressee(const QComboBox* box);
Addressee AddresseeOf(const QListWidgetItem* item);
// A member's initials as the row carries them ("" for everyone and the groups).
QString ChosenInitials(const QComboBox* box);
// The row of the member with these initials, or of this addressee; -1 when none.
int FindStaffInitials(const QComboBox* box, const QString& initials);
int FindAddressee(const QComboBox* box, const Addressee& addressee);
// Adds a row for a stored choice the list does not hold (a member no longer active); its row.
int AddStaffRow(QComboBox* box, const QString& text, const Addressee& addressee, const QString& initials = QString());
// A copy of a staff row for another list (a move between the pick list and the chosen list).
QListWidgetItem* CopyStaffItem(const QListWidgetItem* item);

} // namespace brv
