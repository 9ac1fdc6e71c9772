// The guest profile record: what the writers store, what the reader gives back, the delete
// with everything that hangs on a profile, and the single-column reads.
#include "app/ErrorBoxes.h"
#include "app/TextStore.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookSeed.h"
#include "printing/PrintOutput.h"
#include "profiles/ProfileSeed.h"
#include "profiles/ProfileStore.h"
#include "requests/LogbookPrints.h"
#include "support/DeskFixture.h"

using namespace brv;

namespace {

// A profile with a distinct value in every column, so that a column written from or read
// into the wrong field shows.
ProfileRecord fullProfile(const QString& tag) {
    ProfileRecord p;
    p.FirstName = "Ann" + tag;
    p.LastName = "Porter" + tag;
    p.Salutation = "Mrs." + tag;
    p.Unit = "U" + tag;
    // The index goes in front of the tag, so the three addresses differ from each other as well as
    // between tags: tag "a" gives "City 0a", "City 1a" and "City 2a".
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i) + tag;
        p.Addresses[i] = {"Street " + n, "Floor " + n, "City " + n, "State " + n, "Country " + n, "PC" + n};
    }
    p.EmailAddress = "home" + tag + "@example.com";
    p.EmailAddressB = "work" + tag + "@example.com";
    p.HomePhone = "H" + tag;
    p.FaxPhone = "F" + tag;
    p.BusinessPhone = "B" + tag;
    p.CellPhone = "C" + tag;
    p.OtherPhone = "O" + tag;
    p.Title = "Title" + tag;
    p.CompanyName = "Company" + tag;
    p.AsstName = "Asst" + tag;
    p.AsstEmailAddress = "asst" + tag + "@example.com";
    p.AsstCellPhone = "AC" + tag;
    p.AsstBusinessPhone = "AB" + tag;
    p.AsstFaxPhone = "AF" + tag;
    // This value, the two flags and the group number carry no tag and are the same in every full
    // profile; a test that needs them to differ sets them itself.
    p.ProfileColor = "&H00C00000&";
    p.ProfileType = "VIP" + tag;
    p.ColorCode = true;
    p.PublicPrivate = true;
    p.GroupID = 12;
    // With an empty tag the text ends in a blank, which the writer trims. Tests using such a
    // profile therefore expect "Likes a quiet room" back.
    p.Notes = "Likes a quiet room " + tag;
    return p;
}

// The fields the writers store, compared one by one for a readable failure.
void expectSame(const ProfileRecord& got, const ProfileRecord& want) {
    EXPECT_EQ(got.FirstName, want.FirstName);
    EXPECT_EQ(got.LastName, want.LastName);
    EXPECT_EQ(got.Salutation, want.Salutation);
    EXPECT_EQ(got.Unit, want.Unit);
    // An address is compared as a whole, so the index is printed to tell which of the three
    // differs.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(got.Addresses[i] == want.Addresses[i]) << "address " << i;
    EXPECT_EQ(got.PrimaryAddress, want.PrimaryAddress);
    // The expected copy is worked out from the wanted addresses and not taken from
    // want.PrimaryCopy, which fullProfile leaves unset. With PrimaryAddress 1 the copy has to
    // equal Addresses[1].
    EXPECT_TRUE(got.PrimaryCopy == want.Addresses[want.PrimaryAddress]) << "primary copy";
    EXPECT_EQ(got.EmailAddress, want.EmailAddress);
    EXPECT_EQ(got.EmailAddressB, want.EmailAddressB);
    EXPECT_EQ(got.HomePhone, want.HomePhone);
    EXPECT_EQ(got.FaxPhone, want.FaxPhone);
    EXPECT_EQ(got.BusinessPhone, want.BusinessPhone);
    EXPECT_EQ(got.CellPhone, want.CellPhone);
    EXPECT_EQ(got.OtherPhone, want.OtherPhone);
    EXPECT_EQ(got.Title, want.Title);
    EXPECT_EQ(got.CompanyName, want.CompanyName);
    EXPECT_EQ(got.AsstName, want.AsstName);
    EXPECT_EQ(got.AsstEmailAddress, want.AsstEmailAddress);
    EXPECT_EQ(got.AsstCellPhone, want.AsstCellPhone);
    EXPECT_EQ(got.AsstBusinessPhone, want.AsstBusinessPhone);
    EXPECT_EQ(got.AsstFaxPhone, want.AsstFaxPhone);
    EXPECT_EQ(got.ProfileColor, want.ProfileColor);
    EXPECT_EQ(got.ProfileType, want.ProfileType);
    EXPECT_EQ(got.ColorCode, want.ColorCode);
    EXPECT_EQ(got.PublicPrivate, want.PublicPrivate);
    EXPECT_EQ(got.GroupID, want.GroupID);
    EXPECT_TRUE(got.DoNotUse == want.DoNotUse) << "do-not-use flags";
    EXPECT_EQ(got.Notes, want.Notes);
}

