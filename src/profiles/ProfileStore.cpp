/*
 * Turns a profile record into database columns and back, and runs the statements that store,
 * change, delete and read it on the main connection. Both writers build their columns with one
 * helper, and the full read reverses it with the same row maps, so a column added to a map reaches
 * insert, update and read together. Notes travel beside the row, through the text store.
 * Exceptions stop at the public functions that open the connection, which turn them into a result
 * value; some also show a box. The groups area's callbacks sit in one process-wide holder.
 */
#include "profiles/ProfileStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "platform/ProcessWide.h"
#include "profiles/ProfileRows.h"
#include "profiles/ProfileTables.h"

#include <QSet>

namespace brv {

namespace {

const QString kNotes = QStringLiteral("P");

// Keeps the index inside the three-element address array: 2 stays 2, while 3 or -1 becomes 0, the
// home address.
qint16 primaryIndex(qint16 index) { return index >= 0 && index <= 2 ? index : qint16(0); }

void append(db::ColumnValues& values, db::ColumnValues more) {
    for (auto& value : more) values.push_back(std::move(value));
}

// Every column both writers set, texts trimmed (the colour literal as given); the primary
// address is copied into its own columns.
db::ColumnValues profileColumns(const ProfileRecord& p) {
    // The corrected index serves both the stored number and the copied address, so the two cannot
    // disagree: with PrimaryAddress 5, the row gets 0 and a copy of Addresses[0].
    const qint16 primary = primaryIndex(p.PrimaryAddress);
    db::ColumnValues v = ProfileRow().values(p);
    for (int i = 0; i < 3; ++i) append(v, ProfileAddressRow(i).values(p.Addresses[i]));
    db::setValue<ProfileTable>(v, "PrimaryAddress", int(primary));
    append(v, PrimaryCopyRow().values(p.Addresses[primary]));
    append(v, DoNotUseRow().values(p.DoNotUse));
    return v;
}

ProfileRecord readProfile(const db::Row& row) {
    ProfileRecord p = ProfileRow().read(row);
    for (int i = 0; i < 3; ++i) ProfileAddressRow(i).readInto(row, p.Addresses[i]);
    const QString primary = QStringLiteral("PrimaryAddress");
    p.PrimaryAddress = row.isNull(primary) ? qint16(0) : primaryIndex(qint16(row.int32(primary)));
    // The copy is read from its own columns, not rebuilt from the chosen address, so it shows what
    // the row really holds.
    PrimaryCopyRow().readInto(row, p.PrimaryCopy);
    DoNotUseRow().readInto(row, p.DoNotUse);
    return p;
}

// The notes of a profile replaced; blank notes leave none.
void writeNotes(db::Connection& c, qint32 profileId, const QString& notes) {
    // Deleting first means repeated saves never pile up note rows, and blank notes need no further
    // step.
    c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {profileId, kNotes});
    if (!notes.trimmed().isEmpty()) InsertEvConText(profileId, kNotes, notes);
}

// The columns of Profile that GetProfileField answers for.
const QSet<QString>& profileColumnNames() {
    // Built once from a blank record, since only the column names matter. They are kept in lower
    // case, so a lookup must lower its name too. ProfileID is added separately because it is the
    // key.
    static const QSet<QString> names = [] {
        QSet<QString> s{QStringLiteral("profileid")};
        for (const auto& [column, value] : profileColumns(ProfileRecord{})) s.insert(column.toLower());
        return s;
    }();
    return names;
}

ProfileGroupReads& groupReads() {
    static ProcessWide<ProfileGroupReads> reads;
    return *reads;
}

} // namespace

