// Lookup lists: filling boxes, lookups, inserts, the stored form of a renamed entry, the
// where-used count and rename (tables of later areas included as they appear), deletes and
// the error boxes.
#include "app/modDatabaseOther.h"
#include "common/OtherDataBoxes.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QComboBox>

using namespace brv;
using namespace brv::db;

// Runs the lookup-list procedures on a desk database and checks what they leave in the tables as
// well as the boxes they raise. Entries of the different lists share the table Other, told apart
// by OtherType, while tables such as Stuff hold an entry's text and not its OtherID, so a rename
// has to reach both places. The fixture's helpers seed and read rows directly, apart from the
// procedures being tested. Where a test drops App().MainConnection it does so near its end, since
// the procedures cannot reach the database from then on.
class LookupListTest : public brv::test::DeskFixture {
protected:
    QString list; // the list the procedures work on
    // Inserts the row directly, past the trimming and the duplicate check of InsertOtherData, so a
    // test can plant a value that procedure would not store, such as "VIP" with trailing blanks. A
    // left-out value1 is an invalid QVariant, which is not the same as an empty string.
    qint32 add(const QString& type, const QString& value, const QVariant& value1 = QVariant()) {
        return qint32(conn->insert("Other", "OtherID", {{"OtherType", type}, {"OtherValue", value}, {"OtherValue1", value1}}));
    }
    QString valueOf(qint32 id) { return scalar("SELECT OtherValue FROM Other WHERE OtherID = ?", {id}).toString(); }
    int stuffWith(const QString& category) {
        return scalar("SELECT COUNT(*) FROM Stuff WHERE Category = ?", {category}).toInt();
    }
    // Joins text and item data with "#", so that one comparison of lists checks the order, the
    // texts and the ids together.
    static QStringList itemsOf(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i) items << box.itemText(i) + "#" + box.itemData(i).toString();
        return items;
    }
};

TEST_F(LookupListTest, WhereUsedColumnsOfTheLists) {
    const struct {
        const char* code;
        const char* table;
        const char* column;
    } used[] = {
        {"Area", "Contact", "DocumentLink"},      {"Category", "Stuff", "Category"},
        {"CCType", "ProfileCC", "CreditCardType"}, {"Contacted", "ProfileCH", "ContactType"},
        {"Diary", "DayNotes", "DiaryGroup"},       {"GroupMgr", "GroupName", "GroupMgr"},
        {"Interface", "IFTranslate", "TypeOfInterface"}, {"Language", "EvConText", "NoteField"},
        {"Notified", "LogBook", "Notified"},       {"ProType", "Profile", "ProfileType"},
        {"Result", "ProfileCH", "ContactResult"},  {"ResType", "ResType", "Category"},
        {"SalesMgr", "GroupName", "SalesMgr"},     {"Salutation", "Profile", "Salutation"},
        {"TaskType", "TaskMaster", "Category"},    {"Venue", "GroupSchedule", "Venue"},
    };
    for (const auto& u : used) {
        // The lookup gives an optional-like result; the ASSERT below must come before w is
        // dereferenced, or a missing mapping would crash the test instead of naming the code.
        auto w = OtherDataWhereUsed(u.code);
        ASSERT_TRUE(w) << u.code;
        EXPECT_EQ(w->table, u.table);
        EXPECT_EQ(w->column, u.column);
    }
    // Lists without a where-used column give an empty result. "area" is among them although "Area"
    // has a column: the code is matched with its letter case.
    for (const char* none : {"B", "Disposal", "KeyGroup", "LFCategory", "LFLocation", "LFReturns", "LFStorage",
                             "MsgGroup", "SignUp", "TService", "TSVenue", "VLContact", "VLKeyword", "Where", "area", ""})
        EXPECT_FALSE(OtherDataWhereUsed(none)) << none;
}

