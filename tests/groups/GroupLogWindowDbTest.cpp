// The group's entry set window through its controls: the reference-time reading, the save's
// checks and what it stores, Save and Repeat, a stored template reloaded into the panel, the
// close question, the numbers-only rows, the contact pane and drops, delete and the
// itinerary request.
#include "groups/GroupSeed.h"
#include "groups/frmGroupLog.h"
#include "contacts/ContactSeed.h"
#include "logbook/LogbookSeed.h"
#include "security/SecuritySeed.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmGetContact.h"
#include "requests/frmPrintLH.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

// The tests set the controls and then call the window's handlers directly, as the window is never
// shown. SetUp gives them a user, a Dinner category with four rows, a Spa category with none, and
// one group. Results are read from the controls, the recorded messages and the GroupLog table.
class GroupLogWindowTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Anna", "AN", {{"AllLogs", 1}});
        App().User.CurrentConcierge = "Anna";
        App().User.IsAuthorized = true;
        LogbookSeed logbook(conn);
        const qint32 dinner = logbook.category("Dinner");
        // Numbers the fields 0 to 3 in the order listed, and row() finds them under the same
        // numbers.
        int seq = 0;
        // The flags set two rows apart: Party Size is the one that takes just the characters of an
        // amount, and Restaurant is the one that receives the contact's details. The ampersand in
        // the last label tests captions that need doubling on screen.
        for (const auto& [label, fields] : std::vector<std::pair<QString, FieldsOf<DEDesignTable>>>{
                 {"Party Size", {{"EncryptThis", 1}}},
                 {"Restaurant", {{"Contact2DE", "1"}}},
                 {"Time", {}},
                 {"Notes & Wishes", {}}})
        {
            // The loop's binding is const, so the sequence number is added to a copy.
            FieldsOf<DEDesignTable> all = fields;
            all.push_back({"SequenceNo", seq++});
            logbook.designField(dinner, label, all);
        }
        logbook.category("Spa");
        groupId = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    }

    std::unique_ptr<frmGroupLog> open() {
        // The name here differs from the stored "Acme", and the meeting is not in the database.
        // Whatever the window shows of them can only come from the request.
        GroupLogRequest r{groupId, "Acme & Co", "12/10/2026", "12/12/2026", {{"12/10/2026", "09:00 AM", "10:00 AM", "Breakfast", "Ballroom"}}};
        return std::make_unique<frmGroupLog>(r, nullptr);
    }
    static void choose(frmGroupLog& w, const QString& category) {
        auto* box = control<QComboBox>(&w, "cboTypes");
        // setCurrentIndex signals nothing when the category is already the current one, so the
        // handler is called by hand.
        box->setCurrentIndex(box->findText(category));
        w.cboTypes_Click();
    }
    static void set(frmGroupLog& w, const char* name, const QString& text) { control<QLineEdit>(&w, name)->setText(text); }
    static NoteBox* row(frmGroupLog& w, int i) { return control<NoteBox>(&w, QStringLiteral("txtTextBox(%1)").arg(i)); }
    // A template ready to save: name, date, time and two rows of the dinner panel.
    static void fill(frmGroupLog& w, const QString& name) {
        // The category goes first because choosing it builds the rows that are filled below.
        choose(w, "Dinner");
        set(w, "txtLogName", name);
        set(w, "txtSelect(0)", "12/11/2026");
        set(w, "txtReferTime", "19:00");
        // Rows 1 and 3 stay empty on purpose, so the stored text shows that empty rows leave no
        // line.
        row(w, 0)->setNote("4");
        row(w, 2)->setNote("7 pm");
    }

    // Set at the end of SetUp and used by open() and by the templates the tests store.
    qint32 groupId = 0;
};

} // namespace

TEST_F(GroupLogWindowTest, OpensWithTheGroupItsMeetingsAndTemplates) {
    GroupSeed(conn).log(groupId, "Welcome", "Dinner", "Party Size 2\r\n");
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Define Logbook Entry Set for Group");
    // A label reads a single ampersand as a shortcut mark, so the name is shown with it doubled.
    EXPECT_EQ(control<QLabel>(w.get(), "lblGroupName")->text(), "Acme && Co");
    EXPECT_EQ(control<QLabel>(w.get(), "lblGroupDates")->text(), "From: 12/10/2026 Through: 12/12/2026");
    auto* grid = control<FlexGrid>(w.get(), "grdSchedule");
    // One heading row and one meeting.
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 3), "Breakfast");
    EXPECT_EQ(control<QComboBox>(w.get(), "cboTypes")->count(), 2);
    ASSERT_EQ(control<QListWidget>(w.get(), "lstTypes")->count(), 1);
    // Filling the controls while opening must not count as a change, or closing an untouched
    // window would ask to save.
    EXPECT_FALSE(w->isChanged());
}

