// The key control seed rows.
#include "keycontrol/KeyControlSeed.h"

namespace brv::test {

// The fields a caller passes take the place of the defaults here, so {"KeyStatus", "O"} gives a
// key that is out. The holder and both times have no default and stay NULL unless passed.
qint32 KeyControlSeed::key(const QString& number, const QString& group, const FieldsOf<KeyMasterTable>& fields) {
    return insert<KeyMasterTable>("KeyMasterID",
                  {{"KeyNumber", number}, {"KeyStatus", "I"}, {"KeyGroupName", group}, {"Description", "Key " + number},
                   {"OutDuration", 2}, {"OutHoursDays", "Hours"}},
                  fields);
}

qint32 KeyControlSeed::holder(const QString& name, const QString& number, const QString& jobTitle) {
    return insert<KeyEmployeeTable>("KeyEmployeeID", {{"EmployeeName", name}, {"EmployeeNumber", number}, {"JobTitle", jobTitle}});
}

void KeyControlSeed::assign(qint32 holderId, qint32 keyId) {
    insert<KeyAssignmentTable>("KeyAssignmentID", {{"KeyEmployeeID", holderId}, {"KeyMasterID", keyId}});
}

qint32 KeyControlSeed::history(qint32 holderId, qint32 keyId, const QString& out, const QString& due, const FieldsOf<KeyHistoryTable>& fields) {
    // Only KeyHistory is written. The key's own row keeps its status, so a test that needs the key
    // out as well must seed that in key(). Return time and minutes stay NULL by default.
    return insert<KeyHistoryTable>("KeyHistoryID",
                  {{"KeyEmployeeID", holderId}, {"KeyMasterID", keyId}, {"KeyStatus", "O"}, {"DateTimeOut", out},
                   {"DateTimeDue", due}},
                  fields);
}

} // namespace brv::test
