// The staff window's other pages: when the tabs refuse, the rights boxes and their working
// strings, "Check All" and "Uncheck All", cloning, the category pages with their "all"
// flags, the languages and the work schedule, and the message groups of the first page.
#include "StaffWindowFixture.h"
#include "app/ErrorBoxes.h"
#include "logbook/LogbookSeed.h"
#include "requests/MainWindowListsUi.h"
#include "staff/RightsVocabulary.h"
#include "staff/StaffRights.h"
#include "support/AppSeed.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace brv;
using namespace brv::test;

class StaffPagesTest : public StaffWindowFixture {
protected:
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    QStringList stored(qint32 id, const QString& type) {
        QStringList names;
        for (const auto& row : conn->select("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                            "ORDER BY EvConTextID",
                                            {id, type}))
            names << row.text("NoteField");
        return names;
    }
    static void doubleClick(QListWidget* list, const QString& text) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.first());
        emit list->itemDoubleClicked(items.first());
    }
    static void choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
};

TEST_F(StaffPagesTest, TabsAreRefusedBeforeThePageChanges) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    const qint32 boss = addMember("Kim Boss", "KB", "kim", {.admin = true});
    frmStaffPlus w;
    w.tsTab->setCurrentIndex(2);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "You must select a Staff Member before accessing this tab.");
    EXPECT_EQ(w.tsTab->currentIndex(), 0);
    EXPECT_EQ(w.stkPages->currentIndex(), 0);
    EXPECT_EQ(w.currentPage(), 1);

    pick(w, boss);
    w.tsTab->setCurrentIndex(1);  // languages: open to every member
    EXPECT_EQ(w.currentPage(), 2);
    w.tsTab->setCurrentIndex(3);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "This tab is not available for this Staff Member.");
    EXPECT_EQ(w.tsTab->currentIndex(), 1);
    EXPECT_EQ(w.stkPages->currentIndex(), 1);

    // The boxes count as they stand, saved or not.
    w.tsTab->setCurrentIndex(0);
    pick(w, carl);
    w.chkRestricted->setChecked(true);
    w.tsTab->setCurrentIndex(2);
    EXPECT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(w.currentPage(), 1);
    w.chkRestricted->setChecked(false);
    w.tsTab->setCurrentIndex(2);
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_EQ(ui->messages.size(), 3u);
}

TEST_F(StaffPagesTest, EachBoxFoldsIntoItsOwnPositionAlsoWhenCodeSetsIt) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(2);
    const RightsStrings fresh = NewStaffRights();
    EXPECT_EQ(w.lblTabs->text(), fresh.Tabs);
    EXPECT_EQ(w.lblTab[0]->text(), fresh.Globals);
    EXPECT_FALSE(w.chkTabs[0]->isEnabled());
    EXPECT_FALSE(w.chkTab[5][15]->isEnabled());
    // One box of every area, the last one: flipping it changes its character alone.
    for (const auto& area : RightsAreas()) {
        const int array = area.boxArray == "chkTabs" ? -1 : area.boxArray.mid(6).toInt();
        auto& boxes = array < 0 ? w.chkTabs : w.chkTab[size_t(array)];
        QLabel* label = array < 0 ? w.lblTabs : w.lblTab[size_t(array)];
        const int last = int(boxes.size()) - 1;
        QString expected = label->text();
        const bool on = !boxes[size_t(last)]->isChecked();
        expected[last] = on ? u'1' : u'0';
        boxes[size_t(last)]->setChecked(on);
        EXPECT_EQ(label->text(), expected) << area.area.toStdString();
        EXPECT_EQ(label->text().size(), area.width) << area.area.toStdString();
    }
    w.chkTab[0][7]->click();  // a user's click: "Work with Logbook Activity Graphs"
    EXPECT_EQ(w.lblTab[0]->text().mid(7, 1), "1");
}

TEST_F(StaffPagesTest, CheckAllLeavesTheUnofferedAddOnsAndUncheckAllClearsDisabledBoxes) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(2);
    w.cmdCheckAll[9]->click();
    EXPECT_EQ(w.lblTab[9]->text(), "111000111111111000" + QString(12, u'0'));
    w.cmdUncheckAll[5]->click();
    EXPECT_FALSE(w.chkTab[5][15]->isChecked());
    EXPECT_EQ(w.lblTab[5]->text(), QString(25, u'0'));
    w.cmdSave_Click(1);
    const auto saved = GetConciergeRights(carl);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rights.Others, QString(25, u'0'));
    EXPECT_EQ(saved->rights.AddOns, "111000111111111000" + QString(12, u'0'));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {carl}), 1);
}

