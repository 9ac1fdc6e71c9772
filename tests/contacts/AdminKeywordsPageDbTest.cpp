// The contact keywords page of the Administration tab, driven through its controls: the
// pattern of the Administration pages (add, replace, delete with its count and question) as one
// table, the keyword the name box names, the Vertilinc keywords, and the keyword commands' own
// right after a log-off, which leaves nothing of the last user's on the pages.
#include "contacts/AdminKeywordsPageUi.h"
#include "contacts/ContactSeed.h"
#include "logbook/AdminCategoriesPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/AdminIndicatorsPageUi.h"
#include "profiles/ProfileSeed.h"
#include "support/AdminPageFixture.h"
#include "support/AppSeed.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// The tests seed the tables through conn, drive the pages by calling their handlers directly, and
// then read the tables back. Seeding comes before the page is shown, because the page reads its
// list when it is selected.
class AdminPagesTest : public AdminPageFixture {
protected:
    // Looked up at each call and dereferenced at once, so the page must already exist as a child
    // of admin().
    AdminKeywordsPage& keywords() { return *admin().findChild<AdminKeywordsPage*>(); }
    AdminIndicatorsPage& indicators() { return *admin().findChild<AdminIndicatorsPage*>(); }

    void keyword(const QString& text, bool reserved = false) {
        ContactSeed(conn).keyword(text, reserved);
    }
    // The keywords are stored as one comma-separated text, so a rename has to change a part of it.
    // The returned ID lets a test read that text back.
    qint32 contact(const QString& name, const QString& keywordSet) {
        return qint32(conn->insert("Contact", "ContactID", {{"ContactName", name}, {"KeywordSet", keywordSet}}));
    }
    void indicatorType(const QString& name, int sequence, bool isPrivate = false, const QString& hint = {}) {
        ProfileSeed(conn).indicatorType(
            name, {{"SequenceNo", sequence}, {"PublicPrivate", isPrivate ? 1 : 0}, {"EntryHint", hint}, {"EmailAddress", ""}});
    }
};

} // namespace

// One table of steps runs against one database, so the expected list of a step holds what the
// earlier steps left behind.
TEST_F(AdminPagesTest, KeywordPagePattern) {
    keyword("Italian");
    keyword("Spa");
    keyword("Members Only", true);
    // Wine is used here but is no entry of the Keyword table. The replace of Italian must leave it
    // in the set.
    const qint32 roma = contact("Roma", "Italian, Wine");
    contact("Zen", "Spa");
    admin().cmdSelect_Click(0);
    EXPECT_EQ(items(keywords().lvwKeywords), QStringList({"Italian", "Members Only", "Spa"})) << "reserved keywords are listed";
    // A replace box holding just a blank counts as empty, so the button still adds.
    keywords().txtReplaceKeyword->setText(" ");
    EXPECT_EQ(keywords().cmdAddKeyword->text(), "Add Keyword");
    keywords().txtReplaceKeyword->setText("Trattoria");
    EXPECT_EQ(keywords().cmdAddKeyword->text(), "Replace");
    EXPECT_EQ(window->defaultButton(), keywords().cmdAddKeyword);

    const QString sql = "SELECT Keyword FROM Keyword ORDER BY Keyword";
    const QString missing = "The Search Keyword does not exist\rin the list of available keywords.";
    const QString question = "Press <Yes> to DELETE this Keyword.\rPress <No> if you DO NOT wish to delete.";
    const QStringList before{"Italian", "Members Only", "Spa"};
    const QStringList renamed{"Members Only", "Pizza", "Spa", "Trattoria"};
    // The order of the rows matters: Pizza, added in the third, is in the later lists until
    // "delete" removes it. Lookups ignore case and outer blanks ("spa " meets Spa, "italian" finds
    // Italian), and " Pizza " is stored trimmed. The used Spa is not asked about: its count, "1"
    // for the contact Zen, is shown instead and it stays. The unused Pizza brings the question,
    // and No leaves it.
    run({{"blank add", Command::Add, "  ", "", {}, {"Cannot Add a Blank Keyword."}, before, ""},
         {"existing add", Command::Add, "spa ", "", {}, {"The Keyword already exists in the list of available Categories."}, before, ""},
         {"add", Command::Add, " Pizza ", "", {}, {}, {"Italian", "Members Only", "Pizza", "Spa"}, ""},
         {"blank replace", Command::Add, " ", "Trattoria", {}, {"Cannot Replace a Blank Contact Keyword."},
          {"Italian", "Members Only", "Pizza", "Spa"}, ""},
         {"missing replace", Command::Add, "Nope", "Trattoria", {}, {missing}, {"Italian", "Members Only", "Pizza", "Spa"}, ""},
         {"replace", Command::Add, "italian", "Trattoria ", {}, {}, renamed, ""},
         {"used delete", Command::Delete, "Spa", "", {}, {}, renamed, "1"},
         {"delete answered No", Command::Delete, "Pizza", "", vb::vbNo, {question}, renamed, ""},
         {"delete", Command::Delete, "pizza", "", vb::vbYes, {question}, {"Members Only", "Spa", "Trattoria"}, ""},
         {"blank delete", Command::Delete, "", "", {}, {missing}, {"Members Only", "Spa", "Trattoria"}, ""}},
        keywords().txtKeyword, keywords().txtReplaceKeyword,
        [&](const Step& s) { s.command == Command::Add ? keywords().cmdAddKeyword_Click() : keywords().cmdDeleteKeyword_Click(); }, sql,
        keywords().picKeywordMsg, keywords().lblKeywordCount);
    // The rename reaches into the set: "Italian, Wine" becomes "Trattoria, Wine".
    EXPECT_EQ(scalar("SELECT KeywordSet FROM Contact WHERE ContactID = ?", {roma}).toString(), "Trattoria, Wine");
    // The list shows the final state without the page being selected again, so the commands reload
    // it themselves.
    EXPECT_EQ(items(keywords().lvwKeywords), QStringList({"Members Only", "Spa", "Trattoria"}));
}

