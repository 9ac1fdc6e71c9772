// A desk database whose events live either in it or, with shared events on, in a second
// database prepared as the create command prepares one. Tests run once each way.
#pragma once
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "contacts/ContactTables.h"
#include "support/DeskFixture.h"

namespace brv::test {

class EventsFixture : public DeskFixture, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<TestDb> sharedDb;
    std::shared_ptr<db::Connection> events;  // where the events live (the main database when not shared)

    void SetUp() override {
        DeskFixture::SetUp();
        if (GetParam()) {
            sharedDb = std::make_unique<TestDb>();
            auto c = sharedDb->connect();
            CreateSharedContactsDatabase(*c, SharedDeskTableDefs());
            App().CommonConnection = sharedDb->connect();
            App().CommonEventsOn = true;
            events = c;
        } else {
            events = conn;
        }
        App().User.CurrentConcierge = "Ann Porter";
        App().User.CurrentInitials = "AP";
        App().User.CurrentConciergeID = 7;
    }
    void TearDown() override {
        events.reset();
        DeskFixture::TearDown();
        sharedDb.reset();
    }

    int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
        return c.scalar("SELECT COUNT(*) FROM " + sql, params).toInt();
    }
};

inline std::string SharedName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Main"; }

} // namespace brv::test