TEST_F(GroupLogWindowTest, ReferenceTimesAreReadOrRefused) {
    auto w = open();
    const struct {
        // One or two digits are an hour. With three or four the last two are minutes: "930" is
        // 09:30, "2460" has no valid hour or minute. Blanks are left as they are, so the time is
        // optional.
        QString typed, shown;
        bool refused;
    } cases[] = {{"9", "09:00", false},      {"12", "12:00", false}, {"930", "09:30", false},
                 {"2330", "23:30", false},   {"1:10pm", "13:10", false}, {"  ", "  ", false},
                 {"abc", "", true},          {"2460", "", true}};
    for (const auto& c : cases) {
        ui->messages.clear();
        set(*w, "txtReferTime", c.typed);
        // Without a shown window no focus moves, so the handler is called directly.
        w->txtReferTime_LostFocus();
        EXPECT_EQ(control<QLineEdit>(w.get(), "txtReferTime")->text(), c.shown) << c.typed.toStdString();
        ASSERT_EQ(ui->messages.size(), c.refused ? 1u : 0u) << c.typed.toStdString();
        // A refused time empties the box, and the message quotes what was typed.
        if (c.refused) {
            EXPECT_EQ(ui->messages[0].title, "Invalid Refer Time");
            EXPECT_TRUE(ui->messages[0].text.startsWith("The time you entered '" + c.typed + "' is not valid.\r\n"));
        }
    }
}

