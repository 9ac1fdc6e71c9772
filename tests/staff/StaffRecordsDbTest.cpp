// Staff records: the saves and their rights rows through every change of the administrator
// and restricted flags, used initials, the partner number, language-only entries, loading a
// member, the network user ID check, the lookups by name and initials, and an older staff
// table brought up to date.
#include "DeskTables.h"
#include "app/DeskSchema.h"
#include "security/modCryption.h"
#include "staff/StaffRecords.h"
#include "staff/StaffRights.h"
#include "staff/StaffTables.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::db;

namespace {

// Derives the logon name from the display name, so "Vera Long" gets the profile "veralong", which
// is also the first password that a later test expects. The partner number keeps the record's
// default, and that default must convert to a number: an empty text is refused with error 13.
StaffRecord member(const QString& name, const QString& initials, bool admin = false, bool restricted = false) {
    StaffRecord r;
    r.UserProfile = name.toLower().remove(' ');
    r.Concierge = name;
    r.Initials = initials;
    r.Authorized = admin;
    r.Restricted = restricted;
    return r;
}

} // namespace

// The helpers read the tables with plain SQL wherever they can, so a save is checked against what
// is stored and not only against what the staff functions report back.
class StaffRecordsTest : public test::DeskFixture {
protected:
    qint32 add(StaffRecord r) {
        EXPECT_EQ(InsertConcierge(r), 0) << r.Concierge.toStdString();
        return r.ConciergeID;
    }
    // Counts rows by member number without joining the staff table, so a rights row left behind by
    // a deleted or refused member is still found.
    int rightsRows(qint32 id) { return scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {id}).toInt(); }
    int rightsRowsAll() { return scalar("SELECT COUNT(*) FROM VodezodizEver").toInt(); }
    int staffNamed(const QString& name) { return scalar("SELECT COUNT(*) FROM Concierge WHERE Concierge = ?", {name}).toInt(); }
    // The member's rights, or nothing when there is no row; never more than one row.
    std::optional<RightsStrings> rightsOf(qint32 id) {
        // Reading the rights alone would not reveal a second row, so each look at a member's
        // rights also checks the count.
        EXPECT_LE(rightsRows(id), 1);
        const auto found = GetConciergeRights(id);
        return found ? std::optional(found->rights) : std::nullopt;
    }
    // The result is dereferenced unchecked: call it only for a member whose staff row exists.
    Row row(qint32 id) { return *conn->selectOne("SELECT * FROM Concierge WHERE ConciergeID = ?", {id}); }
};

// Most fields are typed with spaces around them, and the stored columns must come out trimmed. The
// initials are also put in capitals, so " jd " becomes "JD", while the inner space of "Day, Night"
// stays.
TEST_F(StaffRecordsTest, ANewMemberStartsWithTheLogonNameAsPasswordAndTheNewStaffRights) {
    StaffRecord r = member("Jane Doe", " jd ");
    r.UserProfile = "  jdoe  ";
    r.JobTitle = " Night Manager ";
    r.Telephone = " 555 ";
    r.EmailAddress = " jane@example.org ";
    r.EUserID = " DESK\\jdoe ";
    r.MessageGroup = " Day, Night ";
    r.OTConciergeID = " 7 ";
    ASSERT_EQ(InsertConcierge(r), 0);
    ASSERT_GT(r.ConciergeID, 0);
    EXPECT_FALSE(r.LastLogon.isValid()) << "no logon yet; the stored day is where the idle rule counts from";

    const Row s = row(r.ConciergeID);
    // Only the first entry names std::pair. It fixes the element type for the whole list, and the
    // bare braces after it are converted to that type.
    for (const auto& [column, value] : {std::pair{"UserProfile", "jdoe"}, {"Initials", "JD"}, {"Concierge", "Jane Doe"},
                                        {"JobTitle", "Night Manager"}, {"Telephone", "555"},
                                        {"EmailAddress", "jane@example.org"}, {"EUserID", "DESK\\jdoe"},
                                        {"MessageGroup", "Day, Night"}, {"Status", "A"}, {"LastLogon", "2026/12/13"},
                                        {"LastPWChange", "2026/12/13"}, {"WorkSchedule", "0000000"}, {"HoursShift", ""}})
        EXPECT_EQ(s.text(column), value) << column;
    // The loop above compares texts only; this makes sure that the empty shift is a stored empty
    // text and not NULL.
    EXPECT_FALSE(s.isNull("HoursShift"));
    // LastLogon already holds a day at this point, so this flag is what tells a member who has
    // never logged on from one who has.
    EXPECT_EQ(s.int32("HasLoggedOn"), 0);
    EXPECT_EQ(s.int32("OTConciergeID"), 7);
    EXPECT_TRUE(s.boolean("AllLogs"));
    EXPECT_TRUE(s.boolean("AllRentals"));
    // The hash of the logon name as stored: the new member logs on with "jdoe".
    EXPECT_TRUE(IsPasswordHash(s.text("Password")));
    EXPECT_TRUE(VerifyPassword("jdoe", s.text("Password")));
    // The display name is no password, even in lower case; only the trimmed logon name is.
    EXPECT_FALSE(VerifyPassword("jane doe", s.text("Password")));
    EXPECT_EQ(s.text("CCViewPW"), s.text("Password"));
    EXPECT_EQ(rightsOf(r.ConciergeID), NewStaffRights());
    EXPECT_TRUE(ui->messages.empty());
}

