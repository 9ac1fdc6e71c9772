// Event records with their notes, exceptions and links, on the main database and with shared
// events on.
#include "events/EventRecords.h"

#include "app/ErrorBoxes.h"
#include "app/TextStore.h"
#include "events/EventSeed.h"
#include "events/EventsFixture.h"
#include "platform/Clock.h"
#include "support/AppSeed.h"

#include <gtest/gtest.h>
#include <cmath>

namespace brv {
namespace {

// Takes event records through insert, read, update, delete and purge, together with what hangs on
// them: notes split over rows of EvConText, exceptions in EventSE and links in ContactDocs. The
// tests write through the record functions, or through a seed where a stored state is needed, and
// then count rows in the database that holds the events. The main concern is that an event and its
// notes are saved together or not at all. In the shared run some tests also check that the main
// database is left alone.
class EventRecordsTest : public test::EventsFixture {
protected:
    // A complete event with values that are easy to spoil: an ampersand and apostrophes in the
    // texts, a price of 0, and spaces around the name that the save has to trim. A blank date is a
    // single space and not an empty text.
    static EventValue sample(const QString& name = "Tom & Jerry's Show") {
        EventValue e;
        e.EventName = "  " + name + "  ";
        e.StartingDate = " ";
        e.ThroughDate = " ";
        e.EventTime = "8:00 pm";
        e.Location = "O'Reilly's Hall";
        e.Telephone = "555-0100";
        e.Dark = "Mondays";
        e.EventType = "Concert";
        e.LowPrice = 0;
        e.HighPrice = 1250.5;
        e.PrintOnList = true;
        return e;
    }
    int notes(db::Connection& c, qint32 id) { return count(c, "EvConText WHERE EvConKey = ? AND EvConType = 'E'", {id}); }
};

// A member whose initials are longer than the event's "last updated by" column saves an event:
// it is stored, with no box of the data layer.
TEST_P(EventRecordsTest, AMemberWithLongInitialsSavesAnEvent) {
    UserState jo = App().User;
    jo.CurrentConcierge = "Jo Wells";
    jo.CurrentInitials = "JMWells";
    ui->messages.clear();
    const qint32 id = InsertEvent(sample(), jo);
    EXPECT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_P(EventRecordsTest, RoundTripUpdateAndNotes) {
    EventValue e = sample();
    e.Notes = QString(600, 'n');
    const qint32 id = InsertEvent(e, App().User);
    ASSERT_GT(id, 0);
    EXPECT_EQ(notes(*events, id), 3);  // 255, 255 and 90 characters
    // With shared events on, the new event must not appear in the main database's table.
    if (GetParam()) {
        EXPECT_EQ(count(*conn, "Event"), 0);
    }

    auto got = GetTheEvent(id);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->event.EventName, "Tom & Jerry's Show");
    EXPECT_EQ(got->event.StartingDate, " ");
    EXPECT_EQ(got->event.ThroughDate, " ");
    EXPECT_EQ(got->event.Location, "O'Reilly's Hall");
    EXPECT_EQ(got->event.LowPrice, 0);
    EXPECT_EQ(got->event.HighPrice, 1250.5);
    EXPECT_TRUE(got->event.PrintOnList);
    EXPECT_EQ(got->event.Notes, QString(600, 'n'));
    EXPECT_EQ(got->event.EnteredBy, "Ann Porter");
    EXPECT_EQ(got->event.EntryDate, "2026/12/13");
    EXPECT_EQ(got->event.EntryTime, "09:30");
    EXPECT_EQ(got->event.LUInitials, "AP");
    EXPECT_EQ(got->event.UpdateDate, "2026/12/13");

    // An update by another user rewrites the columns, keeps who entered it and replaces the notes.
    EventValue changed = got->event;
    // The copy comes from the record just read, so it carries the event's ID, which the update
    // needs to find its row.
    changed.EventName = "Evening Gala";
    changed.StartingDate = "2027/01/05";
    changed.PrintOnList = false;
    changed.Notes = "";
    UserState other = App().User;
    other.CurrentConcierge = "Bob Lane";
    other.CurrentInitials = "BL";
    // The clock moves on so that the update date can differ from the entry date. After the save,
    // the entry fields must still show the first user and day, and the update fields the second.
    Clock::set(QDateTime(QDate(2027, 1, 2), QTime(14, 5)));
    ASSERT_TRUE(UpdateEvent(changed, other));
    got = GetTheEvent(id);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->event.EventName, "Evening Gala");
    EXPECT_EQ(got->event.StartingDate, "2027/01/05");
    EXPECT_FALSE(got->event.PrintOnList);
    EXPECT_EQ(got->event.EnteredBy, "Ann Porter");
    EXPECT_EQ(got->event.EntryDate, "2026/12/13");
    EXPECT_EQ(got->event.LUInitials, "BL");
    EXPECT_EQ(got->event.UpdateDate, "2027/01/02");
    // Empty notes remove the three old rows and put none in their place.
    EXPECT_EQ(notes(*events, id), 0);
    EXPECT_TRUE(ui->messages.empty());

