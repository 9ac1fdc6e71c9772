// The logbook categories page of the Administration tab, driven through its controls: choosing
// a category, add, rename and merge with their questions, delete by the current entries, the
// texts, flags and daily limit saved, the guest and vendor toggle, the clone, the locked
// designs of an XKDR property, and the three windows opened with their category.
#include "app/TextStore.h"
#include "contacts/AdminKeywordsPageUi.h"
#include "contacts/ContactSeed.h"
#include "logbook/AdminCategoriesPageUi.h"
#include "logbook/LogbookSeed.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmDesignEdit.h"
#include "requests/frmTickler.h"
#include "security/SecurityLog.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

// Each test starts on the categories page with an administrator logged on and two categories,
// Dinner and Limousine, neither of which has texts, designs or entries. Tests set the controls and
// call the page's click handlers, then compare the tables, the list on the page, the recorded
// messages and the security log.
class AdminCategoriesPageTest : public MainWindowFixture {
protected:
    qint32 dinner = 0, limousine = 0;

    // The categories are inserted before the window loads its data, and the user is logged on
    // before the tab is selected. A failed assertion on the tab stops SetUp before it touches the
    // page.
    void SetUp() override {
        MainWindowFixture::SetUp();
        dinner = category("Dinner");
        limousine = category("Limousine");
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
        ASSERT_TRUE(window->tabControlMain->selectItem(6));
        admin().cmdSelect_Click(2);
    }
    AdministrationPage& admin() { return *window->tabPageAdministration; }
    // Looked up in the administration page on each call. The result is dereferenced unchecked, so
    // the page must exist by then.
    AdminCategoriesPage& page() { return *admin().findChild<AdminCategoriesPage*>(); }

