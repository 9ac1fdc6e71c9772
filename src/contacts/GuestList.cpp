/*
 * Reads the contacts for a keyword's printed guest list from the contacts connection, once as a
 * count and once as rows. Both queries take their WHERE clause and parameters from one shared
 * helper, so the same criteria, user and data select the same contacts. A failed count is silent
 * and reads as 0, while a failure in reading the rows is shown to the user.
 */
#include "contacts/GuestList.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "contacts/ContactsConnection.h"

namespace brv {

namespace {

// The one selection of the count and the rows.
db::Where selection(db::Connection& c, const GuestListCriteria& k, const UserState& user) {
    db::Where where(c.engine());
    where.contains("KeywordSet", k.keyword);
    // An empty place adds no condition, so contacts of every city or area match.
    if (!k.place.isEmpty()) where.equals(k.area ? "DocumentLink" : "City", k.place);
    where.add("Commissionable = 1").add("IsClosed = 0");
    where.equals("CommissionType", QString::number(k.language));
    // A null PublicPrivate counts as public; in SQL a bare = 0 test would drop those rows.
    if (!user.IsAuthorized) where.add("(PublicPrivate = 0 OR PublicPrivate IS NULL)");
    return where;
}

} // namespace

qint32 CountGLContacts(const GuestListCriteria& criteria, const UserState& user) {
    try {
        db::Connection& c = ContactsConnection();
        const db::Where where = selection(c, criteria, user);
        return c.scalar("SELECT COUNT(ContactID) FROM Contact" + where.clause(), where.params()).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<GuestListRow> GetGuestListData(const GuestListCriteria& criteria, const UserState& user) {
    std::vector<GuestListRow> rows;
    try {
        db::Connection& c = ContactsConnection();
        const db::Where where = selection(c, criteria, user);
        const auto found =
            c.select("SELECT ContactName, ContactID FROM Contact" + where.clause() + " ORDER BY ContactName, ContactID",
                     where.params());
        for (const auto& row : found) rows.push_back({row.text("ContactName"), GetECT(row.int32("ContactID"), "G")});
    } catch (const std::exception& e) {
        ShowModuleError("GetGuestListData", "modDatabase", asProcError(e));
    }
    return rows;
}

} // namespace brv
