// The contact keywords and profile indicators pages of the Administration tab, driven through
// their controls: the shared pattern (add, replace, delete with its count and question) as
// one table per page, the keyword the name box names, the Vertilinc keywords, the keyword
// commands' own right after a log-off, the indicator panel's hint, sequence and private flag,
// the protected "GuestID" type, and the list texts.
#include "contacts/AdminKeywordsPageUi.h"
#include "contacts/ContactSeed.h"
#include "logbook/AdminCategoriesPageUi.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/AdminIndicatorsPageUi.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/ProfileSeed.h"
#include "support/AppSeed.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// Works the keywords and indicators pages through their click handlers against a seeded database,
// then compares messages, lists and tables with what is expected. The fixture logs an
// administrator on; a test then seeds its rows and picks a page with cmdSelect_Click, which reads
// the page's list, so the seeding has to come first. The two pattern tests hand a table of steps
// to run, which types, presses and checks; the others work the boxes directly. Steps of one table
// share one database, so what a step leaves stored is what the next one starts from.
enum class Command { Add, Delete, Update };

// One command of a page as the user gives it: the boxes typed, the button, the answer to its
// question, and what follows.
struct Step {
    // Goes into the trace of run, so that a failed check names its step.
    const char* what;
    Command command;
    // Typed as they stand, blanks included: " Pizza " is expected to be stored as "Pizza". A
    // replaceWith that is more than blanks turns the add command into a replacement of name.
    QString name, replaceWith;
    // Set just for steps that ask a question. An answer queued for a step that asks nothing would
    // be left over for a later question.
    std::optional<int> answer;
    QStringList messages;   // shown by the step (a text ending in "*": a message holding the text before it)
    // Compared as a whole list with the rows of the page's query, so the entries have to stand in
    // that query's order.
    QStringList stored;     // the page's names in the database afterwards
    // Serves as a flag as well: any text here means the panel must be visible, and an empty one
    // that it must be hidden, even straight after a step that showed it.
    QString countShown;     // the refusal panel's count; empty when the panel stays hidden
    // The indicator panel's boxes.
    QString hint = {}, sequence = {};
    // Because these last fields have defaults, a row may end at countShown. The keyword table's
    // rows do so, and its press function reads none of them.
    bool isPrivate = false;
};

// Fixture for both pages, with seeding helpers, readers for tables and lists, and the table
// runner. The page accessors dereference what findChild returns, which is null for a page that
// does not exist, so they may be called only once the window holds its pages.
class AdminPagesTest : public MainWindowFixture {
protected:
    qint32 ada = 0;