    // Stores only the name; flags and the daily limit keep the table's defaults until a test sets
    // them. Rows added after SetUp are not on the page before it is selected again.
    qint32 category(const QString& name) { return qint32(conn->insert("LogType", "LogTypeID", {{"LogType", name}})); }
    // Entries refer to their category by name, not by id, which is why renames and merges have to
    // rewrite them.
    void entry(const QString& type) { conn->insert("LogBook", "LogID", {{"EntryType", type}, {"Restricted", 0}}); }
    void archived(const QString& type) {
        // Archived rows are given their id by the caller; the counter keeps them apart, with
        // 900000, 900001 and so on.
        LogbookSeed(conn).archived(900000 + archivedCount++, {{"EntryType", type}, {"Restricted", 0}});
    }
    // A data-entry design of two fields (the first locked when asked) and a custom form.
    void designAndForm(qint32 logTypeId, bool locked = false) {
        conn->insert("DEDesign", "DesignID", {{"LogTypeID", logTypeId}, {"LabelText", "Table"}, {"XKDRLocked", locked}});
        conn->insert("DEDesign", "DesignID", {{"LogTypeID", logTypeId}, {"LabelText", "Guests"}});
        const qint64 form = conn->insert("DEFormS", "DEFormSID", {{"LogTypeID", logTypeId}});
        LogbookSeed(conn).formLine(qint32(form), {{"LabelText", "Table"}});
    }
    // Selects a category by its exact name and calls the click handler with its row. When the name
    // is missing, the assertion leaves only this helper and the test goes on with the previous
    // choice.
    void choose(const QString& name) {
        const auto found = page().lstCategories->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        page().lstCategories_Click(page().lstCategories->row(found[0]));
    }
    // The names as stored; listed() gives the names as the page shows them. Comparing the two
    // proves that the list was filled again after a change.
    QStringList categories() {
        QStringList names;
        for (const auto& row : conn->select("SELECT LogType FROM LogType ORDER BY LogType")) names << row.text("LogType");
        return names;
    }
    QStringList listed() {
        QStringList names;
        for (int r = 0; r < page().lstCategories->count(); ++r) names << page().lstCategories->item(r)->text();
        return names;
    }
    // Returns the first column of a query as text, whatever its type, so counts are compared with
    // strings such as "0".
    QStringList column(const QString& sql) {
        QStringList values;
        for (const auto& row : conn->select(sql)) values << row.record().value(0).toString();
        return values;
    }
    // Empty when there is no log file, so a test can check that nothing was audited without
    // creating one first.
    QString securityLog() {
        QFile log(SecurityLogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // Types into the two name boxes and presses the add (or replace) button.
    void addOrReplace(const QString& name, const QString& replaceWith = {}) {
        page().txtCategory->setText(name);
        page().txtReplaceCategory->setText(replaceWith);
        page().cmdAddCategory_Click();
    }
    int archivedCount = 0;
};

} // namespace

// Goes from the page with nothing chosen, through loading, switching and cloning texts, to a
// replace name that locks the page again.
TEST_F(AdminCategoriesPageTest, ChoosingLoadsTheCategoryAndTheTextsToggleAndClone) {
    execute("UPDATE LogType SET IsReserved = 1, DNPItinerary = 1, DayLogs = 3 WHERE LogTypeID = ?", {dinner});
    InsertEvConText(dinner, "W", "Your table is booked.");
    InsertEvConText(dinner, "V", "Please hold a table.");
    // The source for the clone. It has both a design and a guest text but no vendor text, so the
    // clone must also be able to empty a text.
    const qint32 concerts = category("Concerts");
    designAndForm(concerts);
    InsertEvConText(concerts, "W", "Enjoy the concert.");
    // Selecting the page again makes it read the rows written above.
    admin().cmdSelect_Click(2);
    for (QPushButton* b : {page().cmdConfirmationText, page().cmdPanel, page().cmdDEForm, page().cmdTickler, page().cmdCloneText})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << " waits for a category";
    // Only Concerts is offered for cloning. Dinner has texts as well, but no design.
    EXPECT_EQ(page().cboTextDefinitions->count(), 1);

    // Typing a replace name relabels the button; choosing a category afterwards must empty that
    // box and bring the Add label back.
    page().txtReplaceCategory->setText("Supper");
    EXPECT_EQ(page().cmdAddCategory->text(), "Replace");
    choose("Dinner");
    EXPECT_EQ(page().txtCategory->text(), "Dinner");
    EXPECT_EQ(page().txtReplaceCategory->text(), "");
    EXPECT_EQ(page().cmdAddCategory->text(), "Add Category");
    EXPECT_EQ(page().LogTypeID, dinner);
    EXPECT_EQ(page().lblCaption28->text(), "Guest Confirmation Text:");
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "Your table is booked.");
    EXPECT_FALSE(page().txtConfirmationText->isReadOnly());
    EXPECT_TRUE(page().chkAuthorized->isChecked());
    EXPECT_FALSE(page().chkRestriction->isChecked());
    EXPECT_TRUE(page().chkDNP->isChecked());
    // A stored limit of 3 comes back as a ticked box and the number beside it.
    EXPECT_TRUE(page().chkDayLogs->isChecked());
    EXPECT_EQ(page().txtDayLogs->text(), "3");
    for (QWidget* w : std::initializer_list<QWidget*>{page().cmdConfirmationText, page().cmdPanel, page().cmdDEForm,
                                                      page().cmdTickler, page().chkRestriction, page().cboTextDefinitions})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The staff window reads the "Authorized Users Only" box.
    EXPECT_TRUE(MainWindowLists::isChecked(MainCheckBox::AuthorizedUsersOnly));

    // The caption switches between the two texts; an emptied box keeps the stored text.
    page().lblCaption28_Click();
    EXPECT_EQ(page().lblCaption28->text(), "Vendor Confirmation Text:");
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "Please hold a table.");
    // Only blanks, so leaving this text does not replace the vendor text; the last click here
    // brings it back.
    page().txtConfirmationText->setPlainText("   ");
    page().lblCaption28_Click();
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "Your table is booked.");
    page().lblCaption28_Click();
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "Please hold a table.");

    // The clone copies the candidate's texts into the page; nothing is stored before a save.
    page().cboTextDefinitions->setCurrentIndex(0);
    page().cboTextDefinitions_Click();
    ASSERT_TRUE(page().cmdCloneText->isEnabled());
    page().cmdCloneText_Click();
    // The vendor text was on show before the clone, and the page goes back to the guest text with
    // its caption.
    EXPECT_EQ(page().lblCaption28->text(), "Guest Confirmation Text:");
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "Enjoy the concert.");
    // The vendor text that is not on show is replaced too; otherwise the next save would mix
    // Dinner's vendor text with the text of Concerts.
    EXPECT_EQ(page().txtVenText, "");
    EXPECT_EQ(GetECT(dinner, "W"), "Your table is booked.");
    // This save makes the clone permanent: Dinner's stored guest text changes, and its vendor text
    // goes because the cloned one is empty.
    page().cmdConfirmationText_Click();
    EXPECT_EQ(GetECT(dinner, "W"), "Enjoy the concert.");
    EXPECT_EQ(GetECT(dinner, "V"), "") << "the candidate has no vendor text";

    // A replace name typed now locks the texts and the buttons that need a category.
    page().txtReplaceCategory->setText("Supper");
    EXPECT_EQ(page().txtConfirmationText->toPlainText(), "");
    EXPECT_TRUE(page().txtConfirmationText->isReadOnly());
    EXPECT_FALSE(page().chkRestriction->isEnabled());
    EXPECT_FALSE(page().cmdConfirmationText->isEnabled());
    // Enter now presses the replace button.
    EXPECT_EQ(window->defaultButton(), page().cmdAddCategory);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Names are trimmed and compared without regard to letter case before anything is stored.
