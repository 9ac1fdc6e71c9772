// The guest profile record: insert, update, read, delete, one column, the home e-mail
// address. A profile's notes live in the text store (type "P") under its ProfileID. The
// writers store the values as given, trimmed; the editor cleans what it cleans before.
// Also the reads of the groups area that the profile windows use, registered by that area.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

// One postal address: home (0), business (1) or other (2).
struct ProfileAddress {
    QString Address, Address2, City, State, Country, PostalCode;
    bool operator==(const ProfileAddress&) const = default;
};

// The eight "do not use" flags.
struct DoNotUseFlags {
    bool SnailMail = false, EMail = false, EMailB = false, HomePhone = false, FaxPhone = false,
         BusinessPhone = false, CellPhone = false, OtherPhone = false;
    bool operator==(const DoNotUseFlags&) const = default;
};

inline const QString kProfileBlack = QStringLiteral("&H00000000&");

struct ProfileRecord {
    qint32 ProfileID = 0;  // 0: not stored yet
    QString FirstName, LastName, Salutation;
    QString Unit;          // the column DocumentLink
    std::array<ProfileAddress, 3> Addresses;
    qint16 PrimaryAddress = 0;  // 0 to 2; the writers copy that address into the primary-address columns
    ProfileAddress PrimaryCopy; // read only: the copy as the last save wrote it
    QString EmailAddress, EmailAddressB;
    QString HomePhone, FaxPhone, BusinessPhone, CellPhone, OtherPhone;
    QString Title, CompanyName;
    QString AsstName, AsstEmailAddress, AsstCellPhone, AsstBusinessPhone, AsstFaxPhone;
    QString ProfileColor = kProfileBlack;
    QString ProfileType;
    bool ColorCode = false;
    bool PublicPrivate = false;  // private: shown to administrators only
    qint32 GroupID = 0;          // 0: none
    DoNotUseFlags DoNotUse;
    QString Notes;
    qint32 RowVersion = 0;       // the change stamp read with the profile
};

// Inserts the profile with its notes in one transaction; the new ProfileID, or 0 after the
// failure was shown (nothing is kept).
qint32 InsertProfile(const ProfileRecord& profile);
// Rewrites the profile of profile.ProfileID and replaces its notes (blank notes leave none),
// in one transaction, only while the row still holds the change stamp the profile was read
// with: a profile another desk saved since is not written (ChangedElsewhere, no box). On
// success the profile holds its new stamp; Failed after the failure was shown (also when
// the row is gone).
db::SaveResult UpdateProfile(ProfileRecord& profile);
// Deletes the profile with its cards, contact history, group links, indicators and the rows
// filled outside the desk, and unlinks its logbook entries, in one transaction; its notes,
// documents and card-viewing records stay. False after a failure (nothing shown, nothing
// removed).
bool DeleteProfile(qint32 profileId);
// The removal itself, inside the caller's transaction: the profile with the rows of its six
// tables; the guest's logbook entries stay, naming no profile.
void RemoveProfileRows(db::Connection& c, qint32 profileId);
// The profile with its notes; nothing when there is no such row (silently) or after the
// failure was shown. A Null text reads as empty, a PrimaryAddress outside 0 to 2 as 0.
std::optional<ProfileRecord> GetProfileEditInformation(qint32 profileId);
// One column of the profile as text; "" when the column is not one of Profile's, when there
// is no row, for Null and on any error.
QString GetProfileField(const QString& column, qint32 profileId);
// The profile's home e-mail address; "" when there is none or on any error.
QString GetEmailAddress(qint32 profileId);

// ---- The groups area's reads -----------------------------------------------------------------

struct ProfileGroup {
    qint32 GroupID = 0;
    QString GroupName;
};

// What the groups area gives the profile windows: every group in name order, one group's
// name, and the number of logbook templates of a group. Until it registers them the group
// combo stays empty and nothing is filtered by group.
struct ProfileGroupReads {
    std::function<std::vector<ProfileGroup>()> groupNames;
    std::function<QString(qint32 groupId)> groupName;
    std::function<qint32(qint32 groupId)> countGroupLogs;
};
void SetProfileGroupReads(ProfileGroupReads reads);
bool HasProfileGroupReads();
const ProfileGroupReads& GetProfileGroupReads();

} // namespace brv
