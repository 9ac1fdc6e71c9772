// Event types: the lists, the maintenance page's add, replace and delete checks, on the main
// database and with shared events on.
#include "events/EventTypes.h"

#include "events/EventSeed.h"
#include "events/EventsFixture.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

class EventTypesTest : public test::EventsFixture {
protected:
    QStringList names(const std::optional<std::vector<EventTypeItem>>& items) {
        QStringList n;
        if (items)
            for (const auto& i : *items) n << i.name;
        return n;
    }
    QString typeOf(qint32 eventId) {
        return events->scalar("SELECT EventType FROM Event WHERE EventID = ?", {eventId}).toString();
    }
};

TEST_P(EventTypesTest, ListsAndAdd) {
    EXPECT_TRUE(names(GetAllEventTypes()).isEmpty());
    test::EventSeed seed(events);
    seed.type("Theatre");
    seed.type("Holiday", 1);
    seed.type("Legacy", QVariant());
    EXPECT_EQ(names(GetAllEventTypes()), (QStringList{"Holiday", "Legacy", "Theatre"}));
    EXPECT_EQ(names(GetMntEventTypes()), QStringList{"Theatre"});  // reserved and Null are not maintained

    using K = EventTypeOutcome::Kind;
    EXPECT_EQ(AddEventType("  ").message, "Cannot Add a Blank Event Type.");
    EXPECT_EQ(AddEventType("Theatre").message, "The Event Type already exists in the list of available types.");
    EXPECT_EQ(AddEventType("  Concert ").kind, K::Done);
    EXPECT_EQ(names(GetMntEventTypes()), (QStringList{"Concert", "Theatre"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(EventTypesTest, ReplaceOntoExistingAndNewTypes) {
    test::EventSeed seed(events);
    seed.type("Theatre");
    seed.type("Concert");
    const qint32 play = seed.event("Hamlet", "2027/01/01", {{"EventType", "Theatre"}});
    const qint32 gig = seed.event("Jazz", "2027/01/02", {{"EventType", "Concert"}});
    using K = EventTypeOutcome::Kind;

    // Onto an existing type: the events join it, no row is added, the old type goes.
    EXPECT_EQ(ReplaceEventType("Theatre", "Concert").kind, K::Done);
    EXPECT_EQ(typeOf(play), "Concert");
    EXPECT_EQ(names(GetMntEventTypes()), QStringList{"Concert"});

    // Onto a new name: added in name order.
    EXPECT_EQ(ReplaceEventType(" Concert ", " Alpha Music ").kind, K::Done);
    EXPECT_EQ(typeOf(play), "Alpha Music");
    EXPECT_EQ(typeOf(gig), "Alpha Music");
    EXPECT_EQ(names(GetMntEventTypes()), QStringList{"Alpha Music"});

    // Refusals change nothing: a blank, a missing type, and a new name that differs only in
    // letter case (it would delete the type the events still name).
    EXPECT_EQ(ReplaceEventType(" ", "X").message, "Cannot Replace a Blank Event Type.");
    EXPECT_EQ(ReplaceEventType("Opera", "X").message,
              "The Event Type to replace does not exist\rin the list of available types.");
    EXPECT_EQ(ReplaceEventType("Alpha Music", "ALPHA MUSIC").message,
              "The Event Type already exists in the list of available types.");
    EXPECT_EQ(ReplaceEventType("Alpha Music", QString::fromUtf8("ALPHA MUS\u0130C")).message,
              "The Event Type already exists in the list of available types.");
    EXPECT_EQ(names(GetAllEventTypes()), QStringList{"Alpha Music"});
    EXPECT_EQ(typeOf(play), "Alpha Music");
}

TEST_P(EventTypesTest, DeleteChecksTheCount) {
    test::EventSeed seed(events);
    seed.type("Theatre");
    seed.type("Sports");
    for (const char* name : {"Hamlet", "Macbeth", "Lear"}) seed.event(name, "2027/01/01", {{"EventType", "Theatre"}});
    using K = EventTypeOutcome::Kind;
    EXPECT_EQ(CheckEventTypeDelete(" ").message, "Please select an Event Type to delete from the Event Types list.");
    const EventTypeOutcome inUse = CheckEventTypeDelete(" Theatre ");
    EXPECT_EQ(inUse.kind, K::InUse);
    EXPECT_EQ(inUse.inUse, 3);
    EXPECT_EQ(CheckEventTypeDelete("Sports").kind, K::Done);
    EXPECT_EQ(DeleteTypeByCategory(" Sports "), 0);
    EXPECT_EQ(names(GetAllEventTypes()), QStringList{"Theatre"});

    // A count that fails refuses the delete (it would read as "no events").
    App().CommonEventsOn = true;
    App().CommonConnection.reset();
    EXPECT_EQ(CheckEventTypeDelete("Theatre").kind, K::Failed);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Procedure: CountTypes of Module modDatabase"));
}

INSTANTIATE_TEST_SUITE_P(Events, EventTypesTest, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
