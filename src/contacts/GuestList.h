// The printed guest list: the open contacts of one keyword marked "Print on Guest List",
// optionally in one city or area, in the current language, each with its guest-list text.
// Private contacts are left out for anyone but an administrator.
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct UserState;

struct GuestListCriteria {
    QString keyword;   // held anywhere in the keyword set
    QString place;     // a city, or an area when `area` is set; empty for none
    bool area = false;
    qint32 language = 0;
};

struct GuestListRow {
    QString name, text;
    bool operator==(const GuestListRow&) const = default;
};

// The contacts the list prints for the user (private ones for administrators only); 0 on any
// error.
qint32 CountGLContacts(const GuestListCriteria& criteria, const UserState& user);
// The rows in name order; errors show their box and give the rows read so far.
std::vector<GuestListRow> GetGuestListData(const GuestListCriteria& criteria, const UserState& user);

} // namespace brv
