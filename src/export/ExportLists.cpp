/*
 * Reads four pick lists from the main database, one function per list. Each function hands its
 * query and row loop to load as a lambda, and load turns an exception into an error box and an
 * empty list. The row maps near the top pair column names with item members and do the copying, so
 * the loops hold only what is special to a list, such as a row to leave out or a member to fill
 * in. Only those maps are kept between calls.
 */
#include "export/ExportLists.h"

#include "app/ErrorBoxes.h"
#include "app/AppTables.h"
#include "app/MainConnection.h"
#include "groups/GroupTables.h"
#include "logbook/LogbookTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "staff/StaffTables.h"

namespace brv {

namespace {


// Runs a loader; its failure shows the box under the loader's name and answers no rows.
template <typename Item, typename Fn>
std::vector<Item> load(const char* procedure, Fn&& fn) {
    // The main connection is asked for inside fn, so a missing connection ends in the same box as
    // a failing query. Rows gathered before an error are lost with fn's local vector, so a partial
    // list never gets out.
    try {
        return fn();
    } catch (const std::exception& e) {
        ShowProcedureError(QLatin1String(procedure), kModDatabaseCommon, asProcError(e));
        // The caller sees the same empty vector as for an empty table; only the box tells the two
        // apart.
        return {};
    }
}

// Compares the whole name, letter case aside and blanks included: "support profile" matches,
// "Support Profile 2" does not.
bool isSupportProfile(const QString& displayName) {
    const QString upper = displayName.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT");
}

// Built on the first call and kept for later ones. Its columns match the SELECT in GetConcierges,
// so change both together.
const db::RowMap<ConciergeListItem, ConciergeTable>& conciergeRow() {
    static const db::RowMap<ConciergeListItem, ConciergeTable> map{
        {"ConciergeID", &ConciergeListItem::ConciergeID}, {"UserProfile", &ConciergeListItem::UserProfile},
        {"Initials", &ConciergeListItem::Initials},       {"Concierge", &ConciergeListItem::Concierge},
        {"MessageGroup", &ConciergeListItem::MessageGroup}, {"Status", &ConciergeListItem::Status},
        {"Authorized", &ConciergeListItem::Authorized}};
    return map;
}

const db::RowMap<GroupListItem, GroupTable>& groupRow() {
    static const db::RowMap<GroupListItem, GroupTable> map{{"GroupID", &GroupListItem::GroupID},
                                                           {"GroupName", &GroupListItem::GroupName}};
    return map;
}

const db::RowMap<CategoryListItem, LogTypeTable>& categoryRow() {
    static const db::RowMap<CategoryListItem, LogTypeTable> map{{"LogTypeID", &CategoryListItem::LogTypeID},
                                                                {"LogType", &CategoryListItem::LogType}};
    return map;
}

// OtherType has no entry here because GetProfileTypes fills it in from its argument.
const db::RowMap<OtherListItem, OtherTable>& otherRow() {
    static const db::RowMap<OtherListItem, OtherTable> map{{"OtherID", &OtherListItem::OtherID},
                                                           {"OtherValue", &OtherListItem::OtherValue},
                                                           {"OtherValue1", &OtherListItem::OtherValue1}};
    return map;
}

} // namespace

std::vector<ConciergeListItem> GetConcierges() {
    return load<ConciergeListItem>("GetConcierges", [] {
        std::vector<ConciergeListItem> items;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ConciergeID, UserProfile, Initials, Concierge, MessageGroup, Status, Authorized "
                                "FROM Concierge ORDER BY Concierge, ConciergeID"))) {
            // Has to be tested on the row itself: once read, a Null name is an empty text like any
            // other. A stored empty name passes and stays in the list.
            if (r.isNull(QStringLiteral("Concierge"))) continue;
            ConciergeListItem item = conciergeRow().read(r);
            if (isSupportProfile(item.Concierge)) continue;
            items.push_back(std::move(item));
        }
        return items;
    });
}

std::vector<GroupListItem> GetGroups() {
    // GroupID as second sort key gives groups of the same name a fixed order.
    return load<GroupListItem>("GetGroups", [] {
        std::vector<GroupListItem> items;
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT GroupID, GroupName FROM GroupName ORDER BY GroupName, GroupID")))
            items.push_back(groupRow().read(r));
        return items;
    });
}

std::vector<CategoryListItem> GetLogbookCategories() {
    return load<CategoryListItem>("GetLogbookCategories", [] {
        std::vector<CategoryListItem> items;
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT LogTypeID, LogType FROM LogType ORDER BY LogTypeID")))
            items.push_back(categoryRow().read(r));
        return items;
    });
}

std::vector<OtherListItem> GetProfileTypes(const QString& listType) {
    return load<OtherListItem>("GetProfileTypes", [&] {
        std::vector<OtherListItem> items;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT OtherID, OtherValue, OtherValue1 FROM Other WHERE OtherType = ? "
                                "ORDER BY OtherValue, OtherID"),
                 {listType})) {
            OtherListItem item = otherRow().read(r);
            // The query does not select OtherType, as the WHERE clause already fixes it to
            // listType.
            item.OtherType = listType;
            items.push_back(std::move(item));
        }
        return items;
    });
}

} // namespace brv
