// The category lists of the desk: wherever a user picks a logbook category, the list holds
// only the categories that user may use.
//
// A category is usable when (1) for a restricted user it is flagged Restricted, (2) it is not
// reserved or the user is an administrator, and (3) the user sees all categories or was
// granted it by name. The guest viewer (user profile exactly "Guest") and restricted users
// see all categories; so do users with AllLogs, and, in the lists by selector, administrators.
// Which of the rules a list applies depends on the list. Names come in the database's order.
#pragma once
#include "logbook/LogbookCategories.h"

#include <QStringList>
#include <vector>

namespace brv {

struct UserState;

// The lists by selector:
//   3        the main window's logbook filter                   restricted, reserved, granted
//   95       the timed-service window's logbook link            restricted, reserved
//   96       the staff window's categories to grant             restricted; reserved ones only
//                                                               while "Authorized Users Only" is ticked
//   97       the interface options' two category boxes          restricted, reserved
//   98       saved report definitions                           restricted, reserved
//   99       the report writer                                  restricted, reserved, granted
//   100      the quick viewer's statistics graph (no item data) restricted, reserved
//   0, 1, 2  the main window's search tab choice boxes          restricted, reserved, granted
// Any other selector raises "Subscript out of range" (9).
struct CategoryList {
    std::vector<CategoryItem> items;
    bool itemData = true;  // the box keeps each item's LogTypeID
};
bool IsCategoryListSelector(int selector);
// authorizedUsersOnly: the category page's "Authorized Users Only" box (selector 96 only).
// A user whose staff row is missing raises 3021. Errors reach the caller.
CategoryList AllCategoriesItems(int selector, bool authorizedUsersOnly, const UserState& user);

// The categories the user may use for an entry: all three rules, administrators seeing all
// only with AllLogs. Errors reach the caller.
std::vector<CategoryItem> LogbookTypesItems(const UserState& user);

// The ten categories with the most current entries, most first (equal counts by name), less
// those the user neither sees all of nor was granted; their flags do not count here. Errors
// reach the caller.
QStringList LogbookTypes10Names(const UserState& user);

} // namespace brv