// Each case inserts a member with one pair of flags, updates the same record to another pair and
// checks the rights after both saves. Either flag alone means no rights row. Going from
// administrator to restricted therefore has no row at either end, while clearing the last flag
// creates one with the restored rights.
TEST_F(StaffRecordsTest, RightsRowsFollowTheAdministratorAndRestrictedFlags) {
    struct Flags {
        bool admin, restricted;
    };
    // "none" is an empty optional and stands for no row at all, which differs from a row whose
    // rights are all off. "fresh" is what an insert writes and "restored" what an update writes
    // when it has to create the row.
    const std::optional<RightsStrings> none, fresh = NewStaffRights(), restored = RestoredStaffRights();
    const struct {
        Flags from, to;
        std::optional<RightsStrings> afterInsert, afterUpdate;
    } cases[] = {
        {{false, false}, {true, false}, fresh, none},     {{false, false}, {false, true}, fresh, none},
        {{false, false}, {true, true}, fresh, none},      {{true, false}, {false, false}, none, restored},
        {{false, true}, {false, false}, none, restored},  {{true, true}, {false, false}, none, restored},
        {{false, true}, {true, false}, none, none},       {{true, false}, {false, true}, none, none},
        {{true, false}, {true, true}, none, none},        {{false, false}, {false, false}, fresh, fresh},
    };
    // Numbers the cases for the failure messages and keeps names and initials apart: the members
    // all stay in one table, and a repeated "M1" would be refused as used initials.
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        StaffRecord r = member(QStringLiteral("Member %1").arg(n), QStringLiteral("M%1").arg(n), c.from.admin, c.from.restricted);
        ASSERT_EQ(InsertConcierge(r), 0) << n;
        EXPECT_EQ(rightsOf(r.ConciergeID), c.afterInsert) << n;
        // The insert has put the new ConciergeID into r, so changing the flags on the same record
        // makes the next save an update of that member.
        r.Authorized = c.to.admin;
        r.Restricted = c.to.restricted;
        ASSERT_EQ(UpdateConcierge(r), 0) << n;
        EXPECT_EQ(rightsOf(r.ConciergeID), c.afterUpdate) << n;
        const Row s = row(r.ConciergeID);
        EXPECT_EQ(s.boolean("Authorized"), c.to.admin) << n;
        EXPECT_EQ(s.boolean("Restricted"), c.to.restricted) << n;
    }
    // A member made ordinary again loses "Search for Contacts"; one created ordinary has it.
    EXPECT_EQ(fresh->Contacts.mid(12, 1), "1");
    // Positions count from 0, so mid(12, 1) is the thirteenth character of the string.
    EXPECT_EQ(restored->Contacts.mid(12, 1), "0");
    EXPECT_TRUE(ui->messages.empty());
}

