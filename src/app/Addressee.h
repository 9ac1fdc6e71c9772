// Whom a message goes to, or whose entries a staff filter takes: every member, the members of a
// message group, or one member. The windows' staff lists carry it with each row, so that a row's
// text is never read back; it is stored (a master task's message group, a report definition's
// staff) as the desk has always spelt it: "*All BV Users", "*" and the group's name, or the
// member's name. So that a stored spelling reads back as what was chosen, no member's name
// begins with "*" and no group is named "All BV Users" (IsReservedStaffName).
#pragma once
#include <QString>

namespace brv {

inline const QString kEveryoneStored = QStringLiteral("*All BV Users");

struct Addressee {
    enum class Kind { Everyone, Group, Member };
    Kind kind = Kind::Member;
    QString name; // the group's or the member's name as stored; empty for everyone

    static Addressee everyone() { return {Kind::Everyone, QString()}; }
    static Addressee group(const QString& name) { return {Kind::Group, name}; }
    static Addressee member(const QString& name) { return {Kind::Member, name}; }

    // The stored spelling, and the addressee a stored spelling stands for.
    QString stored() const;
    static Addressee fromStored(const QString& text);
    bool operator==(const Addressee&) const = default;
};

// Whether a new member's name would read back as a group or everyone (it begins with "*"), or a
// new group's name as everyone ("All BV Users", letter case aside).
bool IsReservedMemberName(const QString& name);
bool IsReservedGroupName(const QString& name);

} // namespace brv
