// The desk the entry-window tests start from: the database ready, workstation "DESK1", the
// administrator Anna (AN, every category) logged on, and the category "Dining".
// addTransport() adds "Transport" with three data-entry rows, the last one a card number.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "logbook/LogbookSeed.h"
#include "security/SecuritySeed.h"
#include "support/DeskFixture.h"

namespace brv::test {

class EntryWindowFixture : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().WorkstationName = "DESK1";
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Anna", "AN", {{"AllLogs", 1}});
        App().User.CurrentConcierge = "Anna";
        App().User.CurrentInitials = "AN";
        App().User.IsAuthorized = true;
        LogbookSeed(conn).category("Dining");
    }

    // The LogTypeID of "Transport": rows "Company", "Pick-up Time", "Credit Card Number".
    qint32 addTransport() {
        LogbookSeed seed(conn);
        const qint32 id = seed.category("Transport");
        int seq = 0;
        for (const char* label : {"Company", "Pick-up Time", "Credit Card Number"})
            seed.designField(id, label, {{"SequenceNo", seq++}, {"EncryptThis", 0}});
        return id;
    }
};

} // namespace brv::test
