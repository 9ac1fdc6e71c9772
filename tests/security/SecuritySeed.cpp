// The security seed rows.
#include "security/SecuritySeed.h"

namespace brv::test {

// Each function passes on a table's key column, the values that identify the row and the caller's
// further fields, and returns the new row's ID. Rights rows refer to a member by that ID, so the
// member is seeded first.
qint32 SecuritySeed::member(const QVariant& name, const QString& initials, const FieldsOf<ConciergeTable>& fields) {
    return insert<ConciergeTable>("ConciergeID", {{"Concierge", name}, {"Initials", initials}}, fields);
}

qint32 SecuritySeed::rights(qint32 conciergeId, const Fields& rights) {
    return insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", conciergeId}}, rights);
}

qint32 SecuritySeed::logon(const QString& workstation, const QString& concierge, const QString& when, const Fields& fields) {
    // The empty OffDateTime is what marks the logon as open; a caller who wants an ended one gives
    // that column in the fields.
    return insert("LoggedOn", "LoggedOnID",
                  {{"Workstation", workstation}, {"Concierge", concierge}, {"LogDateTime", when}, {"OffDateTime", ""}},
                  fields);
}

qint32 SecuritySeed::failedLogon(const QString& logonName, const Fields& fields) {
    return insert("FailedLogOns", "FailLogID", {{"LogonName", logonName}}, fields);
}

qint32 SecuritySeed::entryCardView(qint32 logbookId, const FieldsOf<LogbookCCVTable>& fields) {
    return insert<LogbookCCVTable>("LogbookCCVID", {{"LogbookID", logbookId}}, fields);
}

qint32 SecuritySeed::profileCardView(qint32 profileId, const FieldsOf<ProfileCCVTable>& fields) {
    return insert<ProfileCCVTable>("ProfileCCVID", {{"ProfileID", profileId}}, fields);
}

} // namespace brv::test