    // No such event: nothing read, nothing shown.
    EXPECT_FALSE(GetTheEvent(id + 100));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(EventRecordsTest, FailedSavesWriteNothing) {
    // A name longer than the column holds: the insert is refused in plain words and gives no ID.
    EventValue e = sample(QString(101, 'x'));
    e.Notes = "notes";
    // The sample adds four spaces to the name, yet the message speaks of 101 characters, so the
    // length is checked after trimming. One character too many is enough to refuse the save.
    EXPECT_EQ(InsertEvent(e, App().User), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("is too long to be saved: it would be stored as 101 characters"))
        << ui->last().text.toStdString();
    EXPECT_EQ(count(*events, "Event"), 0);
    EXPECT_EQ(count(*events, "EvConText WHERE EvConType = 'E'"), 0);

    // An update of an event deleted meanwhile writes no notes without it.
    e = sample();
    // No event has this ID, so the update finds no row. It must report that and stop before it
    // writes the notes, which would otherwise belong to no event.
    e.EventID = 4242;
    e.Notes = "orphan";
    EXPECT_FALSE(UpdateEvent(e, App().User));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    EXPECT_EQ(notes(*events, 4242), 0);

    // A failed update leaves the event and its notes as they were.
    test::EventSeed seed(events);
    const qint32 id = seed.event("Jazz Night", "2027/02/01");
    InsertEvConText(id, "E", "kept notes");
    // The value still carries the notes "orphan" from the step before. If the notes were replaced
    // before the event row failed, the old ones would be lost, so "kept notes" must still be
    // there.
    e.EventID = id;
    e.EventName = QString(101, 'y');
    EXPECT_FALSE(UpdateEvent(e, App().User));
    EXPECT_EQ(GetTheEvent(id)->event.EventName, "Jazz Night");
    EXPECT_EQ(GetECT(id, "E"), "kept notes");
}

// A duplicate needs both the same name and the same starting date. The name is trimmed first, so "
// Jazz Night " matches, while the same name a day later does not.
TEST_P(EventRecordsTest, Duplicates) {
    test::EventSeed seed(events);
    seed.event("Jazz Night", "2027/02/01");
    seed.event("Blank Start", " ");
    seed.event("Reset Start", QVariant());
    EXPECT_TRUE(CheckDuplicateEvent("  Jazz Night ", "2027/02/01"));
    EXPECT_FALSE(CheckDuplicateEvent("Jazz Night", "2027/02/02"));
    EXPECT_TRUE(CheckDuplicateEvent("Blank Start", " "));
    EXPECT_FALSE(CheckDuplicateEvent("Reset Start", " "));  // a Null starting date is no longer the blank
    // Setting the option in the main run too sends the check to the shared connection in both
    // runs. That connection is then dropped, so the failure is the same in each.
    App().CommonEventsOn = true;
    App().CommonConnection.reset();
    EXPECT_FALSE(CheckDuplicateEvent("Jazz Night", "2027/02/01"));  // a failure reads as no duplicate
    EXPECT_TRUE(ui->messages.empty());
}

// Notes and exceptions go with the event, while its link row stays in ContactDocs. Opera and its
// exception are there to show that only rows of the given ID are removed.
TEST_P(EventRecordsTest, DeleteTakesNotesAndExceptionsAndLeavesLinks) {
    test::EventSeed seed(events);
    const qint32 id = seed.event("Jazz Night", "2027/02/01");
    const qint32 other = seed.event("Opera", "2027/03/01");
    InsertEvConText(id, "E", "notes");
    seed.exception(id, "Every", "Monday", "Dark");
    seed.exception(other, "Every", "Sunday", "Matinee only");
    ASSERT_TRUE(InsertCDocumentCSR(id, {{0, "Program", "https://example.com/program"}}));
    // An ID of 0 deletes nothing, yet the result is 0, as it is after a real delete. The result
    // therefore does not tell whether an event went, and the row counts have to.
    EXPECT_EQ(DeleteEvent(0), 0);
    EXPECT_EQ(count(*events, "Event"), 2);
    EXPECT_EQ(DeleteEvent(id), 0);
    EXPECT_FALSE(GetTheEvent(id));
    EXPECT_EQ(notes(*events, id), 0);
    EXPECT_EQ(count(*events, "EventSE WHERE EventID = ?", {id}), 0);
    EXPECT_EQ(count(*events, "EventSE WHERE EventID = ?", {other}), 1);
    EXPECT_EQ(count(*events, "ContactDocs WHERE ContactID = ? AND SourceType = 'E'", {id}), 1);
}

TEST_P(EventRecordsTest, ExceptionsInTextOrder) {
    test::EventSeed seed(events);
    const qint32 id = seed.event("Jazz Night", "2027/02/01");
    // The dates of an exception are free text and are sorted as such. "12/31/2010" comes before
    // "2010/12/24" because 1 sorts before 2, and "Every" comes last because letters follow digits.
    // By calendar, the last day of the year would come after Christmas Eve.
    const qint32 a = InsertEventSE(id, {0, "2010/12/24", "2010/12/26", "Closed for Christmas"});
    const qint32 b = InsertEventSE(id, {0, "Every", "Monday", "Dark on Mondays"});
    const qint32 c = InsertEventSE(id, {0, "12/31/2010", "1/1/2011", "It's New Year's"});
    // A single ID of 0 makes the product 0, so one check covers the three inserts.
    ASSERT_GT(a * b * c, 0);
    auto got = GetEventSEs(id);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 3u);
    EXPECT_EQ((*got)[0].EventSEID, c);
    EXPECT_EQ((*got)[0].SEDescription, "It's New Year's");
    EXPECT_EQ((*got)[1].EventSEID, a);
    EXPECT_EQ((*got)[2].EventSEID, b);

