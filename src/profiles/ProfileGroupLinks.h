// A profile's group links: one row for each run that turned a group's logbook templates into
// the guest's own entries, with the day of the run, written with those entries. The entries themselves are made by the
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
namespace db {
class Connection;
}
// Adds a link inside the caller's transaction (the run's, with its entries); errors reach the
// caller.
void InsertProfileGL(db::Connection& c, qint32 profileId, qint32 groupId, const QDate& creationDate);

// ---- The run ---------------------------------------------------------------------------------

// What the creator is given: the guest as the editor shows it and the chosen group.
struct GroupLogRunRequest {
    qint32 profileId = 0, groupId = 0;
    QString firstName, lastName;
    QString arrivalDate;  // the "Arrival Date" indicator as the editor lists it
};
// What it did: the entries made, whether every template became one, and whether the link
// was written. The creator writes the entries and the link in one transaction: a failure of
// either is shown and keeps nothing (made 0), so the run stays offered and is never doubled.
struct GroupLogRunResult {
    int made = 0;
    bool complete = false;
    bool linked = false;
};
using GroupLogCreator = std::function<GroupLogRunResult(const GroupLogRunRequest&)>;
void SetGroupLogCreator(GroupLogCreator creator);
bool HasGroupLogCreator();

// One run: the entries for every template of the group and the link, dated today, by the
// groups area's creator. Nothing made without a creator.
GroupLogRunResult RunGroupLogEntries(const GroupLogRunRequest& request);

} // namespace brv