// An update creates a rights row only when the member ends up ordinary and has none. A row that is
// already there keeps its contents, whether the member was ordinary all along or has just stopped
// being an administrator.
TEST_F(StaffRecordsTest, OrdinarySavesKeepTheRightsAndAnExistingRowIsNeverDoubled) {
    StaffRecord r = member("Pat Lee", "PL");
    ASSERT_EQ(InsertConcierge(r), 0);
    RightsStrings edited = NewStaffRights();
    edited.Administration = "111110000000000";
    ASSERT_EQ(UpdateVodezodizEver(r.ConciergeID, edited), 0);
    r.JobTitle = "Porter";
    ASSERT_EQ(UpdateConcierge(r), 0);
    EXPECT_EQ(rightsOf(r.ConciergeID), edited);

    // An administrator who holds a row all the same (written by another workstation, say)
    // keeps that one row when made ordinary again.
    StaffRecord boss = member("Kim Boss", "KB", true);
    ASSERT_EQ(InsertConcierge(boss), 0);
    // Writes the row directly, because the staff save gives an administrator none. The update
    // below then meets a row where it would otherwise have to add one.
    ASSERT_EQ(InsertVodezodizEver(boss.ConciergeID, edited), 0);
    boss.Authorized = false;
    ASSERT_EQ(UpdateConcierge(boss), 0);
    EXPECT_EQ(rightsRows(boss.ConciergeID), 1);
    EXPECT_EQ(rightsOf(boss.ConciergeID), edited);
}

// Initials are compared trimmed and without regard to case, on insert and on update alike. A
// refusal comes back as the duplicate key error with no message shown, and the whole save is
// dropped, not just the initials.
TEST_F(StaffRecordsTest, UsedInitialsGive3022AndWriteNothing) {
    StaffRecord anna = member("Anna Berg", "ab");
    ASSERT_EQ(InsertConcierge(anna), 0);
    // Counts the rows of all members, since a refused insert leaves no member number by which a
    // stray rights row could be looked up.
    const int rights = rightsRowsAll();

    for (const QString initials : {"AB", " ab ", "cw" /* the manager account's */}) {
        StaffRecord twin = member("Ann Twin", initials);
        EXPECT_EQ(InsertConcierge(twin), kDuplicateKeyError) << initials.toStdString();
        // The number stays 0, so the caller's record does not pass for a saved member.
        EXPECT_EQ(twin.ConciergeID, 0);
    }
    EXPECT_EQ(staffNamed("Ann Twin"), 0);
    EXPECT_EQ(rightsRowsAll(), rights);

    // Bo starts as an administrator and so has no rights row. The refused update would make him
    // ordinary, which normally adds one, so a row found afterwards would show that the save was
    // only partly undone.
    StaffRecord bo = member("Bo Lund", "BL", true);
    ASSERT_EQ(InsertConcierge(bo), 0);
    bo.Initials = "Ab";
    bo.Authorized = false;  // the save would have written a rights row
    bo.JobTitle = "Clerk";
    EXPECT_EQ(UpdateConcierge(bo), kDuplicateKeyError);
    EXPECT_EQ(row(bo.ConciergeID).text("Initials"), "BL");
    EXPECT_EQ(row(bo.ConciergeID).text("JobTitle"), "");
    EXPECT_TRUE(row(bo.ConciergeID).boolean("Authorized"));
    EXPECT_EQ(rightsRows(bo.ConciergeID), 0);
    EXPECT_TRUE(ui->messages.empty()) << "the staff window explains used initials itself";

    // The member's own initials in another case are not someone else's; the update keeps the case typed.
    anna.Initials = " aB ";
    // The update trims like the insert but does not capitalise: " aB " is stored as "aB", where an
    // insert would have stored "AB".
    EXPECT_EQ(UpdateConcierge(anna), 0);
    EXPECT_EQ(row(anna.ConciergeID).text("Initials"), "aB");
}