    ASSERT_TRUE(UpdateEventSE({a, "2010/12/25", "2010/12/25", "Christmas Day only"}));
    EXPECT_EQ(DeleteEventSE(b), 0);
    got = GetEventSEs(id);
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[1], (EventException{a, "2010/12/25", "2010/12/25", "Christmas Day only"}));
    // The event read as a whole must bring the same exceptions in the same order as the separate
    // read.
    EXPECT_EQ(GetTheEvent(id)->exceptions, *got);
}

TEST_P(EventRecordsTest, LinksCopiedWhole) {
    test::EventSeed seed(events);
    const qint32 id = seed.event("Jazz Night", "2027/02/01");
    // The fixed start is 20 characters long, so the three links have 100, 101 and 300 characters:
    // exactly what the first column takes, one more, and far more.
    const QString l100 = "https://example.com/" + QString(80, 'a');
    const QString l101 = l100 + "b";
    const QString l300 = "https://example.com/" + QString(280, 'c');
    ASSERT_TRUE(InsertCDocumentCSR(id, {{0, "A", l100}, {0, "B", l101}, {0, "C", l300}}));
    const auto links = GetTheEvent(id)->links;
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].Link, l100);
    EXPECT_EQ(links[1].Link, l101);
    EXPECT_EQ(links[2].Link, l300);
    // A link is stored in two columns, the first 100 characters in FileName and the rest in
    // FileName2. For the longest link the rest is 200 characters, and for the one of exactly 100
    // it is an empty text. Reading has to join both parts again.
    auto row = events->selectOne("SELECT FileName, FileName2 FROM ContactDocs WHERE Description = 'C'");
    EXPECT_EQ(row->text("FileName"), l300.left(100));
    EXPECT_EQ(row->text("FileName2"), l300.mid(100));
    row = events->selectOne("SELECT FileName, FileName2 FROM ContactDocs WHERE Description = 'A'");
    EXPECT_EQ(row->text("FileName2"), "");
}