    // Every test begins as an administrator, for whom the pages open without any right being set
    // and the private indicator types are listed. Tests about other users log off first.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
        load();
        logOn(ada);
    }
    AdministrationPage& admin() { return *window->tabPageAdministration; }
    AdminKeywordsPage& keywords() { return *admin().findChild<AdminKeywordsPage*>(); }
    AdminIndicatorsPage& indicators() { return *admin().findChild<AdminIndicatorsPage*>(); }

    void keyword(const QString& text, bool reserved = false) {
        ContactSeed(conn).keyword(text, reserved);
    }
    // A contact's keywords are one comma-separated text, as in "Italian, Wine", and not rows of
    // their own. A renamed keyword therefore has to be replaced inside this text, which the tests
    // read back by the returned ID.
    qint32 contact(const QString& name, const QString& keywordSet) {
        return qint32(conn->insert("Contact", "ContactID", {{"ContactName", name}, {"KeywordSet", keywordSet}}));
    }
    // The flag is stored as 1 for private and 0 for public, which is the form the indicator test's
    // query gives back, as in "Room Number:5:0:".
    void indicatorType(const QString& name, int sequence, bool isPrivate = false, const QString& hint = {}) {
        ProfileSeed(conn).indicatorType(
            name, {{"SequenceNo", sequence}, {"PublicPrivate", isPrivate ? 1 : 0}, {"EntryHint", hint}, {"EmailAddress", ""}});
    }
    // The value "x" is arbitrary, as the tests only count the rows and read their type and
    // sequence. Calling this twice with the same arguments adds two rows, which is how a count of
    // 2 comes about.
    void indicatorValue(const QString& type, int sequence) {
        ProfileSeed(conn).indicator(1, type, "x", {{"SequenceNo", sequence}, {"PublicPrivate", 0}});
    }
    // Takes the first field of each row as text, in the order of the query. Numbers become text
    // too, so a COUNT(*) is compared with "1", and an expected order needs an ORDER BY in the
    // statement.
    QStringList column(const QString& sql) {
        QStringList values;
        for (const auto& row : conn->select(sql)) values << row.record().value(0).toString();
        return values;
    }
    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text();
        return texts;
    }
    // Runs the steps on a page, checking each one's messages, the names stored and the panel.
    void run(const std::vector<Step>& steps, QLineEdit* name, QLineEdit* replaceWith, const std::function<void(const Step&)>& press,
             const QString& storedSql, QFrame* panel, QLabel* count) {
        // The page is not selected again between steps, so each step also meets the boxes, the
        // list and the panel as the command before it left them.
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            // Without this the texts of earlier steps would be counted with this step's.
            ui->messages.clear();
            name->setText(s.name);
            replaceWith->setText(s.replaceWith);
            // The answer must be waiting before the press, because the question is asked and
            // answered while the command runs.
            if (s.answer) ui->answers.push_back(*s.answer);
            press(s);
            const QStringList shown = ui->texts();
            // The loop below uses one index for both lists, so unequal sizes must stop here. The
            // assertion leaves run but not the test that called it, whose later checks still go
            // ahead.
            ASSERT_EQ(shown.size(), s.messages.size()) << shown.join("|").toStdString();
            for (int i = 0; i < shown.size(); ++i) {
                // The star is cut off and the rest looked for anywhere in the message. An expected
                // "Occurred at:  InsertProfleType of Module modDatabase*" thus matches an error
                // message whatever else surrounds that part.
                if (s.messages[i].endsWith('*')) {
                    EXPECT_TRUE(shown[i].contains(s.messages[i].chopped(1))) << shown[i].toStdString();
                } else {
                    EXPECT_EQ(shown[i], s.messages[i]);
                }
            }
            EXPECT_EQ(column(storedSql), s.stored);
            // isVisibleTo asks whether the panel would show if its parent did. That keeps the
            // check meaningful although this fixture never shows the window itself, where
            // isVisible would be false throughout.
            EXPECT_EQ(panel->isVisibleTo(panel->parentWidget()), !s.countShown.isEmpty());
            if (!s.countShown.isEmpty()) {
                EXPECT_EQ(count->text(), s.countShown);
            }
        }
    }
};

} // namespace

// Covers the button's change between adding and replacing, then the refusals and successes of each
// command. Names are expected to match without regard to letter case or outer blanks: "spa "
// counts as the existing "Spa", and "italian" finds "Italian".
TEST_F(AdminPagesTest, KeywordPagePattern) {
    keyword("Italian");
    keyword("Spa");
    keyword("Members Only", true);
    // "Wine" is in the contact's text but is no keyword of the list. After Italian is renamed the
    // text must read "Trattoria, Wine", so the neighbour has to survive the rewriting.
    const qint32 roma = contact("Roma", "Italian, Wine");
    // This one use of "Spa" is what makes its deletion end in the panel with the count 1 instead
    // of a question.
    contact("Zen", "Spa");
    admin().cmdSelect_Click(0);
    EXPECT_EQ(items(keywords().lvwKeywords), QStringList({"Italian", "Members Only", "Spa"})) << "reserved keywords are listed";
    // A replacement of blanks counts as none, so the button keeps adding.
    keywords().txtReplaceKeyword->setText(" ");
    EXPECT_EQ(keywords().cmdAddKeyword->text(), "Add Keyword");
    keywords().txtReplaceKeyword->setText("Trattoria");
    EXPECT_EQ(keywords().cmdAddKeyword->text(), "Replace");
    EXPECT_EQ(window->defaultButton(), keywords().cmdAddKeyword);

    const QString sql = "SELECT Keyword FROM Keyword ORDER BY Keyword";
    const QString missing = "The Search Keyword does not exist\rin the list of available keywords.";
    const QString question = "Press <Yes> to DELETE this Keyword.\rPress <No> if you DO NOT wish to delete.";
    const QStringList before{"Italian", "Members Only", "Spa"};
    // The state after two successful steps: "Pizza" added, and "Italian" turned into "Trattoria",
    // which moves it from the front of the sorted names to the end.
    const QStringList renamed{"Members Only", "Pizza", "Spa", "Trattoria"};
    // The order of the rows matters: "add" stores the Pizza that the two delete rows need, and
    // "replace" must come before the rows that expect the renamed list. Refused steps repeat the
    // list before them to show that nothing was written. A blank delete has no message of its own
    // and is answered like an unknown keyword.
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
    EXPECT_EQ(scalar("SELECT KeywordSet FROM Contact WHERE ContactID = ?", {roma}).toString(), "Trattoria, Wine");
    EXPECT_EQ(items(keywords().lvwKeywords), QStringList({"Members Only", "Spa", "Trattoria"}));
}

