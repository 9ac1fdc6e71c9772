// The lists the export window offers its choices from: the staff, the groups, the logbook
// categories and the profile types (a lookup list of Other). Each reads its list afresh and
// answers its rows in the list's order; a failure shows its box ("Error n (text)" /
// "Procedure: GetConcierges of Module modDatabaseCommon") and answers no rows. A Null text
// reads as an empty text.
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct ConciergeListItem {
    qint32 ConciergeID = 0;
    QString UserProfile; // the logon name
    QString Initials;
    QString Concierge;   // the display name
    QString MessageGroup;
    QString Status;
    bool Authorized = false;
};

struct GroupListItem {
    qint32 GroupID = 0;
    QString GroupName;
};

struct CategoryListItem {
    qint32 LogTypeID = 0;
    QString LogType;
};

struct OtherListItem {
    qint32 OtherID = 0;
    QString OtherType; // the list asked for
    QString OtherValue;
    QString OtherValue1;
};

// The staff by display name, less the built-in support profiles ("Support Profile" and
// "Orvenna Support" in any letter case) and rows without a display name.
std::vector<ConciergeListItem> GetConcierges();
// The groups by name.
std::vector<GroupListItem> GetGroups();
// Every logbook category, in the order they were made (by LogTypeID), whatever the user's
// grants: the export is guarded by its own right.
std::vector<CategoryListItem> GetLogbookCategories();
// The entries of one lookup list ("ProType": the profile types) by value.
std::vector<OtherListItem> GetProfileTypes(const QString& listType);

} // namespace brv