// One case of the round trip. typed alters a full profile before it is written; stored then turns
// a copy of that record into what the reader should give back. An empty stored function says that
// everything comes back as typed.
struct RoundTrip {
    const char* name;
    std::function<void(ProfileRecord&)> typed;   // what the writer is given
    std::function<void(ProfileRecord&)> stored;  // how the stored profile differs from it
};

} // namespace

class ProfileStoreTest : public test::DeskFixture {
protected:
    // A placeholder cannot stand for a table, so the name is joined into the statement while the
    // id is bound. It works for any table with a ProfileID column; an id of 0 counts the logbook
    // entries that name no profile.
    int count(const QString& table, qint32 profileId) {
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE ProfileID = ?", {profileId}).toInt();
    }
    // One row in every table that hangs on the profile, and a logbook entry naming it.
    void addChildren(qint32 id) {
        test::ProfileSeed seed(conn);
        seed.card(id, "Visa");
        seed.contactHistory(id, {{"ContactDate", "2026/12/01"}});
        seed.groupLink(id, 3);
        seed.outsideData(id);
        seed.indicator(id, "Spouse Name", "Bob");
        seed.trip(id, {{"Confirmation", "C1"}});
        test::LogbookSeed(conn).entry({{"ProfileID", id}, {"LastName", "Porter"}});
    }
    // The six tables in which addChildren puts one row each. The delete test expects a count of 1
    // in each for the surviving profile, so a table added here must be filled there too. LogBook
    // is left out because its entries outlive the profile.
    const QStringList children{"ProfileCC", "ProfileCH", "ProfileGL", "ProfileLCD", "ProfilePI", "ProfileTH"};
};

