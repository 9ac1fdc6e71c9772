// Seed rows of key control: keys, holders, assignments and history rows. See support/Seed.h.
#pragma once
#include "keycontrol/KeyControlTables.h"
#include "support/Seed.h"

namespace brv::test {

class KeyControlSeed : public Seed {
public:
    using Seed::Seed;
    // A key that is in (2 hours unless the fields say otherwise); returns its KeyMasterID.
    qint32 key(const QString& number, const QString& group = "Master", const FieldsOf<KeyMasterTable>& fields = {});
    // A holder; returns its KeyEmployeeID.
    qint32 holder(const QString& name, const QString& number, const QString& jobTitle = "Houseman");
    // The holder may take the key.
    void assign(qint32 holderId, qint32 keyId);
    // A history row, open unless the fields give its return; returns its KeyHistoryID.
    qint32 history(qint32 holderId, qint32 keyId, const QString& out, const QString& due, const FieldsOf<KeyHistoryTable>& fields = {});
};

} // namespace brv::test