TEST_F(StaffRecordsTest, ThePartnerNumberIsConvertedBeforeAnythingIsWritten) {
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A comma between thousands
    // is accepted. Text that is no number, the empty text included, gives 13, and a number too
    // large for 32 bits gives 6.
    const struct {
        QString typed;
        qint32 number;  // or the error
        long error;
    } cases[] = {
        {"12", 12, 0},       {" 12.5 ", 12, 0}, {"13.5", 14, 0},        {"1,234", 1234, 0},
        {"-3", -3, 0},       {"abc", 0, 13},    {"", 0, 13},            {"99999999999", 0, 6},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        // Each failing case expects exactly one message, so those of the case before must be gone.
        ui->messages.clear();
        StaffRecord r = member(QStringLiteral("Partner %1").arg(n), QStringLiteral("P%1").arg(n));
        r.OTConciergeID = c.typed;
        EXPECT_EQ(InsertConcierge(r), c.error) << c.typed.toStdString();
        if (c.error) {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Error %1 (").arg(c.error)));
            EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: InsertConcierge of Module modDatabase"));
            // The conversion fails before the insert, so no staff row with a missing or zero
            // partner number is left.
            EXPECT_EQ(staffNamed(r.Concierge), 0);
            continue;
        }
        EXPECT_EQ(row(r.ConciergeID).int32("OTConciergeID"), c.number);
    }

    StaffRecord r = member("Partner Update", "PU");
    ASSERT_EQ(InsertConcierge(r), 0);
    // The last case above fails and leaves its message behind, which would spoil the check for
    // silence at the end.
    ui->messages.clear();
    r.Concierge = "Renamed";
    r.OTConciergeID = "x1";
    // The update returns the same error as the insert but shows nothing, so its caller has to tell
    // the user. The new name was valid and still must not be stored.
    EXPECT_EQ(UpdateConcierge(r), 13);
    EXPECT_EQ(row(r.ConciergeID).text("Concierge"), "Partner Update");
    EXPECT_TRUE(ui->messages.empty());
}

// Runs the same checks for a member created as language-only and for an ordinary one turned into
// it. The save itself forces the flags: the test sets only LSkillsOnly, and both the record and
// the row come back inactive, restricted, read-only and without messages.
TEST_F(StaffRecordsTest, ALanguageOnlyEntryIsKeptOutOfEverything) {
    for (const bool update : {false, true}) {
        StaffRecord r = member(update ? "Lena Update" : "Lena Insert", update ? "LU" : "LI");
        if (update) {
            // In the update pass the member is first saved as ordinary and so gets a rights row,
            // which the second save must remove. In the insert pass no row may be written at all.
            ASSERT_EQ(InsertConcierge(r), 0);
        }
        r.LSkillsOnly = true;
        r.MessageGroup = "Day";
        ASSERT_EQ(update ? UpdateConcierge(r) : InsertConcierge(r), 0);
        // The record shows what was stored.
        EXPECT_TRUE(r.Inactive && r.Restricted && r.ReadOnly && r.InhibitMsg && r.DNIMessages);
        // "Day" was set just before the save, so the group is actively cleared and not merely left
        // empty.
        EXPECT_EQ(r.MessageGroup, "");
        const Row s = row(r.ConciergeID);
        EXPECT_EQ(s.text("Status"), "I");
        for (const char* flag : {"Restricted", "ReadOnly", "InhibitMsg", "DNIMessages", "LSkillsOnly"})
            EXPECT_TRUE(s.boolean(flag)) << flag << update;
        EXPECT_EQ(s.text("MessageGroup"), "");
        EXPECT_EQ(rightsRows(r.ConciergeID), 0) << update;
    }
}

// These columns are filled when a member is created and afterwards belong to other parts of the
// program. An update that wrote them again from the record would reset passwords, dates or
// schedules.
TEST_F(StaffRecordsTest, TheUpdateLeavesPasswordsDatesAndTabsAlone) {
    StaffRecord r = member("Sam Hill", "SH");
    ASSERT_EQ(InsertConcierge(r), 0);
    const QString password = HashPassword("secret");
    // The values differ from those an insert writes, such as 2026/01/02 against 2026/12/13 for the
    // logon day, so an update that put the starting values back would be noticed.
    execute("UPDATE Concierge SET Password = ?, CCViewPW = ?, PriorPwd1 = ?, LastLogon = '2026/01/02', "
            "LastPWChange = '2026/01/03', AllLogs = 0, AllRentals = 0, WorkSchedule = '0110000', HoursShift = 'late' "
            "WHERE ConciergeID = ?",
            {password, password, password, r.ConciergeID});
    const Row before = row(r.ConciergeID);
    r.Concierge = "Samuel Hill";
    // Status must follow the record while its neighbours stay; this shows that the update did
    // reach the row.
    r.Inactive = true;
    ASSERT_EQ(UpdateConcierge(r), 0);
    const Row after = row(r.ConciergeID);
    for (const char* column : {"Password", "CCViewPW", "PriorPwd1", "LastLogon", "LastPWChange", "AllLogs", "AllRentals",
                               "WorkSchedule", "HoursShift"})
        EXPECT_EQ(after.text(column), before.text(column)) << column;
    EXPECT_EQ(after.text("Concierge"), "Samuel Hill");
    EXPECT_EQ(after.text("Status"), "I");
}

TEST_F(StaffRecordsTest, AFailedSaveUndoesItsStaffRowAndAGoneMemberIsAnError) {
    // The rights row cannot be written: the staff row goes too.
    execute("DROP TABLE VodezodizEver");
    StaffRecord r = member("Half Saved", "HS");
    // Only a failure is required and not a certain number, because the error comes from the
    // database engine.
    EXPECT_NE(InsertConcierge(r), 0);
    // The number of the undone staff row must not stay in the record, or a later save would take
    // it for an existing member.
    EXPECT_EQ(r.ConciergeID, 0);
    EXPECT_EQ(staffNamed("Half Saved"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: InsertConcierge of Module modDatabase"));
}

TEST_F(StaffRecordsTest, SavingAMemberWhoseRowIsGoneWritesNoRightsRow) {
    // Starts as an administrator, so there is no rights row before the staff row is deleted. Any
    // row found at the end was written by the update.
    StaffRecord r = member("Gone Soon", "GS", true);
    ASSERT_EQ(InsertConcierge(r), 0);
    execute("DELETE FROM Concierge WHERE ConciergeID = ?", {r.ConciergeID});
    r.Authorized = false;
    // Clearing the flag would normally add a rights row. The missing staff row has to stop the
    // save with 3021 first, or the rights would belong to nobody.
    EXPECT_EQ(UpdateConcierge(r), 3021);
    EXPECT_EQ(rightsRows(r.ConciergeID), 0);
    EXPECT_TRUE(ui->messages.empty());
}

// Saves a record with nearly every field set and reads it back, so a column that is written but
// not read, or mixed up with another, shows up. The values come back as stored: "or" returns as
// "OR" and " ories " without its spaces.
TEST_F(StaffRecordsTest, AMemberLoadsAsSaved) {
    StaffRecord r = member("Olga Ries", "or", false, true);
    r.UserProfile = " ories ";
    r.JobTitle = "Concierge";
    r.Telephone = "101";
    r.EmailAddress = "olga@example.org";
    r.EUserID = "ories";
    r.MessageGroup = "Night";
    r.OTConciergeID = "42";
    r.ReadOnly = r.InhibitMsg = r.DNIMessages = r.Inactive = true;
    ASSERT_EQ(InsertConcierge(r), 0);
    const auto loaded = GetConciergeInformation(r.ConciergeID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ConciergeID, r.ConciergeID);
    EXPECT_EQ(loaded->UserProfile, "ories");
    EXPECT_EQ(loaded->Initials, "OR");
    EXPECT_EQ(loaded->Concierge, "Olga Ries");
    EXPECT_EQ(loaded->JobTitle, "Concierge");
    EXPECT_EQ(loaded->Telephone, "101");
    EXPECT_EQ(loaded->EmailAddress, "olga@example.org");
    EXPECT_EQ(loaded->EUserID, "ories");
    EXPECT_EQ(loaded->MessageGroup, "Night");
    EXPECT_EQ(loaded->OTConciergeID, "42");
    EXPECT_TRUE(loaded->Restricted && loaded->ReadOnly && loaded->InhibitMsg && loaded->DNIMessages && loaded->Inactive);
    EXPECT_FALSE(loaded->Authorized || loaded->LSkillsOnly);
    EXPECT_FALSE(loaded->LastLogon.isValid()) << "not logged on yet";
    EXPECT_EQ(loaded->LastPWChange, QDate(2026, 12, 13));
    // Changes only the flag. The day was in the column since the insert, and the loader holds it
    // back until the member has logged on.
    execute("UPDATE Concierge SET HasLoggedOn = 1 WHERE ConciergeID = ?", {r.ConciergeID});
    EXPECT_EQ(GetConciergeInformation(r.ConciergeID)->LastLogon, QDate(2026, 12, 13));

    // Empty columns load as empty texts, clear flags and no dates.
    const qint64 bare = conn->insert("Concierge", "ConciergeID", {{"Concierge", "Bare"}});
    const auto empty = GetConciergeInformation(qint32(bare));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->UserProfile, "");
    EXPECT_EQ(empty->Initials, "");
    EXPECT_FALSE(empty->Authorized || empty->Restricted || empty->Inactive);
    EXPECT_FALSE(empty->LastLogon.isValid());
    EXPECT_TRUE(ui->messages.empty());

    // A member who does not exist gives an empty result and also a message, unlike the lookups by
    // name, which stay silent.
    EXPECT_FALSE(GetConciergeInformation(99999));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error: 3021\nOccurred at:  GetConciergeInformation of Module modDatabase\n"));
}

TEST_F(StaffRecordsTest, TheNetworkUserIdCheckNamesAnotherHolder) {
    // The rows are inserted directly, because a staff save would not leave a holder without a
    // name. None of them has initials, and the rule of unique initials does not stop several such
    // rows.
    const qint64 own = conn->insert("Concierge", "ConciergeID", {{"Concierge", "Own"}, {"EUserID", "desk\\own"}});
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "  Other Holder "}, {"EUserID", "DESK\\shared"}});
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "   "}, {"EUserID", "desk\\blank"}});
    conn->insert("Concierge", "ConciergeID", {{"EUserID", "desk\\nameless"}});
    const struct {
        // 0 stands for a member not saved yet, so no row is left out of the comparison as the
        // member's own.
        qint64 member;
        QString id;
        QString holder;
    } cases[] = {
        {own, "desk\\own", ""},                    // only the member's own row holds it
        {0, "desk\\own", "Own"},                   // a new member is compared with every row
        {own, "desk\\shared", "Other Holder"},     // letter case does not matter
        {own, "desk\\blank", "another user"},
        {own, "desk\\nameless", "another user"},   // a holder without any name still holds it
        {own, "O'Hara", ""},
    };
    // An empty text means that nobody else holds the ID, while an empty optional means that the
    // check failed. Turning the latter into "?" keeps a failure from matching an expected empty
    // holder. The ID "O'Hara" shows that a quote does not break the query.
    for (const auto& c : cases) EXPECT_EQ(CheckEUserID(qint32(c.member), c.id).value_or("?"), c.holder) << c.id.toStdString();
    EXPECT_TRUE(ui->messages.empty());

    // Without a connection the check cannot run, so this comes after all the cases that need one.
    App().MainConnection.reset();
    EXPECT_FALSE(CheckEUserID(0, "x").has_value()) << "no check made is no clearance";
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error: 3704\nOccurred at:  CheckEUserID of Module modDatabase\n"));
}

