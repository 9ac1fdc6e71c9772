// Logbook categories: adding, renaming (letter case only too), merging, flags, daily limit
// and texts, deleting with the design and custom form, each change in one transaction; the
// category lists by selector and kind of user, the boxes filled from them; the lookups.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "logbook/CategoryLists.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/CategoryLookups.h"
#include "logbook/LogbookCategories.h"
#include "logbook/LogbookSeed.h"
#include "support/AnotherDeskWriting.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QListWidget>

using namespace brv;

// Shared ground for the category tests. The helpers write rows straight through conn, so a test
// can set up a state without passing through the functions it checks. Entries, templates and
// grants refer to a category by name as text, which is why many tests spell that name in mixed
// letter case.
class CategoriesTest : public test::DeskFixture {
protected:
    // Stores the name as given, with none of the trimming that InsertCategory does, and returns
    // the new LogTypeID for tests that compare IDs.
    qint32 category(const QString& name, bool restricted = false, bool reserved = false, int dayLogs = 0) {
        return qint32(conn->insert("LogType", "LogTypeID",
                                   {{"LogType", name}, {"Restricted", restricted}, {"IsReserved", reserved}, {"DayLogs", dayLogs}}));
    }
    // Restricted is a copy held on the entry. It is not looked up from the category here, so a
    // test that wants the two to agree must pass it. The type need not exist in LogType either.
    qint32 entry(const QString& type, bool restricted = false, const QString& referDate = "2026/12/13", bool cancelled = false) {
        return qint32(conn->insert("LogBook", "LogID",
                                   {{"EntryType", type}, {"Restricted", restricted}, {"ReferDate", referDate}, {"Cancelled", cancelled}}));
    }
    // The IDs count up from 900000, so archived rows get distinct IDs and sorting by LogID gives
    // them back in the order they were added.
    void archived(const QString& type, bool restricted = false, const QString& referDate = "2026/12/13") {
        test::LogbookSeed(conn).archived(900000 + archivedCount++,
                                   {{"EntryType", type}, {"Restricted", restricted}, {"ReferDate", referDate}});
    }
    void groupTemplate(const QString& type) { conn->insert("GroupLog", "GroupLogID", {{"EntryType", type}}); }
    // A translation holds both the category's name and its ID, so a rename has one column to
    // change and a merge has two.
    void translation(const QString& type, qint32 logTypeId) {
        conn->insert("IFTranslate", "IFTranslateID", {{"LogType", type}, {"LogTypeID", logTypeId}});
    }
    // A grant is a row of kind U whose key is a concierge's ID and whose note is the category
    // name. For kinds W and V the tests use the category's ID as the key, so a query on EvConText
    // must test the kind as well as the key.
    void grant(qint32 conciergeId, const QString& name) {
        conn->insert("EvConText", "EvConTextID", {{"EvConKey", conciergeId}, {"EvConType", "U"}, {"Sequence", 1}, {"NoteField", name}});
    }
    // A data-entry design of n fields and a custom form of n lines for the category.
    qint32 designAndForm(qint32 logTypeId, int n) {
        // Returns the form's ID because the lines in DEFormD point to their form and not to the
        // category; a test needs it to tell whose lines are left.
        test::LogbookSeed seed(conn);
        for (int i = 0; i < n; ++i) seed.designField(logTypeId, QString(), {{"LabelText", QVariant()}});
        const qint32 form = seed.form(logTypeId);
        for (int i = 0; i < n; ++i) seed.formLine(form);
        return form;
    }
    // The values of the first column, as text, in the order of the statement.
    QStringList column(const QString& sql, const db::Params& params = {}) {
        // Reads by position and not by column name, so statements can select a joined expression
        // such as name, colon and flag without an alias. A null comes back as an empty string.
        QStringList values;
        for (const auto& row : conn->select(sql, params)) values << row.record().value(0).toString();
        return values;
    }
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    // Drops the IDs but keeps the order, so a comparison with the result checks sorting too.
    static QStringList names(const std::vector<CategoryItem>& items) {
        QStringList n;
        for (const auto& i : items) n << i.name;
        return n;
    }
    int archivedCount = 0;
};