TEST_F(GroupLogWindowTest, SaveChecksInOrderAndStoresNothingWhenRefused) {
    auto w = open();
    const struct {
        QString name, category, date, message;
        // The length of the value put into row 0; 0 leaves the panel without any content.
        int rowLength;
    } cases[] = {
        {" ", "Dinner", "12/11/2026", "Please enter a Name for this Logbook Entry.  Thank you.", 1},
        {"Dinner", "", "12/11/2026", "Please select a Type for this Logbook Entry.  Thank you.", 1},
        {"Dinner", "Dinner", " ", "Please enter a valid Reference Date for this Logbook Entry.  Thank you.", 1},
        {"Dinner", "Dinner", "13/45/2026", "Please enter a valid Reference Date for this Logbook Entry.  Thank you.", 1},
        {"Dinner", "Dinner", "12/11/2026", "Please enter some information in the Data Entry Panel.  Thank you.", 0},
        // A category without fields has no panel to save.
        {"Dinner", "Spa", "12/11/2026", "Please enter some information in the Data Entry Panel.  Thank you.", 1},
        // "Party Size " and CR LF take 13 characters: 1488 of value make 1501.
        {"Dinner", "Dinner", "12/11/2026", "The Data Entry Panel may hold at most 1500 characters.  Thank you.", 1488},
    };
    // The cases follow the order of the checks: each satisfies the ones before it and fails at the
    // next. A single message then shows that the save stops at its first objection.
    for (const auto& c : cases) {
        ui->messages.clear();
        // Clearing is how a window gets back to having no category, since the cases share one
        // window.
        if (c.category.isEmpty()) w->cmdClear_Click();
        else choose(*w, c.category);
        set(*w, "txtLogName", c.name);
        set(*w, "txtSelect(0)", c.date);
        // Only Dinner has rows; after Spa there is no box to fill.
        if (c.category == "Dinner") row(*w, 0)->setNote(QString(c.rowLength, '1'));
        EXPECT_FALSE(w->cmdSave_Click(0)) << c.message.toStdString();
        ASSERT_EQ(ui->messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.message);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupLog").toInt(), 0);
    // 1487 characters of value make exactly 1500: stored whole.
    ui->messages.clear();
    // Name, category and date are still there from the refused save above, so shortening the value
    // by one character is enough for it to go through.
    row(*w, 0)->setNote(QString(1487, '1'));
    EXPECT_TRUE(w->cmdSave_Click(0));
    EXPECT_TRUE(ui->messages.empty());
    // The sixth piece is full, so with five pieces of 250 before it the 1500 characters were not
    // cut.
    EXPECT_EQ(scalar("SELECT LENGTH(LogData6) FROM GroupLog").toInt(), 250);
}

TEST_F(GroupLogWindowTest, SaveAndRepeatKeepsTheCategoryAndPanelThenSaveClearsAll) {
    auto w = open();
    fill(*w, "Dinner & Show");
    // Index 1 is Save and Repeat, index 0 the plain Save.
    ASSERT_TRUE(w->cmdSave_Click(1));
    // The window writes "and" for the ampersand in the name before it stores it; the storing
    // routine itself keeps an ampersand as given.
    EXPECT_EQ(scalar("SELECT LogName || '|' || EntryType || '|' || ReferDate || '|' || ReferTime FROM GroupLog").toString(),
              "Dinner and Show|Dinner|2026/12/11|19:00");
    EXPECT_EQ(scalar("SELECT LogData1 FROM GroupLog").toString(), "Party Size 4\r\nTime 7 pm\r\n");
    EXPECT_EQ(scalar("SELECT GroupID FROM GroupLog").toInt(), groupId);
    auto* list = control<QListWidget>(w.get(), "lstTypes");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Dinner and Show");
    // No line is selected after the save, and the id below is back to 0. That makes the next save
    // add a template instead of overwriting the one just stored.
    EXPECT_EQ(list->currentRow(), -1);
    for (const char* box : {"txtLogName", "txtSelect(0)", "txtReferTime"}) EXPECT_EQ(control<QLineEdit>(w.get(), box)->text(), "");
    EXPECT_EQ(control<QLabel>(w.get(), "lblGroupLogID")->text(), "0");
    EXPECT_EQ(control<QComboBox>(w.get(), "cboTypes")->currentText(), "Dinner");
    EXPECT_EQ(row(*w, 0)->note(), "4");
    EXPECT_EQ(row(*w, 2)->note(), "7 pm");
    // The panel kept for the next template is not stored yet, so the window still counts as
    // changed and closing would ask.
    EXPECT_TRUE(w->isChanged());

    set(*w, "txtLogName", "Second");
    set(*w, "txtSelect(0)", "12/12/2026");
    ASSERT_TRUE(w->cmdSave_Click(0));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupLog").toInt(), 2);
    // The plain Save also drops the category and hides the panel, which leaves nothing unsaved.
    EXPECT_EQ(control<QComboBox>(w.get(), "cboTypes")->currentIndex(), -1);
    EXPECT_TRUE(control<QWidget>(w.get(), "picFrame(2)")->isHidden());
    EXPECT_FALSE(w->isChanged());
}

TEST_F(GroupLogWindowTest, StoredTemplatesReloadIntoTheirRows) {
    const struct {
        QString text;
        std::vector<QString> rows;  // rows 0 to 3 after the load
    } cases[] = {
        // A value with a line break stays on its line; captions match in any letter case; an
        // ampersand caption finds its value.
        {"Party Size 4\r\nTIME 7\npm\r\nNotes & Wishes window & view\r\n", {"4", "", "7\npm", "window & view"}},
        // A caption no longer in the text leaves its row empty; the later rows still fill.
        {"Party Size 4\r\nNotes & Wishes quiet\r\n", {"4", "", "", "quiet"}},
        // A last line without its line end shows as damaged and ends the reading.
        {"Party Size 4\r\nTime 7 pm", {"4", "", kDamagedData, ""}},
    };
    for (const auto& c : cases) {
        // One template at a time, so that row 0 of the list is the one under test.
        conn->execute("DELETE FROM GroupLog");
        const qint32 id = GroupSeed(conn).log(groupId, "Dinner", "Dinner", c.text);
        auto w = open();
        auto* list = control<QListWidget>(w.get(), "lstTypes");
        list->setCurrentRow(0);
        // Selecting the line does not load it by itself in this test, so the handler follows.
        w->lstTypes_Click();
        EXPECT_EQ(control<QLabel>(w.get(), "lblGroupLogID")->text(), QString::number(id));
        EXPECT_EQ(control<QLineEdit>(w.get(), "txtSelect(0)")->text(), ShortDateText(QDate(2026, 12, 14)));
        EXPECT_EQ(control<QLabel>(w.get(), "lblLabel(3)")->text(), "Notes && Wishes");
        // The third text lacks its last CR LF: row 2 shows the damage text rather than a guess,
        // and row 3 stays empty.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row(*w, i)->note(), c.rows[size_t(i)]) << c.text.toStdString() << " row " << i;
        // Loading puts text into the rows, which must not be taken for typing.
        EXPECT_FALSE(w->isChanged());
    }
    // Saving a loaded template rewrites its row.
    auto w = open();
    control<QListWidget>(w.get(), "lstTypes")->setCurrentRow(0);
    w->lstTypes_Click();
    // The template loaded is the damaged one from the last case. Typing over the damage text and
    // saving writes the line with its end, which repairs the template.
    row(*w, 2)->setNote("8 pm");
    ASSERT_TRUE(w->cmdSave_Click(0));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupLog").toInt(), 1);
    EXPECT_EQ(scalar("SELECT LogData1 FROM GroupLog").toString(), "Party Size 4\r\nTime 8 pm\r\n");
}

TEST_F(GroupLogWindowTest, ATemplateOfAnotherCategoryLeavesTheChoice) {
    GroupSeed(conn).log(groupId, "Golf", "Golf", "Tee 9\r\n");
    auto w = open();
    // Golf is not among the categories, so the list has nothing to switch to. The name is loaded
    // all the same and Spa stays selected.
    choose(*w, "Spa");
    control<QListWidget>(w.get(), "lstTypes")->setCurrentRow(0);
    w->lstTypes_Click();
    EXPECT_EQ(control<QLineEdit>(w.get(), "txtLogName")->text(), "Golf");
    EXPECT_EQ(control<QComboBox>(w.get(), "cboTypes")->currentText(), "Spa");
}

TEST_F(GroupLogWindowTest, ClosingAsksAboutChanges) {
    int closed = 0;
    auto w = open();
    // Counts real closings: the dialog is held by the test and lives on after closing, so it can
    // be used again below.
    QObject::connect(w.get(), &QDialog::finished, [&] { ++closed; });
    // Unchanged: closes without a question.
    w->cmdExit_Click();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ui->messages.empty());
    // Changed, Yes with an empty name: the name check answers and the window stays.
    choose(*w, "Dinner");
    row(*w, 0)->setNote("4");
    // Answers are queued and taken by the next question, so they have to be in place before the
    // handler runs.
    ui->answers.push_back(vb::vbYes);
    w->cmdExit_Click();
    EXPECT_EQ(closed, 1);
    // The question and then the name check. A failed save has to keep the window open, or the
    // typed text would be lost.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Do you wish to save your changes?");
    EXPECT_EQ(ui->messages[1].text, "Please enter a Name for this Logbook Entry.  Thank you.");
    // No: closes.
    ui->answers.push_back(vb::vbNo);
    // Closing by way of reject() asks the same question as the exit button.
    w->reject();
    EXPECT_EQ(closed, 2);
    // Without a database the panel hides Save, and closing asks nothing.
    App().DatabaseReady = false;
    auto offline = open();
    QObject::connect(offline.get(), &QDialog::finished, [&] { ++closed; });
    choose(*offline, "Dinner");
    // With Save hidden there is no way to keep the text, so asking about it would make no sense.
    EXPECT_TRUE(control<QPushButton>(offline.get(), "cmdSave(0)")->isHidden());
    row(*offline, 0)->setNote("4");
    ui->messages.clear();
    offline->cmdExit_Click();
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GroupLogWindowTest, NumbersOnlyRowsTakeTheCharactersOfAnAmount) {
    // The symbol is set to something other than the dollar sign, which shows that both are
    // accepted.
    App().CurrencySymbol = QStringLiteral("€");
    auto w = open();
    choose(*w, "Dinner");
    const struct {
        // Row 0 takes just amounts. Row 2 is an ordinary row, where a letter passes without a
        // message.
        int row;
        QChar typed;
        bool passes;
    } cases[] = {{0, '7', true}, {0, ',', true}, {0, '$', true}, {0, QChar(0x20AC), true}, {0, 'a', false}, {0, ' ', false},
                 {2, 'a', true}};
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_EQ(w->txtTextBox_KeyPress(c.row, c.typed), c.passes) << QString(c.typed).toStdString();
        ASSERT_EQ(ui->messages.size(), c.passes ? 0u : 1u);
        if (!c.passes) {
            // A refused character brings one message, and the function returns false so that it is
            // not entered.
            EXPECT_TRUE(ui->messages[0].text.startsWith("This field must contain ONLY NUMBERS (0-9) or\r"));
        }
    }
}