// The purge takes events whose end lies before the given day. Old ended on 2009/12/31 and goes
// with its notes, while Day ends on the cutoff itself and stays. Blank has a space as its end,
// which sorts before any digit, so a bare text comparison would delete it as well.
TEST_P(EventRecordsTest, PurgeWorksWhereTheEventsLive) {
    test::EventSeed seed(events);
    const qint32 gone = seed.event("Old", "2009/12/01", {{"ThroughDate", "2009/12/31"}});
    const qint32 day = seed.event("Day", "2009/12/01", {{"ThroughDate", "2010/01/01"}});
    const qint32 blank = seed.event("Blank", " ", {{"ThroughDate", " "}});
    test::AppSeed(events).text(gone, "E", 1, "old notes");
    test::AppSeed(events).text(day, "E", 1, "kept notes");
    // With shared events the main database's table is not theirs: the purge leaves it alone.
    if (GetParam()) test::EventSeed(conn).event("Main Old", "2009/01/01", {{"ThroughDate", "2009/01/02"}});
    EXPECT_EQ(PurgeEvents("2010/01/01"), 0);
    EXPECT_EQ(count(*events, "Event WHERE EventID = ?", {gone}), 0);
    EXPECT_EQ(count(*events, "EvConText WHERE EvConKey = ? AND EvConType = 'E'", {gone}), 0);
    EXPECT_EQ(count(*events, "Event WHERE EventID IN (?, ?)", {day, blank}), 2);
    EXPECT_EQ(count(*events, "EvConText WHERE EvConKey = ? AND EvConType = 'E'", {day}), 1);
    // The single event left in the main database is Main Old. Its end is before the cutoff, so a
    // purge of the wrong database would have removed it.
    if (GetParam()) {
        EXPECT_EQ(count(*conn, "Event"), 1);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// A price is shown with two decimals, commas between thousands and no zero before the point, so
// 0.5 becomes ".50". Reading the text back gives the value rounded to cents: 1234567.891 is shown
// as "1,234,567.89" and comes back as 1234567.89.
TEST(EventValues, PricesAndDates) {
    const std::vector<std::pair<double, QString>> shown = {
        {0, ".00"}, {1250.5, "1,250.50"}, {0.5, ".50"}, {1234567.891, "1,234,567.89"}, {12, "12.00"}};
    for (const auto& [value, text] : shown) {
        EXPECT_EQ(EventPriceText(value), text) << value;
        EXPECT_EQ(EventPriceValue(text), std::round(value * 100) / 100) << text.toStdString();
    }
    EXPECT_EQ(EventPriceValue(""), 0.0);
    EXPECT_FALSE(EventPriceValue("ten"));
    // A date that can be read is brought into the form with slashes. Other text passes through
    // unchanged, which the word Every in exceptions and the single space of a blank date depend
    // on.
    EXPECT_EQ(EventDateText("2027-02-03"), "2027/02/03");
    EXPECT_EQ(EventDateText("Every"), "Every");
    EXPECT_EQ(EventDateText(" "), " ");
}

INSTANTIATE_TEST_SUITE_P(Events, EventRecordsTest, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
