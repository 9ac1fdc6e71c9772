/*
 * Each list is built by reading the categories in one query, with a computed column telling
 * whether the user was granted each one, and then dropping rows in memory. A selector is first
 * turned into a small set of rules, which decides whether grants count, how reserved categories
 * are tested and whether IDs are kept. The entry list applies fixed rules to the same rows, while
 * the top-ten list counts logbook entries instead and filters by grant alone.
 */
#include "logbook/CategoryLists.h"

#include "app/MainConnection.h"
#include "app/UserState.h"

namespace brv {

namespace {

const QString kGrant = QStringLiteral("U");

bool isGuestViewer(const UserState& user) { return user.CurrentUserProfile == QLatin1String("Guest"); }

bool hasAllLogs(db::Connection& c, const UserState& user) {
    const auto row = c.selectOne("SELECT AllLogs FROM Concierge WHERE ConciergeID = ?", {user.CurrentConciergeID});
    if (!row) throw noCurrentRecordError();
    return row->boolean("AllLogs");
}

// Whether the user may use every category without a grant; administrators count only where
// the list says so. The staff row is read only when the answer depends on it.
bool seesAllCategories(db::Connection& c, const UserState& user, bool administratorsSeeAll) {
    // These tests come before the staff row is read, so a guest viewer or restricted user without
    // such a row gets a list instead of an error.
    if (isGuestViewer(user) || user.IsRestricted) return true;
    if (administratorsSeeAll && user.IsAuthorized) return true;
    return hasAllLogs(c, user);
}

// Whether the user (the first parameter) was granted the category named in the column: 1 or 0.
QString grantedColumn(const QString& nameColumn) {
    // The two placeholders take the user's ID and then kGrant. The column name is spliced into the
    // SQL as it stands, so pass only names fixed in code. EXISTS keeps a category to one row even
    // if it was granted twice.
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM EvConText g WHERE g.EvConKey = ? AND g.EvConType = ? "
                          "AND g.NoteField = %1) THEN 1 ELSE 0 END AS Granted")
        .arg(nameColumn);
}

struct SourceRow {
    CategoryItem item;
    bool reserved = false;
    bool granted = false;
};

// The categories a list may offer the user, in name order: a restricted user's lists read
// only restricted ones.
std::vector<SourceRow> source(db::Connection& c, const UserState& user) {
    QString sql = QStringLiteral("SELECT LogTypeID, LogType, IsReserved, ") + grantedColumn("LogType.LogType") +
                  QStringLiteral(" FROM LogType");
    // The order matters: the grant's placeholders stand in the SELECT list, ahead of the one in
    // the WHERE clause added below.
    db::Params params{user.CurrentConciergeID, kGrant};
    if (user.IsRestricted) {
        sql += QStringLiteral(" WHERE Restricted = ?");
        params.push_back(true);
    }
    sql += QStringLiteral(" ORDER BY LogType");
    std::vector<SourceRow> rows;
    // A null IsReserved counts as not reserved.
    for (const auto& row : c.select(sql, params))
        rows.push_back({{row.text("LogType"), row.int32("LogTypeID")},
                        !row.isNull("IsReserved") && row.boolean("IsReserved"),
                        row.boolean("Granted")});
    return rows;
}

struct Rules {
    bool granted = true;
    bool ownReservedTest = false;  // reserved ones only while "Authorized Users Only" is ticked
    bool itemData = true;
};

std::optional<Rules> rulesOf(int selector) {
    switch (selector) {
    case 0: case 1: case 2: case 3: case 99: return Rules{};
    case 95: case 97: case 98: return Rules{false, false, true};
    case 96: return Rules{false, true, true};
    case 100: return Rules{false, false, false};
    default: return std::nullopt;
    }
}

} // namespace

bool IsCategoryListSelector(int selector) { return rulesOf(selector).has_value(); }

CategoryList AllCategoriesItems(int selector, bool authorizedUsersOnly, const UserState& user) {
    const auto found = rulesOf(selector);
    if (!found) throw ProcError(9, QStringLiteral("Subscript out of range"));
    const Rules rules = *found;
    db::Connection& c = RequireMainConnection();
    // Where grants don't count, the staff row is never read: selector 95 gives true here at once.
    const bool seesAll = !rules.granted || seesAllCategories(c, user, true);
    // For selector 96 the tick replaces the administrator test, so even an administrator gets no
    // reserved categories while it is off.
    const bool reservedAllowed = rules.ownReservedTest ? authorizedUsersOnly : user.IsAuthorized;
    CategoryList list;
    list.itemData = rules.itemData;
    for (const auto& row : source(c, user)) {
        if (row.reserved && !reservedAllowed) continue;
        if (!seesAll && !row.granted) continue;
        list.items.push_back(rules.itemData ? row.item : CategoryItem{row.item.name, 0});
    }
    return list;
}

std::vector<CategoryItem> LogbookTypesItems(const UserState& user) {
    db::Connection& c = RequireMainConnection();
    const bool seesAll = seesAllCategories(c, user, false);
    std::vector<CategoryItem> items;
    for (const auto& row : source(c, user)) {
        if (row.reserved && !user.IsAuthorized) continue;
        if (!seesAll && !row.granted) continue;
        items.push_back(row.item);
    }
    return items;
}

QStringList LogbookTypes10Names(const UserState& user) {
    db::Connection& c = RequireMainConnection();
    const bool seesAll = seesAllCategories(c, user, false);
    // The limit applies before grants are checked, so the list is not topped up: a user granted
    // three of the ten gets three names. The outer ORDER BY is needed because a subquery's order
    // need not carry over.
    const QString sql = QStringLiteral("SELECT t.EntryType, t.dwCount, ") + grantedColumn("t.EntryType") +
                        QStringLiteral(" FROM (SELECT EntryType, COUNT(EntryType) AS dwCount FROM LogBook GROUP BY EntryType"
                                       " ORDER BY dwCount DESC, EntryType LIMIT 10) t"
                                       " ORDER BY t.dwCount DESC, t.EntryType");
    QStringList names;
    for (const auto& row : c.select(sql, {user.CurrentConciergeID, kGrant}))
        if (seesAll || row.boolean("Granted")) names << row.text("EntryType");
    return names;
}

} // namespace brv
