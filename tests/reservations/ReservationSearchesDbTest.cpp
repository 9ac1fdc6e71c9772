// The searches, turned-away counts, waiting requests, row limits of a day, sign-up sheets and
// the names a sheet prints, on a real database.
#include "reservations/ReservationBookings.h"
#include "reservations/ReservationSearches.h"
#include "reservations/ReservationSeed.h"
#include "reservations/SignUpSheets.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// The weekday matters to the sheet names: the Kayak list is offered on Mondays, so it is closed on
// this day and open on the next.
const QDate kDayReservationSearches(2026, 12, 20);  // a Sunday

// Tennis is a timed list, Bikes an item list and Kayak a list offered on Mondays only, so the
// searches can be checked across kinds and weekdays.
class ReservationSearchesTest : public DeskFixture {
protected:
    qint32 tennis = 0, bikes = 0, kayak = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        ReservationSeed seed(conn);
        tennis = seed.list("Tennis");
        bikes = seed.list("Bikes", {{"TypeOfList", 1}, {"ColumnHeader", "Bike"}});
        kayak = seed.list("Kayak", {{"DayOfWeek", "Mon"}});
    }
    // Writes one row straight into the table without the checks of InsertReservation, so a booking
    // of several slots takes one call per slot. For an item list the bike's name goes in as the
    // slot and the item stays empty.
    void book(qint32 list, const QDate& day, const QString& name, const QString& item, const QString& slot,
              double price = 0) {
        ReservationSeed(conn).booking(list, vb::dateText(day), name,
                                      {{"ListItem", item}, {"AvailableHere", slot}, {"Price", price}});
    }
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
};

// Joins name, list and date of each row and keeps the order found, so that one comparison checks
// the contents and the sorting together.
QStringList names(const std::vector<FoundBooking>& rows) {
    QStringList out;
    for (const FoundBooking& b : rows) out << b.reservationFor + "|" + b.category + "|" + vb::dateText(b.date);
    return out;
}

} // namespace