TEST_F(CategoriesTest, AddedCategoryHasNoLimitAndNoFlagsAndKeepsItsNameUnique) {
    // The blanks at both ends must be gone from the stored name, or the free-name checks below
    // would compare different texts.
    const qint32 id = InsertCategory("  Limousine  ");
    ASSERT_GT(id, 0);
    EXPECT_EQ(GetLogTypeName(id), "Limousine");
    const auto settings = GetLogTypeSettings(id);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->Restricted || settings->IsReserved || settings->DNPItinerary || settings->XKDRLocked);
    EXPECT_EQ(settings->DayLogs, 0);
    // The answer says whether the name is free.
    EXPECT_EQ(GetTheCategory("Limousine "), 0);
    // 0 means taken and 1 means free. Trailing blanks and letter case make no difference to the
    // answer.
    EXPECT_EQ(GetTheCategory("LIMOUSINE"), 0);
    // Limo is the start of Limousine and still counts as free, so the whole name is compared and
    // not a prefix.
    EXPECT_EQ(GetTheCategory("Limo"), 1);
    EXPECT_TRUE(ui->messages.empty());

    // A duplicate is reported in two ways: the call returns 0 in place of an ID, and one box gives
    // the error number and the procedure. The row count then shows that no second row was left
    // behind.
    EXPECT_EQ(InsertCategory("limousine"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error 3022 (")) << ui->last().text.toStdString();
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: InsertCategory of Module modDatabase"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogType"), 1);

    // With no connection the answers look ordinary: 1 from GetTheCategory and 0 from
    // CountCategories. The return value alone does not tell a caller that the read failed; the box
    // does.
    App().MainConnection.reset();
    EXPECT_EQ(GetTheCategory("Limo"), 1);
    EXPECT_EQ(CountCategories("Limo"), 0);
    // Skips the first box, which belongs to the refused duplicate above.
    EXPECT_EQ(ui->texts().mid(1), QStringList({"Error 3704 (Operation is not allowed when the object is closed.)\n"
                                               "Procedure: GetTheCategory of Module modDatabase",
                                               "Error 3704 (Operation is not allowed when the object is closed.)\n"
                                               "Procedure: CountCategories of Module modDatabase"}));
}

TEST_F(CategoriesTest, RenameCarriesEveryCopyOfTheName) {
    const qint32 limo = category("Limo");
    const qint32 spa = category("Spa");
    // Rows for Limo stand next to rows for Spa in the tables that hold the name. An update that is
    // too narrow leaves an old Limo, and one that is too wide changes a Spa.
    entry("Limo");
    entry("LIMO");
    entry("Spa");
    archived("limo");
    groupTemplate("Limo");
    groupTemplate("Spa");
    translation("Limo", limo);
    translation("Spa", spa);
    grant(7, "Limo");
    grant(8, "Spa");
    InsertEvConText(limo, "W", "Pick-up at the door");
    InsertEvConText(spa, "V", "Limo");  // a text that reads like the name is no grant

    // Both names are given with stray blanks, and the old one must also match LIMO in the logbook
    // and limo in the archive.
    ASSERT_TRUE(RenameCategory(" Limo ", "Limousine "));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(column("SELECT LogType FROM LogType ORDER BY LogTypeID"), QStringList({"Limousine", "Spa"}));
    EXPECT_EQ(GetLogTypeID("Limousine"), limo);
    EXPECT_EQ(column("SELECT EntryType FROM LogBook ORDER BY LogID"), QStringList({"Limousine", "Limousine", "Spa"}));
    EXPECT_EQ(column("SELECT EntryType FROM LogbookArch"), QStringList({"Limousine"}));
    EXPECT_EQ(column("SELECT EntryType FROM GroupLog ORDER BY GroupLogID"), QStringList({"Limousine", "Spa"}));
    EXPECT_EQ(column("SELECT LogType FROM IFTranslate ORDER BY IFTranslateID"), QStringList({"Limousine", "Spa"}));
    // The kind is part of the condition because the text row of kind V for Spa also reads Limo and
    // has to keep that value, as the next check confirms.
    EXPECT_EQ(column("SELECT NoteField FROM EvConText WHERE EvConType = 'U' ORDER BY EvConKey"),
              QStringList({"Limousine", "Spa"}));
    EXPECT_EQ(GetECT(spa, "V"), "Limo");
    EXPECT_EQ(GetECT(limo, "W"), "Pick-up at the door");
}

TEST_F(CategoriesTest, RenameThatChangesOnlyLetterCase) {
    category("limo");
    entry("LIMO");
    entry("limo");
    archived("Limo");
    // Old and new name are equal once letter case is ignored, so the duplicate check must not trip
    // over the category's own row. The copies must still be rewritten: LIMO and limo both end as
    // Limo.
    ASSERT_TRUE(RenameCategory("limo", "Limo"));
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList({"Limo"}));
    EXPECT_EQ(column("SELECT EntryType FROM LogBook ORDER BY LogID"), QStringList({"Limo", "Limo"}));
    EXPECT_EQ(column("SELECT EntryType FROM LogbookArch"), QStringList({"Limo"}));
}