TEST_F(AdminCategoriesPageTest, AddRefusesBlankAndExistingNames) {
    addOrReplace("   ");
    EXPECT_EQ(ui->texts(), QStringList{"Cannot Add a Blank Category."});
    EXPECT_EQ(page().txtCategory->text(), "   ") << "nothing else happens";

    // Differs from the stored "Dinner" by its first letter and the blank at the end, and must
    // still be found.
    addOrReplace("dinner ");
    EXPECT_EQ(ui->texts().last(), "The Category already exists in the list of available categories.");
    EXPECT_EQ(page().txtCategory->text(), "") << "the boxes are emptied all the same";

    addOrReplace("  Spa Visit ");
    // Still the two refusals from above: a successful add gives no message.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(categories(), QStringList({"Dinner", "Limousine", "Spa Visit"}));
    EXPECT_EQ(listed(), categories());
    // Joins the five columns into one text, so "00000" proves that each is zero. A NULL in any of
    // them would make the whole text NULL and fail the comparison.
    EXPECT_EQ(column("SELECT '' || DayLogs || Restricted || IsReserved || XKDRLocked || DNPItinerary FROM LogType "
                     "WHERE LogType = 'Spa Visit'"),
              QStringList{"00000"});
}

// Replacing with a name that no other category has is a rename: the category keeps its row, and
// the tables that refer to it by name follow.
TEST_F(AdminCategoriesPageTest, RenameAsksOnceAndCarriesTheEntries) {
    entry("Dinner");
    archived("Dinner");
    conn->insert("GroupLog", "GroupLogID", {{"EntryType", "Dinner"}});
    conn->insert("IFTranslate", "IFTranslateID", {{"LogType", "Dinner"}, {"LogTypeID", dinner}});
    // The question repeats the new name as typed, with its blank at the end, hence the space
    // before the full stop. What is stored later is trimmed.
    const QString question =
        "The Dinner CURRENT and ARCHIVE entries will be changed to Supper .  The data entry panel and custom form "
        "definition will not change If you wish to proceed with this change please select <OK>.  If you do not wish "
        "to proceed select <Cancel>.";

    // Answers are queued before the press, because the question is asked while the handler runs.
    ui->answers.push_back(vb::vbCancel);
    addOrReplace("Dinner", "Supper ");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, question);
    EXPECT_EQ(ui->messages[0].buttons(), vb::vbOKCancel);
    EXPECT_EQ(categories(), QStringList({"Dinner", "Limousine"}));
    EXPECT_EQ(page().txtCategory->text(), "Dinner") << "Cancel keeps the names as typed";
    EXPECT_EQ(page().txtReplaceCategory->text(), "Supper ");

    ui->answers.push_back(vb::vbOK);
    // Cancel left both names in their boxes, so pressing the button again is enough to repeat the
    // request.
    page().cmdAddCategory_Click();
    EXPECT_EQ(categories(), QStringList({"Limousine", "Supper"}));
    // One row in each of the four tables named Dinner. If one were skipped, its rows would name a
    // category that no longer exists.
    for (const char* sql : {"SELECT EntryType FROM LogBook", "SELECT EntryType FROM LogbookArch", "SELECT EntryType FROM GroupLog",
                            "SELECT LogType FROM IFTranslate"})
        EXPECT_EQ(column(sql), QStringList{"Supper"}) << sql;
    EXPECT_EQ(listed(), QStringList({"Limousine", "Supper"}));
    EXPECT_EQ(page().txtCategory->text(), "");
    EXPECT_EQ(page().txtReplaceCategory->text(), "");

    // Letter case only: no question.
    addOrReplace("supper", "SUPPER");
    // The count stays at the two questions asked above, and the entries still take the new
    // spelling.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(categories(), QStringList({"Limousine", "SUPPER"}));
    EXPECT_EQ(column("SELECT EntryType FROM LogBook"), QStringList{"SUPPER"});
    // Letters the database reads alike are letter case only too (the dotted capital I lowers
    // to i): the category is renamed, not merged into itself.
    const QString dotted = QString::fromUtf8("L\u0130MOUS\u0130NE");
    // Judged by a plain comparison this would look like a different name, and judged by the
    // database like an existing one. Taken for a merge, the category would be removed as a
    // duplicate of itself.
    addOrReplace("Limousine", dotted);
    EXPECT_EQ(ui->messages.size(), 2u) << ui->texts().join("|").toStdString();
    EXPECT_EQ(categories(), QStringList({dotted, "SUPPER"}));

    // A blank old name, and one that does not exist.
    addOrReplace("  ", "Tea");
    EXPECT_EQ(ui->texts().last(), "Cannot Replace a Blank Category.");
    // The message quotes no name, and both boxes are emptied, unlike after Cancel.
    addOrReplace("Lunch", "Tea");
    EXPECT_EQ(ui->texts().last(), "The Category Code to be replaced does not\rexist in the list of available categories.");
    EXPECT_EQ(page().txtCategory->text(), "");
    EXPECT_EQ(categories(), QStringList({dotted, "SUPPER"}));
    EXPECT_EQ(securityLog(), "") << "only a merge is audited";
}

