// Seed rows of the groups: groups, their meetings and their template entries. See
// support/Seed.h.
#pragma once
#include "groups/GroupTables.h"
#include "support/Seed.h"

namespace brv::test {

class GroupSeed : public Seed {
public:
    using Seed::Seed;
    // A group of 10 attendees staying from arrival through departure ("yyyy/mm/dd"); returns
    // its GroupID.
    qint32 group(const QString& name, const QString& arrival, const QString& departure, const FieldsOf<GroupTable>& fields = {});
    // A meeting of a group on a date, 09:00 to 10:00 in the "Ballroom" unless the fields say
    // otherwise; returns its GroupScheduleID.
    qint32 meeting(qint32 groupId, const QString& date, const FieldsOf<GroupScheduleTable>& fields = {});
    // A template entry of a group with its text in the first piece; returns its GroupLogID.
    qint32 log(qint32 groupId, const QString& name, const QString& category, const QString& text, const FieldsOf<GroupLogTable>& fields = {});
};

} // namespace brv::test
