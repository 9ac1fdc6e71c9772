// Keywords: the rename of keyword sets, the use count, the keyword page's add, replace and
// delete, and the Vertilinc choices.
#include "ContactsFixture.h"
#include "app/OptionState.h"
#include "contacts/Keywords.h"
#include "support/AppSeed.h"

using namespace brv;

// Covers keywords at two levels: the functions that read and rewrite a contact's comma-separated
// set as plain text, and the page actions that check input, show messages and change the database.
// A rename has to change the keyword and the sets of the contacts together, so those tests look at
// both. The list of known keywords matters throughout, because a stored keyword may itself hold a
// comma and a set can then only be split correctly with that list at hand.
class KeywordsTest : public test::ContactsFixture {
protected:
    // Reads the column directly from the database that holds the contacts, so the stored text is
    // compared exactly, with its commas and spaces.
    QString setOf(qint32 id) { return shared->scalar("SELECT KeywordSet FROM Contact WHERE ContactID = ?", {id}).toString(); }
    QStringList keywords() {
        QStringList out;
        for (const auto& k : GetAllKeywords()) out << k.keyword;
        return out;
    }
};

// The set is split into trimmed items, the whole item that matches is replaced, and the items are
// joined again with a comma and a space. Thus "Pizza,Italian ,Wine" becomes "Pizza, Mexican,
// Wine". Empty items survive, which is why a trailing comma leaves "Mexican, " at the end. When
// the new keyword is there already, it stays once, at the place where it first appears.
TEST(KeywordSets, ReplacingAnItem) {
    const QStringList known{"Italian", "Mexican", "Wine", "Pizza", "Wine, cheese"};
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"Pizza,Italian", "Pizza, Mexican"},
        {"Italian", "Mexican"},
        {"Pizza,Italian ,Wine", "Pizza, Mexican, Wine"},
        {"Northern Italian, Wine", "Northern Italian, Wine"},
        {"italian, Wine", "italian, Wine"},
        {"Wine, Italian,", "Wine, Mexican, "},
        {"Wine,, Italian", "Wine, , Mexican"},
        {"Italian, Mexican, Wine", "Mexican, Wine"},   // a set holding both keeps the new one once
        {"Mexican, Pizza, Italian", "Mexican, Pizza"},
        // A known keyword holding the separator stays whole.
        {"Wine, cheese, Italian", "Wine, cheese, Mexican"},
        {"Italian, Wine, cheese", "Mexican, Wine, cheese"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceInKeywordSet(c.stored, "Italian", "Mexican", known), c.written) << c.stored;
    // The keyword renamed may itself hold the separator.
    EXPECT_EQ(ReplaceInKeywordSet("Spa, Wine, cheese", "Wine, cheese", "Wine and cheese", known), "Spa, Wine and cheese");
}

// The known list holds "Italian, Wine" as one keyword, so "Pizza, Italian, Wine" is read as Pizza
// and "Italian, Wine", and does not count as a use of Italian. Spaces around an item are ignored,
// letter case is not.
TEST(KeywordSets, WhatCountsAsAUse) {
    // A whole item: neither a keyword that merely holds it nor one in other letter case.
    const QStringList known{"Italian", "Pizza", "Wine", "Italian, Wine"};
    const struct {
        const char* set;
        bool uses;
    } cases[] = {{"Italian", true},       {"Italian, Pizza", true},         {"Pizza, Italian", true},
                 {" Pizza ,Italian ", true},  {"Northern Italian, Wine", false}, {"Pizza, Italian Food", false},
                 {"italian", false},      {"ITALIAN", false},              {"Italianate", false},
                 {"Pizza, Wine", false},  {"Pizza, Italian, Wine", false}};
    for (const auto& c : cases) EXPECT_EQ(KeywordSetUses(c.set, "Italian", known), c.uses) << c.set;
    EXPECT_TRUE(KeywordSetUses("Pizza, Italian, Wine", "Italian, Wine", known));
    EXPECT_TRUE(KeywordSetUses("Pizza, Italian, Wine", "Pizza", known));
}