TEST_F(AdminPagesTest, TheKeywordWorkedOnIsTheOneTheNameBoxNames) {
    keyword("Spa");
    keyword("Wine");
    // No contact uses this one, so its deletion gets as far as the question instead of stopping at
    // a count.
    keyword("Unused");
    const qint32 zen = contact("Zen", "Spa, Wine");
    admin().cmdSelect_Click(0);
    // Chosen, then the name box typed over: the keyword named is deleted, not the one chosen.
    keywords().lvwKeywords_ItemClick(0);
    // The list is sorted, so row 0 of Spa, Unused and Wine is Spa. This makes sure a row really
    // was chosen before its name is typed over.
    ASSERT_EQ(keywords().txtKeyword->text(), "Spa");
    keywords().txtKeyword->setText("Unused");
    // The answer is queued before the command runs, since the question is asked inside the click
    // handler.
    ui->answers.push_back(vb::vbYes);
    keywords().cmdDeleteKeyword_Click();
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Spa", "Wine"}));
    // Chosen and renamed: the contacts follow.
    keywords().lvwKeywords_ItemClick(1);
    keywords().txtReplaceKeyword->setText("Vino");
    keywords().cmdAddKeyword_Click();
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Spa", "Vino"}));
    EXPECT_EQ(scalar("SELECT KeywordSet FROM Contact WHERE ContactID = ?", {zen}).toString(), "Spa, Vino");
    // The replace drops the chosen ID, so the next command cannot act on the keyword renamed
    // before.
    EXPECT_EQ(keywords().KeywordID, 0);
    // A category chosen on its page does not reach this page.
    const qint32 dinner = qint32(conn->insert("LogType", "LogTypeID", {{"LogType", "Dinner"}}));
    admin().cmdSelect_Click(2);
    admin().findChild<AdminCategoriesPage*>()->lstCategories_Click(0);
    // Proves that a category ID is held at this moment. Without it the refusal below would say
    // nothing about one page's choice leaking into the other.
    ASSERT_EQ(admin().findChild<AdminCategoriesPage*>()->LogTypeID, dinner);
    admin().cmdSelect_Click(0);
    // The replace left no keyword chosen here, so the command ends in the refusal for a missing
    // keyword, and the category survives.
    keywords().cmdDeleteKeyword_Click();
    EXPECT_EQ(ui->texts().last(), "The Search Keyword does not exist\rin the list of available keywords.");
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList{"Dinner"});
}

TEST_F(AdminPagesTest, AVertilincKeywordCanBeNeitherReplacedNorDeleted) {
    keyword("Golf");
    keyword("Spa");
    // Golf is an ordinary keyword as well as a VLKeyword entry. The second entry is what protects
    // it.
    AppSeed(conn).other("VLKeyword", "Golf");
    admin().cmdSelect_Click(0);
    keywords().lvwKeywords_ItemClick(0);
    // Choosing a protected row switches both buttons off, and choosing Spa afterwards must switch
    // them on again.
    EXPECT_FALSE(keywords().cmdAddKeyword->isEnabled());
    EXPECT_FALSE(keywords().cmdDeleteKeyword->isEnabled());
    keywords().lvwKeywords_ItemClick(1);
    EXPECT_TRUE(keywords().cmdAddKeyword->isEnabled());
    EXPECT_TRUE(keywords().cmdDeleteKeyword->isEnabled());
    // Typed rather than chosen, it stays all the same.
    keywords().txtKeyword->setText("golf");
    // Spa was chosen last, so both buttons are enabled here and the protection has to come from
    // the typed name. The lower-case "golf" must match Golf too.
    keywords().cmdDeleteKeyword_Click();
    keywords().txtKeyword->setText("Golf");
    keywords().txtReplaceKeyword->setText("Mini Golf");
    keywords().cmdAddKeyword_Click();
    // The protection shows itself in the disabled button, not in a message.
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(keywords().cmdDeleteKeyword->isEnabled());
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Golf", "Spa"}));
}

