// Filling boxes with the category lists. A failure is shown as the list's error box
// ("Occurred at:  <name> of Module modDatabase"), except a missing staff row of the user,
// which shows nothing; after any failure the box keeps what it held.
#pragma once
#include <QString>

class QComboBox;
class QListWidget;

namespace brv {

// Empties the box and fills it with the list of the selector (CategoryLists.h) for the
// logged-on user; item data LogTypeID (none for selector 100). The item whose text equals
// nameToSelect, letter case counting, is selected; otherwise none is. authorizedUsersOnly:
// the category page's "Authorized Users Only" box, for selector 96.
void GetAllCategories(int selector, QComboBox* box, const QString& nameToSelect, bool authorizedUsersOnly = false);
void GetAllCategories(int selector, QListWidget* box, const QString& nameToSelect, bool authorizedUsersOnly = false);

// Adds the categories the logged-on user may use for an entry to the box (item data
// LogTypeID), and their names also to alsoList when one is given. Neither is emptied first.
void GetLogbookTypes(QComboBox* box, QListWidget* alsoList = nullptr);

// Adds the names of the user's ten most used categories to the list (not emptied first).
void GetLogbookTypes10(QListWidget* list);

// Empties the list and fills it with every category (item data LogTypeID), flags aside.
void GetAllCategories4Edit(QListWidget* list);

} // namespace brv
