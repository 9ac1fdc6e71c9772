// Seed rows that logon, the rights check and the security logs read: staff members, their
// rights rows, logons, failed logons and card views. Every area's windows check rights
// through security, so the member and rights rows are seeded here. See support/Seed.h.
#pragma once
#include "security/SecurityTables.h"
#include "staff/StaffTables.h"
#include "support/Seed.h"

namespace brv::test {

class SecuritySeed : public Seed {
public:
    using Seed::Seed;
    // A staff member by name and initials; returns the ConciergeID.
    qint32 member(const QVariant& name, const QString& initials, const FieldsOf<ConciergeTable>& fields = {});
    // A member's rights row: the rights strings by column ({{"Logbook", "1011"}}).
    qint32 rights(qint32 conciergeId, const Fields& rights);
    // A logon of a workstation, still open unless the fields say when it ended.
    qint32 logon(const QString& workstation, const QString& concierge, const QString& when, const Fields& fields = {});
    // An unsuccessful logon attempt.
    qint32 failedLogon(const QString& logonName, const Fields& fields = {});
    // Card views: of an entry's card, of a profile's card.
    qint32 entryCardView(qint32 logbookId, const FieldsOf<LogbookCCVTable>& fields = {});
    qint32 profileCardView(qint32 profileId, const FieldsOf<ProfileCCVTable>& fields = {});
};

} // namespace brv::test