TEST_F(GroupLogWindowTest, TheContactPaneSendsItsDetailsAndDropsReplaceARow) {
    const qint32 contact = ContactSeed(conn).contact("Chez Tom & Jerry");
    // Stands in for the contact search and leaves the chosen contact's id in the handover state,
    // where the window reads it after the dialog closes.
    Launcher::add(win::frmGetContact, [&](const WindowRequest& r) -> QWidget* {
        App().Handover.CurrentContactID = contact;
        return new QDialog(r.owner);
    });
    // One handler for each of the two times the search is opened below.
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    auto w = open();
    // No category yet: the pane without "<---".
    w->Form_KeyDown(Qt::Key_R, 2);
    EXPECT_FALSE(control<QWidget>(w.get(), "picContactFrame")->isHidden());
    EXPECT_TRUE(control<QPushButton>(w.get(), "cmdSendAll")->isHidden());
    w->cmdClosePane_Click();
    choose(*w, "Dinner");
    // Typed text in the contact's row is replaced when the details are sent, while row 2, which
    // takes no contact detail, keeps its own.
    row(*w, 1)->setNote("typed");
    row(*w, 2)->setNote("7 pm");
    w->Form_KeyDown(Qt::Key_R, 2);
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdSendAll")->isHidden());
    EXPECT_EQ(control<QLabel>(w.get(), "lblContactName")->text(), "Chez Tom && Jerry");
    w->cmdSendAll_Click();
    EXPECT_EQ(row(*w, 1)->note(), "Chez Tom & Jerry");
    EXPECT_EQ(row(*w, 2)->note(), "7 pm");
    EXPECT_TRUE(control<QWidget>(w.get(), "picContactFrame")->isHidden());
    // Sending closes the pane and clears the handover, so the contact is not carried into a later
    // use.
    EXPECT_EQ(App().Handover.CurrentContactID, 0);

    // A dropped label's text is turned back into plain text: the doubled ampersand becomes one and
    // the CR LF a bare line feed. The latter matters because CR LF ends a caption's line in the
    // stored text.
    QLabel label("Rue && Place\r\nParis");
    w->txtTextBox_Drop(2, &label);
    EXPECT_EQ(row(*w, 2)->note(), "Rue & Place\nParis");
    // Anything that is not a label is ignored, and the row keeps what it had.
    QPushButton other("x");
    w->txtTextBox_Drop(2, &other);
    EXPECT_EQ(row(*w, 2)->note(), "Rue & Place\nParis");
}

