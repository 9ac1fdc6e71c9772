// The report writer's search: the rows, their element values and colours, the TOTAL row, the
// count line, the filters (message groups by their whole names, staff, guest groups, status,
// cancellations, dates), the archive, failures, and the criteria line.
#include "app/OptionKeys.h"
#include "logbook/LogbookSeed.h"
#include "reportwriter/ReportWriterSearch.h"
#include "reportwriter/ReportWriterSeed.h"
#include "security/SecuritySeed.h"
#include "support/DeskFixture.h"

#include <QSet>

using namespace brv;
using namespace brv::test;

namespace {

// Seeds log entries, runs the report writer's search over them and compares the finished cells,
// totals and texts. A searching test stores its entries first, takes the December 2026 criteria,
// changes the fields it is about and reads the result through the helper that also demands that no
// message box appeared. Rows are addressed by position, which works because the result is ordered
// by last name, so the seeded names decide the indexes. The failure test calls GetTheVCLogEntries
// directly, since there a missing result and a box are what it expects. The criteria line is
// checked from the criteria alone, with no entry stored.
class ReportWriterSearchTest : public DeskFixture {
protected:
    // The columns in more go on top of the seed's own values, so a test names only what matters to
    // it. The tests rely on those values: category Dining, a refer date of 2026/12/01, first name
    // Ann and initials PAT. The returned number is the entry's log ID.
    qint32 entry(const QString& last, const QString& note, const FieldsOf<LogBookTable>& more = {}) {
        return ReportWriterSeed(conn).diningEntry(last, note, more);
    }

    // An element left empty stands for a column without a choice. The entries seeded with the
    // default date and category fall inside these criteria, so a test that wants an entry left out
    // has to change the entry or the criteria.
    static VenComCriteria criteria(const QString& first = "Amount:", const QString& second = "", const QString& third = "") {
        VenComCriteria c;
        c.from = QDate(2026, 12, 1);
        c.through = QDate(2026, 12, 31);
        c.category = "Dining";
        c.elements = {first, second, third};
        return c;
    }

    // EXPECT is used because gtest's ASSERT macros need a function returning void. A failed search
    // therefore comes back as an empty result, and a caller that indexes rows should assert their
    // number first. Boxes left by earlier steps of the same test count here too.
    VenComResult search(const VenComCriteria& c) {
        std::optional<VenComResult> result = GetTheVCLogEntries(c);
        EXPECT_TRUE(result.has_value());
        EXPECT_TRUE(ui->messages.empty()) << (ui->messages.empty() ? "" : ui->messages[0].text.toStdString());
        return result.value_or(VenComResult{});
    }