// When the new name belongs to another category, the entries move to that one and the old category
// goes with its design, form and texts.
TEST_F(AdminCategoriesPageTest, MergeMovesEveryEntryRemovesTheCategoryThenWritesItsAuditLine) {
    entry("Dinner");
    archived("Dinner");
    conn->insert("GroupLog", "GroupLogID", {{"EntryType", "Dinner"}});
    designAndForm(dinner);
    InsertEvConText(dinner, "W", "Guest text");
    InsertEvConText(dinner, "V", "Vendor text");

    ui->answers.push_back(vb::vbCancel);
    // Typed in lower case on purpose. The question and the audit line show it as typed, while the
    // entries take the spelling of the category that stays.
    addOrReplace("Dinner", "limousine");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "The Dinner entries will be changed to limousine.  This means that all Dinner entries created using a User "
              "Defined Data Entry Panel must be assessed.  If the Panels are not EXACTLY the same we will have problems "
              "displaying the limousine Panels with the Dinner information.  If you wish to proceed with this change "
              "please select <OK>.  If you do not wish to proceed select <Cancel>.");
    EXPECT_EQ(categories(), QStringList({"Dinner", "Limousine"}));
    // A cancelled merge leaves no trace in the log either.
    EXPECT_EQ(securityLog(), "");

    ui->answers.push_back(vb::vbOK);
    page().cmdAddCategory_Click();
    EXPECT_EQ(categories(), QStringList{"Limousine"});
    for (const char* sql : {"SELECT EntryType FROM LogBook", "SELECT EntryType FROM LogbookArch", "SELECT EntryType FROM GroupLog"})
        EXPECT_EQ(column(sql), QStringList{"Limousine"}) << sql;
    // The old category's design and form are removed with it. Limousine never had any, so the
    // tables must be empty.
    for (const char* table : {"DEDesign", "DEFormS", "DEFormD"})
        EXPECT_EQ(column(QString("SELECT COUNT(*) FROM %1").arg(table)), QStringList{"0"}) << table;
    EXPECT_EQ(column(QString("SELECT COUNT(*) FROM EvConText WHERE EvConKey = %1").arg(dinner)), QStringList{"0"})
        << "no later category inherits the texts";
    // The line names the user, both categories, the time and the machine, and is compared down to
    // its line end.
    EXPECT_TRUE(securityLog().contains("User: Ada Admin Changed the name of the Logbook Category: Dinner to: limousine on: "
                                       "Sunday, 12/13/2026 at 09:30 am at PC Named: DESK-1\r\n"))
        << securityLog().toStdString();

    // A merge that fails changes nothing and is not audited.
    const qint32 concerts = category("Concerts");
    designAndForm(concerts);
    entry("Concerts");
    // Without this table the removal of Concerts fails, so the test can see what becomes of
    // entries that were to move with it.
    execute("DROP TABLE DEFormD");
    const QString before = securityLog();
    ui->answers.push_back(vb::vbOK);
    addOrReplace("Concerts", "Limousine");
    EXPECT_TRUE(ui->texts().last().contains("DeleteCategory")) << ui->texts().last().toStdString();
    EXPECT_EQ(categories(), QStringList({"Concerts", "Limousine"}));
    // In order of entry: the first was moved by the earlier merge, and the second must still read
    // Concerts. Moving the entries and removing the category therefore succeed or fail together.
    EXPECT_EQ(column("SELECT EntryType FROM LogBook ORDER BY LogID"), QStringList({"Limousine", "Concerts"}));
    EXPECT_EQ(securityLog(), before);
}