TEST_F(GroupLogWindowTest, DeleteAsksThenRemovesTheTemplate) {
    GroupSeed(conn).log(groupId, "Welcome", "Dinner", "Party Size 2\r\n");
    auto w = open();
    auto* list = control<QListWidget>(w.get(), "lstTypes");
    list->setCurrentRow(0);
    w->lstTypes_Click();
    // After No the template stays stored and loaded, so the second click still has it to delete.
    ui->answers.push_back(vb::vbNo);
    w->cmdDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupLog").toInt(), 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Press <Yes> to confirm that you\rwish to delete this Entry?\rPress <No> to cancel the request.");
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupLog").toInt(), 0);
    EXPECT_EQ(list->count(), 0);
    // The deleted template's id must not stay behind, or a later save would try to update a row
    // that is gone.
    EXPECT_EQ(control<QLabel>(w.get(), "lblGroupLogID")->text(), "0");
    EXPECT_EQ(control<QLineEdit>(w.get(), "txtLogName")->text(), "");
}

TEST_F(GroupLogWindowTest, TheItineraryIsRequestedForTheGroup) {
    GroupLogRequest printed;
    Launcher::add(win::frmPrintLH, [&](const WindowRequest& r) -> QWidget* {
        // Keeps the request as the print window would receive it, for the checks at the end.
        printed = RequestedValue(rpt::lh::PrintGroupItinerary);
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    // Offered: the groups area registers its routine.
    ASSERT_TRUE(ReportOffered(rpt::lh::PrintGroupItinerary));
    auto w = open();
    EXPECT_FALSE(control<QToolButton>(w.get(), "imgItinerary")->isHidden());
    // The group has no templates yet, so the click brings the message and opens no window; the
    // single modal handler is still there for the second click.
    w->imgItinerary_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please create some Group Logbook Entries.  Thank you.");
    fill(*w, "Dinner");
    ASSERT_TRUE(w->cmdSave_Click(0));
    w->imgItinerary_Click();
    EXPECT_EQ(App().Print.ReportName, rpt::lh::PrintGroupItinerary.text());
    EXPECT_EQ(App().Print.ReportCaption, "Group Itinerary");
    EXPECT_EQ(printed.groupId, groupId);
    // The meetings the window was opened with are passed on to the print request.
    EXPECT_EQ(printed.meetings.size(), 1u);
}
