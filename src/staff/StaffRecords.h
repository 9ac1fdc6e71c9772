// The staff records: one row of Concierge per member of staff or language-only entry, saved
// and loaded as the staff window's identity page holds it, and the lookups other windows
// make by name or initials. A save keeps the member's rights row in step with the
// administrator and restricted flags: ordinary members have one, the others none.
#pragma once
#include "platform/VbError.h"
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// A member as the identity page holds it.
struct StaffRecord {
    qint32 ConciergeID = 0;         // 0 while a new member is being entered
    QString UserProfile;            // logon name
    QString Initials;               // unique; signs the member's logbook entries
    QString Concierge;              // display name
    QString JobTitle;
    QString Telephone;
    QString EmailAddress;
    QString EUserID;                // network user ID
    // The page does not show the network user ID (outside the masked network-path mode): a
    // rewrite keeps the stored one, which the user could neither see nor mend.
    bool KeepEUserID = false;
    QString MessageGroup;           // message-group names joined by ", "
    QString OTConciergeID = "0";    // the restaurant partner's number, as typed
    bool Authorized = false;        // administrator
    bool Restricted = false;
    bool ReadOnly = false;
    bool InhibitMsg = false;        // left out of messages to everyone
    bool DNIMessages = false;       // left out of the staff pick lists
    bool LSkillsOnly = false;       // language-only entry, not a user
    bool Inactive = false;          // Status 'I'
    // Shown, never saved from the page: the last logon (none for a member who never logged
    // on) and password change.
    QDate LastLogon;
    QDate LastPWChange;
};

// The error number of a save refused because another member holds the initials.
constexpr qint32 kDuplicateKeyError = vberr::DuplicateKey;

// Adds the member. A language-only entry is first made inactive, restricted, read-only,
// left out of messages and pick lists and of every message group (the record shows it
// afterwards). Both passwords start as the hash of the logon name, the last logon and
// password change are today, and an ordinary member gets the new-staff rights row; all in
// one transaction. The record gets its new ConciergeID. Returns 0, 3022 when the initials
// are in use, or the number of another error after its box.
qint32 InsertConcierge(StaffRecord& record);
// Refuses (nameTakenError) a name another member than this one bears, letter case and blanks
// around it aside: messages, master tasks and report definitions find a member by name.
void RefuseAnotherMembersName(db::Connection& c, qint32 conciergeId, const QString& name);
// The same check for a window before it asks anything of the save: false after the box that
// refuses the name (or says why it could not be checked); true for the member's own name. The
// save checks again as it writes.
bool MemberMayTakeName(qint32 conciergeId, const QString& name);

// Saves the page over the member's row (passwords, dates, schedule and category flags are
// left alone). A member who is now an administrator or restricted loses the rights row; one
// who stops being either gets the restored default row, unless a row is there already.
// Returns 0, 3022 when the initials are in use, or the number of another error (also when
// the member's row is gone); shows nothing, and a failed save writes nothing.
qint32 UpdateConcierge(StaffRecord& record);
// The same save for a caller's own transaction: errors (a duplicate key as the database
// reports it) reach the caller.
void UpdateConciergeIn(db::Connection& c, StaffRecord& record);

// The member's row; nothing after the error box when it cannot be read (or there is none).
std::optional<StaffRecord> GetConciergeInformation(qint32 conciergeId);

// The display name of another member who holds the network user ID ("another user" when
// that member has no name); "" when no other member does. Nothing after the error box when
// the check could not be made, so the caller does not save on it.
std::optional<QString> CheckEUserID(qint32 conciergeId, const QString& eUserId);

// The ID of the (first) member with the display name; 0 when none, or on failure.
qint32 GetConciergeID(const QString& name);
// The display name of the member with the initials; "~~ Name not found for " and the
// initials when none, or on failure.
QString GetConciergeName(const QString& initials);
// The job title of the (first) member with the display name; "" when none, or on failure.
QString GetJobTitle(const QString& name);

} // namespace brv