// The choice is held as an id, apart from the name box and from the selections on other pages.
// Each step tries to mislead it with one of those.
TEST_F(AdminCategoriesPageTest, DeleteActsOnTheChosenCategoryOnceNoCurrentEntryUsesIt) {
    // Nothing chosen on this page, whatever the keyword page holds.
    ContactSeed(conn).keyword("Spa");
    admin().cmdSelect_Click(0);
    // Chooses a row on the keyword page, which must not count as a chosen category here.
    admin().findChild<AdminKeywordsPage*>()->lvwKeywords_ItemClick(0);
    admin().cmdSelect_Click(2);
    page().cmdDeleteCategory_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Logbook Category you wish to Delete."});

    entry("Dinner");
    // The same category in other letter case; both entries count, so the page shows 2.
    entry("dinner");
    archived("Limousine");
    designAndForm(limousine);
    InsertEvConText(limousine, "W", "Guest text");
    choose("Dinner");
    // The list filled again by the chooser, the name box retyped: the count still follows the
    // category chosen.
    admin().cmdSelect_Click(2);
    // If the delete went by the name in the box, it would find no current entries for Limousine
    // and offer to remove the wrong category.
    page().txtCategory->setText("Limousine");
    page().cmdDeleteCategory_Click();
    EXPECT_TRUE(page().picMessage->isVisibleTo(&page()));
    EXPECT_EQ(page().lblCountCategories->text(), "2");
    EXPECT_EQ(categories(), QStringList({"Dinner", "Limousine"}));
    // The one message is the earlier request to select a category: the refusal shows a panel on
    // the page and asks nothing.
    EXPECT_EQ(ui->messages.size(), 1u);

    // Archived entries do not keep a category.
    choose("Limousine");
    // Choosing another category takes the earlier refusal off the page, so its count cannot be
    // read as belonging to the new choice.
    EXPECT_FALSE(page().picMessage->isVisibleTo(&page()));
    ui->answers.push_back(vb::vbNo);
    page().cmdDeleteCategory_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text,
              "Press <Yes> to DELETE this Logbook Category, \rthe Custom Form, the Data Entry Design and\rthe Confirmation "
              "Text Entry.\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(categories(), QStringList({"Dinner", "Limousine"}));
    ui->answers.push_back(vb::vbYes);
    page().cmdDeleteCategory_Click();
    EXPECT_EQ(categories(), QStringList{"Dinner"});
    EXPECT_EQ(listed(), QStringList{"Dinner"});
    EXPECT_EQ(column("SELECT COUNT(*) FROM DEDesign"), QStringList{"0"});
    EXPECT_EQ(GetECT(limousine, "W"), "");
    EXPECT_EQ(column("SELECT EntryType FROM LogbookArch"), QStringList{"Limousine"}) << "archived entries keep the old name";
    // The id returns to 0 once its category is gone, so the next press asks for a selection and
    // cannot act on a deleted row.
    EXPECT_EQ(page().LogTypeID, 0);
    for (QPushButton* b : {page().cmdConfirmationText, page().cmdPanel, page().cmdDEForm, page().cmdTickler})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << ": its category is gone";
    page().cmdDeleteCategory_Click();
    EXPECT_EQ(ui->texts().last(), "Please select the Logbook Category you wish to Delete.");
}