TEST_F(StaffPagesTest, ACloneCopiesTheBoxesAndKeepsTheMembersOwnRow) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    const qint32 dee = addMember("Dee Fox", "DF", "dee");
    addMember("Kim Boss", "KB", "kim", {.admin = true});
    addMember("Ivy Gone", "IG", "ivy", {.inactive = true});
    RightsStrings source = NewStaffRights();
    source.Administration = "111110000000000";
    source.Globals = "11111111111111111111";  // beyond the boxes: not copied
    ASSERT_EQ(UpdateVodezodizEver(dee, source), 0);
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(2);
    QStringList offered;
    for (int i = 0; i < w.cboSelect->count(); ++i) offered << w.cboSelect->itemText(i);
    EXPECT_EQ(offered, QStringList{"Dee Fox"});  // not the member itself, administrators or inactive members
    const QString key = w.lblVodezodizEverID->text();
    w.cmdClone_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please select a Concierge before pressing the Clone button.  Thank you.");
    choose(w.cboSelect, "Dee Fox");
    w.cmdClone_Click();
    EXPECT_EQ(w.lblVodezodizEverID->text(), key);
    w.cmdSave_Click(1);
    const auto saved = GetConciergeRights(carl);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rights.Administration, source.Administration);
    EXPECT_EQ(saved->rights.Globals, "111111111" + QString(11, u'0'));
    EXPECT_EQ(GetConciergeRights(dee)->rights, source);
}

TEST_F(StaffPagesTest, AMemberWithoutARightsRowShowsClearBoxesAndGetsOneRow) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    const qint32 dee = addMember("Dee Fox", "DF", "dee");
    frmStaffPlus w;
    pick(w, dee);
    w.tsTab->setCurrentIndex(2);  // Dee's boxes, mostly checked
    w.tsTab->setCurrentIndex(0);
    execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {carl});
    pick(w, carl);
    w.tsTab->setCurrentIndex(2);
    EXPECT_EQ(w.lblVodezodizEverID->text(), "0");
    EXPECT_EQ(w.lblTabs->text(), QString(8, u'0'));
    EXPECT_EQ(w.lblTab[3]->text(), QString(20, u'0'));
    w.chkTab[3][0]->setChecked(true);
    w.cmdSave_Click(1);
    EXPECT_NE(w.lblVodezodizEverID->text(), "0");
    w.chkTab[3][1]->setChecked(true);
    w.cmdSave_Click(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {carl}), 1);
    EXPECT_EQ(GetConciergeRights(carl)->rights.Logbook, "11" + QString(18, u'0'));
}