TEST_F(LookupListTest, FillingBoxes) {
    // The two trailing blanks are deliberate: the box must show "VIP" without them. The two
    // entries after it cover both forms of a missing abbreviation, Null and the empty string,
    // which have to look the same in the box.
    const qint32 vip = add("ProType", "VIP  ", "V");
    const qint32 corporate = add("ProType", "Corporate", QVariant());
    const qint32 family = add("ProType", "Family", "");
    const qint32 doctor = add("Salutation", "Dr.");
    QComboBox box;
    box.addItem("*All", -1);
    list = "ProType";
    // With keep false the "*All" item goes, and this list starts with "No Filter" carrying 0 as
    // its id. The entries follow by name and not in the order they were added: VIP was inserted
    // first and comes last.
    GetOtherData(list, &box, false, false, true);
    EXPECT_EQ(itemsOf(box), QStringList({"No Filter#0", QString("Corporate\t(No Abbreviation Entered)#%1").arg(corporate),
                                         QString("Family\t(No Abbreviation Entered)#%1").arg(family),
                                         QString("VIP\t(V)#%1").arg(vip)}));
    // Index 3 is VIP because "No Filter" takes index 0. With the last flag off, the tab and the
    // bracketed abbreviation are gone.
    GetOtherData(list, &box, false, false, false);
    EXPECT_EQ(box.itemText(3), "VIP");
    // keep and star: appended after what the box holds, values as stored.
    box.clear();
    box.addItem("*All BV Users", 0);
    list = "Salutation";
    // The star flag puts "*" before the entry's text, so "Dr." becomes "*Dr."; its id stays the
    // item data. No "No Filter" item is added in this call.
    GetOtherData(list, &box, true, true, false);
    EXPECT_EQ(itemsOf(box), QStringList({"*All BV Users#0", QString("*Dr.#%1").arg(doctor)}));
    EXPECT_TRUE(ui->messages.empty());

    // The next call passes keep as false, so the two items that survive it show that a failing
    // fill does not empty the box first.
    App().MainConnection.reset();
    GetOtherData(list, &box, false, false, false);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error 3704 (Operation is not allowed when the object is closed.)\n"
                               "Procedure: GetOtherData of Module modDatabaseOther");
    EXPECT_EQ(box.count(), 2);  // the box keeps its items
}

