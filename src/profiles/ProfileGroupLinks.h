// A profile's group links: one row for each run that turned a group's logbook templates into
// the guest's own entries, with the day of the run. The entries themselves are made by the
// groups area, which registers its creator at start; until it does the editor offers no run.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace brv {

struct GroupLinkRow {
    qint32 ProfileGLID = 0;
    QString CreationDate;  // as stored, "yyyy/mm/dd"
    QString GroupName;
};

// The profile's links to groups that still exist, newest first. Empty after the failure was shown.
std::vector<GroupLinkRow> GetProfileGL(qint32 profileId);
// The stored day ("yyyy/mm/dd") of the profile's link to the group; "" when there is none or
// on any failure (nothing shown).
QString CheckForGroupDate(qint32 profileId, qint32 groupId);
// Adds a link. False after the failure was shown.
bool InsertProfileGL(qint32 profileId, qint32 groupId, const QDate& creationDate);

// ---- The run ---------------------------------------------------------------------------------

// What the creator is given: the guest as the editor shows it and the chosen group.
struct GroupLogRunRequest {
    qint32 profileId = 0, groupId = 0;
    QString firstName, lastName;
    QString arrivalDate;  // the "Arrival Date" indicator as the editor lists it
};
// What it did: the entries made, and whether every template became one (a failure was shown
// by the creator, which then keeps nothing: made 0).
struct GroupLogRunResult {
    int made = 0;
    bool complete = false;
    bool linked = false;  // set by RunGroupLogEntries: the link was written
};
using GroupLogCreator = std::function<GroupLogRunResult(const GroupLogRunRequest&)>;
void SetGroupLogCreator(GroupLogCreator creator);
bool HasGroupLogCreator();

// One run: the entries for every template of the group, then the link, dated today, written
// only when every entry was made (a failing link insert is shown). Nothing made without a creator.
GroupLogRunResult RunGroupLogEntries(const GroupLogRunRequest& request);

} // namespace brv