TEST_F(ReservationSearchesTest, ListSearchGivesTheRangesRowsAndTheirTotal) {
    // One booking of four slots makes four rows at 25 each, hence the total of 100 for that day.
    for (const char* slot : {"09:00 AM", "09:30 AM", "10:00 AM", "10:30 AM"}) book(tennis, kDayReservationSearches, "Johnson", "Court A", slot, 25);
    book(tennis, kDayReservationSearches.addDays(2), "Lee", "Court A", "09:00 AM", 12.5);
    book(bikes, kDayReservationSearches, "Robson", "", "Red Bike", 40);  // another list: never counted
    // Both ends of the range belong to it: through the 22nd adds Lee's row, which gives 5 rows and
    // 100 + 12.5. A reversed range finds nothing, and that is an empty result and not a failure.
    const struct {
        const char* what;
        QDate from, through;
        int rows;
        double total;
    } cases[] = {
        {"one day (From only)", kDayReservationSearches, kDayReservationSearches, 4, 100},      // a four-slot booking counts its price four times
        {"range with both ends", kDayReservationSearches, kDayReservationSearches.addDays(2), 5, 112.5},
        {"reversed", kDayReservationSearches.addDays(2), kDayReservationSearches, 0, 0},
        {"no bookings", kDayReservationSearches.addDays(1), kDayReservationSearches.addDays(1), 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto found = GetTheReservations(tennis, k.from, k.through);
        ASSERT_TRUE(found);
        EXPECT_EQ(int(found->rows.size()), k.rows);
        EXPECT_DOUBLE_EQ(found->total, k.total);
    }
    const auto day = GetTheReservations(tennis, kDayReservationSearches, kDayReservationSearches);
    ASSERT_TRUE(day);
    // The second row is the second slot, so the rows of a day come in slot order.
    EXPECT_EQ(day->rows[1].availableHere, "09:30 AM");
    EXPECT_EQ(day->rows[1].listItem, "Court A");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReservationSearchesTest, NameSearchCoversEveryListInDateOrderAndTakesTheNameLiterally) {
    // The latest date is written first, so a search that merely returned rows as stored would fail
    // the order below.
    book(bikes, kDayReservationSearches.addDays(3), "Robson", "", "Red Bike");
    book(tennis, kDayReservationSearches, "Johnson", "Court A", "09:00 AM");
    book(kayak, kDayReservationSearches.addDays(1), "O'Brien", "Kayak 1", "09:00 AM");
    book(tennis, kDayReservationSearches.addDays(1), "Jansen", "Court B", "09:00 AM");
    // Null dates search without a range. The name may stand anywhere in the stored one and in any
    // letter case. As wildcards "J%n" would find Johnson and Jansen, and "J_nsen" Jansen; taken
    // literally, both find nobody.
    const struct {
        const char* name;
        QDate from, through;
        QStringList found;
    } cases[] = {
        {"son", {}, {}, {"Johnson|Tennis|2026/12/20", "Robson|Bikes|2026/12/23"}},
        {"son", kDayReservationSearches.addDays(1), kDayReservationSearches.addDays(5), {"Robson|Bikes|2026/12/23"}},
        {"O'Br", {}, {}, {"O'Brien|Kayak|2026/12/21"}},
        {"J%n", {}, {}, {}},  // "%" and "_" are themselves
        {"J_nsen", {}, {}, {}},
        {"jANS", {}, {}, {"Jansen|Tennis|2026/12/21"}},
        {"Nobody", {}, {}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto found = GetTheReservationsByName(k.name, k.from, k.through);
        ASSERT_TRUE(found);
        EXPECT_EQ(names(*found), k.found);
    }
}

TEST_F(ReservationSearchesTest, CountsAndWaitingRequestsOfAListInARange) {
    ReservationSeed seed(conn);
    // The later day is seeded first, so the order checked below has to come from the date. The
    // count of Bikes lies inside the range and must stay out.
    seed.trackUn(tennis, "2026/12/22", 2);
    seed.trackUn(tennis, "2026/12/20", 1);
    seed.trackUn(bikes, "2026/12/21", 5);
    const auto counts = GetResTrackUn(tennis, kDayReservationSearches, kDayReservationSearches.addDays(5));
    ASSERT_TRUE(counts);
    ASSERT_EQ(counts->size(), 2u);
    EXPECT_EQ(counts->at(0).date, kDayReservationSearches);
    EXPECT_EQ(counts->at(1).count, 2);
    // A range without counts gives an empty list, still a successful answer.
    EXPECT_TRUE(GetResTrackUn(tennis, kDayReservationSearches.addDays(10), kDayReservationSearches.addDays(12))->empty());

    // Stored cleaned, bound as they are, listed by date and then in order of arrival.
    const auto later = InsertWaitList(tennis, kDayReservationSearches.addDays(1), "  Smith & Jones ", "Room 12 | late");
    const auto first = InsertWaitList(tennis, kDayReservationSearches, "O'Brien", "555-0101");
    const auto second = InsertWaitList(tennis, kDayReservationSearches, "Lee", "Room 3");
    ASSERT_TRUE(later && first && second);
    // Same day, another list: it must not appear among the three.
    InsertWaitList(bikes, kDayReservationSearches, "Other list", "x");
    const auto waiting = GetWaitList(tennis, kDayReservationSearches, kDayReservationSearches.addDays(1));
    ASSERT_TRUE(waiting);
    QStringList listed;
    for (const WaitingRequest& r : *waiting) listed << vb::dateText(r.date) + " " + r.requestedBy + " / " + r.howToContact;
    EXPECT_EQ(listed, (QStringList{"2026/12/20 O'Brien / 555-0101", "2026/12/20 Lee / Room 3",
                                   "2026/12/21 Smith and Jones / Room 12 ! late"}));
    // The list and GetWaitListFirst have to agree on who is next.
    EXPECT_EQ(waiting->at(0).id, *first);
    EXPECT_EQ(GetWaitListFirst(tennis, kDayReservationSearches)->id, *first);
}

TEST_F(ReservationSearchesTest, RowLimitsOfADayTakeStoredRowsElseTheDefault) {
    // Only 09:30 has a limit stored for this day. 09:00 has one on the 21st, which must not be
    // borrowed.
    const qint32 stored = ReservationSeed(conn).rowLimit(tennis, "2026/12/20", "09:30 AM", 3);
    ReservationSeed(conn).rowLimit(tennis, "2026/12/21", "09:00 AM", 9);  // another day
    const auto limits = GetRowLimits(tennis, kDayReservationSearches, {"09:00 AM", "09:30 AM"}, 12);
    ASSERT_TRUE(limits);
    ASSERT_EQ(limits->size(), 2u);
    // One entry comes back for each slot asked for, in that order. A resRowId of 0 marks a default
    // with no row behind it, while a stored limit brings the ID of its row.
    EXPECT_EQ(limits->at(0).total, 12);
    EXPECT_EQ(limits->at(0).resRowId, 0);
    EXPECT_EQ(limits->at(1).total, 3);
    EXPECT_EQ(limits->at(1).resRowId, stored);
}

TEST_F(ReservationSearchesTest, SignUpSheetsKeepTheirOwnKeyBesideANamesake) {
    // Long enough, at 303 characters, to be stored in more than one row; the ending shows whether
    // the last piece is read back too.
    const QString longText = QString(300, 'x') + "end";
    const auto camp = InsertSignUpSheet("Kid's Camp", longText);
    const auto namesake = InsertSignUpSheet("Kid's Camp", "Bring a hat");
    ASSERT_TRUE(camp && namesake);
    // The name is not unique, so texts, renames and deletes must go by the key.
    EXPECT_NE(*camp, *namesake);
    EXPECT_EQ(GetSignUpText(*camp), longText);
    EXPECT_EQ(GetSignUpText(*namesake), "Bring a hat");
    // The long text lies in two rows under the sheet's key, and reading it joins them again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'SignUp'", {*camp}), 2);
    EXPECT_TRUE(SignUpSheetExists("Kid's Camp"));

    // A rename changes that sheet only; a save without one keeps the name.
    ASSERT_TRUE(UpdateSignUpSheet(*namesake, QString("Art Class"), "Paints supplied"));
    // The short text replaces one of two rows. If the second piece stayed behind, the text read
    // back below would end in leftovers.
    ASSERT_TRUE(UpdateSignUpSheet(*camp, std::nullopt, "Short now"));
    const auto sheets = GetSignUpSheets();
    ASSERT_TRUE(sheets);
    ASSERT_EQ(sheets->size(), 2u);
    // Sorted by name: Art Class comes first although its sheet was created second.
    EXPECT_EQ(sheets->at(0).name, "Art Class");
    EXPECT_EQ(sheets->at(0).id, *namesake);
    EXPECT_EQ(sheets->at(1).name, "Kid's Camp");
    EXPECT_EQ(GetSignUpText(*camp), "Short now");
    EXPECT_EQ(GetSignUpText(*namesake), "Paints supplied");

    // Deleting takes its text, not the shared sign-up documents nor the other sheet.
    execute("INSERT INTO ContactDocs (ContactID, SourceType, Description, FileName, FileName2) VALUES (0, 'S', 'Waiver', "
            "'/tmp/waiver.pdf', '')");
    ASSERT_TRUE(DeleteSignUpSheet(*camp));
    // The sheet itself is a row of Other and its text lies in EvConText under the same key; both
    // must go.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Other WHERE OtherID = ?", {*camp}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'SignUp'", {*camp}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ?", {*namesake}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ContactDocs WHERE SourceType = 'S'"), 1);

    // Only the zero price is put into words here; another price comes back as it was given.
    EXPECT_EQ(SignUpTextForPrice(".00"), "Complimentary");
    EXPECT_EQ(SignUpTextForPrice("25.00"), "25.00");
}

TEST_F(ReservationSearchesTest, SheetNamesComeFromTheListOfItsNameOfferedOnTheActivityDay) {
    const QDate monday = kDayReservationSearches.addDays(1);
    // Two slots make two rows, and the names are listed by row, so Lind will appear twice.
    for (const char* slot : {"09:00 AM", "09:30 AM"}) book(kayak, monday, "Lind", "Kayak 1", slot);
    book(kayak, monday, "Olsen", "Kayak 2", "09:00 AM");
    // The 28th is a Monday as well, so the list is offered then, but the booking is for another
    // date than the sheet's.
    book(kayak, kDayReservationSearches.addDays(8), "Next week", "Kayak 1", "09:00 AM");
    // A second list of the name offered that day keeps its names on the sheet, after the first's;
    // one offered on other days does not.
    const qint32 secondKayak = ReservationSeed(conn).list("Kayak", {{"DayOfWeek", "MonWed"}});
    book(secondKayak, monday, "Berg", "Kayak 1", "02:00 PM");
    const qint32 wednesdayKayak = ReservationSeed(conn).list("Kayak", {{"DayOfWeek", "Wed"}});
    // The booking is on the right date, yet its list is offered on Wednesdays only, and that keeps
    // the name off the sheet.
    book(wednesdayKayak, monday, "Not offered", "Kayak 1", "02:00 PM");
    // Names come list by list and not by time or alphabet across them: Lind twice and Olsen from
    // the first Kayak list, then Berg from the second.
    const struct {
        const char* sheet;
        QDate day;
        QStringList names;
    } cases[] = {
        {"Kayak", monday, {"Lind", "Lind", "Olsen", "Berg"}},  // a booking of two slots twice
        {"Kayak", kDayReservationSearches, {}},                           // not offered on a Sunday
        {"Sailing", monday, {}},                       // no list of that name
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sheet);
        const auto found = GetReservationNames(k.sheet, k.day);
        // No list of the name, or none offered that day, still gives an answer: an empty one.
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, k.names);
    }
}
