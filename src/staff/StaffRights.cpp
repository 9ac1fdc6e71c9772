/*
 * Reads and writes the VodezodizEver row that holds a member's rights, one string per area. A
 * single table of column names and members drives the SQL, the bound values and the lookup by
 * name, so these stay in step. The functions for the staff window catch errors and return a number
 * or nothing. WriteDefaultRightsIfMissing and DeleteRightsRow throw instead, so that a failure
 * also ends the caller's transaction.
 */
#include "staff/StaffRights.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Db.h"

namespace brv {

namespace {

using Member = QString RightsStrings::*;

// The order matters: setList() and values() both walk this list, and the nth placeholder takes the
// nth string. The names go into the SQL as they stand, so they must be the exact column names.
const std::vector<std::pair<QString, Member>>& areaMembers() {
    static const std::vector<std::pair<QString, Member>> members = {
        {"Tabs", &RightsStrings::Tabs},
        {"Globals", &RightsStrings::Globals},
        {"Contacts", &RightsStrings::Contacts},
        {"Events", &RightsStrings::Events},
        {"Logbook", &RightsStrings::Logbook},
        {"Messages", &RightsStrings::Messages},
        {"Others", &RightsStrings::Others},
        {"Profiles", &RightsStrings::Profiles},
        {"Administration", &RightsStrings::Administration},
        {"Maintenance", &RightsStrings::Maintenance},
        {"AddOns", &RightsStrings::AddOns},
    };
    return members;
}

// The strings in column order, as bound values.
db::Params values(const RightsStrings& rights) {
    db::Params params;
    for (const auto& [name, member] : areaMembers()) params.push_back(rights.*member);
    return params;
}

// Gives "Tabs = ?, Globals = ?" and so on through AddOns, eleven placeholders in all.
QString setList() {
    QStringList sets;
    for (const QString& name : RightsAreaNames()) sets << name + " = ?";
    return sets.join(", ");
}

bool hasRow(db::Connection& c, qint32 conciergeId) {
    return c.scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {conciergeId}).toInt() > 0;
}

int rewrite(db::Connection& c, qint32 conciergeId, const RightsStrings& rights) {
    db::Params params = values(rights);
    // Must follow the eleven strings, because the placeholder of the WHERE clause is the twelfth.
    params.push_back(conciergeId);
    // The count goes back to the caller: 0 tells InsertVodezodizEver to add a row and
    // UpdateVodezodizEver that the row is gone.
    return c.execute("UPDATE VodezodizEver SET " + setList() + " WHERE ConciergeID = ?", params);
}

void insertRow(db::Connection& c, qint32 conciergeId, const RightsStrings& rights) {
    db::ColumnValues columns{{"ConciergeID", conciergeId}};
    for (const auto& [name, member] : areaMembers()) columns.emplace_back(name, rights.*member);
    c.insert("VodezodizEver", "VodezodizEverID", columns);
}

qint32 errorNumber(const std::exception& e) { return qint32(asProcError(e).number()); }

// The error's number, and the error whole for a caller that asks for it.
qint32 failed(const std::exception& e, ProcError* failure) {
    // Filled only on failure. After a success the caller's ProcError is as it was, so the returned
    // number has to be tested first.
    if (failure) *failure = asProcError(e);
    return errorNumber(e);
}

} // namespace

// The pointer leads into this object, so writing through it changes the area's string, and it must
// not outlive the object.
QString* RightsStrings::area(const QString& name) {
    for (const auto& [column, member] : areaMembers())
        if (column.compare(name, Qt::CaseInsensitive) == 0) return &(this->*member);
    return nullptr;
}

// Casting const away is harmless because the other overload only looks the member up, and the
// result is const again.
const QString* RightsStrings::area(const QString& name) const { return const_cast<RightsStrings*>(this)->area(name); }

const QStringList& RightsAreaNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, member] : areaMembers()) list << name;
        return list;
    }();
    return names;
}

RightsStrings NewStaffRights() {
    // The strings are matched to the areas by position, in the order the struct declares them, so
    // reordering its fields would hand rights to the wrong area. In Tabs, "11111101" grants the
    // first six rights and the eighth but not the seventh.
    return {"11111101",
            "11110000000000000000",
            "111111111111100",
            "1111111100",
            "11111111111111111000",
            "1",
            "1111111111111101111011100",
            "111111111011100",
            "000000000000000",
            "11111111",
            "00000000000000000000"};
}

RightsStrings RestoredStaffRights() {
    RightsStrings rights = NewStaffRights();
    // Differs from the new-staff string in position 13 alone, which goes from 1 to 0.
    rights.Contacts = "111111111111000";
    return rights;
}

std::optional<ConciergeRights> GetConciergeRights(qint32 conciergeId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT VodezodizEverID, " + RightsAreaNames().join(", ") +
                " FROM VodezodizEver WHERE ConciergeID = ? ORDER BY VodezodizEverID",
            {conciergeId});
        if (!row) return std::nullopt;
        ConciergeRights found;
        found.VodezodizEverID = row->int32("VodezodizEverID");
        for (const auto& [name, member] : areaMembers()) found.rights.*member = row->text(name);
        return found;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

qint32 InsertVodezodizEver(qint32 conciergeId, const RightsStrings& rights, ProcError* failure) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Rewriting first means an existing row keeps its key, and the insert runs only when
            // no row was there. The table's unique ConciergeID would refuse a second one.
            if (rewrite(c, conciergeId, rights) == 0) insertRow(c, conciergeId, rights);
        });
        return 0;
    } catch (const std::exception& e) {
        return failed(e, failure);
    }
}

qint32 UpdateVodezodizEver(qint32 conciergeId, const RightsStrings& rights, ProcError* failure) {
    try {
        // A member's rights row deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(rewrite(RequireMainConnection(), conciergeId, rights));
        return 0;
    } catch (const std::exception& e) {
        return failed(e, failure);
    }
}

bool WriteDefaultRightsIfMissing(db::Connection& c, qint32 conciergeId, const RightsStrings& rights) {
    // An existing row stays as it is, even when its strings differ from the defaults passed in.
    if (hasRow(c, conciergeId)) return false;
    insertRow(c, conciergeId, rights);
    return true;
}

void DeleteRightsRow(db::Connection& c, qint32 conciergeId) {
    // Deleting where there is no row is no error, so UpdateConciergeIn can call this on every save
    // of an administrator or restricted member.
    c.execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {conciergeId});
}

} // namespace brv
