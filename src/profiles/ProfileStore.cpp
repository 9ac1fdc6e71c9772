#include "profiles/ProfileStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "platform/ProcessWide.h"

#include <QSet>

namespace brv {

namespace {

const QString kNotes = QStringLiteral("P");

// The column names of each address, home first.
struct AddressColumns {
    const char *address, *address2, *city, *state, *country, *postalCode;
};
constexpr AddressColumns kAddressColumns[] = {
    {"Address", "Address2", "City", "State", "Country", "PostalCode"},
    {"Address12", "Address22", "City2", "State2", "Country2", "PostalCode2"},
    {"Address13", "Address23", "City3", "State3", "Country3", "PostalCode3"},
};
constexpr AddressColumns kCopyColumns{"Address1S", "Address2S", "CityS", "StateS", "CountryS", "PostalCodeS"};

void addAddress(db::ColumnValues& values, const AddressColumns& columns, const ProfileAddress& a) {
    values.push_back({columns.address, a.Address.trimmed()});
    values.push_back({columns.address2, a.Address2.trimmed()});
    values.push_back({columns.city, a.City.trimmed()});
    values.push_back({columns.state, a.State.trimmed()});
    values.push_back({columns.country, a.Country.trimmed()});
    values.push_back({columns.postalCode, a.PostalCode.trimmed()});
}

ProfileAddress readAddress(const db::Row& row, const AddressColumns& columns) {
    return {row.text(columns.address), row.text(columns.address2), row.text(columns.city),
            row.text(columns.state),   row.text(columns.country),  row.text(columns.postalCode)};
}

qint16 primaryIndex(qint16 index) { return index >= 0 && index <= 2 ? index : qint16(0); }

// Every column both writers set, texts trimmed (the colour literal as given).
db::ColumnValues profileColumns(const ProfileRecord& p) {
    const qint16 primary = primaryIndex(p.PrimaryAddress);
    db::ColumnValues v{{"FirstName", p.FirstName.trimmed()},
                       {"LastName", p.LastName.trimmed()},
                       {"Salutation", p.Salutation.trimmed()},
                       {"DocumentLink", p.Unit.trimmed()}};
    for (int i = 0; i < 3; ++i) addAddress(v, kAddressColumns[i], p.Addresses[i]);
    v.push_back({"PrimaryAddress", int(primary)});
    addAddress(v, kCopyColumns, p.Addresses[primary]);
    const std::pair<const char*, const QString*> texts[] = {
        {"EmailAddress", &p.EmailAddress},     {"EmailAddressB", &p.EmailAddressB},
        {"HomePhone", &p.HomePhone},           {"FaxPhone", &p.FaxPhone},
        {"BusinessPhone", &p.BusinessPhone},   {"CellPhone", &p.CellPhone},
        {"OtherPhone", &p.OtherPhone},         {"Title", &p.Title},
        {"AsstName", &p.AsstName},             {"AsstEmailAddress", &p.AsstEmailAddress},
        {"AsstCellPhone", &p.AsstCellPhone},   {"AsstBusinessPhone", &p.AsstBusinessPhone},
        {"AsstFaxPhone", &p.AsstFaxPhone},     {"CompanyName", &p.CompanyName},
        {"ProfileType", &p.ProfileType}};
    for (const auto& [column, text] : texts) v.push_back({column, text->trimmed()});
    v.push_back({"ProfileColor", p.ProfileColor});
    v.push_back({"ColorCode", int(p.ColorCode)});
    v.push_back({"PublicPrivate", int(p.PublicPrivate)});
    v.push_back({"GroupID", p.GroupID});
    const DoNotUseFlags& d = p.DoNotUse;
    const std::pair<const char*, bool> flags[] = {
        {"DNUSnailMail", d.SnailMail}, {"DNUEMail", d.EMail},         {"DNUEMailB", d.EMailB},
        {"DNUHomePhone", d.HomePhone}, {"DNUFaxPhone", d.FaxPhone},   {"DNUBusinessPhone", d.BusinessPhone},
        {"DNUCellPhone", d.CellPhone}, {"DNUOtherPhone", d.OtherPhone}};
    for (const auto& [column, on] : flags) v.push_back({column, int(on)});
    return v;
}

ProfileRecord readProfile(const db::Row& row) {
    ProfileRecord p;
    p.ProfileID = row.int32("ProfileID");
    p.FirstName = row.text("FirstName");
    p.LastName = row.text("LastName");
    p.Salutation = row.text("Salutation");
    p.Unit = row.text("DocumentLink");
    for (int i = 0; i < 3; ++i) p.Addresses[i] = readAddress(row, kAddressColumns[i]);
    p.PrimaryAddress = row.isNull("PrimaryAddress") ? qint16(0) : primaryIndex(qint16(row.int32("PrimaryAddress")));
    p.PrimaryCopy = readAddress(row, kCopyColumns);
    p.EmailAddress = row.text("EmailAddress");
    p.EmailAddressB = row.text("EmailAddressB");
    p.HomePhone = row.text("HomePhone");
    p.FaxPhone = row.text("FaxPhone");
    p.BusinessPhone = row.text("BusinessPhone");
    p.CellPhone = row.text("CellPhone");
    p.OtherPhone = row.text("OtherPhone");
    p.Title = row.text("Title");
    p.AsstName = row.text("AsstName");
    p.AsstEmailAddress = row.text("AsstEmailAddress");
    p.AsstCellPhone = row.text("AsstCellPhone");
    p.AsstBusinessPhone = row.text("AsstBusinessPhone");
    p.AsstFaxPhone = row.text("AsstFaxPhone");
    p.CompanyName = row.text("CompanyName");
    p.ProfileColor = row.text("ProfileColor");
    p.ProfileType = row.text("ProfileType");
    p.ColorCode = row.flag("ColorCode");
    p.PublicPrivate = row.flag("PublicPrivate");
    p.GroupID = row.isNull("GroupID") ? 0 : row.int32("GroupID");
    DoNotUseFlags& d = p.DoNotUse;
    d.SnailMail = row.flag("DNUSnailMail");
    d.EMail = row.flag("DNUEMail");
    d.EMailB = row.flag("DNUEMailB");
    d.HomePhone = row.flag("DNUHomePhone");
    d.FaxPhone = row.flag("DNUFaxPhone");
    d.BusinessPhone = row.flag("DNUBusinessPhone");
    d.CellPhone = row.flag("DNUCellPhone");
    d.OtherPhone = row.flag("DNUOtherPhone");
    p.RowVersion = row.isNull(db::kChangeStamp) ? 0 : row.int32(db::kChangeStamp);
    return p;
}

// The notes of a profile replaced; blank notes leave none.
void writeNotes(db::Connection& c, qint32 profileId, const QString& notes) {
    c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {profileId, kNotes});
    if (!notes.trimmed().isEmpty()) InsertEvConText(profileId, kNotes, notes);
}

// The columns of Profile that GetProfileField answers for.
const QSet<QString>& profileColumnNames() {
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
        const db::StampCheck written = db::inTransaction(c, [&] {
            const db::StampCheck check =
                db::updateIfUnchanged(c, update, QStringLiteral("ProfileID"), profile.ProfileID, profile.RowVersion);
            // A profile deleted meanwhile (on another desk) gets no notes without its row.
            if (check == db::StampCheck::RowGone) throw noCurrentRecordError();
            if (check == db::StampCheck::Written) writeNotes(c, profile.ProfileID, profile.Notes);
            return check;
        });
        if (written == db::StampCheck::ChangedElsewhere) return db::SaveOutcome::ChangedElsewhere;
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

bool HasProfileGroupReads() { return bool(groupReads().groupNames); }

const ProfileGroupReads& GetProfileGroupReads() { return groupReads(); }

} // namespace brv
