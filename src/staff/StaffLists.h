// The staff pick lists of the whole desk: "*All BV Users" and the message groups on request,
// then the members who may be picked. Language-only entries, members left out of the lists
// and the built-in accounts never appear; inactive members only where all staff are asked for.
#pragma once
#include "app/Addressee.h"
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

// An entry of a staff list: its text, for the eye only, and whom it stands for: everyone, a
// message group (with its OtherID) or a member (with the initials).
struct StaffListEntry {
    QString text;
    Addressee addressee;
    QString initials;
    qint32 id = 0;
};

struct StaffList {
    std::vector<StaffListEntry> entries;
    int currentUser = -1;  // the entry of the logged-on member (the last that matches); -1: not listed
};


// addAllAndGroups: the everyone entry and the message groups first; activeOnly: only active
// members; withInitials: "Name (XY)". currentConcierge: the logged-on member's display name,
// matched exactly. Entries whose texts would read alike (a member an older database named
// "*Night Desk" beside the group "Night Desk", a group named "All BV Users" beside everyone,
// two members of one name) are told apart: a member's by its initials, a group's by the words
// "(message group)". Errors reach the caller.
StaffList ConciergeListEntries(bool addAllAndGroups, bool activeOnly, bool withInitials, const QString& currentConcierge);

// The addressee a stored spelling and its letter stand for (Addressee.h), a row without the
// letter read as the desk's members and message groups allow (ResolveStoredAddressee). Errors
// reach the caller.
Addressee StoredAddressee(db::Connection& c, const QString& spelling, const QString& kindCode);
// Whether a stored spelling and its letter stand for the addressee, which counts as held by the
// desk whatever the rows say (a rename in progress asks before or after its row changes).
bool StoredAsAddressee(db::Connection& c, const QString& spelling, const QString& kindCode, const Addressee& addressee);

// Whether a member or a message group bears the addressee's name (everyone always is). Errors
// reach the caller.
bool AddresseeHeld(db::Connection& c, const Addressee& addressee);
// Inside the transaction that stores a row addressing a member or a message group by name (a
// master task's message, a report definition's staff): takes the turn of names of that kind, so
// that a delete or a rename of it at another desk comes wholly before or after, and refuses
// (nameTakenError) an addressee nobody bears any more, whose row would address nobody.
void RefuseAddresseeNobodyBears(db::Connection& c, const QString& spelling, const QString& kindCode);

} // namespace brv