// A row chosen in the list fills the name box, but the box decides what a command works on. "Spa"
// is in use by a contact and "Unused" is not, so a deletion that followed the choice would be
// refused and leave "Unused" in place.
TEST_F(AdminPagesTest, TheKeywordWorkedOnIsTheOneTheNameBoxNames) {
    keyword("Spa");
    keyword("Wine");
    keyword("Unused");
    const qint32 zen = contact("Zen", "Spa, Wine");
    admin().cmdSelect_Click(0);
    // Chosen, then the name box typed over: the keyword named is deleted, not the one chosen.
    keywords().lvwKeywords_ItemClick(0);
    ASSERT_EQ(keywords().txtKeyword->text(), "Spa");
    keywords().txtKeyword->setText("Unused");
    ui->answers.push_back(vb::vbYes);
    keywords().cmdDeleteKeyword_Click();
    // With "Unused" gone the list is "Spa", "Wine", so row 1 in the next part is "Wine".
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Spa", "Wine"}));
    // Chosen and renamed: the contacts follow.
    keywords().lvwKeywords_ItemClick(1);
    keywords().txtReplaceKeyword->setText("Vino");
    keywords().cmdAddKeyword_Click();
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Spa", "Vino"}));
    EXPECT_EQ(scalar("SELECT KeywordSet FROM Contact WHERE ContactID = ?", {zen}).toString(), "Spa, Vino");
    // The command lets go of the chosen keyword, so a later command cannot act on a choice made
    // before it.
    EXPECT_EQ(keywords().KeywordID, 0);
    // A category chosen on its page does not reach this page.
    const qint32 dinner = qint32(conn->insert("LogType", "LogTypeID", {{"LogType", "Dinner"}}));
    admin().cmdSelect_Click(2);
    admin().findChild<AdminCategoriesPage*>()->lstCategories_Click(0);
    // Makes sure a category really is chosen over there; otherwise the deletion below would prove
    // nothing.
    ASSERT_EQ(admin().findChild<AdminCategoriesPage*>()->LogTypeID, dinner);
    admin().cmdSelect_Click(0);
    keywords().cmdDeleteKeyword_Click();
    // The name box is empty, so the deletion finds no keyword, whatever category is chosen
    // elsewhere. Only the last text is read, because the question about "Unused" is still among
    // the recorded ones.
    EXPECT_EQ(ui->texts().last(), "The Search Keyword does not exist\rin the list of available keywords.");
    EXPECT_EQ(column("SELECT LogType FROM LogType"), QStringList{"Dinner"});
}

