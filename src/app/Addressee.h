// Whom a message goes to, or whose entries a staff filter takes: every member, the members of a
// message group, or one member. The windows' staff lists carry it with each row, so that a row's
// text is never read back; it is stored (a master task's message group, a report definition's
// staff) as the desk has always spelt it: "*All BV Users", "*" and the group's name, or the
// member's name, with a letter beside the spelling that says which of the three it is
// (kindCode: "E", "G", "M"), since an older database may hold a member named "*Night Desk" or a
// group named "All BV Users" whose spellings read alike. A row stored without the letter (by an
// older desk) is read as its names allow (ResolveStoredAddressee). No new member's name begins
// with "*" and no new group is named "All BV Users" (IsReservedStaffName).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

inline const QString kEveryoneName = QStringLiteral("All BV Users");
inline const QString kEveryoneStored = QStringLiteral("*") + kEveryoneName;

struct Addressee {
    enum class Kind { Everyone, Group, Member };
    Kind kind = Kind::Member;
    QString name; // the group's or the member's name as stored; empty for everyone

    static Addressee everyone() { return {Kind::Everyone, QString()}; }
    static Addressee group(const QString& name) { return {Kind::Group, name}; }
    static Addressee member(const QString& name) { return {Kind::Member, name}; }

    // The stored spelling and the letter stored beside it.
    QString stored() const;
    QString kindCode() const;
    // The addressee a spelling stands for as it is spelt, names aside: "*All BV Users" is
    // everyone, another "*" a group.
    static Addressee fromStored(const QString& text);
    // The addressee a stored spelling stands for with its letter; nothing without a letter
    // this desk knows (a row an older desk stored).
    static std::optional<Addressee> fromKind(const QString& text, const QString& kindCode);
    bool operator==(const Addressee&) const = default;
};

// A stored spelling read as its letter says, or, without one, as the names the desk holds allow:
// a name without "*" is that member; "*All BV Users" is everyone (as older desks stored it);
// "*X" is the group X where a group X exists, else the member "*X" where such a member exists,
// else the group X.
Addressee ResolveStoredAddressee(const QString& text, const QString& kindCode,
                                 const std::function<bool(const QString&)>& groupExists,
                                 const std::function<bool(const QString&)>& memberExists);

// Whether a new member's name would read back as a group or everyone (it begins with "*" as it is
// stored), or a new group's name as everyone ("All BV Users", the same name as SameName reads it).
bool IsReservedMemberName(const QString& name);
bool IsReservedGroupName(const QString& name);

// The places that keep an addressee by its name beside their own records (a master task's
// message, a report definition's staff) follow a member's or a group's rename: each area that
// keeps one adds its step at its install, and the rename runs them all inside its own
// transaction, before the renamed row changes, so that a failure of any keeps the old name
// everywhere. Errors reach the rename.
using StoredAddresseeRename = std::function<void(db::Connection&, const Addressee& from, const Addressee& to)>;
void AddStoredAddresseeRename(StoredAddresseeRename step);
void RenameStoredAddressees(db::Connection& c, const Addressee& from, const Addressee& to);
// What of those places addresses the addressee (stored with its letter, or read so without one),
// in the user's words ("the master task \"Check the safe\""): each area that keeps one adds its
// step at its install. A member or a group that rows address is not deleted (the delete says
// which rows and that nothing was deleted), so that no task's message nor report's staff comes
// to address nobody. Errors reach the caller.
using StoredAddresseeUses = std::function<QStringList(db::Connection&, const Addressee& addressee)>;
void AddStoredAddresseeUses(StoredAddresseeUses step);
QStringList StoredAddresseeUsesOf(db::Connection& c, const Addressee& addressee);
// The refusal of a delete of an addressee still addressed by the rows named.
QString AddresseeInUseText(const QString& what, const QStringList& uses);
// Rows an older desk stored without their letter read as the names allow; before a change of
// names would read them as another (a group taking the name of a member "*X"), the same steps
// store beside them the letter of what they read as now, so that they keep reading so.
void KeepStoredAddresseesAsRead(db::Connection& c, const Addressee& asRead);

} // namespace brv
