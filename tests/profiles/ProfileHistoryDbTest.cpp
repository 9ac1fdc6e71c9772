// A profile's contact history on both engines: the list's order and Null results, change and
// delete of one entry, the strict delete before a date, and a recurring series written whole
// or not at all.
#include "ProfileFixture.h"
#include "profiles/ProfileHistory.h"

using namespace brv;

// Calls the contact-history functions directly, with no window in between. Each test makes its
// guests, writes entries, and reads them back through GetProfileCH for what a list would show or
// through plain SQL for what is stored. Failures are provoked by dropping the table or by adding a
// unique index, and the scripted UI's messages then show which calls report to the user and which
// only return a result.
class ProfileHistoryTest : public test::ProfileFixture {
protected:
    // Keeps the order of GetProfileCH, so comparing with a list checks the sorting as well as the
    // content.
    QStringList dates(qint32 profileId) {
        QStringList out;
        for (const ContactHistoryRow& r : GetProfileCH(profileId)) out << r.ContactDate;
        return out;
    }
};

TEST_F(ProfileHistoryTest, AddChangeDeleteAndTheListsOrder) {
    const qint32 id = addProfile("Ann", "Able"), other = addProfile("Bob", "Baker");
    ASSERT_TRUE(InsertProfileCH(id, QDate(2024, 3, 1), "Phone", "  Booked  "));
    // The entries go in as March, December, May, so neither the order of insertion nor its reverse
    // could pass for newest first. The apostrophe shows that text reaches the SQL intact.
    ASSERT_TRUE(InsertProfileCH(id, QDate(2024, 12, 24), "O'Brien's Letter", ""));
    ASSERT_TRUE(InsertProfileCHRD(id, QDate(2024, 5, 2), "Visit"));
    ASSERT_TRUE(InsertProfileCH(other, QDate(2025, 1, 1), "Phone", "Booked"));

    auto rows = GetProfileCH(id);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(dates(id), (QStringList{"2024/12/24", "2024/05/02", "2024/03/01"}));  // newest first
    EXPECT_EQ(rows[0].ContactType, "O'Brien's Letter");
    EXPECT_EQ(rows[2].ContactResult, "Booked");  // trimmed
    // A series' entry has no result at all; the list shows it empty.
    EXPECT_TRUE(scalar("SELECT ContactResult FROM ProfileCH WHERE ContactType = 'Visit'").isNull());
    EXPECT_EQ(rows[1].ContactResult, "");
    EXPECT_EQ(scalar("SELECT ContactResult FROM ProfileCH WHERE ContactType = ?", {"O'Brien's Letter"}).toString(), "");

    // The March entry is changed by its own ID and moves to 2025, so after a fresh read it stands
    // first instead of last.
    ASSERT_TRUE(UpdateProfileCH(rows[2].ContactHistoryID, QDate(2025, 2, 3), "Email", "No answer"));
    rows = GetProfileCH(id);
    EXPECT_EQ(rows[0].ContactDate, "2025/02/03");
    EXPECT_EQ(rows[0].ContactType, "Email");
    EXPECT_EQ(rows[0].ContactResult, "No answer");

    // The deletes return 0 for success, unlike the inserts and the update, which return true.
    EXPECT_EQ(DeleteProfileCH(rows[0].ContactHistoryID), 0);
    EXPECT_EQ(GetProfileCH(id).size(), 2u);
    EXPECT_EQ(GetProfileCH(other).size(), 1u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileHistoryTest, DeleteByDateKeepsThatDayAndOtherProfiles) {
    const qint32 id = addProfile("Ann", "Able"), other = addProfile("Bob", "Baker");
    // The days lie on both sides of the limit of 2024-03-01 and on it. Only 2023-12-31 and
    // 2024-02-29 are earlier, so two of the four entries go.
    for (const QDate& d : {QDate(2023, 12, 31), QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2024, 3, 2)})
        ASSERT_TRUE(InsertProfileCH(id, d, "Phone", ""));
    // Older than the limit as well, so it survives only if the delete is bound to one profile.
    ASSERT_TRUE(InsertProfileCH(other, QDate(2020, 1, 1), "Phone", ""));
    EXPECT_EQ(DeleteProfileCHOld(id, QDate(2024, 3, 1)), 0);
    EXPECT_EQ(dates(id), (QStringList{"2024/03/02", "2024/03/01"}));
    EXPECT_EQ(dates(other), QStringList{"2020/01/01"});
    // Without a date nothing goes.
    EXPECT_NE(DeleteProfileCHOld(id, QDate()), 0);
    EXPECT_EQ(dates(id).size(), 2);
}

TEST_F(ProfileHistoryTest, FailuresAreShownOrReturned) {
    const qint32 id = addProfile("Ann", "Able");
    execute("DROP TABLE ProfileCH");
    EXPECT_TRUE(GetProfileCH(id).empty());
    EXPECT_FALSE(InsertProfileCH(id, QDate(2024, 1, 1), "Phone", ""));
    EXPECT_FALSE(UpdateProfileCH(1, QDate(2024, 1, 1), "Phone", ""));
    // Fatal, because the lines below index the three messages.
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetProfileCH of Module modDatabase"));
    EXPECT_TRUE(ui->messages[1].text.contains("InsertProfileCH of Module modDatabase"));
    EXPECT_TRUE(ui->messages[2].text.contains("UpdateProfileCH of Module modDatabase"));
    EXPECT_NE(DeleteProfileCH(1), 0);
    EXPECT_NE(DeleteProfileCHOld(id, QDate(2024, 1, 1)), 0);
    EXPECT_EQ(ui->messages.size(), 3u);  // the deletes report by their result only
}

TEST_F(ProfileHistoryTest, ASeriesIsWrittenWholeOrNotAtAll) {
    const qint32 id = addProfile("Ann", "Able");
    const auto series = RecurrenceDates(QDate(2024, 1, 30), QDate(2024, 2, 2), RecurPattern::Daily);
    EXPECT_EQ(InsertRecurringContacts(id, "Spa", series), 4);
    EXPECT_EQ(dates(id), (QStringList{"2024/02/02", "2024/02/01", "2024/01/31", "2024/01/30"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCH WHERE ContactResult IS NULL AND ContactType = 'Spa'").toInt(), 4);

    // A refused row in the middle of a series keeps none of it.
    execute("CREATE UNIQUE INDEX test_one_a_day ON ProfileCH (ProfileID, ContactDate)");
    // Twelve dates, of which January 30 to February 2 are already taken. January 25 to 29 are
    // free, so rows accepted before the clash have to be taken back too for the count to stay at
    // 4.
    const auto clash = RecurrenceDates(QDate(2024, 1, 25), QDate(2024, 2, 5), RecurPattern::Daily);
    EXPECT_EQ(InsertRecurringContacts(id, "Spa", clash), 0);
    EXPECT_EQ(dates(id).size(), 4);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertProfileCHRD of Module modDatabase"));
}