TEST_F(CategoriesTest, RenameToAnotherCategorysNameChangesNothing) {
    category("Airport");
    category("Butler");
    entry("Airport");
    groupTemplate("Airport");
    // The target differs from Butler in letter case and still collides with it. The box names
    // UpdateCategory, not RenameCategory, so the error text shows the inner step that failed.
    EXPECT_FALSE(RenameCategory("Airport", "butler"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error 3022 (")) << ui->last().text.toStdString();
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: UpdateCategory of Module modDatabase"));
    // The entries had been moved before the category row refused: that is undone too.
    EXPECT_EQ(column("SELECT EntryType FROM LogBook"), QStringList({"Airport"}));
    EXPECT_EQ(column("SELECT EntryType FROM GroupLog"), QStringList({"Airport"}));
}

TEST_F(CategoriesTest, MergeMovesEntriesTemplatesAndTranslationsAndRemovesTheCategory) {
    // Airport is restricted and Butler is not, so a moved entry that kept its old flag would show
    // up as Butler:1 below.
    const qint32 airport = category("Airport", true);
    const qint32 butler = category("Butler");
    entry("Airport", true);
    entry("AIRPORT", true);
    entry("Butler");
    archived("Airport", true);
    groupTemplate("Airport");
    translation("Airport", airport);
    translation("Butler", butler);
    grant(7, "Airport");
    designAndForm(airport, 2);
    const qint32 butlerForm = designAndForm(butler, 1);
    InsertEvConText(airport, "W", "Airport guest text");
    InsertEvConText(airport, "V", "Airport vendor text");
    InsertEvConText(butler, "W", "Butler guest text");

    // The source has a trailing blank and the target is in small letters. Both must be found, and
    // moved rows must take the stored spelling Butler, not the spelling passed in.
    ASSERT_TRUE(MergeCategory("Airport ", "butler"));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList({"Butler"}));
    // The moved entries carry the target's name as stored and its Restricted flag.
    EXPECT_EQ(column("SELECT EntryType || ':' || Restricted FROM LogBook ORDER BY LogID"),
              QStringList({"Butler:0", "Butler:0", "Butler:0"}));
    EXPECT_EQ(column("SELECT EntryType || ':' || Restricted FROM LogbookArch"), QStringList({"Butler:0"}));
    EXPECT_EQ(column("SELECT EntryType FROM GroupLog"), QStringList({"Butler"}));
    // Both translations survive and now carry the same name and ID. Unlike grants, they are not
    // reduced to one row per category.
    EXPECT_EQ(column("SELECT LogType || ':' || LogTypeID FROM IFTranslate ORDER BY IFTranslateID"),
              QStringList({QString("Butler:%1").arg(butler), QString("Butler:%1").arg(butler)}));
    // The merged category's design, form, lines and texts are gone; the target keeps its own.
    EXPECT_EQ(column("SELECT LogTypeID FROM DEDesign"), QStringList({QString::number(butler)}));
    EXPECT_EQ(column("SELECT DEFormSID FROM DEFormS"), QStringList({QString::number(butlerForm)}));
    EXPECT_EQ(column("SELECT DEFormSID FROM DEFormD"), QStringList({QString::number(butlerForm)}));
    // Joining the two texts checks both at once, since the result is empty only if neither text is
    // left. A text with no row reads as an empty string.
    EXPECT_EQ(GetECT(airport, "W") + GetECT(airport, "V"), "");
    EXPECT_EQ(GetECT(butler, "W"), "Butler guest text");
    // The grant moves with the entries.
    EXPECT_EQ(column("SELECT NoteField FROM EvConText WHERE EvConType = 'U'"), QStringList({"Butler"}));

    // Nothing to merge: the same category, or one that does not exist.
    EXPECT_FALSE(MergeCategory("Butler", "BUTLER"));
    EXPECT_FALSE(MergeCategory("Nowhere", "Butler"));
    EXPECT_FALSE(MergeCategory("Butler", "Nowhere"));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList({"Butler"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EntryType = 'Butler'"), 3);
}

// The users' grants name a category: a merge moves them to the target (once for a user who
// holds both), a delete removes them, so a category added later under the old name starts
// without them; other categories' grants and other kinds of rows stay.
TEST_F(CategoriesTest, MergeMovesAndDeleteRemovesTheUsersGrants) {
    category("Airport");
    const qint32 butler = category("Butler");
    const qint32 concerts = category("Concerts");
    // The grants cover the cases a merge meets: the source alone in another letter case (7),
    // source and target together (8), the target alone (9), and the target next to an unrelated
    // category (10).
    grant(7, "airport");
    grant(8, "Airport");
    grant(8, "BUTLER");
    grant(9, "Butler");
    grant(10, "Concerts");
    grant(10, "Butler");
    InsertEvConText(11, "W", "Concerts");  // a text of another kind that reads like the name
    // Runs the query afresh at each call, so the same check can be made after the merge and again
    // after the deletes.
    auto grants = [&] {
        return column("SELECT EvConKey || ':' || NoteField FROM EvConText WHERE EvConType = 'U' ORDER BY EvConKey, NoteField");
    };

    ASSERT_TRUE(MergeCategory("Airport", "Butler"));
    // User 7's airport becomes Butler in the stored spelling. User 8 already held BUTLER, so the
    // Airport row goes and the older row keeps its own letters. Users 9 and 10 are unchanged.
    EXPECT_EQ(grants(), QStringList({"7:Butler", "8:BUTLER", "9:Butler", "10:Butler", "10:Concerts"}));
    // The user granted only the merged category now lists the target with its entries.
    UserState seven;
    // The entry window's list needs a staff row for the user. Its ID is given by the database, so
    // the grant of key 7 is then moved to that ID to make the two meet.
    seven.CurrentConciergeID = conn->insert("Concierge", "ConciergeID", {{"Concierge", "Seven"}, {"Initials", "SV"}});
    execute("UPDATE EvConText SET EvConKey = ? WHERE EvConKey = 7", {seven.CurrentConciergeID});
    EXPECT_EQ(names(LogbookTypesItems(seven)), QStringList({"Butler"}));

    // DeleteCategory answers 0 for success and an error number otherwise, so its result must not
    // be read as a truth value.
    EXPECT_EQ(DeleteCategory(concerts), 0);
    EXPECT_EQ(DeleteCategory(butler), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(grants(), QStringList());
    // The text of kind W reading Concerts stays although that category was deleted: a grant is
    // recognised by its kind, not by its wording alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'W'"), 1);
    // A new category of an old name is granted to nobody.
    ASSERT_GT(InsertCategory("Concerts"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE NoteField = 'Concerts' AND EvConType = 'U'"), 0);
}

TEST_F(CategoriesTest, DeleteRemovesDesignFormAndTextsButNoEntries) {
    const qint32 airport = category("Airport");
    const qint32 butler = category("Butler");
    const qint32 concerts = category("Concerts");
    archived("Airport");
    entry("Butler");
    designAndForm(airport, 2);
    const qint32 butlerForm = designAndForm(butler, 1);
    test::LogbookSeed(conn).formLine(0);  // a line of no form
    InsertEvConText(airport, "W", "Guest");
    InsertEvConText(airport, "V", "Vendor");

    // Only current entries count against a delete.
    EXPECT_EQ(CountCategories(" airport "), 0);
    EXPECT_EQ(CountCategories("BUTLER"), 1);

    EXPECT_EQ(DeleteCategory(airport), 0);
    // Concerts has no form. Its delete must not treat the missing form as form 0, or it would take
    // the line of no form that was added above.
    EXPECT_EQ(DeleteCategory(concerts), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList({"Butler"}));
    EXPECT_EQ(column("SELECT LogTypeID FROM DEDesign"), QStringList({QString::number(butler)}));
    EXPECT_EQ(column("SELECT DEFormSID FROM DEFormD ORDER BY DEFormSID"),
              QStringList({"0", QString::number(butlerForm)}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ?", {airport}), 0);
    // The archived entry goes on naming a category that no longer exists, so code that reads the
    // archive cannot count on finding a LogType row.
    EXPECT_EQ(column("SELECT EntryType FROM LogbookArch"), QStringList({"Airport"}));
}

TEST_F(CategoriesTest, AFailedDeleteOrMergeLeavesEverything) {
    const qint32 airport = category("Airport");
    category("Butler");
    entry("Airport");
    designAndForm(airport, 1);
    // Without this table the removal of form lines fails partway through a delete, which shows
    // whether the steps around it are undone.
    execute("DROP TABLE DEFormD");

    // The number returned is the same one the box starts with. The test compares the two instead
    // of fixing a value.
    const qint32 failed = DeleteCategory(airport);
    EXPECT_NE(failed, 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith(QString("Error %1 (").arg(failed)));
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: DeleteCategory of Module modDatabase"));

    // MergeCategory removes its source through DeleteCategory, so that name appears in the box,
    // and one box is shown for the whole failure. The entry moved beforehand must be back under
    // Airport.
    EXPECT_FALSE(MergeCategory("Airport", "Butler"));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: DeleteCategory of Module modDatabase"));

    EXPECT_EQ(column("SELECT LogType FROM LogType ORDER BY LogType"), QStringList({"Airport", "Butler"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEDesign WHERE LogTypeID = ?", {airport}), 1);
    EXPECT_EQ(column("SELECT EntryType FROM LogBook"), QStringList({"Airport"}));
}

TEST_F(CategoriesTest, SavingThePageWritesTextsFlagsAndTheEntriesRestrictedCopies) {
    const qint32 spa = category("Spa");
    category("Tours");
    execute("UPDATE LogType SET XKDRLocked = 1 WHERE LogTypeID = ?", {spa});
    entry("Spa");
    entry("SPA");
    entry("Tours");
    archived("spa");
    archived("Tours");
    InsertEvConText(spa, "W", "Old guest text");
    // A text of 300 characters has to come back whole, so the page's texts may not be cut on the
    // way to the database.
    const QString longText = QString(300, 'v');

    CategorySettings on;
    on.Restricted = on.IsReserved = on.DNPItinerary = true;
    on.DayLogs = 4;
    // The texts go in as guest and then vendor, stored as kinds W and V. The empty guest text
    // removes the old W row instead of leaving an empty one.
    ASSERT_TRUE(UpdateConfirmationText(spa, on, {"", longText}));
    EXPECT_TRUE(ui->messages.empty());
    auto stored = GetLogTypeSettings(spa);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Restricted && stored->IsReserved && stored->DNPItinerary);
    EXPECT_TRUE(stored->XKDRLocked);  // set outside the desk, never written
    EXPECT_EQ(stored->DayLogs, 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'W'", {spa}), 0);
    const CategoryTexts texts = GetCurrentCategoryTexts(spa);
    EXPECT_EQ(texts.guest, "");
    EXPECT_EQ(texts.vendor, longText);
    // Every entry of the category of that ID, whatever the letter case, and no other.
    EXPECT_EQ(column("SELECT EntryType || ':' || Restricted FROM LogBook ORDER BY LogID"),
              QStringList({"Spa:1", "SPA:1", "Tours:0"}));
    // The flag is copied to the archive as well, and the entry's own spelling is left alone: spa
    // stays spa and gets a 1.
    EXPECT_EQ(column("SELECT EntryType || ':' || Restricted FROM LogbookArch ORDER BY LogID"),
              QStringList({"spa:1", "Tours:0"}));

    // Default settings clear the three flags and the limit, and the change must reach the entries
    // too. The sum of both counts being 0 means that no restricted copy is left in either table.
    ASSERT_TRUE(UpdateConfirmationText(spa, CategorySettings{}, {"New guest text", ""}));
    stored = GetLogTypeSettings(spa);
    EXPECT_FALSE(stored->Restricted || stored->IsReserved || stored->DNPItinerary);
    EXPECT_EQ(stored->DayLogs, 0);
    EXPECT_EQ(GetCurrentCategoryTexts(spa).guest, "New guest text");
    EXPECT_EQ(GetCurrentCategoryTexts(spa).vendor, "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE Restricted = 1") + count("SELECT COUNT(*) FROM LogbookArch WHERE Restricted = 1"), 0);

    EXPECT_FALSE(GetLogTypeSettings(9999));
    // Tours was inserted directly after Spa, so its ID is expected to be the next one.
    EXPECT_EQ(AllCategoriesForEdit(), (std::vector<CategoryItem>{{"Spa", spa}, {"Tours", spa + 1}}));
}

// Another desk holds the write lock past the wait: on SQLite the page's own box says so in
// plain words and nothing is written; on PostgreSQL the save waits for the category's row.
TEST_F(CategoriesTest, APageSaveMeetingAnotherDesksWriteSaysSoInPlainWords) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    const qint32 spa = category("Spa");
    CategorySettings on;
    on.DayLogs = 2;
    {
        // The other desk's lock lives within this block, so the save inside meets it and the one
        // after the block does not.
        test::AnotherDeskWriting other(*testDb, *App().MainConnection,
                                       "SELECT LogTypeID FROM LogType WHERE LogTypeID = ? FOR UPDATE", {spa});
        EXPECT_EQ(UpdateConfirmationText(spa, on, {"Guest", ""}), !sqlite);
        EXPECT_TRUE(other.release()) << "the save did not wait for the other desk";
    }
    EXPECT_EQ(ui->texts(), sqlite ? QStringList{kAnotherDeskWritingText} : QStringList());
    EXPECT_EQ(GetLogTypeSettings(spa)->DayLogs, sqlite ? 0 : 2);
    EXPECT_EQ(GetCurrentCategoryTexts(spa).guest, sqlite ? "" : "Guest");
    // With the lock gone the same save goes through. On PostgreSQL it repeats values already
    // stored, so saving an unchanged page must succeed as well.
    ASSERT_TRUE(UpdateConfirmationText(spa, on, {"Guest", ""}));
    EXPECT_EQ(GetLogTypeSettings(spa)->DayLogs, 2);
}

TEST_F(CategoriesTest, AFailedPageSaveNamesItsStageAndKeepsEverything) {
    const qint32 spa = category("Spa");
    entry("Spa");
    InsertEvConText(spa, "W", "Old guest text");
    CategorySettings on;
    on.Restricted = true;
    on.DayLogs = 2;

    // No category of that ID: nothing is written under it.
    EXPECT_FALSE(UpdateConfirmationText(9999, on, {"Guest", "Vendor"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EvConText WHERE EvConKey = 9999"), 0);

    // Makes the archive step fail. The category row, the texts and the current entries must all
    // show their old values afterwards, so they have to share one transaction with that step.
    execute("DROP TABLE LogbookArch");
    EXPECT_FALSE(UpdateConfirmationText(spa, on, {"New guest text", "Vendor"}));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->last().text.startsWith("Archive LogBook Update - ")) << ui->last().text.toStdString();
    EXPECT_EQ(GetCurrentCategoryTexts(spa).guest, "Old guest text");
    EXPECT_EQ(GetCurrentCategoryTexts(spa).vendor, "");
    EXPECT_FALSE(GetLogTypeSettings(spa)->Restricted);
    EXPECT_EQ(GetLogTypeSettings(spa)->DayLogs, 0);
    // Reads a value here, not a number of rows: the one entry's Restricted flag, which must still
    // be 0.
    EXPECT_EQ(count("SELECT Restricted FROM LogBook"), 0);
}

// ---- The lists -------------------------------------------------------------------------

class CategoryListsTest : public CategoriesTest {
protected:
    // A plain, a reserved, a restricted, a restricted and reserved, and another plain one;
    // their first letters name them in the expectations.
    void SetUp() override {
        // The base set-up runs first because category() writes through the connection that the
        // base fixture provides.
        CategoriesTest::SetUp();
        category("Airport");
        category("Butler", false, true);
        category("Concerts", true);
        category("Dining", true, true);
        category("Events");
        // Most used first: Concerts, Butler, Airport, Events, Dining.
        const std::pair<const char*, int> uses[] = {{"Concerts", 5}, {"Butler", 4}, {"Airport", 3}, {"Events", 2}, {"Dining", 1}};
        // The numbers of uses all differ, so the most-used order has no ties and does not depend
        // on how equal counts are sorted.
        for (const auto& [name, n] : uses)
            for (int i = 0; i < n; ++i) entry(name);
    }
    // A logged-on user with a staff row.
    UserState user(const QString& profile, bool authorized, bool restricted, bool allLogs, const QStringList& grants) {
        UserState u;
        u.CurrentUserProfile = profile;
        u.CurrentConcierge = profile;
        u.IsAuthorized = authorized;
        u.IsRestricted = restricted;
        // AllLogs goes into the staff row and not into the UserState, so the list functions have
        // to read it from the database. The running number keeps the initials of the users apart.
        u.CurrentConciergeID = qint32(conn->insert("Concierge", "ConciergeID",
                                                   {{"UserProfile", profile}, {"Concierge", profile},
                                                    {"Initials", QString("I%1").arg(++users)}, {"AllLogs", allLogs}}));
        for (const auto& g : grants) grant(u.CurrentConciergeID, g);
        return u;
    }
    static QString letters(const QStringList& names) {
        // Keeps the order of the names, so ACE and CBAED state the sorting as well as the
        // contents.
        QString l;
        for (const auto& n : names) l += n.left(1);
        return l;
    }
    int users = 0;
};

TEST_F(CategoryListsTest, EachListHoldsWhatTheUserMayUse) {
    const struct {
        const char* kind;
        // The users are created while this table is being filled, so their staff rows and grants
        // exist before the first list is read.
        UserState user;
        // A user who is neither authorized nor restricted needs a grant or AllLogs, and even then
        // gets no reserved category: Oda is granted Events, Butler and Dining and sees E.
        // Administrators get the full list whatever their grants. The profile Guest is matched
        // with its exact letters, so guest falls back to an ordinary user without grants.
        const char* granted;    // selectors 3, 99, 0, 1, 2
        // Grants play no part here, so Otto sees ACE with none. Reserved categories still need an
        // administrator, and a restricted user still gets C alone.
        const char* ungranted;  // selectors 95, 97, 98, 100
        const char* staff;      // selector 96 while "Authorized Users Only" is not ticked
        // Unlike the filter, this box holds administrators to their grants: Abe filters by ABCDE
        // but can enter BE.
        const char* entry;      // the entry window's box
        // Follows grants and use alone, not the reserved or restricted flags. Oda gets BED by 4, 2
        // and 1 uses, although Butler and Dining are reserved, and Rita gets the full five.
        const char* top;        // the ten most used
    } cases[] = {
        {"guest viewer", user("Guest", false, false, false, {}), "ACE", "ACE", "ACE", "ACE", "CBAED"},
        {"restricted", user("Rita", false, true, false, {}), "C", "C", "C", "C", "CBAED"},
        {"administrator with AllLogs", user("Ada", true, false, true, {}), "ABCDE", "ABCDE", "ACE", "ABCDE", "CBAED"},
        {"administrator with grants", user("Abe", true, false, false, {"Events", "Butler"}), "ABCDE", "ABCDE", "ACE", "BE", "BE"},
        {"ordinary with AllLogs", user("Olga", false, false, true, {}), "ACE", "ACE", "ACE", "ACE", "CBAED"},
        {"ordinary without grants", user("Otto", false, false, false, {}), "", "ACE", "ACE", "", ""},
        {"ordinary with grants", user("Oda", false, false, false, {"events", "Butler", "Dining"}), "E", "ACE", "ACE", "E", "BED"},
        {"profile guest in other letters", user("guest", false, false, false, {}), "", "ACE", "ACE", "", ""},
    };
    for (const auto& c : cases) {
        // The cases share the same check lines, so a failure needs the kind of user printed with
        // it.
        SCOPED_TRACE(c.kind);
        for (int selector : {3, 99, 0, 1, 2})
            EXPECT_EQ(letters(names(AllCategoriesItems(selector, false, c.user).items)), c.granted) << selector;
        for (int selector : {95, 97, 98, 100})
            EXPECT_EQ(letters(names(AllCategoriesItems(selector, false, c.user).items)), c.ungranted) << selector;
        EXPECT_EQ(letters(names(AllCategoriesItems(96, false, c.user).items)), c.staff);
        // The staff window's own reserved test: the page's box, not the user.
        EXPECT_EQ(letters(names(AllCategoriesItems(96, true, c.user).items)), c.user.IsRestricted ? "CD" : "ABCDE");
        EXPECT_EQ(letters(names(LogbookTypesItems(c.user))), c.entry);
        EXPECT_EQ(letters(LogbookTypes10Names(c.user)), c.top);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CategoryListsTest, ItemDataSelectorsAndAMissingStaffRow) {
    const UserState admin = user("Ada", true, false, true, {});
    const auto list = AllCategoriesItems(3, false, admin);
    // Tells the caller whether the IDs belong in the box's item data. For selector 100 it is false
    // and the box gets names alone.
    EXPECT_TRUE(list.itemData);
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[4], (CategoryItem{"Events", GetLogTypeID("Events")}));
    EXPECT_FALSE(AllCategoriesItems(100, false, admin).itemData);
    EXPECT_FALSE(IsCategoryListSelector(5));
    // An unknown selector is an error and not an empty list; IsCategoryListSelector lets a caller
    // ask beforehand.
    EXPECT_THROW(AllCategoriesItems(5, false, admin), ProcError);

    UserState nobody;
    nobody.CurrentConciergeID = 999;
    for (auto read : std::vector<std::function<void()>>{[&] { AllCategoriesItems(3, false, nobody); },
                                                       [&] { LogbookTypesItems(nobody); },
                                                       [&] { LogbookTypes10Names(nobody); }}) {
        // Caught by hand because the number matters too: 3021 is what the box-filling functions
        // must be able to tell from other failures.
        try {
            read();
            ADD_FAILURE() << "a missing staff row must fail";
        } catch (const ProcError& e) {
            EXPECT_EQ(e.number(), 3021);
        }
    }
    // Lists that grant nothing do not need the staff row.
    EXPECT_EQ(AllCategoriesItems(95, false, nobody).items.size(), 3u);
}

TEST_F(CategoriesTest, TheTenMostUsedCountCurrentEntriesOnly) {
    const std::pair<QString, int> uses[] = {{"Tour", 3}, {"Spa", 2}, {"Bar", 2}};
    for (const auto& [name, n] : uses)
        for (int i = 0; i < n; ++i) entry(name);
    // Padding to two digits makes the names sort as C00 to C09. They have one use each, so the
    // name decides which of them still fit.
    for (int i = 0; i < 10; ++i) entry(QString("C%1").arg(i, 2, 10, QChar('0')));
    for (int i = 0; i < 5; ++i) archived("Zoo");
    UserState guest;
    guest.CurrentUserProfile = "Guest";
    // Tour leads with 3. Bar and Spa tie at 2 and stand by name, which leaves 10 - 3 = 7 places
    // for C00 to C06. Zoo's five archived entries would put it first if the archive counted. No
    // LogType rows exist here, so the names come from the entries.
    EXPECT_EQ(LogbookTypes10Names(guest), QStringList({"Tour", "Bar", "Spa", "C00", "C01", "C02", "C03", "C04", "C05", "C06"}));
}

TEST_F(CategoryListsTest, BoxesFilledFromTheLists) {
    // The box functions take no user and work for App().User, so it must be set before they are
    // called.
    App().User = user("Oda", false, false, false, {"Events", "Airport"});
    const qint32 events = GetLogTypeID("Events");

    QComboBox filter;
    filter.addItem("stale");
    // The old item must go, and the last argument names the choice to select. Two items remain,
    // Airport and Events, the ones granted.
    GetAllCategories(3, &filter, "Events");
    ASSERT_EQ(filter.count(), 2);
    EXPECT_EQ(filter.currentText(), "Events");
    EXPECT_EQ(filter.currentData().toInt(), events);
    GetAllCategories(3, &filter, "events");  // letter case counts
    EXPECT_EQ(filter.currentIndex(), -1);
    GetAllCategories(3, &filter, "");
    EXPECT_EQ(filter.currentIndex(), -1);
    GetAllCategories(95, &filter, "Events");  // only the logbook filter selects
    EXPECT_EQ(filter.count(), 3);
    EXPECT_EQ(filter.currentIndex(), -1);

    QComboBox graph;
    GetAllCategories(100, &graph, "");
    EXPECT_EQ(graph.count(), 3);
    EXPECT_FALSE(graph.itemData(0).isValid());

    QListWidget grantable;
    // The last argument stands for the ticked reserved box, so this list reaches five although the
    // user may not use reserved categories.
    GetAllCategories(96, &grantable, "", true);
    ASSERT_EQ(grantable.count(), 5);
    EXPECT_EQ(grantable.item(4)->data(Qt::UserRole).toInt(), events);

    // The entry window's box and list are added to, and the box shows no choice.
    QComboBox types;
    QListWidget typeList;
    typeList.addItem("kept");
    GetLogbookTypes(&types, &typeList);
    EXPECT_EQ(types.currentIndex(), -1);
    ASSERT_EQ(types.count(), 2);
    EXPECT_EQ(types.itemData(1).toInt(), events);
    // The item that was there plus two types makes three. The list gets names without IDs, while
    // the combo box above carries them.
    ASSERT_EQ(typeList.count(), 3);
    EXPECT_EQ(typeList.item(2)->text(), "Events");
    EXPECT_FALSE(typeList.item(2)->data(Qt::UserRole).isValid());
    QListWidget top;
    GetLogbookTypes10(&top);
    ASSERT_EQ(top.count(), 2);
    EXPECT_EQ(top.item(0)->text(), "Airport");

    QListWidget edit;
    edit.addItem("stale");
    GetAllCategories4Edit(&edit);
    ASSERT_EQ(edit.count(), 5);
    EXPECT_EQ(edit.item(4)->data(Qt::UserRole).toInt(), events);
    EXPECT_TRUE(ui->messages.empty());

    // A missing staff row shows nothing; another failure its box; the box keeps its items.
    App().User.CurrentConciergeID = 999;
    GetAllCategories(3, &filter, "");
    GetLogbookTypes(&types, &typeList);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(filter.count(), 3);
    EXPECT_EQ(types.count(), 2);
    GetAllCategories(5, &filter, "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error: 9\nOccurred at:  GetAllCategories of Module modDatabase\nDescription:Subscript out of range");
    EXPECT_EQ(filter.count(), 3);
    // Left to the end because nothing after it can read the database. Both lists keep their items,
    // and each failure shows a box of its own.
    App().MainConnection.reset();
    GetLogbookTypes10(&top);
    GetAllCategories4Edit(&edit);
    EXPECT_EQ(ui->texts().mid(1),
              QStringList({"Error: 3704\nOccurred at:  GetLogbookTypes10 of Module modDatabase\n"
                           "Description:Operation is not allowed when the object is closed.",
                           "Error: 3704\nOccurred at:  GetAllCategories4Edit of Module modDatabase\n"
                           "Description:Operation is not allowed when the object is closed."}));
    EXPECT_EQ(top.count(), 2);
    EXPECT_EQ(edit.count(), 5);
}

// ---- The lookups -----------------------------------------------------------------------

TEST_F(CategoriesTest, LookupsByNameAndID) {
    // The apostrophe checks that a name reaches the statements as a value and does not end a
    // quoted text early.
    const qint32 chef = category("Chef's Table", true, true, 3);
    const qint32 spa = category("Spa");
    // Null has to read as not restricted, not reserved and no limit, the same answers as for a
    // name that is no category.
    execute("UPDATE LogType SET Restricted = NULL, IsReserved = NULL, DayLogs = NULL WHERE LogTypeID = ?", {spa});

    EXPECT_EQ(GetLogTypeID("chef's table"), chef);
    EXPECT_EQ(CheckForCategoryID("Chef's Table"), chef);
    EXPECT_EQ(GetLogTypeID("Chef"), 0);  // the whole name
    EXPECT_EQ(GetLogTypeName(chef), "Chef's Table");
    EXPECT_EQ(GetLogTypeName(9999), "");
    EXPECT_TRUE(GetLogTypeRestricted("Chef's Table"));
    EXPECT_TRUE(IsCategoryReserved("CHEF'S TABLE"));
    EXPECT_EQ(GetMaxDayLogs("Chef's Table"), 3);
    // Null flags and limit, and names that are no category.
    EXPECT_FALSE(GetLogTypeRestricted("Spa"));
    EXPECT_FALSE(IsCategoryReserved("Spa"));
    EXPECT_EQ(GetMaxDayLogs("Spa"), 0);
    EXPECT_FALSE(GetLogTypeRestricted("Golf"));
    EXPECT_FALSE(IsCategoryReserved("Golf"));
    EXPECT_EQ(GetMaxDayLogs("Golf"), 0);

    App().User.CurrentConciergeID = 7;
    grant(7, "chef's table");
    grant(8, "Spa");
    InsertEvConText(7, "W", "Spa");
    EXPECT_TRUE(GetCategoryAllowed("Chef's Table", App().User));
    // Two rows could mislead here: user 8's grant for Spa, and a text of kind W under key 7 that
    // reads Spa. Neither is a grant for user 7.
    EXPECT_FALSE(GetCategoryAllowed("Spa", App().User));

    entry("Chef's Table");
    entry("CHEF'S TABLE", false, "2026/12/13", true);  // cancelled ones count too
    entry("Chef's Table", false, "2026/12/14");
    entry("Spa");
    archived("Chef's Table");
    // Of the five entries, the two of that day count, one of them cancelled. The next day's, Spa's
    // and the archived one do not.
    EXPECT_EQ(CountDayEntries("Chef's Table", QDate(2026, 12, 13)), 2);
    EXPECT_EQ(CountDayEntries("Golf", QDate(2026, 12, 13)), 0);
    // An invalid date gives no value instead of 0, so a caller checking the daily limit can tell
    // an unknown count from an empty day.
    EXPECT_EQ(CountDayEntries("Chef's Table", QDate()), std::nullopt);

    // Without a connection these lookups stay silent and fall back to 0, an empty name or false,
    // so a user counts as not allowed. CountDayEntries gives no value, which keeps the failure
    // apart from a real 0.
    App().MainConnection.reset();
    EXPECT_EQ(GetLogTypeID("Chef's Table") + CheckForCategoryID("Chef's Table") + GetMaxDayLogs("Chef's Table"), 0);
    EXPECT_EQ(GetLogTypeName(chef), "");
    EXPECT_FALSE(GetLogTypeRestricted("Chef's Table") || IsCategoryReserved("Chef's Table") ||
                 GetCategoryAllowed("Chef's Table", App().User));
    EXPECT_EQ(CountDayEntries("Chef's Table", QDate(2026, 12, 13)), std::nullopt);
    EXPECT_TRUE(ui->messages.empty());
}