// Group templates do not keep a category from being deleted; the question says how many
// name it (they keep the name), and the users' grants of it go with it.
TEST_F(AdminCategoriesPageTest, DeleteNamesTheTemplatesThatKeepTheCategorysName) {
    const QString question = "Press <Yes> to DELETE this Logbook Category, \rthe Custom Form, the Data Entry Design and\r"
                             "the Confirmation Text Entry.\r%1Press <No> if you DO NOT wish to delete.";
    // Each pass adds one template, so the loop value is both the new row's GroupID and the number
    // the question must give. The passes cover the singular and the plural wording.
    for (int templates : {1, 2}) {
        // Spelled in lower case, so the count must ignore letter case.
        conn->insert("GroupLog", "GroupLogID", {{"EntryType", "limousine"}, {"GroupID", templates}});
        choose("Limousine");
        ui->answers.push_back(vb::vbNo);
        page().cmdDeleteCategory_Click();
        EXPECT_EQ(ui->texts().last(),
                  question.arg(templates == 1 ? QString("1 Group Logbook Entry Set entry still names this Category and will "
                                                        "keep its name.\r")
                                              : QString("2 Group Logbook Entry Set entries still name this Category and will "
                                                        "keep its name.\r")));
    }
    // A grant names its category in the note text and has a key of its own, so deleting by the
    // category's id would miss it.
    conn->insert("EvConText", "EvConTextID", {{"EvConKey", 5}, {"EvConType", "U"}, {"Sequence", 1}, {"NoteField", "Limousine"}});
    ui->answers.push_back(vb::vbYes);
    page().cmdDeleteCategory_Click();
    EXPECT_EQ(categories(), QStringList{"Dinner"});
    // Both templates are still there after the delete, as the question announced.
    EXPECT_EQ(column("SELECT COUNT(*) FROM GroupLog"), QStringList{"2"});
    EXPECT_EQ(column("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'U'"), QStringList{"0"});
}

// Tests the daily limit case by case first, then one full save with texts, flags and entries. Both
// parts act on Dinner; the Limousine entry is there to show that others are left alone.
TEST_F(AdminCategoriesPageTest, SaveStoresTextsFlagsAndTheDayLimitItAccepts) {
    entry("Dinner");
    archived("Dinner");
    // An entry of another category, which must keep its Restricted flag at 0.
    entry("Limousine");
    InsertEvConText(dinner, "V", "Old vendor text");
    choose("Dinner");
    const struct {
        bool ticked;
        QString number;
        // False means that the message appears and the row stays as it was.
        bool saved;
        QString stored;  // DayLogs after the save
    } limits[] = {{true, "0", false, "0"}, {true, "", false, "0"}, {false, "5", true, "5"}, {true, "12", true, "12"}, {false, "", true, "0"}};
    for (const auto& l : limits) {
        SCOPED_TRACE((l.ticked ? "ticked " : "unticked ") + l.number.toStdString());
        // Back to 0 before each case. A refused save must then leave 0, and a stored 5 or 12 can
        // only come from the case being run.
        execute("UPDATE LogType SET DayLogs = 0 WHERE LogTypeID = ?", {dinner});
        ui->messages.clear();
        // The tick matters only when there is no valid number: ticked with 0 or nothing is
        // refused, while unticked with nothing stores 0. An unticked box with 5 beside it still
        // stores 5.
        page().chkDayLogs->setChecked(l.ticked);
        page().txtDayLogs->setText(l.number);
        page().cmdConfirmationText_Click();
        EXPECT_EQ(ui->texts(), l.saved ? QStringList{} : QStringList{"Please enter a number ranging from 1 to 99 in this field."});
        EXPECT_EQ(column(QString("SELECT DayLogs FROM LogType WHERE LogTypeID = %1").arg(dinner)), QStringList{l.stored});
    }

    // The texts as cleaned, an emptied vendor text removed, the flags, and the entries' copy
    // of the Restricted flag.
    page().txtConfirmationText->setPlainText("  Table for two | window & candles  ");
    // Switching puts the guest text away and shows the vendor text, so one save has to store both,
    // not just the one on show.
    page().lblCaption28_Click();
    page().txtConfirmationText->setPlainText("");
    page().chkRestriction->setChecked(true);
    page().chkAuthorized->setChecked(true);
    page().chkDNP->setChecked(true);
    page().txtCategory->setText("Limousine");  // the save follows the category chosen
    page().cmdConfirmationText_Click();
    EXPECT_TRUE(ui->messages.empty());
    // The blanks at both ends are gone, the bar has become an exclamation mark and the ampersand
    // the word "and".
    EXPECT_EQ(GetECT(dinner, "W"), "Table for two ! window and candles");
    EXPECT_EQ(column(QString("SELECT COUNT(*) FROM EvConText WHERE EvConKey = %1 AND EvConType = 'V'").arg(dinner)),
              QStringList{"0"});
    EXPECT_EQ(column(QString("SELECT '' || Restricted || IsReserved || DNPItinerary FROM LogType WHERE LogTypeID = %1").arg(dinner)),
              QStringList{"111"});
    // Name and flag in one text: the Dinner entry now carries 1 and the Limousine entry still 0.
    EXPECT_EQ(column("SELECT EntryType || Restricted FROM LogBook ORDER BY LogID"), QStringList({"Dinner1", "Limousine0"}));
    EXPECT_EQ(column("SELECT EntryType || Restricted FROM LogbookArch"), QStringList{"Dinner1"});
}

