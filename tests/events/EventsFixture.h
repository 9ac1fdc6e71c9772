// A desk database whose events live either in it or, with shared events on, in a second
// database prepared as the create command prepares one. Tests run once each way.
#pragma once
#include "contacts/SharedDeskFixture.h"

namespace brv::test {

class EventsFixture : public SharedDeskFixture {
protected:
    std::shared_ptr<db::Connection>& events = shared;  // where the events live

    void SetUp() override { openDesks(&AppState::CommonEventsOn); }
};

} // namespace brv::test
