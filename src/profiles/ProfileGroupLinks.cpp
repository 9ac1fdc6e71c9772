/*
 * Lists, looks up and adds the rows that link a profile to a group, and passes runs on to a
 * creator function registered from elsewhere. The creator sits in one process-wide slot that
 * SetGroupLogCreator fills and RunGroupLogEntries calls. Group names come through the hook in
 * GetProfileGroupReads, not from the link table.
 */
#include "profiles/ProfileGroupLinks.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/ProcessWide.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTables.h"

namespace brv {

namespace {

// GroupName has no pair here because ProfileGL stores the group's ID alone; GetProfileGL fills the
// name in after the read.
const db::RowMap<GroupLinkRow, ProfileGLTable>& groupLinkRow() {
    static const db::RowMap<GroupLinkRow, ProfileGLTable> map{{"ProfileGLID", &GroupLinkRow::ProfileGLID},
                                                              {"CreationDate", &GroupLinkRow::CreationDate}};
    return map;
}

GroupLogCreator& creator() {
    static ProcessWide<GroupLogCreator> c;
    return *c;
}

} // namespace

std::vector<GroupLinkRow> GetProfileGL(qint32 profileId) {
    std::vector<GroupLinkRow> rows;
    try {
        const ProfileGroupReads& groups = GetProfileGroupReads();
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ProfileGLID, GroupID, CreationDate FROM ProfileGL WHERE ProfileID = ? "
                                "ORDER BY CreationDate DESC, ProfileGLID DESC"),
                 {profileId})) {
            // The groups area names the group; a link to a group it no longer has is not listed.
            const QString name = groups.groupName ? groups.groupName(r.int32("GroupID")) : QString();
            // Without a groupName hook each name is empty, so the list comes back empty and no box
            // is shown.
            if (name.isEmpty()) continue;
            GroupLinkRow row = groupLinkRow().read(r);
            row.GroupName = name;
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileGL"), QStringLiteral("modDatabase"), asProcError(e));
        rows.clear();
    }
    return rows;
}

QString CheckForGroupDate(qint32 profileId, qint32 groupId) {
    try {
        // With several links to one group the lowest ProfileGLID decides, which need not be the
        // newest day.
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT CreationDate FROM ProfileGL WHERE ProfileID = ? AND GroupID = ? ORDER BY ProfileGLID"),
            {profileId, groupId});
        return row ? row->text("CreationDate").trimmed() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// Has no catch on purpose of the transaction: an error swallowed here would let the caller commit
// the entries without their link.
void InsertProfileGL(db::Connection& c, qint32 profileId, qint32 groupId, const QDate& creationDate) {
    c.execute(QStringLiteral("INSERT INTO ProfileGL (ProfileID, GroupID, CreationDate) VALUES (?, ?, ?)"),
              {profileId, groupId, vb::dateText(creationDate)});
}

void SetGroupLogCreator(GroupLogCreator c) { creator() = std::move(c); }

bool HasGroupLogCreator() { return bool(creator()); }

GroupLogRunResult RunGroupLogEntries(const GroupLogRunRequest& request) {
    // Calling an empty std::function would throw; the default result reads as nothing made, not
    // complete and not linked.
    if (!creator()) return {};
    return creator()(request);
}

} // namespace brv