TEST_F(AdminPagesTest, AVertilincKeywordCanBeNeitherReplacedNorDeleted) {
    keyword("Golf");
    keyword("Spa");
    // The seeded entry marks "Golf" as protected, while "Spa" stays an ordinary keyword for
    // comparison. In the sorted list Golf is row 0 and Spa row 1.
    AppSeed(conn).other("VLKeyword", "Golf");
    admin().cmdSelect_Click(0);
    keywords().lvwKeywords_ItemClick(0);
    EXPECT_FALSE(keywords().cmdAddKeyword->isEnabled());
    EXPECT_FALSE(keywords().cmdDeleteKeyword->isEnabled());
    keywords().lvwKeywords_ItemClick(1);
    EXPECT_TRUE(keywords().cmdAddKeyword->isEnabled());
    EXPECT_TRUE(keywords().cmdDeleteKeyword->isEnabled());
    // Typed rather than chosen, it stays all the same.
    keywords().txtKeyword->setText("golf");
    // The handlers are called directly, so a disabled button does not hold them back; the command
    // itself has to recognise the keyword, here in lower case.
    keywords().cmdDeleteKeyword_Click();
    keywords().txtKeyword->setText("Golf");
    keywords().txtReplaceKeyword->setText("Mini Golf");
    keywords().cmdAddKeyword_Click();
    // This protection is silent: there is neither a refusal nor a question, and the keywords stay
    // as they were.
    EXPECT_TRUE(ui->messages.empty());
    // Choosing "Spa" had enabled the button, so it has been switched off again without "Golf"
    // being chosen from the list.
    EXPECT_FALSE(keywords().cmdDeleteKeyword->isEnabled());
    EXPECT_EQ(column("SELECT Keyword FROM Keyword ORDER BY Keyword"), QStringList({"Golf", "Spa"}));
}

TEST_F(AdminPagesTest, TheLogoffLeavesTheKeywordPageWhoseCommandsCheckTheirRight) {
    keyword("Spa");
    contact("Zen", "Spa");
    const qint32 dinner = qint32(conn->insert("LogType", "LogTypeID", {{"LogType", "Dinner"}}));
    // A private type, so that the administrator's list holds something the next user may not be
    // allowed to see.
    indicatorType("Safe Code", 1, true);
    ASSERT_TRUE(window->tabControlMain->selectItem(6));
    ASSERT_EQ(admin().shownPage(), 0);
    admin().cmdSelect_Click(2);
    admin().findChild<AdminCategoriesPage*>()->lstCategories_Click(0);
    ASSERT_EQ(admin().findChild<AdminCategoriesPage*>()->LogTypeID, dinner);
    // Passing through the indicators page fills its list, and going back leaves the keywords page
    // in front. Without this visit the empty list checked after the log-off would show nothing.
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

    // The first user holds position 5 alone, which opens no page, so the tab stays on the keywords
    // page and just the commands' own check stands in the way. The second holds position 1, the
    // keywords' right. The restricted user is allowed with every position at 0.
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
        const QString id = QString::number(++n);
        logOn(addStaff("U" + id, "User " + id, "U" + id, u.kind, {{"Administration", u.rights}, {"Tabs", "1111111"}}));
        if (u.kind == Kind::User) {
            ASSERT_TRUE(window->tabControlMain->selectItem(6));
            EXPECT_EQ(admin().shownPage(), 0);
        }
        ui->messages.clear();
        keywords().txtKeyword->setText("Golf " + id);
        keywords().cmdAddKeyword_Click();
        keywords().txtKeyword->setText("Spa");
        keywords().cmdDeleteKeyword_Click();  // used: refused by its count when allowed
        keywords().txtKeyword->setText("Golf " + id);
        keywords().txtReplaceKeyword->setText("Wellness " + id);
        keywords().cmdAddKeyword_Click();
        const QString refusal = "You are not authorized to use this Administration feature.";
        // Each user gives three commands: add, delete and replace. A user without the right gets
        // one refusal for each. An allowed user gets no message at all, since the deletion of the
        // used "Spa" is answered by the panel.
        EXPECT_EQ(ui->texts(), u.allowed ? QStringList{} : QStringList({refusal, refusal, refusal}));
        // For the second user "Golf 2" is added and then renamed, which leaves "Wellness 2" beside
        // "Spa".
        EXPECT_EQ(column("SELECT Keyword FROM Keyword WHERE Keyword <> 'Spa'"),
                  u.allowed ? QStringList{"Wellness " + id} : QStringList{});
        EXPECT_EQ(column("SELECT COUNT(*) FROM Keyword WHERE Keyword = 'Spa'"), QStringList{"1"});
        // Leaves "Spa" alone in the table, so that the next user starts from the same keywords.
        execute("DELETE FROM Keyword WHERE Keyword <> 'Spa'");
        window->CommandBarMain_Execute(cmd::Logoff);
    }
}