// Hiding takes both a locked design row and the option. The state is worked out when a category is
// chosen, so each change of the option is followed by choose().
TEST_F(AdminCategoriesPageTest, ALockedDesignHidesReplaceAndDeleteAtAnXkdrProperty) {
    designAndForm(dinner, true);
    designAndForm(limousine, false);
    // Gives the caption, the replace box and the delete button in that order. isHidden() reads
    // each control's own state, so it does not matter whether the page itself is visible.
    auto hidden = [&] {
        return QList<bool>{page().lblCaption14->isHidden(), page().txtReplaceCategory->isHidden(),
                           page().cmdDeleteCategory->isHidden()};
    };
    const QList<bool> none{false, false, false}, all{true, true, true};
    choose("Dinner");
    EXPECT_EQ(hidden(), none) << "the option is off";
    setOption(opt::XKDRProperty, true);
    choose("Dinner");
    EXPECT_EQ(hidden(), all);
    choose("Limousine");
    EXPECT_EQ(hidden(), none);
    // Hides the three controls again, so the next choice starts from the hidden state with the
    // option off.
    choose("Dinner");
    setOption(opt::XKDRProperty, false);
    choose("Limousine");
    EXPECT_EQ(hidden(), all) << "with the option off the page leaves them as they are";
}

// A button is offered only while its window is registered, and each window receives the chosen
// category by id and stored name.
TEST_F(AdminCategoriesPageTest, TheThreeWindowsOpenWithTheChosenCategory) {
    for (const char* name : {"frmDesignEdit", "frmDEFormD", "frmTickler"}) Launcher::remove(name);
    // Removing a window from the launcher does not change the buttons by itself; this call works
    // out again which of them to show.
    window->ApplyOffered();
    for (QPushButton* b : {page().cmdPanel, page().cmdDEForm, page().cmdTickler})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString() << " waits for its window";
    for (const char* name : {"frmDesignEdit", "frmDEFormD", "frmTickler"}) standIn(name);
    window->ApplyOffered();
    for (QPushButton* b : {page().cmdPanel, page().cmdDEForm, page().cmdTickler}) EXPECT_FALSE(b->isHidden());

    execute("UPDATE LogType SET XKDRLocked = 1 WHERE LogTypeID = ?", {dinner});
    choose("Dinner");
    // The windows must be given the stored name "Dinner", not what is in the box.
    page().txtCategory->setText("Typed over");
    // One handler for each of the three modal windows opened below.
    for (int i = 0; i < 3; ++i) ui->modalHandlers.push_back(accept);
    // Cleared so that a valid time afterwards can only come from opening the panel.
    App().LastActivityTime = {};
    page().cmdPanel_Click();
    EXPECT_TRUE(App().LastActivityTime.isValid());
    page().cmdDEForm_Click();
    page().cmdTickler_Click();
    ASSERT_EQ(opened(), QStringList({"frmDesignEdit", "frmDEFormD", "frmTickler"}));
    // The first two windows share one request type. The third takes its own, which is why it is
    // checked apart.
    for (int i = 0; i < 2; ++i) {
        const auto request = openings[size_t(i)].value.value<CategoryDesignRequest>();
        EXPECT_EQ(request.category, "Dinner");
        EXPECT_EQ(request.logTypeId, dinner);
        EXPECT_TRUE(request.locked);
        EXPECT_EQ(openings[size_t(i)].owner, "frmSearch");
    }
    const auto tickler = openings[2].value.value<TicklerRequest>();
    // The tickler's owner is the letter L followed by the category's id, so id 7 would give "L7".
    EXPECT_EQ(tickler.owner, QString("L%1").arg(dinner));
    EXPECT_EQ(tickler.ownerName, "Dinner");
}
