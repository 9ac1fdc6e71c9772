// The event editor's saves stored whole or not at all: "Save and Repeat" gives the new event the
// links of the one before in the event's own transaction, and a save over an event another desk
// deleted says so in plain words; the window keeps what it shows either way. Once with the
// events in the desk's database, once in the shared one.
#include "events/frmEvent.h"

#include "app/ErrorBoxes.h"
#include "events/EventSeed.h"
#include "events/EventWindowFixture.h"
#include "support/Controls.h"
#include "support/RefusingTrigger.h"

#include <QLabel>
#include <QLineEdit>

namespace brv {
namespace {

class EventSaves : public test::EventWindow {};

TEST_P(EventSaves, SaveAndRepeatStoresTheNewEventWithAllItsLinksOrNothing) {
    const qint32 gala = test::EventSeed(events).event("Gala", "2027/01/05");
    ASSERT_TRUE(InsertCDocumentCSR(gala, {{0, "Program", "https://example.com/p"}, {0, "Map", "https://example.com/m"}}));
    frmEvent w({gala, nullptr});
    w.cmdSave_Click(1);  // the stored event kept, the window ready for the next date
    ASSERT_EQ(c<QLabel>(w, "lblEventID")->text(), "0");
    c<QLineEdit>(w, "txtSelect(0)")->setText("2027/02/01");

    // The links' write is refused after the event's own went in: nothing of it stays.
    test::RefusingTrigger refuse(*events, "ContactDocs");
    ui->messages.clear();
    w.cmdSave_Click(1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("InsertCDocumentCSR")) << ui->last().text.toStdString();
    EXPECT_EQ(count(*events, "Event"), 1);
    EXPECT_EQ(count(*events, "ContactDocs"), 2);
    EXPECT_EQ(c<QLabel>(w, "lblEventID")->text(), "0");
    EXPECT_EQ(c<QLineEdit>(w, "txtName")->text(), "Gala");
    EXPECT_EQ(c<QLineEdit>(w, "txtSelect(0)")->text(), "2027/02/01");

    // Save again: one new event with both links.
    refuse.drop();
    w.cmdSave_Click(1);
    EXPECT_EQ(count(*events, "Event"), 2);
    const qint32 next = events->scalar("SELECT MAX(EventID) FROM Event").toInt();
    EXPECT_EQ(count(*events, "Event WHERE EventName = 'Gala' AND StartingDate = '2027/02/01'"), 1);
    EXPECT_EQ(count(*events, "ContactDocs WHERE ContactID = ? AND SourceType = 'E'", {next}), 2);
    EXPECT_EQ(c<QLineEdit>(w, "txtSelect(0)")->text(), "") << "ready for the next date";
}

TEST_P(EventSaves, ASaveOverAnEventDeletedElsewhereSaysSoAndKeepsWhatWasTyped) {
    const qint32 gala = test::EventSeed(events).event("Gala", "2027/01/05");
    frmEvent w({gala, nullptr});
    c<QLineEdit>(w, "txtLocation")->setText("Opera House");
    events->execute("DELETE FROM Event WHERE EventID = ?", {gala});  // another desk
    ui->messages.clear();
    EXPECT_FALSE(w.SaveEvent());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    EXPECT_EQ(count(*events, "Event"), 0);
    EXPECT_EQ(count(*events, "EvConText WHERE EvConKey = ? AND EvConType = 'E'", {gala}), 0);
    EXPECT_EQ(c<QLineEdit>(w, "txtLocation")->text(), "Opera House");
    EXPECT_EQ(c<QLabel>(w, "lblEventID")->text(), QString::number(gala));
}

INSTANTIATE_TEST_SUITE_P(Events, EventSaves, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