TEST_F(AdminPagesTest, TheLogoffLeavesTheKeywordPageWhoseCommandsCheckTheirRight) {
    keyword("Spa");
    contact("Zen", "Spa");
    const qint32 dinner = qint32(conn->insert("LogType", "LogTypeID", {{"LogType", "Dinner"}}));
    // A private type gives the indicators page something that must not remain after the log-off.
    indicatorType("Safe Code", 1, true);
    ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Administration)));
    ASSERT_EQ(admin().shownPage(), 0);
    admin().cmdSelect_Click(2);
    admin().findChild<AdminCategoriesPage*>()->lstCategories_Click(0);
    ASSERT_EQ(admin().findChild<AdminCategoriesPage*>()->LogTypeID, dinner);
    // Passing through this page before returning to the keywords gives it a chance to fill its
    // list, so that the check for an empty list after the log-off means something.
    admin().cmdSelect_Click(3);
    admin().cmdSelect_Click(0);
    keywords().txtKeyword->setText("Typed by Ada");
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_EQ(admin().shownPage(), 0);
    // Nothing of Ada's is left on the pages.
    EXPECT_EQ(keywords().lvwKeywords->count(), 0);
    EXPECT_EQ(keywords().txtKeyword->text(), "");
    EXPECT_EQ(admin().findChild<AdminCategoriesPage*>()->lstCategories->count(), 0);
    EXPECT_EQ(admin().findChild<AdminCategoriesPage*>()->LogTypeID, 0);
    EXPECT_EQ(indicators().lvwPrefTypes->count(), 0) << "the private types she saw";

    // The first position of the Administration rights is the keyword right. The first user holds a
    // different one, enough to open the tab but not to run these commands. The restricted user is
    // allowed with no right set.
    const struct {
        const char* who;
        Kind kind;
        QString rights;
        bool allowed;
    } users[] = {{"no page right", Kind::User, "000010000000000", false},
                 {"the keyword right", Kind::User, "100000000000000", true},
                 {"restricted", Kind::Restricted, "000000000000000", true}};
    int n = 0;
    for (const auto& u : users) {
        SCOPED_TRACE(u.who);
        // The number keeps staff names and keywords apart between the rounds: "Golf 1" belongs to
        // the first user, "Golf 2" to the second.
        const QString id = QString::number(++n);
        logOn(addStaff("U" + id, "User " + id, "U" + id, u.kind, {{"Administration", u.rights}, {"Tabs", "1111111"}}));
        // The restricted user is not taken to the tab, so for that round the handlers run on the
        // page as the log-off left it.
        if (u.kind == Kind::User) {
            ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Administration)));
            EXPECT_EQ(admin().shownPage(), 0);
        }
        ui->messages.clear();
        keywords().txtKeyword->setText("Golf " + id);
        // An add, a delete and a replace follow, so a user without the right collects three
        // refusals. For the second user "Golf 2" is added, Spa stays because Zen uses it, and
        // "Golf 2" becomes "Wellness 2".
        keywords().cmdAddKeyword_Click();
        keywords().txtKeyword->setText("Spa");
        keywords().cmdDeleteKeyword_Click();  // used: refused by its count when allowed
        keywords().txtKeyword->setText("Golf " + id);
        keywords().txtReplaceKeyword->setText("Wellness " + id);
        keywords().cmdAddKeyword_Click();
        const QString refusal = "You are not authorized to use this Administration feature.";
        EXPECT_EQ(ui->texts(), u.allowed ? QStringList{} : QStringList({refusal, refusal, refusal}));
        EXPECT_EQ(column("SELECT Keyword FROM Keyword WHERE Keyword <> 'Spa'"),
                  u.allowed ? QStringList{"Wellness " + id} : QStringList{});
        EXPECT_EQ(column("SELECT COUNT(*) FROM Keyword WHERE Keyword = 'Spa'"), QStringList{"1"});
        // Back to Spa alone, so that the next user's expected list holds nothing of this round.
        execute("DELETE FROM Keyword WHERE Keyword <> 'Spa'");
        window->CommandBarMain_Execute(cmd::Logoff);
    }
}