TEST_F(LookupListTest, LookupsStayInsideTheirList) {
    const qint32 spa = add("Category", "Spa");
    add("ProType", "VIP", "V");
    list = "Category";
    // Names are matched without regard to letter case; 0 stands for no such entry.
    EXPECT_EQ(GetTheOtherID(list, "spa"), spa);
    EXPECT_EQ(GetTheOtherID(list, "VIP"), 0);  // only in another list
    EXPECT_EQ(GetTheOtherValue(spa), "Spa");
    EXPECT_EQ(GetTheOtherValue(9999), "");
    EXPECT_EQ(GetProfileTypeAbbreviation("VIP"), "V");
    // "Spa" does exist, but in the Category list; the abbreviation is looked up among the ProType
    // entries alone.
    EXPECT_EQ(GetProfileTypeAbbreviation("Spa"), "");
    EXPECT_EQ(GetProfileTypeAbbreviation(""), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LookupListTest, InsertsStoreTheValuesGiven) {
    list = "KeyGroup";
    // The value ends in a tab and a no-break space, so trimming has to cover more than the plain
    // blank. The apostrophe must reach the row unharmed.
    InsertOtherData(list, " O'Neil's keys\t\u00A0");
    InsertOtherDataP(list, "Master");
    InsertOtherDataAll("ProType", "Group", "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'KeyGroup'").toInt(), 2);
    // Blanks around a typed name are not kept.
    EXPECT_EQ(scalar("SELECT OtherValue FROM Other WHERE OtherValue LIKE '%Neil%'").toString(), "O'Neil's keys");
    // An empty abbreviation is stored as an empty string, not as Null. The same is checked for the
    // update further down.
    EXPECT_FALSE(scalar("SELECT OtherValue1 FROM Other WHERE OtherValue = 'Group'").isNull());
    const qint32 id = GetTheOtherID(list, "Master");
    UpdateOtherDataAll(id, "Masters", "");
    EXPECT_EQ(valueOf(id), "Masters");
    EXPECT_EQ(scalar("SELECT OtherValue1 FROM Other WHERE OtherID = ?", {id}).toString(), "");
    EXPECT_FALSE(scalar("SELECT OtherValue1 FROM Other WHERE OtherID = ?", {id}).isNull());
    EXPECT_TRUE(ui->messages.empty());

    // A name another entry of the list bears, letter case and blanks aside, is refused in plain
    // words wherever it is stored: added, or taken by a rename; the entry's own name in other
    // letters is its own.
    const QString taken = "The list already holds \"O'Neil's keys\".  The records that use an entry find it by its name, "
                          "so no two entries may share one (letter case and blanks around it aside).  Nothing was saved; "
                          "please choose another.";
    // Three ways of taking a used name: an insert, a plain rename and a rename with uses. Each
    // returns false and shows one box, and the count and value checked afterwards prove that
    // nothing was written.
    EXPECT_FALSE(InsertOtherData(list, "o'neil's KEYS  "));
    EXPECT_FALSE(UpdateOtherDataAll(id, " O'Neil's keys", ""));
    EXPECT_FALSE(UpdateOtherDataAndUses(list, id, "Masters", "O'NEIL'S KEYS"));
    EXPECT_EQ(ui->texts(), (QStringList{taken, taken, taken}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'KeyGroup'").toInt(), 2);
    EXPECT_EQ(valueOf(id), "Masters");
    // The duplicate check leaves out the entry being renamed. Trimmed, the new name is "MASTERS",
    // which matches only the entry's own "Masters", so the change of letter case goes through.
    EXPECT_TRUE(UpdateOtherDataAndUses(list, id, "Masters", "\tMASTERS "));
    EXPECT_EQ(valueOf(id), "MASTERS");
    ui->messages.clear();

    // Without a connection each writer shows one box naming itself. InsertOtherData words its box
    // as "Occurred at:", the other two as "Procedure:", hence the different checks.
    App().MainConnection.reset();
    InsertOtherData(list, "x");
    InsertOtherDataAll("ProType", "y", "z");
    UpdateOtherDataAll(1, "y", "z");
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[0].text, "Error: 3704\nOccurred at:  InsertOtherData of Module modDatabaseOther\n"
                                    "Description:Operation is not allowed when the object is closed.");
    EXPECT_TRUE(ui->messages[1].text.endsWith("Procedure: InsertOtherDataAll of Module modDatabaseOther"));
    EXPECT_TRUE(ui->messages[2].text.endsWith("Procedure: UpdateOtherDataAll of Module modDatabaseOther"));
}

TEST_F(LookupListTest, ARenameGivesTheEntryAndItsUsesTheSameText) {
    const qint32 id = add("Category", "Smith");
    execute("INSERT INTO Stuff (Category) VALUES ('Smith'), ('Smith'), ('Other')");
    list = "Category";
    // The stored form is trimmed, with "&" turned into "and" and "|" into "!". Entry and uses must
    // get the identical result: rows of Stuff are found by text, so a difference would cut them
    // off from their entry.
    UpdateOtherDataAndUses(list, id, "Smith", "  Smith & Sons | Co ");
    EXPECT_EQ(valueOf(id), "Smith and Sons ! Co");
    EXPECT_EQ(stuffWith("Smith and Sons ! Co"), 2);
    EXPECT_EQ(stuffWith("Other"), 1);
    // The separate steps store the same form too.
    UpdateOtherData(id, "A&B");
    // The old text is passed in its stored form, since that is what the rows of Stuff hold; the
    // new text is converted by the procedure itself. No blanks are added around the "and", so
    // "A&B" becomes "AandB".
    SearchAndReplaceOthers(list, "Smith and Sons ! Co", "A&B");
    EXPECT_EQ(valueOf(id), "AandB");
    EXPECT_EQ(stuffWith("AandB"), 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LookupListTest, ARenameWithNoEntryLeavesTheUsesAlone) {
    execute("INSERT INTO Stuff (Category) VALUES ('No Filter'), ('')");
    list = "Category";
    // Both old names match a row of Stuff, so a rename that went by text alone would rewrite them.
    // The id 0 is what has to stop it.
    UpdateOtherDataAndUses(list, 0, "No Filter", "Renamed");  // "No Filter" carries no entry
    UpdateOtherDataAndUses(list, 0, "", "Renamed");
    EXPECT_EQ(stuffWith("No Filter"), 1);
    EXPECT_EQ(stuffWith(""), 1);
    EXPECT_EQ(stuffWith("Renamed"), 0);
}

TEST_F(LookupListTest, AFailedRenameOfTheUsesUndoesTheEntryRename) {
    // A table of the test's own in place of the rental items', so that the rename of the uses fails.
    execute("DROP TABLE Stuff");
    // The CHECK lets through texts of up to 11 characters: "Spa" fits, while the 23 characters of
    // "Spa and Wellness Centre" make the update of the uses fail.
    execute("CREATE TABLE Stuff (StuffID INTEGER, Category VARCHAR(50) CHECK (length(Category) < 12))");
    const qint32 id = add("Category", "Spa");
    execute("INSERT INTO Stuff (StuffID, Category) VALUES (1, 'Spa')");
    list = "Category";
    // Entry and uses are renamed together or not at all. The single box names
    // SearchAndReplaceOthers, the step that failed, and the outer procedure adds no box of its
    // own.
    UpdateOtherDataAndUses(list, id, "Spa", "Spa and Wellness Centre");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  SearchAndReplaceOthers of Module modDatabaseOther"));
    EXPECT_EQ(valueOf(id), "Spa");
    EXPECT_EQ(scalar("SELECT Category FROM Stuff").toString(), "Spa");
}

TEST_F(LookupListTest, CountsOnlyWhereTheListIsUsed) {
    list = "Category";
    EXPECT_EQ(CountOtherData(list, "Spa"), 0);  // no rental item uses it yet
    // Replacing a text that no row holds is no error; the check for an empty message list at the
    // end covers it.
    SearchAndReplaceOthers(list, "Spa", "Wellness");
    execute("INSERT INTO Stuff (Category) VALUES ('Spa'), ('SPA'), ('Tours')");
    // Counting ignores letter case, so "spa" finds both "Spa" and "SPA" but not "Tours".
    EXPECT_EQ(CountOtherData(list, "spa"), 2);
    list = "ProType";
    EXPECT_EQ(CountOtherData(list, "VIP"), 0);  // the profile table has no type column yet
    list = "Notified";
    // Raw: this program links no area, so no area's seed builder.
    execute("INSERT INTO LogBook (LastName, Notified) VALUES ('Lind', 'Phone'), ('Berg', 'Phone')");
    EXPECT_EQ(CountOtherData(list, "Phone"), 2);
    // Lists with no where-used column count as unused, and so does a name that is no list at all.
    for (const char* none : {"Disposal", "LFStorage", "TService", "Where", "Anything"}) {
        list = none;
        EXPECT_EQ(CountOtherData(list, "Phone"), 0) << none;
    }
    // Language skills: only the text store's skill rows count and are renamed.
    test::AppSeed(conn).text(1, "L", 1, "French");
    test::AppSeed(conn).text(2, "L", 1, "French");
    // The same text under type "C" is the control: it must be neither counted nor renamed, so the
    // count below is 2 and not 3, and this row still reads "French" after the rename.
    test::AppSeed(conn).text(9, "C", 1, "French");
    list = "Language";
    EXPECT_EQ(CountOtherData(list, "French"), 2);
    const qint32 id = add("Language", "French");
    UpdateOtherDataAndUses(list, id, "French", "Français");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE NoteField = 'Français'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT NoteField FROM EvConText WHERE EvConType = 'C'").toString(), "French");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LookupListTest, DeletesReturnZeroOrTheErrorNumber) {
    const qint32 a = add("VLKeyword", "one");
    add("VLKeyword", "two");
    add("VLContact", "three");
    EXPECT_EQ(DeleteOtherData(a), 0);
    EXPECT_EQ(DeleteOtherDataByType("VLKeyword"), 0);
    // Deleting a type that has no entries counts as success. The one row left is the VLContact
    // entry, which shows that the delete by type stayed inside its list.
    EXPECT_EQ(DeleteOtherDataByType("Nothing"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other").toInt(), 1);
    App().MainConnection.reset();
    // The deletes hand the error number back and show no box, so telling the user is up to the
    // caller.
    EXPECT_EQ(DeleteOtherData(1), 3704);
    EXPECT_EQ(DeleteOtherDataByType("VLContact"), 3704);
    EXPECT_EQ(CountOtherData(list, "x"), 0);
    EXPECT_EQ(GetTheOtherID(list, "x"), 0);
    EXPECT_TRUE(ui->messages.empty());
}