// Each case inserts a row with tag "a", then updates the same row with tag "b", reading back after
// both. A column the update leaves out keeps its "a" text and fails the comparison, unless the
// case itself gives that column one fixed text.
TEST_F(ProfileStoreTest, EveryColumnRoundTripsThroughInsertAndUpdate) {
    const std::vector<RoundTrip> cases = {
        {"every column", [](ProfileRecord&) {}, [](ProfileRecord&) {}},
        {"do-not-use flags",
         [](ProfileRecord& p) { p.DoNotUse = {true, false, true, true, false, true, false, true}; },
         [](ProfileRecord&) {}},
        {"business address is primary", [](ProfileRecord& p) { p.PrimaryAddress = 1; }, [](ProfileRecord&) {}},
        {"other address is primary", [](ProfileRecord& p) { p.PrimaryAddress = 2; }, [](ProfileRecord&) {}},
        {"blanks around texts are trimmed, a blank box stores empty",
         [](ProfileRecord& p) {
             p.FirstName = "  Ann ";
             p.OtherPhone = " 555 ";
             p.AsstName = "  ";
             p.Addresses[0].Address = " ";
         },
         [](ProfileRecord& p) {
             p.FirstName = "Ann";
             p.OtherPhone = "555";
             p.AsstName = "";
             p.Addresses[0].Address = "";
         }},
        {"apostrophes stay single",
         [](ProfileRecord& p) {
             // An apostrophe doubled for the statement and stored that way would come back as
             // "O''Brien".
             p.LastName = "O'Brien";
             p.Addresses[0].City = "Martha's Vineyard";
             p.Addresses[1].Address = "1 King's Road";
             p.CompanyName = "O'Hara's";
             p.Notes = "Don't call before 9";
         },
         [](ProfileRecord&) {}},
        {"ampersands stay",
         [](ProfileRecord& p) {
             p.CompanyName = "Smith & Sons";
             p.Addresses[2].Address = "Bay & Main";
             p.Notes = "Salt & pepper";
         },
         [](ProfileRecord&) {}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileRecord typed = fullProfile("a");
        c.typed(typed);
        // The copy is taken after the case has altered the record, and only the expected
        // difference is laid over it: "  Ann " stays in typed while want gets "Ann".
        ProfileRecord want = typed;
        c.stored(want);
        const qint32 id = InsertProfile(typed);
        ASSERT_GT(id, 0);
        auto got = GetProfileEditInformation(id);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ProfileID, id);
        expectSame(*got, want);

        // The update writes every column from its own field as well.
        ProfileRecord changed = fullProfile("b");
        c.typed(changed);
        // This record was built afresh and never loaded, and its update is still expected to go
        // through. Refusing a change made elsewhere is tested with loaded records further down.
        changed.ProfileID = id;
        // fullProfile gives these fields the same values for both tags, so they are changed by
        // hand; otherwise an update that left them out would pass.
        changed.GroupID = 0;
        changed.ColorCode = false;
        changed.PublicPrivate = false;
        changed.ProfileColor = "&H000000FF&";
        ProfileRecord wantChanged = changed;
        c.stored(wantChanged);
        ASSERT_TRUE(UpdateProfile(changed));
        got = GetProfileEditInformation(id);
        ASSERT_TRUE(got);
        expectSame(*got, wantChanged);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ProfileStoreTest, NotesAreReplacedAndBlankNotesLeaveNone) {
    ProfileRecord p = fullProfile("");
    // The 303 characters take two rows of EvConText, as the count below expects. The different
    // ending shows whether the last piece is lost or joined in the wrong place.
    p.Notes = QString(300, 'x') + "end";
    const qint32 id = InsertProfile(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'P'", {id}).toInt(), 2);
    EXPECT_EQ(GetProfileEditInformation(id)->Notes, p.Notes);

    // The update finds its row by ProfileID, so the id returned by the insert has to be put into
    // the record.
    p.ProfileID = id;
    // Blanks alone trim to nothing: the update has to remove both stored rows and write no new
    // one.
    p.Notes = "   ";
    ASSERT_TRUE(UpdateProfile(p));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'P'", {id}).toInt(), 0);
}

// Two copies loaded from one row stand for two desks. The first to save wins; the second still
// holds the older state, so its save has to be refused as a whole.
TEST_F(ProfileStoreTest, ASaveOverAnotherDesksChangeIsRefusedAndUndoesNothing) {
    const qint32 id = InsertProfile(fullProfile(""));
    ASSERT_GT(id, 0);
    auto first = GetProfileEditInformation(id);
    auto second = GetProfileEditInformation(id);
    ASSERT_TRUE(first && second);
    first->CellPhone = "555-0101";
    ASSERT_EQ(UpdateProfile(*first).outcome, db::SaveOutcome::Saved);

    second->LastName = "Typed here";
    second->Notes = "Typed notes";
    EXPECT_TRUE(UpdateProfile(*second).changedElsewhere());
    // The refusal is only returned, without a message box, and the typed texts stay in the record
    // for the caller to use.
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(second->LastName, "Typed here");
    auto stored = GetProfileEditInformation(id);
    // The first desk's phone number is still there and neither typed text got in. The notes are
    // checked as well because they are stored in EvConText, apart from the profile's row.
    EXPECT_EQ(stored->CellPhone, "555-0101");
    EXPECT_EQ(stored->LastName, "Porter");
    EXPECT_EQ(stored->Notes, "Likes a quiet room");

    // Saving twice from one desk works; a reload takes the other desk's change along.
    first->Title = "Dr.";
    // This copy has been saved once and is not reloaded in between, so a desk's own earlier save
    // must not count as a change made elsewhere.
    ASSERT_TRUE(UpdateProfile(*first));
    stored = GetProfileEditInformation(id);
    // The reload brought in the first desk's title and phone number. Only the typed name is laid
    // over them, so the row ends up with the changes of both desks.
    stored->LastName = second->LastName;
    ASSERT_TRUE(UpdateProfile(*stored));
    stored = GetProfileEditInformation(id);
    EXPECT_EQ(stored->LastName, "Typed here");
    EXPECT_EQ(stored->Title, "Dr.");
    EXPECT_EQ(stored->CellPhone, "555-0101");
}

TEST_F(ProfileStoreTest, APastedNulIsDroppedAndAnOverWideNameIsRefusedByName) {
    ProfileRecord p = fullProfile("");
    // Five characters with the NUL in the middle; the four of "Mary" must be stored, so the text
    // is neither cut at the NUL nor refused.
    p.FirstName = QStringLiteral("Ma") + QChar(0) + QStringLiteral("ry");
    const qint32 id = InsertProfile(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(GetProfileEditInformation(id)->FirstName, "Mary");

    // A name of 100 kB: the same refusal on both engines, in plain words naming the field (no
    // window shows it here), quoting nothing.
    ProfileRecord wide = fullProfile("");
    wide.LastName = QString(100000, 'w');
    EXPECT_EQ(InsertProfile(wide), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    // The helper takes the field's name, the length and the column's width. The next check spells
    // the sentence out, so that a change in the helper's own wording shows too.
    EXPECT_EQ(ui->messages[0].text, TooLongFieldText("last name", 100000, 50));
    EXPECT_EQ(ui->messages[0].text, "The last name is too long to be saved: it would be stored as 100000 characters, and the "
                                    "database can take no more than 50 there.  Nothing was saved.");
    auto stored = GetProfileEditInformation(id);
    stored->LastName = wide.LastName;
    EXPECT_FALSE(UpdateProfile(*stored));
    // Messages pile up during a test, so the update's refusal is the second one, at index 1.
    EXPECT_EQ(ui->messages[1].text, TooLongFieldText("last name", 100000, 50));
    // The single row is Mary's: the refused insert added none, and the refused update left her
    // last name alone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Profile").toInt(), 1);
    EXPECT_EQ(GetProfileEditInformation(id)->LastName, "Porter");
}

TEST_F(ProfileStoreTest, FailedWritesAreReportedAndKeepNothing) {
    ProfileRecord p = fullProfile("");
    p.ProfileID = 999;  // no such row: the update changes nothing and says so
    EXPECT_FALSE(UpdateProfile(p));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
    // The record carries notes, and these must not be left behind under an id that has no profile.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = 999").toInt(), 0);

    // With the application's main connection closed the insert fails, returns 0 and shows one box.
    App().MainConnection->close();
    EXPECT_EQ(InsertProfile(fullProfile("")), 0);
    ASSERT_EQ(ui->messages.size(), 2u);
    // Only the part naming the place is compared; the rest of the box's text is left open.
    EXPECT_TRUE(ui->messages[1].text.contains("Occurred at:  InsertProfile of Module modDatabase"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Profile").toInt(), 0);
}

TEST_F(ProfileStoreTest, DeleteRemovesTheRowsOfThatProfileOnlyAndUnlinksItsEntries) {
    const qint32 id = InsertProfile(fullProfile("a"));
    // The second profile gets the same children and serves as the control: a delete that forgot to
    // ask for the id would empty its tables too.
    const qint32 other = InsertProfile(fullProfile("b"));
    addChildren(id);
    addChildren(other);
    ASSERT_TRUE(DeleteProfile(id));
    EXPECT_EQ(count("Profile", id), 0);
    for (const QString& table : children) {
        EXPECT_EQ(count(table, id), 0) << table.toStdString();
        EXPECT_EQ(count(table, other), 1) << table.toStdString();
    }
    // Each profile had one entry. Afterwards one names 0 and the other still names its own
    // profile, so the right entry was unlinked and neither was lost.
    EXPECT_EQ(count("LogBook", id), 0);
    EXPECT_EQ(count("LogBook", 0), 1);  // the entry stays, naming no profile
    EXPECT_EQ(count("LogBook", other), 1);
    // The notes stay with the id, as the document links and card-viewing records do.
    EXPECT_EQ(GetECT(id, "P"), "Likes a quiet room a");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileStoreTest, ADeleteFailingMidwayLeavesEverythingInPlace) {
    const qint32 id = InsertProfile(fullProfile("a"));
    addChildren(id);
    execute("DROP TABLE ProfileTH");  // the sixth statement fails
    EXPECT_FALSE(DeleteProfile(id));
    EXPECT_EQ(count("Profile", id), 1);
    // ProfileTH is missing from this list because the table itself is gone. The other five must
    // still hold their rows, so whatever ran before the failing statement has to be undone.
    for (const char* table : {"ProfileCC", "ProfileCH", "ProfileGL", "ProfileLCD", "ProfilePI"})
        EXPECT_EQ(count(table, id), 1) << table;
    EXPECT_EQ(count("LogBook", id), 1);
    // The failure is told by the return value alone, with no message box.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileStoreTest, SingleColumnReadsAndTheEmailAddressOthersAskFor) {
    ProfileRecord p = fullProfile("");
    p.PrimaryAddress = 1;
    const qint32 id = InsertProfile(p);
    // CityS follows the primary address: with PrimaryAddress 1 it reads "City 1", not the "City 0"
    // of the first one.
    EXPECT_EQ(GetProfileField("CityS", id), "City 1");
    // The column's name is accepted in any case, and a number such as the one below comes back as
    // text.
    EXPECT_EQ(GetProfileField("emailaddress", id), "home@example.com");
    EXPECT_EQ(GetProfileField("PrimaryAddress", id), "1");
    // The only profile is id, so id + 1 stands for a missing one: the answer is an empty text and
    // no error.
    EXPECT_EQ(GetProfileField("CityS", id + 1), "");
    // Only a column of the table reaches the statement.
    EXPECT_EQ(GetProfileField("EmailAddress FROM Profile --", id), "");
    EXPECT_EQ(GetProfileField("Password", id), "");

    EXPECT_EQ(GetEmailAddress(id), "home@example.com");
    EXPECT_EQ(GetEmailAddress(id + 1), "");
    // A stored Null has to read like a missing profile, as an empty text.
    execute("UPDATE Profile SET EmailAddress = NULL WHERE ProfileID = ?", {id});
    EXPECT_EQ(GetEmailAddress(id), "");
    execute("UPDATE Profile SET EmailAddress = 'guest@example.com' WHERE ProfileID = ?", {id});
    // The logbook window and the print windows' mail read it through the profiles area.
    EXPECT_EQ(GuestEmailAddress(id), "guest@example.com");
    EXPECT_EQ(PdfMailRecipient(&rpt::obj::PrintConfirmationReport, id), "guest@example.com");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileStoreTest, AStoredNullOrStrayValueLoadsAsEmptyOrHome) {
    // The row goes straight into the table, past the writer, so that it can hold Nulls and a
    // primary address of 7, outside the range 0 to 2 of the three addresses.
    const qint32 id = test::ProfileSeed(conn).profile(
        "Porter", {{"FirstName", QVariant()}, {"PrimaryAddress", 7}, {"ProfileColor", QVariant()}, {"GroupID", QVariant()}});
    const auto p = GetProfileEditInformation(id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->FirstName, "");
    // 7 would index past the addresses, so the reader falls back to the first one.
    EXPECT_EQ(p->PrimaryAddress, 0);
    EXPECT_EQ(p->ProfileColor, "");
    EXPECT_EQ(p->GroupID, 0);
    // A missing profile gives no record at all, which a caller can tell from a record full of
    // empty fields.
    EXPECT_FALSE(GetProfileEditInformation(id + 1));
    EXPECT_TRUE(ui->messages.empty());
}