qint32 InsertProfile(const ProfileRecord& profile) {
    try {
        db::Connection& c = RequireMainConnection();
        // The notes need the new ID, so they follow the insert; if they throw, the profile row is
        // rolled back with them.
        return db::inTransaction(c, [&] {
            // The ID the insert produced: another desk's guest of the same name cannot be taken for it.
            const auto id = qint32(c.insert(QStringLiteral("Profile"), QStringLiteral("ProfileID"), profileColumns(profile)));
            if (!profile.Notes.trimmed().isEmpty()) InsertEvConText(id, kNotes, profile.Notes);
            return id;
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfile"), kModDatabase, asProcError(e));
        return 0;
    }
}

db::SaveResult UpdateProfile(ProfileRecord& profile) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Update update(QStringLiteral("Profile"));
        for (const auto& [column, value] : profileColumns(profile)) update.set(column, value);
        // Throwing on a missing row leads to the Failed result below, whereas a changed stamp
        // returns normally with neither row nor notes written.
        const db::StampCheck written = db::inTransaction(c, [&] {
            const db::StampCheck check =
                db::updateIfUnchanged(c, update, QStringLiteral("ProfileID"), profile.ProfileID, profile.RowVersion);
            // A profile deleted meanwhile (on another desk) gets no notes without its row.
            if (check == db::StampCheck::RowGone) throw db::recordGoneError();
            if (check == db::StampCheck::Written) writeNotes(c, profile.ProfileID, profile.Notes);
            return check;
        });
        if (written == db::StampCheck::ChangedElsewhere) return db::SaveOutcome::ChangedElsewhere;
        // Follows the stamp the update moved in the row, so the same record can be saved again:
        // read with 4, it holds 5 after one save. It runs only after the transaction has
        // succeeded, so a failed save keeps the old stamp.
        ++profile.RowVersion;
        return db::SaveOutcome::Saved;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("UpdateProfile"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

void RemoveProfileRows(db::Connection& c, qint32 profileId) {
    for (const char* table : {"ProfileCC", "ProfileCH", "ProfileGL", "ProfileLCD", "ProfilePI", "ProfileTH", "Profile"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE ProfileID = ?").arg(QLatin1String(table)), {profileId});
    // Moving the stamp marks these entries as changed for whoever read them earlier.
    c.execute(QStringLiteral("UPDATE LogBook SET ProfileID = 0, ") + db::kMoveChangeStamp + QStringLiteral(" WHERE ProfileID = ?"),
              {profileId});
}

bool DeleteProfile(qint32 profileId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { RemoveProfileRows(c, profileId); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<ProfileRecord> GetProfileEditInformation(qint32 profileId) {
    try {
        const auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM Profile WHERE ProfileID = ?"), {profileId});
        if (!row) return std::nullopt;
        ProfileRecord p = readProfile(*row);
        p.Notes = GetECT(profileId, kNotes);
        return p;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileEditInformation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// A column name cannot be a bound value, so it is put into the statement text, and the name check
// must come before that. Case does not matter: "LASTNAME" passes as "LastName" does.
QString GetProfileField(const QString& column, qint32 profileId) {
    // Only a column of the table reaches the statement: callers name fixed columns.
    if (!profileColumnNames().contains(column.toLower())) return QString();
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT %1 AS StringValue FROM Profile WHERE ProfileID = ?").arg(column), {profileId});
        return row ? row->text(QStringLiteral("StringValue")) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString GetEmailAddress(qint32 profileId) {
    try {
        const auto row =
            RequireMainConnection().selectOne(QStringLiteral("SELECT EmailAddress FROM Profile WHERE ProfileID = ?"), {profileId});
        return row ? row->text(QStringLiteral("EmailAddress")) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void SetProfileGroupReads(ProfileGroupReads reads) { groupReads() = std::move(reads); }

// Looks at groupNames alone; the other two callbacks may still be empty, and calling an empty
// std::function throws.
bool HasProfileGroupReads() { return bool(groupReads().groupNames); }

// Hands out the shared holder itself, so a kept reference sees a later registration.
const ProfileGroupReads& GetProfileGroupReads() { return groupReads(); }

} // namespace brv
