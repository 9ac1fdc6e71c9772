/*
 * Reads what the database holds about one profile's past: its logbook entries, each with a status
 * colour and a group name, and its recorded trips. Row maps turn the plain columns into struct
 * fields, while colour and group name are worked out row by row. Both readers show a failure
 * themselves and then return an empty list, so callers have no exception of theirs to handle.
 */
#include "profiles/ProfileTrips.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "logbook/LogbookTables.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTables.h"

#include <QHash>

namespace brv {

namespace {

// The entry's own columns; the current and the archive table share them.
const db::RowMap<ProfileLogbookRow, LogbookArchTable>& entryRow() {
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const db::RowMap<ProfileLogbookRow, LogbookArchTable> map{
        {"LogID", &ProfileLogbookRow::LogID},
        {"ReferDate", &ProfileLogbookRow::ReferDate},
        {"EntryType", &ProfileLogbookRow::EntryType}};
    return map;
}

const db::RowMap<TripRow, ProfileTHTable>& tripRow() {
    static const db::RowMap<TripRow, ProfileTHTable> map{
        {"ProfileTHID", &TripRow::ProfileTHID},
        {"Confirmation", &TripRow::Confirmation},
        {"ArrivalDate", &TripRow::ArrivalDate},
        {"DepartureDate", &TripRow::DepartureDate}};
    return map;
}

} // namespace

std::optional<qint64> ColorNumberOf(const QString& colourText) {
    // Ten characters are enough for "&H" and eight digits and cut off the closing "&", which the
    // number conversion would refuse: "&H000000FF&" becomes "&H000000FF", and its digits read in
    // base 16 give 255. An empty text or a negative number gives none.
    const QString text = colourText.left(10).trimmed();
    bool ok = false;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const qint64 n = text.mid(2).toLongLong(&ok, 16);
        if (ok && n >= 0) return n;
        return std::nullopt;
    }
    const qint64 n = text.toLongLong(&ok);
    if (ok && n >= 0) return n;
    return std::nullopt;
}

std::vector<ProfileLogbookRow> GetProfileLB(qint32 profileId, bool archive) {
    std::vector<ProfileLogbookRow> rows;
    try {
        // The four colours are read once, before the loop, as they are the same for the whole
        // list.
        const std::optional<qint64> cancel = ColorNumberOf(GetOption(opt::ColorCancel)),
                                    pending = ColorNumberOf(GetOption(opt::ColorPending)),
                                    complete = ColorNumberOf(GetOption(opt::ColorComplete)),
                                    incomplete = ColorNumberOf(GetOption(opt::ColorIncomplete));
        const ProfileGroupReads& groups = GetProfileGroupReads();
        // Remembers names by group id, so that many entries of one group ask for its name just
        // once.
        QHash<qint32, QString> groupNames;
        // A table name cannot be a bound parameter, so one of two fixed names is put into the
        // text; the profile id is bound.
        const QString table = archive ? QStringLiteral("LogbookArch") : QStringLiteral("LogBook");
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT LogID, ReferDate, EntryType, GroupID, Cancelled, Pending, Complete FROM %1 "
                                "WHERE ProfileID = ? ORDER BY ReferDate DESC, LogID DESC")
                     .arg(table),
                 {profileId})) {
            ProfileLogbookRow row = entryRow().read(r);
            // A Null or missing group shows an empty name.
            const qint32 groupId = r.isNull("GroupID") ? 0 : r.int32("GroupID");
            if (groupId > 0 && groups.groupName) {
                auto at = groupNames.find(groupId);
                if (at == groupNames.end()) at = groupNames.insert(groupId, groups.groupName(groupId));
                row.GroupName = *at;
            }
            // The first flag set decides: an entry both cancelled and complete gets the cancelled
            // colour.
            row.Color = r.flag("Cancelled") ? cancel
                        : r.flag("Pending") ? pending
                        : r.flag("Complete") ? complete
                                              : incomplete;
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileLB"), kModDatabase, asProcError(e));
        // Rows read before the failure are dropped, so a partial list is not taken for the whole
        // one.
        rows.clear();
    }
    return rows;
}

std::vector<TripRow> GetTripHistory(qint32 profileId) {
    std::vector<TripRow> rows;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ProfileTHID, Confirmation, ArrivalDate, DepartureDate FROM ProfileTH "
                                "WHERE ProfileID = ? ORDER BY ArrivalDate DESC, ProfileTHID DESC"),
                 {profileId}))
            rows.push_back(tripRow().read(r));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTripHistory"), kModDatabase, asProcError(e));
        rows.clear();
    }
    return rows;
}

} // namespace brv
