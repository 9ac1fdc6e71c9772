// The profile searches: the main window's profile list by its "Select by" criterion, the
// count that guards a list of every profile, and the profile picker's search. A criterion is
// a value; its texts reach the database only as bound values. Private profiles are listed
// for administrators only.
#pragma once
#include "profiles/ProfileStore.h"
#include "requests/frmGetProfile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brv {
namespace db {
template <typename Item>
class ListPages; // platform/KeysetPages.h
}

struct UserState;

// The "Select by" choices of the profile list.
namespace profilekind {
enum : int { LastName = 0, FirstName = 1, State = 2, Indicator = 3, Group = 4, ContactType = 5, ProfileType = 6,
             None = 7, Private = 8 };
}

// What the profile tab's controls hold when its search runs.
struct ProfileTabValues {
    int selectBy = profilekind::None;
    bool residential = false;            // "State" is the unit
    QString text;                        // txtSelectPI
    QString city;                        // txtSelectPIC
    std::optional<QString> choice;       // the chosen item of cboSelectPI
    qint32 groupId = 0;                  // its item data, for a group
    bool byDate = false;
    QDate dateFrom, dateTo;
    bool noResults = false;
    QString sortText = QStringLiteral("Last Name");
};

// The profile list's criterion.
struct ProfileCriterion {
    int kind = profilekind::None;
    bool unit = false;                   // kind 2 searches the unit, not the state
    QString text;                        // a name, state, unit or indicator value: "contains"
    QString city;                        // with the state: "contains"
    std::optional<QString> type;         // the indicator, contact or profile type
    qint32 groupId = 0;
    std::optional<std::pair<QDate, QDate>> contactDates; // both ends included
    bool noResults = false;              // contact history rows without a result only
};

enum class ProfileSelectionFocus { None, Text, Choice };

struct ProfileSelection {
    bool refused = false;                // an input is missing: warning, focus
    QString warning;
    ProfileSelectionFocus focus = ProfileSelectionFocus::None;
    ProfileCriterion criterion;
    QString description;                 // the words of the selection, for the list report
    std::optional<QString> shownText, shownCity; // the cleaned texts to put back into the boxes
};

// The criterion of the tab's values, or the refusal of a missing input.
ProfileSelection BuildProfileSelectionString(const ProfileTabValues& values);

// What the profile list's sixth column shows in the plain shape: an indicator type's values
// (indicator true), or one of "Email Address", "Business Email", "Group Name", "Job/Title",
// "Last Contacted"; any other name leaves it empty.
struct ProfileListColumn {
    QString name = QStringLiteral("Email Address");
    bool indicator = false;
};

struct ProfileListSearch {
    ProfileCriterion criterion;
    int sortOrder = 0;                   // 0 last name, 1 first name, 2 state and city, 3 column 6, 4 colour
    ProfileListColumn column;
    std::optional<QString> filterType;   // the profile-type filter; none for "No Filter"
    qint32 shownProfileId = 0;           // the profile whose row becomes the current row
};

// One listed profile: the sixteen cells of the list, its text colour (a colour number, -1 the
// window-text colour) and its back colour.
struct ProfileListRow {
    static constexpr int Columns = 16;
    static constexpr int ColouredColumns = 8;
    std::array<QString, Columns> cells;
    qint64 foreColor = -1;
    qint64 backColor = 0;
};

struct ProfileList {
    std::vector<ProfileListRow> rows;
    QString header5, header6;            // the headings of columns 5 and 6
    int currentRow = 0;                  // the grid row (1 = first listed) to make current; 0 none
    QString statusText;                  // "0 Entries were selected", "1,234 Entries were selected"
    bool complete = true;                // false: a failure (shown) ended the fill
};

// Lists the profiles for the user (private ones for administrators only).
ProfileList GetTheProfiles(const ProfileListSearch& search, const UserState& user);
// The same list read a page at a time in its order, for a window that shows a long list as
// the user scrolls; a failed read shows its box and ends the list. A list sorted by its sixth
// column is not read so: its order is that of the texts the column shows, some made from
// other rows (GetTheProfiles reads it).
using ProfilePages = db::ListPages<ProfileListRow>;
bool ProfileListReadsInPages(const ProfileListSearch& search);
// Opens the list; nothing after the failure was shown.
std::unique_ptr<ProfilePages> OpenProfilePages(const ProfileListSearch& search, const UserState& user);
// The headings of columns 5 and 6.
std::pair<QString, QString> ProfileListHeadings(const ProfileListSearch& search);
// "0 Entries were selected", "1,234 Entries were selected".
QString ProfileListStatus(qint64 rows);
// The number of profiles, of the type when one is given; private ones included. 0 on failure.
qint32 GetProfileCount(const std::optional<QString>& profileType);
// The latest contact of a profile ("yyyy/mm/dd - type"); "" when it has none.
QString GetLastContact(qint32 profileId);
// The values of one indicator type of a profile, joined by ", "; private values only for
// administrators.
QString GetProfileIndicators(qint32 profileId, const QString& type, const UserState& user);
// The indicator types as a box lists them, by name; private ones only for administrators.
QStringList IndicatorTypeNames(const UserState& user);

// The group names come through the reads the groups area hands the profile store
// (SetProfileGroupReads); until then the group criterion is not offered.
inline const ProfileGroupReads& ProfileGroups() { return GetProfileGroupReads(); }

// ---- The picker ------------------------------------------------------------------------

// The picker's criterion: 0 last name, 1 first name (text "contains"), 2 profile type (none:
// every profile).
struct ProfilePickerCriterion {
    int field = 0;
    QString text;
    std::optional<QString> type;
};

struct ProfilePickerSelection {
    std::optional<ProfilePickerCriterion> criterion; // none: refused with the warning
    QString warning;
    std::optional<QString> cleanedText;              // the text to put back into the box
};

// choice: the chosen item of the type box; none when nothing is chosen.
ProfilePickerSelection BuildWhereGetProfile(int field, const QString& text, const std::optional<QString>& choice);

// One picker row: the ten cells (0 first name with salutation, 1 last name, 2 home phone,
// 3 fax, 4 business phone, 5 cell phone, 6 empty, 7 job title, 8 company, 9 ProfileID) and
// the text colour.
struct ProfilePickerRow {
    static constexpr int Columns = 10;
    std::array<QString, Columns> cells;
    qint64 foreColor = -1;
};

struct ProfilePickerList {
    std::vector<ProfilePickerRow> rows;
    bool complete = true;
};

ProfilePickerList GetTheProfilesB(const ProfilePickerCriterion& criterion, const UserState& user);

// The picked guest of a picker row: the row's names and phones, the primary address, e-mail
// and "Room Number" read for its profile.
PickedProfile PickedProfileOf(const ProfilePickerRow& row);

} // namespace brv
