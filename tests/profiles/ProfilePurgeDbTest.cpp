// The purge of departed guests: the latest departure read as a date decides, the purge date
// itself keeps a guest, a profile type narrows the purge, and each profile goes whole or not
// at all.
#include "ProfileFixture.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfilePurge.h"
#include "profiles/ProfileSeed.h"
#include "support/AppSeed.h"

using namespace brv;

class ProfilePurgeTest : public test::ProfileFixture {
protected:
    qint32 guest(const QString& name, std::initializer_list<QString> departures, const QString& type = "Leisure") {
        const qint32 id = addProfile("G", name);
        execute("UPDATE Profile SET ProfileType = ? WHERE ProfileID = ?", {type, id});
        for (const QString& d : departures) addValue(id, "Departure Date", d);
        return id;
    }
    bool exists(qint32 id) { return scalar("SELECT COUNT(*) FROM Profile WHERE ProfileID = ?", {id}).toInt() == 1; }
    int rowsOf(const QString& table, qint32 id) {
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE ProfileID = ?", {id}).toInt();
    }
};

TEST(ProfilePurgeDates, ADepartureReadsWholeOrByItsFirstTenCharacters) {
    struct Case {
        const char* value;
        QDate date;
    };
    const Case cases[] = {{"2026/01/15", QDate(2026, 1, 15)},        {"2026-1-5", QDate(2026, 1, 5)},
                          {"12/20/2025", QDate(2025, 12, 20)},       {"1/2/26", QDate(2026, 1, 2)},
                          {"3.4.1999", QDate(1999, 3, 4)},           {"2026/02/03 late checkout", QDate(2026, 2, 3)},
                          {"12/20/2025 per front desk", QDate(2025, 12, 20)}, {"2026/02/30", QDate()},
                          {"soon", QDate()},                        {"", QDate()},
                          {"2026/1/5 extra", QDate()}};  // its first ten characters are no date
    for (const Case& c : cases) EXPECT_EQ(ReadDepartureDate(c.value, false).value_or(QDate()), c.date) << c.value;
}

