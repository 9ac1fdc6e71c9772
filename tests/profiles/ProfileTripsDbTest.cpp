// A profile's logbook entries (current and archived) with their status colours, and its stays.
#include "ProfileFixture.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfileSeed.h"
#include "profiles/ProfileTrips.h"

using namespace brv;

// Checks what is listed for one profile: its logbook entries with the colour of their status, and
// its stays, along with the reading of the colour texts. SetUp makes the owner profile, hands over
// the group names and stores the four status colours; the tests then seed rows for that owner and
// read them back. A read for owner + 1, which is no profile, has to come back empty.
class ProfileTripsTest : public test::ProfileFixture {
protected:
    qint32 owner = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        owner = addProfile("Ann", "Able");
        ProfileGroupReads reads;
        // Only group 4 has a name here; any other id gets an empty one.
        reads.groupName = [](qint32 id) { return id == 4 ? QString("Chess Club") : QString(); };
        SetProfileGroupReads(reads);
        setOption(opt::ColorCancel, "&H000000FF&");
        setOption(opt::ColorPending, "&H0000C000&");
        setOption(opt::ColorComplete, "&H00C00000&");
        // A plain decimal number, unlike the texts above, so both spellings pass through the list.
        // 255 is also the number of "&H000000FF&", so cancelled and incomplete entries share a
        // colour in these tests.
        setOption(opt::ColorIncomplete, "255");
    }
    void entry(const QString& table, qint32 logId, const QString& date, const QVariant& type, const QVariant& group,
               bool cancelled, bool pending, bool complete, bool onHold = false) {
        // The current and the archive table share these columns.
        const auto fields = [&](auto table) {
            // The field list is a type of its own for each table, so the generic lambda builds it
            // from the type of the table object it is given.
            return test::FieldsOf<decltype(table)>{{"ProfileID", owner},
                                                   {"ReferDate", date},
                                                   {"EntryType", type},
                                                   {"GroupID", group},
                                                   {"Cancelled", int(cancelled)},
                                                   {"Pending", int(pending)},
                                                   {"Complete", int(complete)},
                                                   {"OnHold", int(onHold)}};
        };
        test::LogbookSeed seed(conn);
        if (table == "LogBook") {
            // A current entry takes its LogID as an ordinary field, put before the shared ones;
            // the archive's seeder takes it as an argument.
            test::FieldsOf<LogBookTable> withId{{"LogID", logId}};
            const auto rest = fields(LogBookTable{});
            withId.insert(withId.end(), rest.begin(), rest.end());
            seed.entry(withId);
        } else {
            seed.archived(logId, fields(LogbookArchTable{}));
        }
    }
};

TEST_F(ProfileTripsTest, EntriesComeNewestFirstInTheColourOfTheirStatus) {
    entry("LogBook", 11, "2026/10/01", "Dinner", 4, true, false, true);   // cancelled wins over complete
    // Group 0 here, Null in the next entry and the unknown 9 after it must all come out as an
    // empty group name.
    entry("LogBook", 12, "2026/12/01", "Limo", 0, false, true, false);
    entry("LogBook", 13, "2026/11/01", "Spa", QVariant(), false, false, true);
    entry("LogBook", 14, "2026/09/01", QVariant(), 9, false, false, false, true);  // on hold only: incomplete
    entry("LogbookArch", 5, "2025/01/01", "Old", 4, false, false, true);

    const auto rows = GetProfileLB(owner, false);
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        qint32 id;
        const char* type;
        const char* group;
        qint64 colour;
    };
    // The order follows the dates, December down to September, and not the ids or the order of
    // seeding.
    const Expect expected[] = {{12, "Limo", "", 0xC000}, {13, "Spa", "", 0xC00000}, {11, "Dinner", "Chess Club", 0xFF},
                               {14, "", "", 255}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].LogID, expected[i].id);
        EXPECT_EQ(rows[i].EntryType, expected[i].type);
        EXPECT_EQ(rows[i].GroupName, expected[i].group);
        // -1 is no colour in the table above, so an entry without a colour fails the comparison.
        EXPECT_EQ(rows[i].Color.value_or(-1), expected[i].colour) << i;
    }
    const auto archived = GetProfileLB(owner, true);
    ASSERT_EQ(archived.size(), 1u);
    EXPECT_EQ(archived[0].LogID, 5);
    EXPECT_TRUE(GetProfileLB(owner + 1, true).empty());

    // A colour option that holds no colour leaves the list's default colour.
    setOption(opt::ColorIncomplete, "grey");
    // Index 3 is entry 14, the oldest and the only incomplete one.
    EXPECT_FALSE(GetProfileLB(owner, false)[3].Color.has_value());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileTripsTest, ColourTextsReadAsTheOptionsStoreThem) {
    struct Case {
        const char* text;
        std::optional<qint64> number;
    };
    // The closing "&" may be missing, the "h" may be small and plain decimals are read too. A bare
    // prefix or letters that are no hex digits give no number.
    const Case cases[] = {{"&H000000FF&", 0xFF}, {"&h00C00000&", 0xC00000}, {"&H0000C000", 0xC000}, {"16777215", 16777215},
                          {"", std::nullopt}, {"&H", std::nullopt}, {"&HZZ&", std::nullopt}, {"red", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ColorNumberOf(c.text), c.number) << c.text;
}

TEST_F(ProfileTripsTest, StaysComeLatestArrivalFirstAndNullsReadEmpty) {
    test::ProfileSeed(conn).trip(owner, {{"Confirmation", "A1"}, {"ArrivalDate", "2026/03/01"}, {"DepartureDate", "2026/03/05"}});
    // Seeded second but arriving later than A1, so it has to be listed first.
    test::ProfileSeed(conn).trip(owner, {{"Confirmation", QVariant()}, {"ArrivalDate", "2026/08/01"}, {"DepartureDate", QVariant()}});
    const auto rows = GetTripHistory(owner);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ArrivalDate, "2026/08/01");
    EXPECT_EQ(rows[0].Confirmation, "");
    EXPECT_EQ(rows[0].DepartureDate, "");
    EXPECT_EQ(rows[1].Confirmation, "A1");
    EXPECT_TRUE(GetTripHistory(owner + 1).empty());
    EXPECT_TRUE(ui->messages.empty());
}
