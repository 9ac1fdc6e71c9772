// A desk database whose contacts or events live either in it or, with their sharing option on,
// in a second database prepared as the create command prepares one. Tests run once each way
// (the parameter: shared or not).
#pragma once
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "contacts/ContactTables.h"
#include "support/DeskFixture.h"

namespace brv::test {

class SharedDeskFixture : public DeskFixture, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<TestDb> sharedDb;
    std::shared_ptr<db::Connection> shared;  // where the shared records live (the main database when not shared)

    // Opens the desk, and the shared database with the option (App().CommonContactsOn or
    // CommonEventsOn) on when the test runs shared; the user is Ann Porter.
    void openDesks(bool AppState::*sharingOption) {
        DeskFixture::SetUp();
        if (GetParam()) {
            sharedDb = std::make_unique<TestDb>();
            shared = sharedDb->connect();
            CreateSharedContactsDatabase(*shared, SharedDeskTableDefs());
            App().CommonConnection = sharedDb->connect();
            App().*sharingOption = true;
        } else {
            shared = conn;
        }
        App().User.CurrentConcierge = "Ann Porter";
        App().User.CurrentInitials = "AP";
        App().User.CurrentConciergeID = 7;
    }
    void TearDown() override {
        shared.reset();
        DeskFixture::TearDown();
        sharedDb.reset();
    }

    int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
        return c.scalar("SELECT COUNT(*) FROM " + sql, params).toInt();
    }
};

inline std::string SharedName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Main"; }

} // namespace brv::test