// The text is trimmed before it is checked and stored. The check for an existing keyword ignores
// letter case, so PIZZA is refused as well, whereas the use count above tells the cases apart.
TEST_P(KeywordsTest, AddChecksAndStoresOneTrimmedText) {
    EXPECT_TRUE(KeywordPageAdd("  Pizza  ").changed);
    EXPECT_EQ(keywords(), QStringList({"Pizza"}));
    for (const char* again : {"Pizza", " Pizza", "PIZZA"}) {
        const auto r = KeywordPageAdd(again);
        EXPECT_FALSE(r.changed) << again;
        EXPECT_TRUE(r.focusKeyword);
    }
    EXPECT_FALSE(KeywordPageAdd("   ").changed);
    EXPECT_EQ(ui->texts(), QStringList({"The Keyword already exists in the list of available Categories.",
                                        "The Keyword already exists in the list of available Categories.",
                                        "The Keyword already exists in the list of available Categories.",
                                        "Cannot Add a Blank Keyword."}));
    EXPECT_EQ(keywords(), QStringList({"Pizza"}));
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM Keyword").toInt(), 1);
    // In the shared run the keyword must go to the shared database only, so the main database's
    // own table stays empty.
    if (GetParam()) { EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM Keyword").toInt(), 0); }
}

TEST_P(KeywordsTest, ReplaceRenamesTheChosenKeywordInEveryContactOfEveryLanguage) {
    const qint32 italian = InsertKeyword("Italian");
    InsertKeyword("Wine");
    const qint32 a = add(contact("A", "Pizza,Italian"));
    const qint32 b = add(contact("B", "Northern Italian, Wine"));
    // The option stays at 3 during the replace. A and B were stored before the switch, so the
    // change to A shows that the rename is not limited to the current language.
    App().Options.CurrentLanguageID = 3;
    const qint32 c = add(contact("C", "Italian"));
    EXPECT_TRUE(KeywordPageReplace(italian, "  Mexican ").changed);
    EXPECT_EQ(keywords(), QStringList({"Mexican", "Wine"}));
    EXPECT_EQ(setOf(a), "Pizza, Mexican");
    EXPECT_EQ(setOf(b), "Northern Italian, Wine");
    EXPECT_EQ(setOf(c), "Mexican");
    EXPECT_TRUE(ui->messages.empty());
}

// Add and replace share one refusal, so three texts tried on both pages give six messages. A lone
// comma is refused for the comma and not as a blank.
TEST_P(KeywordsTest, ANewKeywordHoldingACommaIsRefusedAndAStoredOneStaysWhole) {
    const QString refusal =
        "A Keyword cannot contain a comma: commas keep apart the keywords of a contact.  Please enter it without one.";
    const qint32 spa = InsertKeyword("Spa");
    for (const char* text : {"Wine, cheese", "Wine,cheese", ","}) {
        const auto added = KeywordPageAdd(text);
        EXPECT_FALSE(added.changed) << text;
        EXPECT_TRUE(added.focusKeyword);
        EXPECT_FALSE(KeywordPageReplace(spa, text).changed) << text;
    }
    EXPECT_EQ(ui->texts(), QStringList(6, refusal));
    EXPECT_EQ(keywords(), QStringList({"Spa"}));

    // One an older database stored keeps its contacts through a rename of another keyword.
    const qint32 wine = InsertKeyword("Wine, cheese");
    // With "Wine" known beside "Wine, cheese", the set "Wine, cheese, Spa" could be split in two
    // ways. The longer keyword has to win, or the count and the renames below would treat contact
    // A as a user of Wine.
    InsertKeyword("Wine");
    const qint32 a = add(contact("A", "Wine, cheese, Spa"));
    const qint32 b = add(contact("B", "Wine, Spa"));
    EXPECT_TRUE(KeywordPageReplace(spa, "Wellness").changed);
    EXPECT_EQ(setOf(a), "Wine, cheese, Wellness");
    EXPECT_EQ(setOf(b), "Wine, Wellness");
    // Only A counts. B holds the shorter keyword Wine, which is a different one.
    EXPECT_EQ(CountKeywordUse(wine), std::optional<qint32>(1));
    // The old text with its comma is replaced as one item, so A ends with two keywords and B,
    // which has plain Wine, is left as it was.
    EXPECT_TRUE(KeywordPageReplace(wine, "Wine and cheese").changed);
    EXPECT_EQ(setOf(a), "Wine and cheese, Wellness");
    EXPECT_EQ(setOf(b), "Wine, Wellness");
}

// Renaming to a name the list already has, in any letter case, removes the renamed row and keeps
// the existing one with its ID. The contacts get the spelling of the list, Mexican, although
// "mexican" was asked for. A contact that held both keywords ends with one.
TEST_P(KeywordsTest, ReplaceOntoAnExistingKeywordMerges) {
    const qint32 italian = InsertKeyword("Italian");
    const qint32 mexican = InsertKeyword("Mexican");
    const qint32 both = add(contact("Both", "Italian, Mexican"));
    const qint32 one = add(contact("One", "Italian, Wine"));
    EXPECT_TRUE(RenameKeyword(italian, "mexican"));
    const auto left = GetAllKeywords();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, mexican);
    EXPECT_EQ(setOf(both), "Mexican");
    EXPECT_EQ(setOf(one), "Mexican, Wine");  // as the list spells it
}

// An ID of 0 and an ID no keyword has give the same message. Only the blank text asks for the
// focus to go back to the keyword box here, as the user can correct it there.
TEST_P(KeywordsTest, ReplaceRefusesWhatCannotBeRenamed) {
    const qint32 spa = InsertKeyword("Spa");
    EXPECT_FALSE(KeywordPageReplace(0, "Wellness").changed);
    EXPECT_FALSE(KeywordPageReplace(spa + 100, "Wellness").changed);
    const auto blank = KeywordPageReplace(spa, "   ");
    EXPECT_FALSE(blank.changed);
    EXPECT_TRUE(blank.focusKeyword);
    EXPECT_EQ(ui->texts(), QStringList({"The Search Keyword does not exist\rin the list of available keywords.",
                                        "The Search Keyword does not exist\rin the list of available keywords.",
                                        "Cannot Replace a Blank Contact Keyword."}));
    // RenameKeyword refuses a blank itself, so the rule also holds for a caller that does not go
    // through the page.
    EXPECT_FALSE(RenameKeyword(spa, "  "));
    EXPECT_EQ(keywords(), QStringList({"Spa"}));
}