// The apostrophes in "O'Brien" and "X'Y" must reach the query as plain text. Names match in any
// letter case. A miss gives 0, a placeholder text that repeats the initials, or an empty title.
TEST_F(StaffRecordsTest, LookupsByNameAndInitials) {
    StaffRecord r = member("Dan O'Brien", "DO");
    r.JobTitle = "Head Concierge";
    ASSERT_EQ(InsertConcierge(r), 0);
    EXPECT_EQ(GetConciergeID("Dan O'Brien"), r.ConciergeID);
    EXPECT_EQ(GetConciergeID("dan o'brien"), r.ConciergeID);
    EXPECT_EQ(GetConciergeID("Nobody"), 0);
    EXPECT_EQ(GetConciergeName("DO"), "Dan O'Brien");
    EXPECT_EQ(GetConciergeName("X'Y"), "~~ Name not found for X'Y");
    EXPECT_EQ(GetJobTitle("Dan O'Brien"), "Head Concierge");
    EXPECT_EQ(GetJobTitle("Nobody"), "");
    // A lost connection gives the same answers as a name not found, without a message, so a caller
    // cannot tell the two apart from the result.
    App().MainConnection.reset();
    EXPECT_EQ(GetConciergeID("Dan O'Brien"), 0);
    EXPECT_EQ(GetConciergeName("DO"), "~~ Name not found for DO");
    EXPECT_EQ(GetJobTitle("Dan O'Brien"), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffRecordsTest, AnOlderStaffTableIsCompletedWithUniqueInitials) {
    test::TestDb old;
    auto c = old.connect();
    prepareEngine(*c);
    // This table lacks many of today's columns, such as EUserID and AllLogs, and has no unique
    // index on the initials. Creating the desk's tables must add both while keeping the rows.
    test::CreateTable(*c, {"Concierge",
                           {Identity("ConciergeID"), Text("UserProfile", 50), Text("Concierge", 50), Text("Initials", 5),
                            Text("Telephone", 25), Text("Password", 100), Text("Status", 1, "'A'"), Bool("Authorized"),
                            Bool("Restricted")}});
    // A member holds the initials of a built-in account that this database lacks (a row of the
    // older table, before the desk's tables are made: raw).
    c->execute("INSERT INTO Concierge (UserProfile, Concierge, Initials) VALUES ('osmith', 'Oliver Smith', 'OS')");
    CreateDeskDatabase(*c, DeskTableList());

    // Takes the expected columns and indexes from the table definitions themselves, so a column
    // added there later is checked here without a change to the test.
    const auto staff = StaffTables();
    for (const auto& table : staff.tables) {
        for (const auto& column : table.columns)
            EXPECT_TRUE(c->columnExists(table.name, column.name)) << column.name.toStdString();
        for (const auto& index : table.indexes)
            EXPECT_TRUE(Catalog::read(*c).hasIndex(indexName(table.name, index))) << indexName(table.name, index).toStdString();
    }
    EXPECT_TRUE(c->scalar("SELECT Initials FROM Concierge WHERE Concierge = 'Orvenna Support'").isNull());
    // The member who held the initials first keeps them, and the built-in account goes without. If
    // both had "OS", the unique index could not be built.
    EXPECT_EQ(c->scalar("SELECT Initials FROM Concierge WHERE Concierge = 'Oliver Smith'").toString(), "OS");
    // The first-run manager may use every logbook and rental category, as every new member may.
    const auto manager = c->select("SELECT AllLogs, AllRentals FROM Concierge WHERE UserProfile = 'CONCIERGE'");
    ASSERT_EQ(manager.size(), 1u);
    EXPECT_TRUE(manager[0].value("AllLogs").toBool());
    EXPECT_TRUE(manager[0].value("AllRentals").toBool());

    // The staff functions work on the application's connection, so it has to point to the upgraded
    // database before any of them is called.
    App().MainConnection = c;
    StaffRecord twin = member("Olive Stone", "os");
    // "os" clashes with the "OS" written before the upgrade, so the rule covers old rows as well
    // as new ones.
    EXPECT_EQ(InsertConcierge(twin), kDuplicateKeyError);
    StaffRecord fresh = member("Vera Long", "VL");
    ASSERT_EQ(InsertConcierge(fresh), 0);
    // Password columns hold a whole hash.
    EXPECT_TRUE(VerifyPassword("veralong", c->scalar("SELECT Password FROM Concierge WHERE ConciergeID = ?",
                                                     {fresh.ConciergeID}).toString()));
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {fresh.ConciergeID}).toInt(), 1);
    // Gives up the application's share of the connection, so that it does not outlast the test's
    // own database.
    App().MainConnection.reset();
}