TEST_F(AdminPagesTest, IndicatorPagePattern) {
    indicatorType("Room Number", 5);
    indicatorType("Spouse", 20);
    // Two values of the type: they give the count 2 when its deletion is refused, and they must
    // follow the type when it is renamed to "Room".
    indicatorValue("Room Number", 5);
    indicatorValue("Room Number", 5);
    admin().cmdSelect_Click(3);
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList({"0005 - Room Number", "0020 - Spouse"}));

    // Each type as name:sequence:private:hint.
    const QString sql =
        "SELECT PreferenceType || ':' || SequenceNo || ':' || PublicPrivate || ':' || COALESCE(EntryHint, '') FROM ProfileTS "
        "ORDER BY PreferenceType";
    const QStringList before{"Room Number:5:0:", "Spouse:20:0:"};
    // The new type's sequence box is left empty, which is stored as 1000. Its hint is typed as "
    // Guest's pet & food|bowl " and stored trimmed, with "&" written as "and" and "|" as "!".
    const QStringList added{"Pet:1000:1:Guest's pet and food!bowl", "Room Number:5:0:", "Spouse:20:0:"};
    // "Room Number" was replaced by a type that did not exist, and the new one takes the sequence
    // 7 typed with the command, not the old 5.
    const QStringList replaced{"Pet:1000:1:Guest's pet and food!bowl", "Room:7:0:", "Spouse:20:0:"};
    const QStringList updated{"Pet:1000:1:Guest's pet and food!bowl", "Room:7:0:", "Spouse:3:0:Partner"};
    const QString question = "Press <Yes> to DELETE this Preference Type.\rPress <No> if you DO NOT wish to delete.";
    // The placeholder takes the name of the routine that reports the error. A sequence such as
    // "12a" is no number, so the step ends in this message and the stored types stay unchanged.
    const QString typeError = "Occurred at:  %1 of Module modDatabase*";
    run({{"blank add", Command::Add, "  ", "", {}, {"Cannot Add a Blank Indicator."}, before, ""},
         {"existing add", Command::Add, "room number", "", {}, {"The Indicator already exists in the list of available indicators."},
          before, ""},
         {"add", Command::Add, " Pet ", "", {}, {}, added, "", " Guest's pet & food|bowl ", "", true},
         {"sequence 12a", Command::Add, "Allergy", "", {}, {typeError.arg("InsertProfleType")}, added, "", "", "12a"},
         {"blank replace", Command::Add, " ", "Locker", {}, {"Cannot Replace a Blank Indicator."}, added, ""},
         {"missing replace", Command::Add, "Nope", "Locker", {},
          {"The Indicator to replace does not exist\rin the list of available Indicators."}, added, ""},
         {"same-name replace", Command::Add, "Spouse", "SPOUSE", {},
          {"The Indicator already exists in the list of available indicators."}, added, ""},
         {"replace into a new type", Command::Add, "room number", "Room", {}, {}, replaced, "", "", "7"},
         {"update", Command::Update, "Spouse ", "", {}, {}, updated, "", "Partner", "3"},
         {"update 12a", Command::Update, "Spouse", "", {}, {typeError.arg("UpdatePrefSequenceNo")}, updated, "", "Partner", "12a"},
         {"used delete", Command::Delete, "Room", "", {}, {}, updated, "2"},
         {"delete answered No", Command::Delete, "Pet", "", vb::vbNo, {question}, updated, ""},
         {"delete", Command::Delete, "pet", "", vb::vbYes, {question}, {"Room:7:0:", "Spouse:3:0:Partner"}, ""}},
        indicators().txtPreferenceType, indicators().txtReplacePreference,
        [&](const Step& s) {
            // run has filled the two name boxes; the rest of the panel is set here before the
            // press. Every box is set for every step, so an empty field of a step means an empty
            // box.
            indicators().txtEntryHint->setText(s.hint);
            indicators().txtTSSequence->setText(s.sequence);
            indicators().chkPubPriv->setChecked(s.isPrivate);
            if (s.command == Command::Add) indicators().cmdAddPreference_Click();
            if (s.command == Command::Delete) indicators().cmdDeletePreference_Click();
            if (s.command == Command::Update) indicators().cmdUpdateSequence_Click();
            // After every command the panel is emptied and the list read again.
            for (QLineEdit* box : {indicators().txtPreferenceType, indicators().txtReplacePreference, indicators().txtEntryHint,
                                   indicators().txtPIEmailAddress, indicators().txtTSSequence})
                EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
            EXPECT_FALSE(indicators().chkPubPriv->isChecked());
            // The counts can be compared because the administrator sees private types as well;
            // another user's list could be shorter than the table.
            EXPECT_EQ(indicators().lvwPrefTypes->count(), int(column(sql).size()));
        },
        sql, indicators().picPrefTypeMessage, indicators().lblPrefTypeCount);
    // The values moved with the rename take the new type's sequence.
    EXPECT_EQ(column("SELECT PreferenceType || ':' || SequenceNo FROM ProfilePI"), QStringList({"Room:7", "Room:7"}));
}