    // Takes the cell as it is shown, so marks such as "  (CXL)" are part of the compared name.
    static QStringList lastNames(const VenComResult& r) {
        QStringList names;
        for (const VenComRow& row : r.rows) names << row.cells[kVenComLastName];
        return names;
    }
};

TEST_F(ReportWriterSearchTest, NothingFoundGivesTheTotalRowAlone) {
    // One day before the range and, below, one day after it. The third entry has a date inside the
    // range and is kept out by its category alone.
    entry("Early", "Amount: 5\r\n", {{"ReferDate", "2026/11/30"}});
    entry("Late", "Amount: 5\r\n", {{"ReferDate", "2027/01/01"}});
    entry("Other", "Amount: 5\r\n", {{"EntryType", "Spa"}});

    const VenComResult r = search(criteria());
    EXPECT_TRUE(r.rows.empty());
    ASSERT_TRUE(r.totalRow.has_value());
    // "ZZZ" fills the columns that are not added up. The second element was not chosen and still
    // totals ".00", while the unused third stays empty; a sum below one has no zero before its
    // point.
    EXPECT_EQ(*r.totalRow, QStringList({"ZZZ", "ZZZ", "TOTAL:", "ZZZ", ".00", ".00", "", "", "", "", "", "", ""}));
    EXPECT_EQ(r.headings, QStringList({"Last Name", "First Name", "Refer Date", "Who", "Amount:", kVenComNoElement, "",
                                       "", "Log ID", "Room #", "When Entered", "Complete", ""}));
    // The text ends with a full stop only here; with rows found it has none.
    EXPECT_EQ(r.countText, "0 Entries were selected.");

    // With a third element its heading stays and its total shows.
    const VenComResult three = search(criteria("Amount:", "Tip:", "Vendor:"));
    EXPECT_EQ(three.totalRow->mid(4, 3), QStringList({".00", ".00", ".00"}));
    EXPECT_EQ(three.headings[kVenComElement3], "Vendor:");
}

TEST_F(ReportWriterSearchTest, TotalsOnlyForColumnsOfNumbersAndBlanks) {
    // Three entries per case, element 1 "Amount:" and element 2 "Tip:"; std::nullopt: the
    // entry's note has no such line.
    using V = std::optional<QString>;
    // A column is added up only if each of its values is a number or blank. In the first case
    // 12.50 + 0 + 7 gives 19.50; in the third "1,250.00", "$5" and "-0.25" give 1254.75, without a
    // separator. One name turns its column's total into "ZZZ" and leaves the other column's sum
    // alone.
    const struct {
        const char* name;
        V amounts[3];
        V tips[3];
        QStringList shownAmounts;
        QString amountTotal, tipTotal;
    } cases[] = {
        {"blank and missing count 0", {"12.50", "", "7"}, {"1", V(), "2"}, {"12.50", "", "7"}, "19.50", "3.00"},
        {"a name blocks only its own column", {"Chez Paul", "12", "7"}, {"1", "1", "1"}, {"Chez Paul", "12", "7"}, "ZZZ", "3.00"},
        {"separators, currency and sign", {"1,250.00", "$5", "-0.25"}, {V(), V(), V()}, {"1,250.00", "$5", "-0.25"},
         "1254.75", ".00"},
        {"below one", {"0.25", " ", V()}, {"x", "1", "2"}, {"0.25", " ", ""}, ".25", "ZZZ"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A category of its own for each case keeps the entries of the earlier cases, which stay
        // in the table, out of this search.
        const QString category = QStringLiteral("Case %1").arg(++n);
        for (int i = 0; i < 3; ++i) {
            // This line has no caption, so an entry lacking both values still has a note to be
            // read.
            QString note = QStringLiteral("Booked by phone\r\n");
            if (c.amounts[i]) note += "Amount: " + *c.amounts[i] + "\r\n";
            if (c.tips[i]) note += "Tip: " + *c.tips[i] + "\r\n";
            // Guest0 to Guest2 sort in the order they are stored, so the shown amounts can be
            // compared with the case's array directly.
            entry(QStringLiteral("Guest%1").arg(i), note, {{"EntryType", category}});
        }
        VenComCriteria crit = criteria("Amount:", "Tip:");
        crit.category = category;
        const VenComResult r = search(crit);
        ASSERT_EQ(r.rows.size(), 3u) << c.name;
        QStringList shown;
        for (const VenComRow& row : r.rows) shown << row.cells[kVenComElement1];
        EXPECT_EQ(shown, c.shownAmounts) << c.name;
        ASSERT_TRUE(r.totalRow.has_value()) << c.name;
        EXPECT_EQ((*r.totalRow)[kVenComElement1], c.amountTotal) << c.name;
        EXPECT_EQ((*r.totalRow)[kVenComElement2], c.tipTotal) << c.name;
        EXPECT_EQ((*r.totalRow)[kVenComElement3], "") << c.name;
        EXPECT_EQ(r.countText, "3 Entries were selected") << c.name;
    }
}

TEST_F(ReportWriterSearchTest, DamagedNotesAndCardNumbersGetNoTotal) {
    entry("Adams", "Amount: 5\r\nCard: 4111 1111 1111 1111\r\n");
    entry("Baker", "Card: 4111111111111111\r\nAmount: 7");  // no line end behind the amount
    VenComCriteria crit = criteria("Amount:", "Card:");

    VenComResult r = search(crit);
    ASSERT_EQ(r.rows.size(), 2u);
    // The amount is the last thing in Baker's note and no line end closes it, so its value is
    // reported as damaged. That text is no number, which is why the column shows "ZZZ" although
    // Adams has a plain 5.
    EXPECT_EQ(r.rows[1].cells[kVenComElement1], "** Damaged Data");
    // Unmasked without card protection, but a card number is never totalled.
    EXPECT_EQ(r.rows[0].cells[kVenComElement2], "4111 1111 1111 1111");
    // Sixteen digits without blanks would pass as a number, so this row shows that the "ZZZ" below
    // comes from recognising a card.
    EXPECT_EQ(r.rows[1].cells[kVenComElement2], "4111111111111111");
    EXPECT_EQ(r.totalRow->mid(4, 2), QStringList({"ZZZ", "ZZZ"}));

    crit.maskCards = true;
    r = search(crit);
    // Masking drops the blanks between the digits: both spellings become twelve x and the last
    // four digits.
    EXPECT_EQ(r.rows[0].cells[kVenComElement2], "xxxxxxxxxxxx1111");
    EXPECT_EQ(r.rows[1].cells[kVenComElement2], "xxxxxxxxxxxx1111");
    EXPECT_EQ((*r.totalRow)[kVenComElement2], "ZZZ");
    // The full extract's reading: masked, its line breaks as blanks.
    EXPECT_EQ(VenComElementValue(DENote("Card: 4111111111111111 call\nback\r\n", {}, {}), "card:", true, true),
              "xxxxxxxxxxxx1111 call back");
    // The same kind of note with the third argument false gives the number in full, so masking
    // depends on that argument and not on the caption.
    EXPECT_EQ(VenComElementValue(DENote("Card: 4111111111111111\r\n", {}, {}), "Card:", false, true), "4111111111111111");
}

TEST_F(ReportWriterSearchTest, RowsCarryTheEntryAndItsStatusColour) {
    setOption(opt::ColorCancel, "255");
    // The leading number is used and the text behind it ignored, giving 65280 for Ulm below.
    setOption(opt::ColorOnHold, "65280     and more");
    setOption(opt::ColorPending, "pink");
    setOption(opt::ColorComplete, "32768");
    setOption(opt::ColorIncomplete, "");
    // The whole note: its first part and the pieces beyond it, where the third value lies.
    const qint32 cancelled = entry("Smith", "Tip Pool: 5\r\nTip: 3\r\nVen",
                                   {{"Cancelled", 1}, {"Complete", 1}, {"ProfileID", 12}, {"RoomNumber", "PH2"}});
    // The first part ends in "Ven" and this piece begins with "dor:", so the caption exists only
    // once the two are joined with nothing between them. Anything inserted at the seam would lose
    // the value "Chez Paul".
    LogbookSeed(conn).notePiece(cancelled, 1, "dor: Chez Paul\r\n");
    const qint32 complete = entry("Tanner", "", {{"Complete", 1}, {"FirstName", "Bo"}});
    entry("Ulm", "", {{"OnHold", 1}, {"Pending", 1}});
    entry("Vance", "", {{"Pending", 1}});
    // Null columns must read as switched off or empty: Complete shows "False", the initials show
    // nothing, and no status colour applies.
    entry("West", "", {{"Complete", QVariant()}, {"Cancelled", QVariant()}, {"Initials", QVariant()}});

    // The captions differ from the note on purpose: "Tip" lacks its colon and matches the start of
    // "Tip Pool: 5", leaving "Pool: 5" as the value, and "TIP POOL:" differs in letter case.
    VenComCriteria crit = criteria("Tip", "TIP POOL:", "Vendor:");
    crit.whichDate = VenComDateKind::Entry;
    const VenComResult r = search(crit);
    // Smith is cancelled and has a profile, hence both marks. Ulm and Vance are pending and carry
    // no "(P)", so that mark does not mean pending.
    ASSERT_EQ(lastNames(r), QStringList({"Smith  (CXL) (P)", "Tanner", "Ulm", "Vance", "West"}));
    EXPECT_EQ(r.headings[kVenComDate], "Entry Date");
    const QStringList& s = r.rows[0].cells;
    EXPECT_EQ(s.mid(1, 3), QStringList({"Ann", "2026/12/01", "PAT"}));
    // "Tip" is found first inside "Tip Pool: 5"; the caption's letter case does not count.
    EXPECT_EQ(s.mid(4, 3), QStringList({"Pool: 5", "5", "Chez Paul"}));
    EXPECT_EQ(s.mid(7), QStringList({"", QString::number(cancelled), "PH2", "2026/12/01 08:15", "True",
                                     "Tip Pool: 5\r\nTip: 3\r\nVendor: Chez Paul\r\n"}));
    EXPECT_EQ(r.rows[0].logId, cancelled);
    EXPECT_EQ(r.rows[1].logId, complete);
    EXPECT_EQ(r.rows[4].cells[kVenComComplete], "False");
    EXPECT_EQ(r.rows[4].cells[kVenComWho], "");
    // Cancelled (before complete), complete, on hold (before pending), pending (no number: the
    // grid's own colour), none of them (an empty option: the same).
    std::vector<qint64> colors;
    for (const VenComRow& row : r.rows) colors.push_back(row.color);
    // An entry with several states gets one colour: Smith is cancelled and complete and takes 255,
    // Ulm is on hold and pending and takes 65280. The -1 of Vance comes from "pink", which holds
    // no number.
    EXPECT_EQ(colors, (std::vector<qint64>{255, 32768, 65280, -1, -1}));
    EXPECT_EQ(r.countText, "5 Entries were selected");
    EXPECT_FALSE(r.archive);
}

TEST_F(ReportWriterSearchTest, FiltersByGroupMemberStaffStatusAndCancellation) {
    SecuritySeed staff(conn);
    // "Day Shift" contains "Day" but is another group, so Pat must be missing from the rows of
    // "*Day".
    staff.member("Pat Lee", "PAT", {{"MessageGroup", "Day Shift"}});
    // The column holds a list divided by commas; Dan belongs to "Day" through its second name.
    staff.member("Dan Dorn", "DAN", {{"MessageGroup", "Night, Day"}});
    // Rita and Ina are found through their group, Ina even with "day" in small letters, but "*All
    // BV Users" leaves both out. Olga's inactive status keeps her out of either selection.
    staff.member("Rita Ross", "RIT", {{"MessageGroup", "Day"}, {"Restricted", 1}});
    staff.member("Ina Ives", "INA", {{"MessageGroup", "day"}, {"InhibitMsg", 1}});
    staff.member("Olga Ott", "OLD", {{"MessageGroup", "Day"}, {"Status", "I"}});
    staff.member("Tom O'Neil", "TOM", {{"MessageGroup", "Tom's Team"}});
    // A member without initials sits in two of the searched groups. If the Null were matched, the
    // entry "Nobody", whose initials are Null as well, would turn up under them.
    staff.member("No Initials", "", {{"Initials", QVariant()}, {"MessageGroup", "Day, Tom's Team"}});
    entry("Pat", "", {{"Complete", 1}});
    entry("Dan", "", {{"Initials", "DAN"}, {"Cancelled", 1}});
    entry("Rita", "", {{"Initials", "RIT"}});
    entry("Ina", "", {{"Initials", "INA"}});
    entry("Olga", "", {{"Initials", "OLD"}});
    entry("Tom", "", {{"Initials", "TOM"}, {"EnteredBy", "Tom O'Neil"}, {"GroupID", 7}});
    // The initials of an entry are compared with their letter case: "dan" is not Dan's "DAN", so
    // this row appears only when no staff is selected.
    entry("Lower", "", {{"Initials", "dan"}});
    entry("Nobody", "", {{"Initials", QVariant()}});

    // Status 0 lists open entries, 1 completed ones and 2 both. With status 0 and noCancels, Pat
    // drops out as complete and Dan as cancelled, which leaves six of the eight.
    const struct {
        const char* selection;
        bool useGroup;
        int status;
        bool noCancels;
        QStringList listed;
    } cases[] = {
        {"", false, 2, false, {"Dan  (CXL)", "Ina", "Lower", "Nobody", "Olga", "Pat", "Rita", "Tom"}},
        {"*All BV Users", false, 2, false, {"Dan  (CXL)", "Pat", "Tom"}},
        {"*Day", false, 2, false, {"Dan  (CXL)", "Ina", "Rita"}},
        {"*Day Shift", false, 2, false, {"Pat"}},
        {"*Tom's Team", false, 2, false, {"Tom"}},
        {"*Nobody's Group", false, 2, false, {}},
        {"Tom O'Neil", false, 2, false, {"Tom"}},
        {"Smith Wedding", true, 2, false, {"Tom"}},
        {"*Day", false, 2, true, {"Ina", "Rita"}},
        {"", false, 0, true, {"Ina", "Lower", "Nobody", "Olga", "Rita", "Tom"}},
        {"", false, 1, false, {"Pat"}},
    };
    for (const auto& c : cases) {
        VenComCriteria crit = criteria();
        crit.selection = c.selection;
        crit.staff = Addressee::fromStored(c.selection);
        crit.useGroup = c.useGroup;
        // Set in every case, although only the case with useGroup may filter by it. The first case
        // still lists all eight entries, so the ID alone has no effect.
        crit.groupId = 7;
        crit.status = c.status;
        crit.noCancels = c.noCancels;
        const VenComResult r = search(crit);
        EXPECT_EQ(lastNames(r), c.listed) << c.selection << " " << c.status;
    }
}

TEST_F(ReportWriterSearchTest, AMessageGroupOf150MembersListsEveryMember) {
    SecuritySeed staff(conn);
    for (int i = 1; i <= 150; ++i) {
        // Padded to three digits, B001 to B150, so that the initials are unique and sort by
        // number.
        const QString initials = QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
        staff.member("Bell " + initials, initials, {{"MessageGroup", "Bell Desk"}});
        entry("Guest " + initials, "Amount: 1\r\n", {{"Initials", initials}});
    }
    VenComCriteria crit = criteria();
    crit.selection = "*Bell Desk";
    crit.staff = Addressee::group("Bell Desk");
    const VenComResult r = search(crit);
    EXPECT_EQ(r.rows.size(), 150u);
    // Every entry adds exactly 1, so a member left out or an entry listed twice would change this
    // sum as well as the row count.
    EXPECT_EQ((*r.totalRow)[kVenComElement1], "150.00");
    EXPECT_EQ(r.countText, "150 Entries were selected");
}

TEST_F(ReportWriterSearchTest, ACategoryWithAnApostropheAndTheArchive) {
    LogbookSeed log(conn);
    entry("Current", "Amount: 1\r\n", {{"EntryType", "Chef's Table"}});
    // The archived note stops in the middle of its amount, "Amount: 2", and is completed by a
    // further piece.
    log.archived(900, {{"LastName", "Filed"}, {"EntryType", "Chef's Table"}, {"ReferDate", "2026/12/05"},
                       {"Initials", "PAT"}, {"NoteField", "Amount: 2"}});
    // The last argument stores the piece with the archive. Joined to the note it gives "Amount:
    // 20"; the current piece below would make it 29.
    log.notePiece(900, 1, "0\r\n", true);
    log.notePiece(900, 1, "9\r\n");  // a current piece of the same ID is not the archived note's

    VenComCriteria crit = criteria();
    crit.category = "Chef's Table";
    // The same criteria reach only one store at a time: the filed entry fits the category and the
    // dates but stays out until archive is set.
    EXPECT_EQ(lastNames(search(crit)), QStringList({"Current"}));
    crit.archive = true;
    const VenComResult r = search(crit);
    ASSERT_EQ(lastNames(r), QStringList({"Filed"}));
    EXPECT_EQ(r.rows[0].cells[kVenComElement1], "20");
    EXPECT_EQ(r.rows[0].logId, 900);
    EXPECT_TRUE(r.archive);
}

TEST_F(ReportWriterSearchTest, FailuresShowTheirBoxAndListNothing) {
    entry("Adams", "Amount: 1\r\n");
    VenComCriteria crit = criteria();
    crit.selection = "*Day";
    // A group selection has to read its members from Concierge first, so the dropped table stops
    // the search there, and the box names that step rather than the search.
    crit.staff = Addressee::group("Day");
    execute("DROP TABLE Concierge");
    EXPECT_FALSE(GetTheVCLogEntries(crit).has_value());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  ConciergeListLoad of Module modDatabase"))
        << ui->messages[0].text.toStdString();

    // Emptied so that the count of one below belongs to the second failure alone.
    ui->messages.clear();
    // With no selection the search gets past the members, although Concierge is still gone, and
    // fails at the archive table instead.
    crit.selection.clear();
    crit.archive = true;
    execute("DROP TABLE LogbookArch");
    EXPECT_FALSE(GetTheVCLogEntries(crit).has_value());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  GetTheVCLogEntries of Module modDatabase"));
}

TEST_F(ReportWriterSearchTest, TheCriteriaLineWordForWord) {
    // The caller supplies the date format, so the expected words do not depend on the machine's
    // settings.
    auto shortDate = [](const QDate& d) { return d.toString("M/d/yyyy"); };
    const QString dates = "12/1/2026 and 12/31/2026";
    // Parts that do not narrow the search leave no words: an empty selection and status 2 add
    // nothing. The star makes a selection a "Concierge Group", its absence a "Concierge Name", but
    // with useGroup set the text is a "Group Name" even when it starts with a star.
    const struct {
        VenComDateKind which;
        const char* category;
        const char* selection;
        bool useGroup;
        int status;
        QString text;
    } cases[] = {
        {VenComDateKind::Reference, "Dining", "", false, 2,
         "Where Reference Date is between  " + dates + " And Category is Dining, Sorted by Last Name, First Name"},
        {VenComDateKind::Entry, "Chef's Table", "*Day", false, 0,
         "Where Entry Date is between  " + dates +
             " And Category is Chef's Table And Concierge Group is *Day And Status is Open, Sorted by Last Name, First Name"},
        {VenComDateKind::Reference, "Dining", "Tom O'Neil", false, 1,
         "Where Reference Date is between  " + dates +
             " And Category is Dining And Concierge Name is Tom O'Neil And Status is Closed, Sorted by Last Name, First Name"},
        {VenComDateKind::Reference, "Dining", "*Wedding", true, 2,
         "Where Reference Date is between  " + dates + " And Category is Dining And Group Name is *Wedding, Sorted by Last Name, First Name"},
    };
    for (const auto& c : cases) {
        VenComCriteria crit = criteria();
        crit.whichDate = c.which;
        crit.category = c.category;
        crit.selection = c.selection;
        crit.staff = Addressee::fromStored(c.selection);
        crit.useGroup = c.useGroup;
        crit.status = c.status;
        EXPECT_EQ(VenComCriteriaText(crit, shortDate), c.text);
    }
    const QString text = VenComCriteriaText(criteria(), shortDate);
    // The new column replaces what follows "Sorted by", so after two calls only the last one
    // remains and the columns do not pile up.
    EXPECT_EQ(VenComSortedBy(VenComSortedBy(text, "Who"), "Amount:"),
              "Where Reference Date is between  " + dates + " And Category is Dining, Sorted by Amount:");
    // A text without a sort part comes back unchanged.
    EXPECT_EQ(VenComSortedBy("Oops", "Who"), "Oops");
}

} // namespace

// An entry whose panel block the desk keeps gives the values of its block alone: a row the block
// lacks is empty, whatever a second bill typed below it in the panel's own form says. An older
// desk's note (its place not known) is read by caption.
TEST_F(ReportWriterSearchTest, AKeptBlocksValuesAreItsOwn) {
    LogbookSeed logbook(conn);
    const qint32 dining = logbook.category("Dining");
    logbook.designField(dining, "Amount:", {{"SequenceNo", 0}});
    logbook.designField(dining, "Tip:", {{"SequenceNo", 1}});
    const QString heading = "Bill split\r\n", block = "Tip: 5\r\n", typed = "Second bill:\r\nAmount: 40\r\n";
    // The block starts at 12, the length of the heading with its line end, and runs for 8
    // characters. "Amount: 40" begins behind position 20 and so lies outside it.
    entry("Kept", heading + block + typed, {{"DEBlockStart", qint32(heading.size())}, {"DEBlockLength", qint32(block.size())}});
    entry("Older", heading + block + typed);
    const VenComResult r = search(criteria("Amount:", "Tip:"));
    ASSERT_EQ(lastNames(r), (QStringList{"Kept", "Older"}));
    EXPECT_EQ(r.rows[0].cells.mid(kVenComElement1, 2), (QStringList{"", "5"}));
    // The same text without a stored place is searched as a whole, so the typed amount of 40 is
    // found here and not in the row above.
    EXPECT_EQ(r.rows[1].cells.mid(kVenComElement1, 2), (QStringList{"40", "5"}));
    // Rebuilt from what the result carries: the note cell, the row's block and the design. A later
    // reader needs all three, because the note's text alone would be read by caption and give 40.
    const DENote kept(r.rows[0].cells[kVenComNote], r.rows[0].block, r.design);
    EXPECT_EQ(VenComElementValue(kept, "Amount:", false, true), "") << "the full extract reads as the search";
}
