// The desk the entry-window tests start from: the database ready, workstation "DESK1", the
// administrator Anna (AN, every category) logged on, and the category "Dining".
// addTransport() adds "Transport" with three data-entry rows, the last one a card number.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "support/DeskFixture.h"

namespace brv::test {

class EntryWindowFixture : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().WorkstationName = "DESK1";
        execute("INSERT INTO Concierge (Concierge, Initials, AllLogs) VALUES ('Anna', 'AN', 1)");
        App().User.CurrentConciergeID = scalar("SELECT ConciergeID FROM Concierge WHERE Initials = 'AN'").toInt();
        App().User.CurrentConcierge = "Anna";
        App().User.CurrentInitials = "AN";
        App().User.IsAuthorized = true;
        execute("INSERT INTO LogType (LogType, DayLogs, Restricted) VALUES ('Dining', 0, 0)");
    }

    // The LogTypeID of "Transport": rows "Company", "Pick-up Time", "Credit Card Number".
    qint32 addTransport() {
        execute("INSERT INTO LogType (LogType, DayLogs, Restricted) VALUES ('Transport', 0, 0)");
        const qint32 id = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Transport'").toInt();
        int seq = 0;
        for (const char* label : {"Company", "Pick-up Time", "Credit Card Number"})
            execute("INSERT INTO DEDesign (LogTypeID, SequenceNo, LabelText, EncryptThis) VALUES (?, ?, ?, 0)",
                    {id, seq++, QString(label)});
        return id;
    }
};

} // namespace brv::test