// While the option is on, both commands refuse at once and ask nothing, for either spelling. With
// the option off, the lower-case name deletes the type after the usual question.
TEST_F(AdminPagesTest, GuestIdIsProtectedInEitherLetterCaseWhileTheDeskUsesIt) {
    EnsureGuestIdType();
    setOption(opt::UseGuestID, true);
    admin().cmdSelect_Click(3);
    const QString noReplace =
        "You have opted to use the Mandatory Guest ID.  You may NOT Change/Replace this Profile Indicator.";
    const QString noDelete = "You have opted to use the Mandatory Guest ID.  You may NOT delete this Profile Indicator.";
    for (const QString name : {"GuestID", "guestid"}) {
        SCOPED_TRACE(name.toStdString());
        ui->messages.clear();
        indicators().txtPreferenceType->setText(name);
        indicators().txtReplacePreference->setText("Member Number");
        indicators().cmdAddPreference_Click();
        // Typed again, so that the deletion does not depend on what the replacement left in the
        // box.
        indicators().txtPreferenceType->setText(name);
        indicators().cmdDeletePreference_Click();
        EXPECT_EQ(ui->texts(), QStringList({noReplace, noDelete}));
        EXPECT_EQ(column("SELECT PreferenceType FROM ProfileTS"), QStringList{"GuestID"});
    }
    setOption(opt::UseGuestID, false);
    indicators().txtPreferenceType->setText("guestid");
    ui->answers.push_back(vb::vbYes);
    indicators().cmdDeletePreference_Click();
    EXPECT_EQ(column("SELECT COUNT(*) FROM ProfileTS"), QStringList{"0"});
}

TEST_F(AdminPagesTest, TheListShowsSequenceAndNameAndPrivateTypesOnlyToAdministrators) {
    // The name itself contains the " - " that separates sequence and name in the list. Choosing
    // "0012 - A - B" must still give "A - B" and not a part of it.
    indicatorType("A - B", 12, false, "Two letters");
    indicatorType("Safe Code", 1, true);
    admin().cmdSelect_Click(3);
    // The order is that of the sequence: 1 comes before 12, although "A - B" would come first by
    // name.
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList({"0001 - Safe Code", "0012 - A - B"}));
    // Choosing a type must empty this box; a text left here would turn the next add into a
    // replacement of the chosen type.
    indicators().txtReplacePreference->setText("Typed before");
    indicators().lvwPrefTypes_ItemClick(1);
    EXPECT_EQ(indicators().txtPreferenceType->text(), "A - B");
    EXPECT_EQ(indicators().txtReplacePreference->text(), "");
    EXPECT_EQ(indicators().txtEntryHint->text(), "Two letters");
    EXPECT_EQ(indicators().txtTSSequence->text(), "12");
    EXPECT_FALSE(indicators().chkPubPriv->isChecked());
    indicators().lvwPrefTypes_ItemClick(0);
    EXPECT_TRUE(indicators().chkPubPriv->isChecked());

    window->CommandBarMain_Execute(cmd::Logoff);
    // Position 4 is the indicators page's right. It lets this user onto the page, which is the
    // first one open to him, but does not show him the private "Safe Code".
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Administration", "000100000000000"}, {"Tabs", "1111111"}}));
    ASSERT_TRUE(window->tabControlMain->selectItem(6));
    EXPECT_EQ(admin().shownPage(), 3);
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList{"0012 - A - B"});
}
