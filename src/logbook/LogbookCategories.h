// The logbook categories as the main window's category page keeps them: add, rename, merge,
// flags and daily limit, the guest and vendor confirmation texts, and delete. A category is
// one LogType row; entries, group templates, interface translations and users' grants name
// it by its name, its design, custom form and texts hang on its LogTypeID.
//
// The operations that change several tables run in one transaction: a failure shows its box
// and leaves everything as it was.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// A category as a list shows it.
struct CategoryItem {
    QString name;
    qint32 id = 0;
    bool operator==(const CategoryItem&) const = default;
};

// The flags and the daily limit of a category. XKDRLocked is set outside the desk: it is
// read, never written.
struct CategorySettings {
    bool Restricted = false;    // open to restricted users; every entry of it carries a copy
    bool IsReserved = false;    // for administrators only
    bool DNPItinerary = false;  // left off printed guest itineraries
    bool XKDRLocked = false;
    qint32 DayLogs = 0;         // most entries for one reference date; 0 is no limit
};

// The guest ('W') and vendor ('V') confirmation texts.
struct CategoryTexts {
    QString guest, vendor;
};

// Adds a category (name trimmed) with no daily limit and every flag false. Its new
// LogTypeID, or 0 after the failure was shown (a name that is taken fails as 3022).
qint32 InsertCategory(const QString& name);
// 1 when no category has the trimmed name (letter case aside), 0 when one has; 1 after a
// failure was shown.
qint32 GetTheCategory(const QString& name);
// The current entries of the category (name trimmed); archived ones are not counted. 0
// after a failure was shown.
qint32 CountCategories(const QString& name);

// The group templates whose entries name the category (name trimmed); they are left alone
// when it is deleted. 0 after a failure was shown.
qint32 CountCategoryTemplates(const QString& name);

// Gives a category a new name (both trimmed), also one that differs only in letter case:
// the category row, its current and archived entries, the group templates, the interface
// translations and the users' grants take the new name. False after the failure was shown
// (a name that another category has fails as 3022).
bool RenameCategory(const QString& oldName, const QString& newName);
// Merges the first category into the second (both trimmed, both existing, two different
// categories): its current and archived entries, group templates, interface translations and
// the users' grants move to the second (a user granted both keeps one grant), the moved
// entries take the second's Restricted flag, and the first is deleted with its design, custom
// form and texts. False when there is nothing to merge, or after the failure was shown.
bool MergeCategory(const QString& oldName, const QString& intoName);

// Deletes a category with its data-entry design, custom form, confirmation texts and the
// users' grants of it. Entries and group templates that still name it are left alone:
// callers delete only a category without current entries (CountCategories) and name the
// templates in their question (CountCategoryTemplates). 0, or the number of the failure that
// was shown.
qint32 DeleteCategory(qint32 logTypeId);

// Every category, in name order, flags aside (the category page's list). Errors reach the
// caller.
std::vector<CategoryItem> AllCategoriesForEdit();
// The category's confirmation texts; empty texts when it has none.
CategoryTexts GetCurrentCategoryTexts(qint32 logTypeId);
// The category's flags and limit (a Null reads as false or 0); nothing when there is no such
// category or the reading failed.
std::optional<CategorySettings> GetLogTypeSettings(qint32 logTypeId);
// The categories that have a data-entry design, in name order (the page's clone candidates).
// Empty after the failure was shown.
std::vector<CategoryItem> GetCloneCandidates();
// Whether a field of the category's data-entry design is locked; false when none is and on
// any error.
bool CheckForDELocked(qint32 logTypeId);

// Saves the page for the category of that ID: its texts (an empty text is removed), its
// flags and limit, and its Restricted flag on all its current and archived entries. False
// after the failure was shown.
bool UpdateConfirmationText(qint32 logTypeId, const CategorySettings& settings, const CategoryTexts& texts);

} // namespace brv