TEST_F(StaffPagesTest, CategoryPagesSaveOneRowPerNameOrTheAllFlag) {
    LogbookSeed categories(conn);
    categories.category("Dining");
    categories.category("Limousine");
    categories.category("Secret", {{"IsReserved", true}});
    AppSeed(conn).other("Category", "Bicycles");
    AppSeed(conn).other("Category", "Umbrellas");
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    const qint32 dee = addMember("Dee Fox", "DF", "dee");
    AppSeed(conn).text(dee, "U", 1, "Limousine");
    AppSeed(conn).text(carl, "U", 1, "Gone Category");
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(3);
    EXPECT_TRUE(w.chkAll->isChecked());
    EXPECT_FALSE(w.lstCategories->isEnabled());
    EXPECT_EQ(lines(w.lstCategories), (QStringList{"Dining", "Limousine"}));  // reserved ones only while ticked
    w.chkAll->setChecked(false);
    EXPECT_TRUE(w.lstCategories->isEnabled());
    doubleClick(w.lstCategories, "Dining");
    EXPECT_EQ(lines(w.lstSelected), QStringList{"Dining"});
    w.cmdSave_Click(2);
    w.cmdSave_Click(2);
    EXPECT_EQ(stored(carl, "U"), QStringList{"Dining"});  // the unknown name is gone, Dining once
    EXPECT_EQ(count("SELECT AllLogs FROM Concierge WHERE ConciergeID = ?", {carl}), 0);
    // A clone of Dee's categories clears "all".
    w.chkAll->setChecked(true);
    choose(w.cboSelectL, "Dee Fox");
    w.cmdCloneL_Click();
    EXPECT_EQ(lines(w.lstSelected), QStringList{"Limousine"});
    EXPECT_FALSE(w.chkAll->isChecked());
    w.chkAll->setChecked(true);
    w.cmdSave_Click(2);
    EXPECT_TRUE(stored(carl, "U").isEmpty());
    EXPECT_EQ(count("SELECT AllLogs FROM Concierge WHERE ConciergeID = ?", {carl}), 1);

    // The main window's "Authorized Users Only" box lets the reserved categories in.
    QCheckBox authorized;
    authorized.setChecked(true);
    MainWindowLists::registerCheckBox(MainCheckBox::AuthorizedUsersOnly, &authorized);
    w.tsTab->setCurrentIndex(4);
    w.tsTab->setCurrentIndex(3);
    EXPECT_EQ(lines(w.lstCategories), (QStringList{"Dining", "Limousine", "Secret"}));
    MainWindowLists::reset();

    // Rental categories: the same with their own flag.
    w.tsTab->setCurrentIndex(4);
    EXPECT_EQ(lines(w.lstCategoriesR), (QStringList{"Bicycles", "Umbrellas"}));
    w.chkAllR->setChecked(false);
    doubleClick(w.lstCategoriesR, "Umbrellas");
    doubleClick(w.lstSelectedR, "Umbrellas");
    doubleClick(w.lstCategoriesR, "Bicycles");
    w.cmdSave_Click(3);
    EXPECT_EQ(stored(carl, "R"), QStringList{"Bicycles"});
    EXPECT_EQ(count("SELECT AllRentals FROM Concierge WHERE ConciergeID = ?", {carl}), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffPagesTest, LanguagesAndTheScheduleAreSavedAsThePageHoldsThem) {
    AppSeed(conn).other("Language", "French");
    AppSeed(conn).other("Language", "German");
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    execute("UPDATE Concierge SET WorkSchedule = NULL WHERE ConciergeID = ?", {carl});
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(1);
    EXPECT_EQ(lines(w.lstLSkill), (QStringList{"French", "German"}));
    EXPECT_EQ(w.lblWorkSchedule->text(), "1111111");  // no schedule: every day
    doubleClick(w.lstLSkill, "German");
    doubleClick(w.lstLSkill, "German");
    doubleClick(w.lstLSkill, "French");
    doubleClick(w.lstSLSkill, "French");
    w.txtShiftHours->setText("Mon-Fri 7 o'clock");
    const struct {
        int day;
        bool on;
    } clicks[] = {{0, false}, {2, false}, {3, false}, {4, false}, {6, false}};
    for (const auto& c : clicks) w.chkWorkSchedule[size_t(c.day)]->setChecked(c.on);
    EXPECT_EQ(w.lblWorkSchedule->text(), "0100010");
    w.cmdSave_Click(0);
    EXPECT_EQ(stored(carl, "L"), (QStringList{"German", "German"}));
    EXPECT_EQ(textOf("SELECT WorkSchedule FROM Concierge WHERE ConciergeID = ?", {carl}), "0100010");
    EXPECT_EQ(textOf("SELECT HoursShift FROM Concierge WHERE ConciergeID = ?", {carl}), "Mon-Fri 7 o'clock");
    // The page reloads as saved; dropping the last languages leaves none.
    w.tsTab->setCurrentIndex(0);
    w.tsTab->setCurrentIndex(1);
    EXPECT_EQ(lines(w.lstSLSkill), (QStringList{"German", "German"}));
    EXPECT_TRUE(w.chkWorkSchedule[1]->isChecked() && !w.chkWorkSchedule[0]->isChecked());
    doubleClick(w.lstSLSkill, "German");
    doubleClick(w.lstSLSkill, "German");
    w.cmdSave_Click(0);
    EXPECT_TRUE(stored(carl, "L").isEmpty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffPagesTest, MessageGroupsAreAddedRenamedEverywhereAndDeletedOnlyWhenUnused) {
    AppSeed(conn).other("MsgGroup", "Front Desk");
    AppSeed(conn).other("MsgGroup", "Night");
    const qint32 carl = addMember("Carl Dunn", "CD", "carl", {}, "Front Desk, Night");
    addMember("Dee Fox", "DF", "dee", {}, "Night");
    frmStaffPlus w;
    w.chkShowMsgGroups->setChecked(true);

    // Add, then the same name again.
    w.txtMsgGroup->setText("Front");
    w.cmdAddMsgGroup_Click();
    EXPECT_EQ(lines(w.lstMsgGroups), (QStringList{"Front", "Front Desk", "Night"}));
    w.txtMsgGroup->setText("night");
    w.cmdAddMsgGroup_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The Message Group already exists in the list of available groups.");
    EXPECT_TRUE(w.txtMsgGroup->text().isEmpty());
    w.cmdAddMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "Cannot Add a Blank Message Group.");

    // "Front" is used by nobody although "Front Desk" is: the deletion is offered.
    w.txtMsgGroup->setText("Front");
    ui->answers.push_back(vb::vbYes);
    w.cmdDeleteMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "Press <Yes> to DELETE this Message Group.\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(lines(w.lstMsgGroups), (QStringList{"Front Desk", "Night"}));
    // "Night" has two members: refused with the count.
    const size_t shown = ui->messages.size();
    w.lstMsgGroups->setCurrentRow(1);
    w.lstMsgGroups_Click();
    w.cmdDeleteMsgGroup_Click();
    EXPECT_EQ(ui->messages.size(), shown);
    EXPECT_FALSE(w.picMsgGroupMessage->isHidden());
    EXPECT_EQ(w.lblMsgGroupCount->text(), "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = 'Night'"), 1);
    w.txtMsgGroup->setText("Nigh");
    EXPECT_TRUE(w.picMsgGroupMessage->isHidden());

    // Rename onto another group's name: refused, nothing changes.
    w.txtMsgGroup->setText("Night");
    w.txtReplaceMsgGroup->setText("Front Desk");
    EXPECT_EQ(w.cmdAddMsgGroup->text(), "Replace");
    w.cmdAddMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "The Message Group already exists in the list of available groups.");
    EXPECT_EQ(textOf("SELECT MessageGroup FROM Concierge WHERE ConciergeID = ?", {carl}), "Front Desk, Night");
    // A rename reaches every member's list and the list on the screen.
    w.txtReplaceMsgGroup->setText("Late");
    w.cmdAddMsgGroup_Click();
    EXPECT_EQ(textOf("SELECT MessageGroup FROM Concierge WHERE ConciergeID = ?", {carl}), "Front Desk, Late");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE MessageGroup = 'Late'"), 1);
    EXPECT_EQ(lines(w.lstMsgGroups), (QStringList{"Front Desk", "Late"}));
    EXPECT_TRUE(lines(w.lstStaff).contains("Carl Dunn  (Front Desk, Late)"));
    EXPECT_EQ(w.cmdAddMsgGroup->text(), "Add Group");
    w.txtMsgGroup->setText("Nobody");
    w.txtReplaceMsgGroup->setText("Else");
    w.cmdAddMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "The Message Group does not exist\rin the list of available types.");
}