TEST(ProfilePurgeDates, ASiteThatWritesDayFirstReadsDayFirst) {
    struct Case {
        const char* value;
        QDate dayFirst, monthFirst;
    };
    const Case cases[] = {
        {"01/12/2026", QDate(2026, 12, 1), QDate(2026, 1, 12)},
        {"20/12/2025", QDate(2025, 12, 20), QDate()},
        {"12/20/2025", QDate(), QDate(2025, 12, 20)},
        {"3.4.99", QDate(1999, 4, 3), QDate(1999, 3, 4)},
        {"1-2-26", QDate(2026, 2, 1), QDate(2026, 1, 2)},
        {"2026/01/12", QDate(2026, 1, 12), QDate(2026, 1, 12)},   // the stored form, either way
        {"2026-12-01 noon", QDate(2026, 12, 1), QDate(2026, 12, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDepartureDate(c.value, true).value_or(QDate()), c.dayFirst) << c.value;
        EXPECT_EQ(ReadDepartureDate(c.value, false).value_or(QDate()), c.monthFirst) << c.value;
    }
}

TEST_F(ProfilePurgeTest, TheLatestDepartureReadAsADateDecides) {
    // Year first: December of the year before sorts lower as text but is not the latest here;
    // month first: "12/..." sorts above "02/..." as text, yet February of the next year is later.
    const qint32 yearFirst = guest("YearFirst", {"2026/01/10", "2025/12/20"});
    const qint32 monthFirst = guest("MonthFirst", {"12/01/2025", "02/01/2027"});
    const qint32 equal = guest("Equal", {"2026/06/01"});
    const qint32 undated = guest("Undated", {"when the group leaves"});
    const qint32 withRemark = guest("Remark", {"2026/05/30 early"});
    const qint32 none = guest("None", {});
    const qint32 early = guest("Early", {"2025/01/01"}, "Business");

    const PurgeResult r = PurgeProfiles("", QDate(2026, 6, 1), false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.purged, 3);
    EXPECT_FALSE(exists(yearFirst));
    EXPECT_TRUE(exists(monthFirst));
    EXPECT_TRUE(exists(equal));      // only departures strictly before the date go
    EXPECT_TRUE(exists(undated));    // today plus 30 days
    EXPECT_FALSE(exists(withRemark));
    EXPECT_TRUE(exists(none));
    EXPECT_FALSE(exists(early));
    // A date beyond today plus 30 days takes the undated guest too.
    EXPECT_EQ(PurgeProfiles("", QDate(2027, 1, 13), false).purged, 2);  // undated (2027/01/12) and equal
    EXPECT_FALSE(exists(undated));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfilePurgeTest, DepartureDatesAreReadInTheSitesOrder) {
    // A guest leaving on the first of December, written day first, survives a purge of the
    // summer on a day-first site; the stored year-first form reads the same on either site.
    for (const bool dayFirst : {true, false}) {
        SCOPED_TRACE(dayFirst ? "day first" : "month first");
        execute("DELETE FROM ProfilePI");
        execute("DELETE FROM Profile");
        const qint32 december = guest("December", {"01/12/2026"});
        const qint32 stored = guest("Stored", {"2026/12/01"});
        const qint32 gone = guest("Gone", {"2026/05/31"});
        const PurgeResult r = PurgeProfiles("", QDate(2026, 6, 1), dayFirst);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(exists(december), dayFirst) << "12 January on a month-first site";
        EXPECT_TRUE(exists(stored));
        EXPECT_FALSE(exists(gone));
        EXPECT_EQ(r.purged, dayFirst ? 1 : 2);
    }
}

TEST_F(ProfilePurgeTest, AProfileTypeLimitsThePurgeAndEverythingOfAPurgedGuestGoes) {
    const qint32 leisure = guest("Leisure", {"2025/01/01"});
    const qint32 business = guest("Business", {"2025/01/01"}, "business");  // types compare without case
    for (qint32 id : {leisure, business}) {
        test::ProfileSeed seed(conn);
        seed.card(id, "Visa");
        seed.contactHistory(id, {{"ContactDate", "2025/01/01"}});
        seed.groupLink(id, 1, {{"CreationDate", "2025/01/01"}});
        seed.outsideData(id);
        seed.trip(id, {{"Confirmation", "X"}});
        test::LogbookSeed(conn).entry({{"ProfileID", id}, {"EntryType", "Dinner"}});
        test::LogbookSeed(conn).archived(id * 10, {{"ProfileID", id}, {"EntryType", "Dinner"}});
        test::AppSeed(conn).text(id, "P", 1, "note");
    }
    const PurgeResult r = PurgeProfiles("Business", QDate(2026, 1, 1));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.purged, 1);
    EXPECT_TRUE(exists(leisure));
    for (const char* table : {"Profile", "ProfileCC", "ProfileCH", "ProfileGL", "ProfileLCD", "ProfilePI", "ProfileTH", "LogBook"}) {
        EXPECT_EQ(rowsOf(table, business), 0) << table;
        EXPECT_EQ(rowsOf(table, leisure), 1) << table;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook WHERE ProfileID = 0").toInt(), 1);  // the entry stays, unlinked
    EXPECT_EQ(rowsOf("LogbookArch", business), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ?", {business}).toInt(), 1);
}

TEST_F(ProfilePurgeTest, AFailureMidwayLeavesTheProfileInHandWholeAndIsReported) {
    const qint32 first = guest("First", {"2025/01/01"});
    test::LogbookSeed(conn).entry({{"ProfileID", first}, {"EntryType", "Dinner"}});
    test::ProfileSeed(conn).card(first, "Visa");
    execute("DROP TABLE ProfileLCD");  // the fifth deletion fails
    const PurgeResult r = PurgeProfiles("", QDate(2026, 1, 1));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.purged, 0);
    EXPECT_TRUE(exists(first));
    for (const char* table : {"LogBook", "ProfileCC", "ProfilePI"}) EXPECT_EQ(rowsOf(table, first), 1) << table;
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("PurgeProfiles"));
}
