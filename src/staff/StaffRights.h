// The rights row of a member of staff: one string of "0" and "1" per right area, position n
// (counted from 1) granting the n-th right of the area. Only members who are neither
// administrators nor restricted have a row, one per member. The staff window reads and saves
// the eleven strings; the security area's rights check reads them by SQL.
#pragma once
#include "platform/VbError.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// The eleven strings of a rights row, named as the table's columns (and as the rights check
// names the areas).
struct RightsStrings {
    QString Tabs, Globals, Contacts, Events, Logbook, Messages, Others, Profiles, Administration, Maintenance, AddOns;

    // The string of an area by its column name (any letter case); nullptr for another name.
    QString* area(const QString& name);
    const QString* area(const QString& name) const;
    bool operator==(const RightsStrings&) const = default;
};

// The area names in the column order of the rights table.
const QStringList& RightsAreaNames();

// The row a member gets when added as ordinary staff.
RightsStrings NewStaffRights();
// The row a member gets on losing the administrator or restricted flag: as for new staff,
// without "Search for Contacts".
RightsStrings RestoredStaffRights();

// A member's rights row as stored.
struct ConciergeRights {
    qint32 VodezodizEverID = 0;
    RightsStrings rights;
};

// The member's rights row (the first, should there be more); nothing when the member has
// none or the read failed. Shows nothing: the window then treats the member as having no row
// (a copy of another member's rights keeps the window's own row key).
std::optional<ConciergeRights> GetConciergeRights(qint32 conciergeId);

// Saves the strings as the member's rights row: the row the member has is rewritten, and a
// row is added only when the member has none. 0, or the number of the error; shows nothing;
// the error whole in `failure` when one is given, for the window's box.
qint32 InsertVodezodizEver(qint32 conciergeId, const RightsStrings& rights, ProcError* failure = nullptr);
// Rewrites the strings of the member's rights row; a member without one is left without.
// 0, or the number of the error; shows nothing; the error whole in `failure` as above.
qint32 UpdateVodezodizEver(qint32 conciergeId, const RightsStrings& rights, ProcError* failure = nullptr);

// For the staff procedures inside their own transaction: writes the row unless the member
// has one; true when it was written.
bool WriteDefaultRightsIfMissing(db::Connection& c, qint32 conciergeId, const RightsStrings& rights);
// Removes the member's rights row(s).
void DeleteRightsRow(db::Connection& c, qint32 conciergeId);

} // namespace brv