// A new group holding the separator of the members' lists, or named as the staff lists name
// everyone, is refused in plain words, as a new name and as a rename; a group an older database
// stored with a comma stays whole in its members' lists.
TEST_F(StaffPagesTest, GroupNamesTheListsCannotReadBackAreRefused) {
    AppSeed(conn).other("MsgGroup", "Night");
    AppSeed(conn).other("MsgGroup", "Front, Back");
    const qint32 carl = addMember("Carl Dunn", "CD", "carl", {}, "Front, Back, Night");
    frmStaffPlus w;
    const QString comma = "A Message Group cannot contain a comma: commas keep apart a member's Message Groups.  Please "
                          "enter it without one.";
    const QString everyone = "\"All BV Users\" is the name the staff lists give to everyone: a Message Group cannot take "
                             "it.  Please enter another name.";
    for (const QString& name : {QString("Day, Late"), QString("all bv users"), QString("All BV Users") + QChar(0x200B)}) {
        w.txtMsgGroup->setText(name);
        w.cmdAddMsgGroup_Click();
        w.txtMsgGroup->setText("Night");
        w.txtReplaceMsgGroup->setText(name);
        w.cmdAddMsgGroup_Click();
        w.txtReplaceMsgGroup->clear();
    }
    EXPECT_EQ(ui->texts(), (QStringList{comma, comma, everyone, everyone, everyone, everyone}));
    EXPECT_EQ(lines(w.lstMsgGroups), (QStringList{"Front, Back", "Night"}));
    // Renamed, "Front, Back" is found whole in the member's list.
    ui->messages.clear();
    w.txtMsgGroup->setText("Front, Back");
    w.txtReplaceMsgGroup->setText("Door");
    w.cmdAddMsgGroup_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(textOf("SELECT MessageGroup FROM Concierge WHERE ConciergeID = ?", {carl}), "Door, Night");
}

