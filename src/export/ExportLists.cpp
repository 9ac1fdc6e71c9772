#include "export/ExportLists.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Db.h"

namespace brv {

namespace {


// Runs a loader; its failure shows the box under the loader's name and answers no rows.
template <typename Item, typename Fn>
std::vector<Item> load(const char* procedure, Fn&& fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        ShowProcedureError(QLatin1String(procedure), kModDatabaseCommon, asProcError(e));
        return {};
    }
}

bool isSupportProfile(const QString& displayName) {
    const QString upper = displayName.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT");
}

} // namespace

std::vector<ConciergeListItem> GetConcierges() {
    return load<ConciergeListItem>("GetConcierges", [] {
        std::vector<ConciergeListItem> items;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ConciergeID, UserProfile, Initials, Concierge, MessageGroup, Status, Authorized "
                                "FROM Concierge ORDER BY Concierge, ConciergeID"))) {
            if (r.isNull(QStringLiteral("Concierge"))) continue;
            ConciergeListItem item;
            item.Concierge = r.text(QStringLiteral("Concierge"));
            if (isSupportProfile(item.Concierge)) continue;
            item.ConciergeID = r.int32(QStringLiteral("ConciergeID"));
            item.UserProfile = r.text(QStringLiteral("UserProfile"));
            item.Initials = r.text(QStringLiteral("Initials"));
            item.MessageGroup = r.text(QStringLiteral("MessageGroup"));
            item.Status = r.text(QStringLiteral("Status"));
            item.Authorized = !r.isNull(QStringLiteral("Authorized")) && r.boolean(QStringLiteral("Authorized"));
            items.push_back(std::move(item));
        }
        return items;
    });
}

std::vector<GroupListItem> GetGroups() {
    return load<GroupListItem>("GetGroups", [] {
        std::vector<GroupListItem> items;
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT GroupID, GroupName FROM GroupName ORDER BY GroupName, GroupID")))
            items.push_back({r.int32(QStringLiteral("GroupID")), r.text(QStringLiteral("GroupName"))});
        return items;
    });
}

std::vector<CategoryListItem> GetLogbookCategories() {
    return load<CategoryListItem>("GetLogbookCategories", [] {
        std::vector<CategoryListItem> items;
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT LogTypeID, LogType FROM LogType ORDER BY LogTypeID")))
            items.push_back({r.int32(QStringLiteral("LogTypeID")), r.text(QStringLiteral("LogType"))});
        return items;
    });
}

std::vector<OtherListItem> GetProfileTypes(const QString& listType) {
    return load<OtherListItem>("GetProfileTypes", [&] {
        std::vector<OtherListItem> items;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT OtherID, OtherValue, OtherValue1 FROM Other WHERE OtherType = ? "
                                "ORDER BY OtherValue, OtherID"),
                 {listType}))
            items.push_back({r.int32(QStringLiteral("OtherID")), listType, r.text(QStringLiteral("OtherValue")),
                             r.text(QStringLiteral("OtherValue1"))});
        return items;
    });
}

} // namespace brv