// The keyword row and the contacts' sets must change in one unit. The trigger makes the contact
// update fail, and afterwards both must read as before, or contacts would hold a keyword that the
// list no longer has.
TEST_P(KeywordsTest, AFailedRenameLeavesKeywordAndContactsAsTheyWere) {
    const qint32 spa = InsertKeyword("Spa");
    const qint32 id = add(contact("Hotel Spa", "Spa, Pool"));
    // A trigger stands in for a contact row the database refuses part-way.
    if (test::TestDb::engine() == db::Engine::SQLite)
        shared->execute("CREATE TRIGGER refuse BEFORE UPDATE ON Contact BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else {
        // PostgreSQL needs a separate function for a trigger to run, while SQLite takes the
        // statement inside the trigger.
        shared->execute("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql");
        shared->execute("CREATE TRIGGER refuse BEFORE UPDATE ON Contact FOR EACH ROW EXECUTE FUNCTION refuse()");
    }
    EXPECT_FALSE(RenameKeyword(spa, "Wellness"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Procedure: UpdateKeyword of Module modDatabase"));
    EXPECT_EQ(keywords(), QStringList({"Spa"}));
    EXPECT_EQ(setOf(id), "Spa, Pool");
}

// A and B use the keyword and C does not, because ITALIAN differs in letter case, so the count is
// 2. A keyword in use is kept without a question, and the count goes back to the caller in the
// result.
TEST_P(KeywordsTest, DeleteCountsTheStoredKeywordsUses) {
    const qint32 italian = InsertKeyword("Italian");
    add(contact("A", "Italian, Pizza"));
    add(contact("B", "Pizza, Italian"));
    add(contact("C", "ITALIAN"));
    const auto kept = KeywordPageDelete(italian);
    EXPECT_FALSE(kept.changed);
    EXPECT_EQ(kept.useCount, std::optional<qint32>(2));
    EXPECT_TRUE(ui->messages.empty());

    const qint32 unused = InsertKeyword("Jazz");
    // The first answer is No and must leave the keyword in place, so that the second attempt still
    // has something to delete.
    ui->answers.push_back(vb::vbNo);
    EXPECT_FALSE(KeywordPageDelete(unused).changed);
    ui->answers.push_back(vb::vbYes);
    EXPECT_TRUE(KeywordPageDelete(unused).changed);
    EXPECT_EQ(ui->last().text, "Press <Yes> to DELETE this Keyword.\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(keywords(), QStringList({"Italian"}));

    // A count that cannot be made keeps the keyword.
    App().MainConnection.reset();
    // Both connections go, so the count fails in either run. The result is then empty and not 0,
    // since a 0 would let the delete go ahead. The fixture keeps its own connection, which is how
    // the row can still be checked at the end.
    App().CommonConnection.reset();
    EXPECT_FALSE(CountKeywordUse(italian));
    EXPECT_FALSE(KeywordPageDelete(italian).changed);
    EXPECT_EQ(ui->last().text, "The contacts using this Keyword could not be counted.  The Keyword was not deleted.");
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM Keyword WHERE KeywordID = ?", {italian}).toInt(), 1);
}

TEST_P(KeywordsTest, TheVertilincChoicesComeFromTheMainDatabase) {
    // The seed goes through the main connection in the shared run too. Spa is stored both as a
    // VLKeyword and as an Area, so the keyword list must pick by type and show it once.
    for (const auto& [type, value] : std::vector<std::pair<QString, QString>>{
             {"VLKeyword", "Spa"}, {"VLKeyword", "Dining"}, {"VLContact", "Main Phone"}, {"Area", "Spa"}})
        test::AppSeed(conn).other(type, value);
    const VertilincValues v = GetVValues();
    EXPECT_EQ(v.keywords, QStringList({"Dining", "Spa"}));
    EXPECT_EQ(v.types, QStringList({"Main Phone"}));
    EXPECT_TRUE(IsInVLKeywords("Spa"));
    EXPECT_FALSE(IsInVLKeywords("Main Phone"));
    EXPECT_FALSE(IsInVLKeywords(""));
    // Quotes in the value are compared as text, so this finds no keyword and does not become part
    // of the condition.
    EXPECT_FALSE(IsInVLKeywords("x' OR '1'='1"));
    EXPECT_TRUE(IsInVLTypes("Main Phone"));
    EXPECT_FALSE(IsInVLTypes("Spa"));
}

// The two KeywordSets tests work on text alone and run once. Only the tests on KeywordsTest run in
// both the shared and the main mode.
INSTANTIATE_TEST_SUITE_P(Contacts, KeywordsTest, ::testing::Bool(), test::SharedName);