// Beside a group an older database named "Front, Back", the groups Front and Back together would
// be stored as a list that reads back as that one group: the image refuses it in plain words
// naming the group that holds the comma, and the list stays as it was.
TEST_F(StaffPagesTest, GroupsThatWouldReadBackAsAnotherAreRefused) {
    for (const char* group : {"Front", "Back", "Front, Back"}) AppSeed(conn).other("MsgGroup", group);
    const qint32 carl = addMember("Carl Dunn", "CD", "carl", {}, "");
    frmStaffPlus w;
    pick(w, carl);
    w.txtMsgGroup->setText("Front");
    w.imgMsgGroup_DblClick();
    EXPECT_EQ(w.txtMsgGroups->text(), "Front");
    w.txtMsgGroup->setText("Back");
    w.imgMsgGroup_DblClick();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("the Message Group \"Front, Back\" holds a comma")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(w.txtMsgGroups->text(), "Front");
    // The group holding the comma is taken whole.
    w.txtMsgGroups->clear();
    w.txtMsgGroup->setText("Front, Back");
    w.imgMsgGroup_DblClick();
    EXPECT_EQ(w.txtMsgGroups->text(), "Front, Back");
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(StaffPagesTest, TheImageAddsAGroupTheMemberDoesNotHold) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl", {}, "");
    frmStaffPlus w;
    pick(w, carl);
    const struct {
        QString group, expected;
    } steps[] = {{"", ""}, {"Front Desk", "Front Desk"}, {"Front", "Front Desk, Front"}, {"front desk", "Front Desk, Front"}};
    for (const auto& s : steps) {
        w.txtMsgGroup->setText(s.group);
        w.imgMsgGroup_DblClick();
        EXPECT_EQ(w.txtMsgGroups->text(), s.expected) << s.group.toStdString();
        EXPECT_TRUE(w.txtMsgGroup->text().isEmpty());
    }
    w.cmdChange_Click();
    EXPECT_EQ(textOf("SELECT MessageGroup FROM Concierge WHERE ConciergeID = ?", {carl}), "Front Desk, Front");
}

// A page's save keeps the data layer's refusal whole: a text too long for its column is said in
// plain words naming its box, never as the refusal's bare number.
TEST_F(StaffPagesTest, APagesRefusalOfALongTextIsSaidInPlainWords) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    frmStaffPlus w;
    w.show();
    pick(w, carl);
    w.tsTab->setCurrentIndex(1);
    w.txtShiftHours->setText(QString(51, 'h'));  // as an older database may have stored it
    w.cmdSave_Click(0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, TooLongForColumnText("Hours or Shift:", 51, 50));
    EXPECT_EQ(textOf("SELECT HoursShift FROM Concierge WHERE ConciergeID = ?", {carl}), "");
}

TEST_F(StaffPagesTest, FailedPageSavesAreShown) {
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    frmStaffPlus w;
    pick(w, carl);
    w.tsTab->setCurrentIndex(2);
    App().MainConnection->close();
    for (int page : {0, 1, 2, 3}) w.cmdSave_Click(page);
    ASSERT_EQ(ui->messages.size(), 4u);
    const char* procedures[] = {"UpdateConciergeSchedule", "UpdateVodezodizEver", "UpdateConciergeViewLogs",
                                "UpdateConciergeViewRentals"};
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(ui->messages[i].text.contains(procedures[i])) << procedures[i];
}

// A message group's name is its own: one typed with blanks around it, or in other letters, is
// the same name (once "Late Desk " beside "Late Desk" reached nobody); added or renamed, it is
// refused in plain words and the name stays in the box. Blanks around a new name are not kept.
TEST_F(StaffPagesTest, AMessageGroupsNameIsItsOwn) {
    AppSeed(conn).other("MsgGroup", "Late Desk");
    AppSeed(conn).other("MsgGroup", "Early");
    frmStaffPlus w;
    w.chkShowMsgGroups->setChecked(true);
    const QString refusal = "There is already a Message Group named \"Late Desk\".  Members' lists, master tasks and "
                            "report definitions find a group by name, so no two groups may share one (letter case and "
                            "blanks around it aside).  Nothing was saved; please choose another name.";
    for (const QString& typed : {QString("Late Desk "), QString(" late desk")}) {
        SCOPED_TRACE(typed.toStdString());
        ui->messages.clear();
        w.txtMsgGroup->setText(typed);
        w.cmdAddMsgGroup_Click();
        EXPECT_EQ(ui->texts(), QStringList{refusal});
        EXPECT_EQ(w.txtMsgGroup->text(), typed);

        ui->messages.clear();
        w.txtMsgGroup->setText("Early");
        w.txtReplaceMsgGroup->setText(typed);
        w.cmdAddMsgGroup_Click();
        EXPECT_EQ(ui->texts(), QStringList{refusal});
        w.txtReplaceMsgGroup->clear();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup'"), 2);
    EXPECT_EQ(textOf("SELECT OtherValue FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue <> 'Late Desk'", {}), "Early");

    ui->messages.clear();
    w.txtMsgGroup->setText("  Night Desk ");
    w.cmdAddMsgGroup_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = 'Night Desk'"), 1);
}
