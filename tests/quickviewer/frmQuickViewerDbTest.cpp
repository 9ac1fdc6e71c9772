// The quick viewer window driven through its controls: panel entry by user kind, the
// calculator's keys, the task list's archive limits and overlay, the master-task checks, the
// close veto and the print requests.
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "requests/QuickViewerPrints.h"
#include "requests/frmPrintObj.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <tuple>

using namespace brv;
using namespace brv::test;

namespace {

// Common ground for the tests below: a desk signed in as an authorized user, and controls reached
// by their object names. ui, which collects messages and hands out prepared answers, and conn, the
// database connection, come from the base fixture.
class QuickViewerWindowTest : public DeskFixture {
protected:
    // The base fixture goes first, then the user is put over whatever it set up. The initials AA
    // matter as well: the memo test later looks for its confirmation under them.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.CurrentInitials = "AA";
        App().User.IsAuthorized = true;
    }
    // The window keeps its panels as pages of one stacked widget, so the current page's object
    // name tells which panel the user sees.
    static QWidget* shown(frmQuickViewer& w) { return control<QStackedWidget>(w, "frames")->currentWidget(); }
    static void click(frmQuickViewer& w, const QString& name) { control<QPushButton>(w, name)->click(); }
};

// A label's index is not its panel's: label 4 leads to fraFrame(5) and label 1 to fraFrame(4). A
// refused entry leaves the window on fraFrame(1) and gives exactly one message.
TEST_F(QuickViewerWindowTest, PanelEntryFollowsTheUserKind) {
    struct Case {
        const char* who;
        bool admin, restricted;
        int label;
        QString frame, message;
    };
    const QString restricted = "As a Restricted User or Guest Viewer you are not\rauthorized to use these features.";
    // Guest Viewer and Bob Plain carry the same two false flags, yet label 0 opens for Bob and is
    // refused to the guest, so the name alone sets the guest apart. Bob gets a different refusal
    // on labels 3 and 5, one that names the feature.
    const std::vector<Case> cases = {
        {"Ann Admin", true, false, 4, "fraFrame(5)", ""},
        {"Ann Admin", true, false, 1, "fraFrame(4)", ""},
        {"Guest Viewer", false, false, 0, "fraFrame(1)", restricted},
        {"Rita Restricted", false, true, 2, "fraFrame(1)", restricted},
        {"Bob Plain", false, false, 3, "fraFrame(1)", "You are not authorized to maintain the Quick Viewer Categories."},
        {"Bob Plain", false, false, 5, "fraFrame(1)", "You are not authorized to maintain the Document Links."},
        {"Bob Plain", false, false, 0, "fraFrame(11)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " label " + std::to_string(c.label));
        // The user is set before the window is built, so the window meets the case's user from its
        // first moment. A fresh window per case also keeps a panel opened by one case from being
        // mistaken for the result of the next.
        App().User.CurrentConcierge = c.who;
        App().User.IsAuthorized = c.admin;
        App().User.IsRestricted = c.restricted;
        // The message list outlives the loop's windows; without this the comparison below would
        // also see the refusals of earlier cases.
        ui->messages.clear();
        frmQuickViewer w;
        w.lblFramed_Click(c.label);
        EXPECT_EQ(shown(w)->objectName(), c.frame);
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Keys go straight to the home panel's key handler, so no focus or shown window is needed. What
// counts is the display after the last key.
TEST_F(QuickViewerWindowTest, CalculatorKeys) {
    struct Case {
        const char* keys;
        QString display;
    };
    // Operators run from left to right without precedence: 2+3X4= is (2+3)*4 = 20. An operator
    // first settles the one waiting, so 9-4- already shows 5, and 5++ takes the shown 5 as its
    // second number and gives 10. A second = changes nothing. The key c drops only the number
    // being typed: 4+3c2= is 4+2 = 6. A division by zero shows E, and an unknown key such as q is
    // passed over.
    const std::vector<Case> cases = {{"7+8=", "15"},  {"7+8==", "15"}, {"5++", "10"}, {"9-4-", "5"},
                                     {"9-4-2=", "3"}, {"1/4=", "0.25"}, {"4+3c2=", "6"}, {"2+3X4=", "20"},
                                     {"1/0=", "E"},   {"q7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        frmQuickViewer w;
        auto* home = w.findChild<QvHomePanel*>("fraFrame(1)");
        for (const char* k = c.keys; *k; ++k) home->txtDisplay_KeyPress(QChar(*k));
        EXPECT_EQ(control<QLineEdit>(w, "txtDisplay")->text(), c.display);
    }
    // The clear button goes further than the key c: it also forgets the waiting operator and its
    // first number. After 5+5 and a clear, equals has nothing left to work out and the display
    // stays 0.
    frmQuickViewer w;
    auto* home = w.findChild<QvHomePanel*>("fraFrame(1)");
    for (char k : QByteArray("5+5")) home->txtDisplay_KeyPress(QChar(k));
    click(w, "cmdClear");
    click(w, "cmdEquals");
    EXPECT_EQ(control<QLineEdit>(w, "txtDisplay")->text(), "0");
}

// A text 12900 wide is folded: the overlay is 6600 wide, a little over half, and takes the greater
// height of 705. A text 1000 wide stays on one line, 285 high, in a box of 1300, somewhat wider
// than the text itself.
TEST_F(QuickViewerWindowTest, TaskOverlayTakesTwoLinesAtTwiceItsWidth) {
    EXPECT_EQ(TaskOverlaySize(12900).width, 6600);
    EXPECT_EQ(TaskOverlaySize(12900).height, 705);
    EXPECT_EQ(TaskOverlaySize(1000).height, 285);
    EXPECT_EQ(TaskOverlaySize(1000).width, 1300);
}

// Both sides of the limit are tried: 32 days back is refused, while 31 days back is still accepted
// and finds the task seeded on that very day.
TEST_F(QuickViewerWindowTest, ArchiveTakesTheLast31Days) {
    QuickViewerSeed seed(conn);
    const QDate today = Clock::today();
    seed.task(1, today.addDays(-31).toString("yyyy/MM/dd"), "Old enough");
    frmQuickViewer w;
    w.lblFramed_Click(1);
    // Switches the task list over to its archive, where the date box and the fetch button used
    // below belong.
    click(w, "cmdWhich");
    auto* box = control<QLineEdit>(w, "txtSelect(9)");
    box->setText("not a date");
    click(w, "cmdGetATasks");
    box->setText(today.addDays(-32).toString("yyyy/MM/dd"));
    click(w, "cmdGetATasks");
    // Two fetches, two messages in their order: a text that is no date is caught first, and only a
    // real date is measured against the limit.
    EXPECT_EQ(ui->texts(), (QStringList{"Please enter a valid date.", "Tasks are only Available for the last 31 days."}));
    box->setText(today.addDays(-31).toString("yyyy/MM/dd"));
    click(w, "cmdGetATasks");
    auto* grid = control<FlexGrid>(w, "grdTaskStatus");
    // The grid counts its heading as row 0, so one task found means two rows. The assertion stops
    // the test before a missing row 1 is read.
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 2), "Old enough");
}

TEST_F(QuickViewerWindowTest, MasterTaskChecksTheYearlyDayAndWholeNumbers) {
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* panel = w.findChild<QvMasterTaskPanel*>("fraFrame(5)");
    // Chooses the yearly recurrence, the one in which the month box and the day box are checked
    // together.
    panel->optRecur_Click(3);
    struct Case {
        int month;
        QString day, message, focus;
    };
    // The expected outcome for February 29 depends on the current year, so it is worked out here
    // and not fixed in the table.
    const bool leap = QDate::isLeapYear(Clock::today().year());
    // A day that passes its check runs into the next one, the empty description, so "Please
    // describe this task." stands for an accepted day. In a leap year February 29 gets that far,
    // yet the refusal of February 30 names 28 as the last day in any year. The day 1.5 lies within
    // June's range and is stopped for not being whole.
    const std::vector<Case> cases = {
        {4, "31", "The day of the month must be a number between 1 and 30.", "txtDay"},
        {2, "30", "The day of the month must be a number between 1 and 28.", "txtDay"},
        {2, "29", leap ? "Please describe this task." : "The day of the month must be a number between 1 and 28.",
         leap ? "txtTask" : "txtDay"},
        {6, "1.5", "Please enter a whole number.  Thank you.", "txtDay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        ui->messages.clear();
        // The table counts months from 1 and the box from 0, so April, 4, is index 3.
        control<QComboBox>(w, "cboMonth")->setCurrentIndex(c.month - 1);
        control<QLineEdit>(w, "txtDay")->setText(c.day);
        click(w, "cmdSave(2)");
        EXPECT_EQ(ui->texts(), QStringList{c.message});
    }
    // Not one of the attempts may have left a row behind, whichever check stopped it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TaskMaster").toInt(), 0);
}

// The concierge list's rows carry their members' initials: a member whose name holds brackets,
// "Lee (Night)", is stored by the initials of the row chosen, and the stored task chooses that
// row again; the message's addressee is the row's member, not its text.
TEST_F(QuickViewerWindowTest, MasterTaskRowsGoByWhomTheyStandFor) {
    // The second member, Night, is there as a trap: a reading of the row's text that took what
    // stands in the brackets of "Lee (Night)" would end at Night, with initials NI, and not at LN.
    SecuritySeed staff(conn);
    staff.member("Lee (Night)", "LN", {{"Status", "A"}});
    staff.member("Night", "NI", {{"Status", "A"}});
    // The type has to be stored before the window is built, so that it is there when the type box
    // is filled.
    AppSeed(conn).other("TaskType", "Desk");
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* assign = control<QComboBox>(w, "cboConcierge");
    auto* message = control<QComboBox>(w, "cboConcierges");
    // The two lists word the same member differently: the assignee's row ends in the initials,
    // "Lee (Night) (LN)", while the addressee's row is the name alone. findText gives -1 for a
    // missing row, which would quietly choose nobody, hence the assertions after each choice.
    assign->setCurrentIndex(assign->findText("Lee (Night) (LN)"));
    ASSERT_GE(assign->currentIndex(), 0);
    message->setCurrentIndex(message->findText("Lee (Night)"));
    ASSERT_GE(message->currentIndex(), 0);
    for (QComboBox* box : {control<QComboBox>(w, "cboTime(0)"), control<QComboBox>(w, "cboTime(1)"), control<QComboBox>(w, "cboTime(2)")})
        box->setCurrentIndex(0);
    control<QLineEdit>(w, "txtTask")->setText("Check the night safe");
    auto* type = control<QComboBox>(w, "cboTaskType");
    type->setCurrentIndex(type->findText("Desk"));
    click(w, "cmdSave(2)");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    // The table holds only the task just saved, so neither query needs a condition.
    EXPECT_EQ(scalar("SELECT Initials FROM TaskMaster").toString(), "LN");
    EXPECT_EQ(scalar("SELECT MessageGroup FROM TaskMaster").toString(), "Lee (Night)");
    // Both boxes are emptied first; otherwise the choices left from the save could pass for those
    // restored from the stored task.
    assign->setCurrentIndex(-1);
    message->setCurrentIndex(-1);
    w.findChild<QvMasterTaskPanel*>("fraFrame(5)")->grdTaskMaster_DblClick(1);
    EXPECT_EQ(assign->currentText(), "Lee (Night) (LN)");
    EXPECT_EQ(message->currentText(), "Lee (Night)");
}

// The follow-up time as the window fills its boxes: for a new task the minute the window was
// opened, for a stored one its time, an older desk's minute the list lacks among them. The boxes
// show it to the minute, a save that leaves them untouched stores what they show, and the task's
// row chosen again shows it once more; the minute the list lacked goes with another task's time.
TEST_F(QuickViewerWindowTest, MasterTaskFollowUpTimeSavedUntouchedStoresWhatItsBoxesShow) {
    SecuritySeed(conn).member("Lee Night", "LN", {{"Status", "A"}});
    AppSeed(conn).other("TaskType", "Desk");
    // The older task is stored before the window opens, with a time of 17:45 given directly to the
    // table and not through the boxes.
    const qint32 older = QuickViewerSeed(conn).master("Desk", "Count the floats", {{"MessageGroup", "Lee Night"}, {"MessageKind", "M"},
                                                                                   {"MessageTime", "17:45"}});
    // The clock is held at 41 seconds past the minute, so the test can tell whether seconds get
    // into the boxes or into the stored time: both are expected to stop at 06:09.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(6, 9, 41)));
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* panel = w.findChild<QvMasterTaskPanel*>("fraFrame(5)");
    QComboBox* boxes[] = {control<QComboBox>(w, "cboTime(0)"), control<QComboBox>(w, "cboTime(1)"), control<QComboBox>(w, "cboTime(2)")};
    // Puts the three boxes together as hour, minute and half of the day, such as "05:45 PM" for a
    // stored 17:45.
    const auto shownTime = [&] { return boxes[0]->currentText() + ":" + boxes[1]->currentText() + " " + boxes[2]->currentText(); };
    const auto stored = [&](qint32 id) { return scalar("SELECT MessageTime FROM TaskMaster WHERE MasterID = ?", {id}).toString(); };
    auto* list = control<FlexGrid>(w, "grdTaskMaster");
    // Finds a task's row by the id in column 6, since the order of the list is not taken for
    // granted. A task without a row is reported as a failure, but the test runs on.
    const auto choose = [&](qint32 id) {
        for (int r = 1; r < list->rows(); ++r)
            if (list->textMatrix(r, 6).toInt() == id) return panel->grdTaskMaster_DblClick(r);
        ADD_FAILURE() << "no row of task " << id;
    };

    // A new task: the boxes show the minute of the clock, and that is stored.
    EXPECT_EQ(shownTime(), "06:09 AM");
    auto* message = control<QComboBox>(w, "cboConcierges");
    message->setCurrentIndex(message->findText("Lee Night"));
    ASSERT_GE(message->currentIndex(), 0);
    control<QLineEdit>(w, "txtTask")->setText("Check the night safe");
    auto* type = control<QComboBox>(w, "cboTaskType");
    type->setCurrentIndex(type->findText("Desk"));
    click(w, "cmdSave(2)");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    // The highest id is taken as the newly saved task. Had the save added nothing, this would be
    // the older task's id, which the next assertion rules out.
    const qint32 added = scalar("SELECT MAX(MasterID) FROM TaskMaster").toInt();
    ASSERT_NE(added, older);
    EXPECT_EQ(stored(added), "06:09");
    choose(added);
    EXPECT_EQ(shownTime(), "06:09 AM");

    // The older task's minute shows as stored and is kept by a save that leaves it.
    choose(older);
    EXPECT_EQ(shownTime(), "05:45 PM");
    click(w, "cmdSave(2)");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(older), "17:45");
    // Choosing the row again reads the task anew, so this shows what was stored and not merely
    // what the boxes still held.
    choose(older);
    EXPECT_EQ(shownTime(), "05:45 PM");
    choose(added);
    EXPECT_EQ(shownTime(), "06:09 AM");
    // While the older task was chosen its minute 45 stood among the rows of the minute box. Once
    // another task is chosen it must be gone, or a borrowed minute would stay on offer for every
    // later task.
    EXPECT_EQ(boxes[1]->findText("45"), -1);
}

// The master task's description at its column's 100 characters, typed a key at a time and
// pasted: a joined emoji or a letter with its mark that does not fit goes out whole, and what
// is stored is what the box shows.
TEST_F(QuickViewerWindowTest, MasterTaskDescriptionKeepsWholeCharactersAtItsColumnsEnd) {
    // One visible letter made of two characters, the e and a combining mark. The column counts
    // both, so it needs two free places.
    const QString accented = QString("e") + QChar(0x0301);
    // The family takes five of the column's places, as 95 + 5 = 100 fits. In a QString its three
    // four-byte characters are two units each, which makes eight, so a limit taken from the
    // string's length would refuse the case that fits.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    AppSeed(conn).other("TaskType", "Desk");
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* box = control<QLineEdit>(w, "txtTask");
    const struct {
        const char* what;
        int before;
        QString added;
        bool paste;
        QString kept;
    } cases[] = {
        {"a typed mark at the 101st place", 99, accented, false, QString()},
        {"a typed family whose joiner is the 101st", 98, family, false, QString()},
        {"a typed family that fits", 95, family, false, family},
        {"a pasted mark at the 101st place", 99, accented, true, QString()},
        {"a pasted family past the end", 97, family, true, QString()},
        {"a pasted letter with its mark that fits", 98, accented, true, accented},
    };
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->clear();
        TypeKeys(box, QString(c.before, 'x'));
        if (c.paste) {
            // A paste brings the whole text in one change, while TypeKeys below brings it piece by
            // piece; the box has to reach the same result both ways.
            QApplication::clipboard()->setText(c.added);
            box->paste();
        } else {
            TypeKeys(box, c.added);
        }
        const QString shown = QString(c.before, 'x') + c.kept;
        EXPECT_EQ(box->text(), shown);
        // The type is chosen in each pass, so it does not matter whether the save before it reset
        // the box.
        auto* type = control<QComboBox>(w, "cboTaskType");
        type->setCurrentIndex(type->findText("Desk"));
        click(w, "cmdSave(2)");
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        ui->messages.clear();
        // Each pass must add a row and not change the one before, so after a save the panel has to
        // be back at a new task. That is also what makes the highest id below this pass's task.
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM TaskMaster").toInt(), ++saved);
        EXPECT_EQ(scalar("SELECT Description FROM TaskMaster WHERE MasterID = (SELECT MAX(MasterID) FROM TaskMaster)").toString(),
                  shown);
    }
}

// The card file's notes and a diary note count characters as their columns do: a text of
// their length ending in an emoji is kept whole, never cut inside it, and leaves no room.
TEST_F(QuickViewerWindowTest, NoteBoxesCountCharactersAndKeepAnEmojiWhole) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    frmQuickViewer w;
    for (const auto& [box, counter, length] : {std::tuple{"txtLabel(6)", "lblCounterCN", 500},
                                               std::tuple{"txtDailyNotes", "lblCounterDN", 250}}) {
        // For a length of 500 this is 499 letters and one emoji, 500 characters to the column but
        // 501 units in the QString, where the emoji is a pair. A box that counted units would cut
        // the pair in half or show a wrong rest.
        const QString text = QString(length - 1, 'a') + emoji;
        control<QTextEdit>(w, box)->setPlainText(text);
        EXPECT_EQ(control<QTextEdit>(w, box)->toPlainText(), text) << box;
        EXPECT_EQ(control<QLabel>(w, counter)->text(), "0") << box;
    }
}

// A status change that fails (the day's task deleted meanwhile) leaves the panel as it was, as
// its box says: a save and an undo alike.
TEST_F(QuickViewerWindowTest, AFailedStatusChangeKeepsThePanel) {
    QuickViewerSeed seed(conn);
    const QString today = Clock::today().toString("yyyy/MM/dd");
    seed.task(1, today, "Count the float", {{"Completed", "Yes"}, {"CompletedBy", "AA"}, {"Initials", "AA"}, {"TaskNotes", "done"}});
    frmQuickViewer w;
    w.lblFramed_Click(1);
    auto* panel = w.findChild<QvTaskListPanel*>("fraFrame(4)");
    panel->grdTaskStatus_DblClick(1);
    auto* notes = control<QLineEdit>(w, "txtNotes");
    auto* complete = control<QCheckBox>(w, "chkComplete");
    // Makes sure the double click really loaded the task; the checks for untouched fields below
    // would mean nothing on an empty panel.
    ASSERT_EQ(notes->text(), "done");
    execute("DELETE FROM TaskStatus");  // another desk
    // The note is changed to a text that the stored task never had, so a panel that reloaded or
    // cleared itself after the failure would be noticed.
    notes->setText("done twice");
    panel->cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(notes->text(), "done twice");
    EXPECT_TRUE(complete->isChecked());
    // The undo asks before it acts, and the answer has to be waiting when the question comes.
    ui->answers.push_back(vb::vbYes);
    panel->cmdUndo_Click();
    // One message from the failed save, then the undo's question and its own failure: 1 + 2 = 3.
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(notes->text(), "done twice");
    EXPECT_TRUE(complete->isChecked());
    EXPECT_EQ(control<QLabel>(w, "lblTask")->text(), "Count the float");
}

TEST_F(QuickViewerWindowTest, CloseIsRefusedWhileAMemoAwaitsItsAnswer) {
    QuickViewerSeed seed(conn);
    seed.document("House rules", "2020/01/01", {{"FileName", "https://example.org/rules"}});
    frmQuickViewer w;
    w.show();
    w.lblFramed_Click(2);
    w.findChild<QvMemoPanel*>("fraFrame(7)")->grdMemos_DblClick(1);
    // close() returns false when the window turns its close event down, which here happens because
    // the opened memo has not been answered.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(ui->texts().last(), "Please indicate whether or not you have read the document.  Thank you.");
    click(w, "cmdConfirm(0)");
    // The answer is stored under the signed-in user's initials, and the memo's row shows its date
    // at once, without the panel being opened again. Only then does the window agree to close.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DocsRead WHERE Initials = 'AA'").toInt(), 1);
    EXPECT_FALSE(control<FlexGrid>(w, "grdMemos")->textMatrix(1, 1).isEmpty());
    EXPECT_TRUE(w.close());
}

TEST_F(QuickViewerWindowTest, PrintPicturesRequestTheirReportOnceRegistered) {
    QuickViewerSeed seed(conn);
    const qint32 file = seed.cardFile("Taxis", {{"Label1", "Company"}});
    seed.card(file, "Blue Cabs");
    {
        frmQuickViewer w;
        // The window is not shown here, so plain visibility would be false for any control.
        // isVisibleTo asks whether the picture would appear if the window did, and with no routine
        // registered for its report it must not.
        EXPECT_FALSE(control<QToolButton>(w, "imgPrint(1)")->isVisibleTo(&w));
    }
    QuickViewerListPrint value;
    RegisterReport(rpt::obj::PrintQVList, [&value](PrintWindowBase&, const QuickViewerListPrint& v) { value = v; });
    // A second window is built after the registration, so that it finds the report's routine in
    // place from the start.
    frmQuickViewer w;
    w.openCardFile(file);
    // Answers the modal dialog that the print request opens. It is queued before the double click
    // because that call does not come back until the dialog is done.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.imgPrint_DblClick(1);
    EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintQVList.text());
    EXPECT_EQ(App().Print.ReportCaption, "Quick Viewer");
    // The routine gets the list as the panel shows it.
    EXPECT_EQ(value.title, "Taxis");
    ASSERT_EQ(value.rows.size(), 1u);
    EXPECT_EQ(value.rows[0][0], "Blue Cabs");
}

TEST_F(QuickViewerWindowTest, CalendarOpensUnderItsBoxOrOverTheLowBoxes) {
    struct Case {
        int label;
        const char* box;
        bool over;
    };
    const std::vector<Case> cases = {
        {5, "txtSelect(1)", true}, {5, "txtSelect(10)", true}, {0, "txtSelect(2)", true},
        {0, "txtSelect(8)", true}, {0, "txtSelect(5)", false}, {1, "txtSelect(9)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        frmQuickViewer w;
        // The window must be on screen, as the test compares places in screen coordinates.
        w.show();
        w.lblFramed_Click(c.label);
        if (c.label == 1) click(w, "cmdWhich"); // the archive's date box
        auto* box = control<QLineEdit>(w, c.box);
        // The box mid-screen, so that either side has room for the calendar.
        const QRect screen = box->screen()->availableGeometry();
        // Shifts the window up or down by the distance between the box and the middle of the
        // screen: with the middle at 400 and the box at 650 the window moves up by 250. The
        // horizontal place is left alone.
        w.move(w.pos() + QPoint(0, screen.center().y() - box->mapToGlobal(QPoint(0, 0)).y()));
        const int boxTop = box->mapToGlobal(QPoint(0, 0)).y();
        QRect placed;
        // The calendar's place is read while it is open, and the dialog is then dismissed without
        // a date.
        ui->modalHandlers.push_back([&placed](QDialog* d) {
            placed = d->frameGeometry();
            return int(QDialog::Rejected);
        });
        // A box and its drop-down button share their number, so txtSelect(5) is opened by
        // picDropDown(5).
        control<QToolButton>(w, QString(c.box).replace("txtSelect", "picDropDown"))->click();
        // A QRect starts out invalid, so this fails if the button opened no dialog at all.
        ASSERT_TRUE(placed.isValid());
        if (c.over)
            EXPECT_EQ(placed.bottom() + 1, boxTop);
        else
            EXPECT_EQ(placed.top(), boxTop + box->height());
    }
}

TEST_F(QuickViewerWindowTest, EveryPanelsLogoOpensTheAboutBox) {
    frmQuickViewer w;
    QStringList opened;
    // The numbers are not continuous; these are the eight logos that are expected to exist.
    for (int logo : {0, 1, 2, 3, 4, 5, 6, 10}) {
        SCOPED_TRACE(logo);
        ui->modalHandlers.push_back([&opened](QDialog* d) {
            opened << d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        MouseClick(control<QToolButton>(w, QStringLiteral("imgLogo(%1)").arg(logo)));
    }
    // Eight clicks, eight times the same class. A logo that opened nothing would leave the list
    // short, and one that opened another dialog would show its name.
    EXPECT_EQ(opened, QStringList(8, "brv::frmAbout"));
}

TEST_F(QuickViewerWindowTest, DiarySeriesSavesTheDatesTheDeskCounts) {
    struct Case {
        int repeat; // 0 daily, 1 weekly, 2 every other week, 3 monthly
        const char *from, *through;
        QStringList dates;
    };
    // The daily series includes both its ends. The monthly one crosses two month beginnings,
    // February's and March's, and so adds two notes, although the last falls after the through
    // date. Its days are counted from the first date and not from the note before: January 31
    // gives February 28 and then March 31, where a step from February 28 would give March 28.
    const std::vector<Case> cases = {
        {0, "2026/12/01", "2026/12/03", {"2026/12/01", "2026/12/02", "2026/12/03"}},
        {0, "2026/12/05", "", {"2026/12/05"}}, // no through date: the one day
        // A Wednesday to the next Sunday crosses one week: the second note passes the through date.
        {1, "2026/12/02", "2026/12/06", {"2026/12/02", "2026/12/09"}},
        // Every other week: half the Sundays crossed, halves to the even number (one gives none, three two).
        {2, "2026/12/02", "2026/12/06", {"2026/12/02"}},
        {2, "2026/12/02", "2026/12/20", {"2026/12/02", "2026/12/16", "2026/12/30"}},
        {3, "2026/01/31", "2026/03/01", {"2026/01/31", "2026/02/28", "2026/03/31"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.repeat));
        // The cases share one table, and the comparison below takes every row in it as this case's
        // series.
        conn->exec("DELETE FROM DayNotes");
        frmQuickViewer w;
        w.lblFramed_Click(0);
        auto* panel = w.findChild<QvDiaryPanel*>("fraFrame(11)");
        control<QLineEdit>(w, "txtSelect(8)")->setText(c.from);
        control<QLineEdit>(w, "txtSelect(2)")->setText(c.through);
        panel->optRecurDD_Click(c.repeat);
        control<QTextEdit>(w, "txtDailyNotes")->setPlainText("Valet closed");
        panel->cmdSave_Click();
        QStringList stored;
        // Dates are stored as year/month/day with leading zeros, so sorting them as text puts them
        // in calendar order.
        for (const auto& r : conn->select("SELECT NoteDate, Concierge, NoteText FROM DayNotes ORDER BY NoteDate")) {
            stored << r.text("NoteDate");
            EXPECT_EQ(r.text("Concierge"), "Ann Admin");
            EXPECT_EQ(r.text("NoteText"), "Valet closed");
        }
        EXPECT_EQ(stored, c.dates);
        EXPECT_EQ(ui->texts(), QStringList());
    }
}

TEST_F(QuickViewerWindowTest, DiaryNotesAreChangedOnlyByTheirAuthorOrAnAdministrator) {
    QuickViewerSeed seed(conn);
    const qint32 note = seed.note(Clock::today().toString("yyyy/MM/dd"), "Pool closed", {{"Concierge", "Bob Plain"}});
    struct Case {
        const char* who;
        bool admin;
        QStringList messages;
        // An empty text stands for a change that goes through, so that the note then reads "Pool
        // open"; otherwise this is the text that must have survived.
        QString text;
    };
    const std::vector<Case> cases = {
        {"Carl Clerk", false, {"You may not change another person's note.", "You may not delete another person's note."}, "Pool closed"},
        {"Bob Plain", false, {"Do you wish to delete the selected note or event?"}, ""},
        {"Ann Admin", true, {"Do you wish to delete the selected note or event?"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // Leaves only the note under test, which puts it in the grid's row 1, and gives it back
        // its first text, since an allowed change in the case before has overwritten it.
        conn->exec("DELETE FROM DayNotes WHERE NoteID <> ?", {note});
        conn->exec("UPDATE DayNotes SET NoteText = 'Pool closed' WHERE NoteID = ?", {note});
        App().User.CurrentConcierge = c.who;
        App().User.IsAuthorized = c.admin;
        ui->messages.clear();
        frmQuickViewer w;
        w.lblFramed_Click(0);
        auto* panel = w.findChild<QvDiaryPanel*>("fraFrame(11)");
        panel->grdDaily_DblClick(1);
        control<QTextEdit>(w, "txtDailyNotes")->setPlainText("Pool open");
        panel->cmdSave_Click();
        const auto saved = conn->selectOne("SELECT NoteText FROM DayNotes WHERE NoteID = ?", {note});
        // The deletion is answered with No, so the note lives on through all the cases and must
        // still be found here.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->text("NoteText"), c.text.isEmpty() ? "Pool open" : c.text);
        // The note is chosen again before the deletion, so the step does not depend on whether the
        // save let go of the selection.
        panel->grdDaily_DblClick(1);
        // Carl is refused before any question is put. An answer queued for him would stay unused
        // and be taken for the question of the next case.
        if (c.admin || QString(c.who) == "Bob Plain") ui->answers.push_back(vb::vbNo); // the question is asked
        panel->cmdDelete_Click();
        EXPECT_EQ(ui->texts(), c.messages);
    }
}

TEST_F(QuickViewerWindowTest, DiaryArrowsAndStartDate) {
    frmQuickViewer w;
    w.lblFramed_Click(0);
    auto* day = control<QLineEdit>(w, "txtSelect(5)");
    const QDate today = Clock::today();
    struct Case {
        QString typed;
        const char* arrow;
        QDate shown;
    };
    // imgMove(2) goes one day back and imgMove(3) one day on. The dates cross the end of February
    // in both directions, 2026 with 28 days and 2024 with 29.
    const std::vector<Case> cases = {
        {"2026/03/01", "imgMove(2)", QDate(2026, 2, 28)},
        {"2024/02/28", "imgMove(3)", QDate(2024, 2, 29)},
        {"not a date", "imgMove(3)", today.addDays(1)}, // a box without a date starts from today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        day->setText(c.typed);
        control<QToolButton>(w, c.arrow)->click();
        // The box's text is read back as a date, so the check does not hang on the form in which
        // the box writes it. The heading beside it must follow to the same day.
        EXPECT_EQ(ReadDateText(day->text()), c.shown);
        EXPECT_EQ(control<QLabel>(w, "lblDiaryDate")->text(), vb::format(c.shown, "dddd") + ", " + ShortDateText(c.shown));
    }
    // The start date names its weekday and day of the month.
    control<QLineEdit>(w, "txtSelect(8)")->setText("2026/12/17");
    EXPECT_EQ(control<QLabel>(w, "lblDoWD")->text(), "Thursday");
    EXPECT_EQ(control<QLineEdit>(w, "txtDoM")->text(), "17");
}

TEST_F(QuickViewerWindowTest, DocumentLinksCheckTheirFileAndDates) {
    const QTemporaryDir docs;
    const QString folder = docs.path();
    // Both files get the same first line, and rules.txt is still accepted further down, so what
    // the text says is not what makes run.sh a program.
    for (const char* name : {"rules.txt", "run.sh"}) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    // Adds the owner's right to execute to the rights the file already has; rules.txt stays
    // without it.
    QFile::setPermissions(folder + "/run.sh", QFile::permissions(folder + "/run.sh") | QFileDevice::ExeOwner);
    struct Case {
        const char *file, *description, *effective, *expires;
        QString message;
    };
    // The rows follow the order of the checks: each has all that the rows above it lacked and
    // fails at the next point. A description of one blank counts as empty, and an expiry on the
    // effective day is refused, since it must be later: December 1 fails and December 2 passes.
    const std::vector<Case> cases = {
        {"", "Rules", "2026/12/01", "", "Please select the source document for this link."},
        {"run.sh", "Rules", "2026/12/01", "", "This file starts a program and cannot be linked.  Please select a document."},
        {"rules.txt", " ", "2026/12/01", "", "Please select the description for this linked document."},
        {"rules.txt", "Rules", "12/40/2026", "", "Please enter a valid Effective Date for this Document.  Thank you."},
        {"rules.txt", "Rules", "2026/12/01", "soon", "Please enter a valid Expiration Date for this Message.  Thank you."},
        {"rules.txt", "Rules", "2026/12/01", "2026/12/01", "The Expiration Date must be Later than the Effective Date.  Thank you."},
        {"rules.txt", "Rules", "2026/12/01", "2026/12/02", ""},
    };
    frmQuickViewer w;
    w.lblFramed_Click(5);
    auto* panel = w.findChild<QvDocumentLinkPanel*>("fraFrame(6)");
    // Fills the file list from the folder; the cases choose from this list.
    panel->dirSelector_Change(folder);
    auto* files = control<QListWidget>(w, "lstFiles");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.expires);
        ui->messages.clear();
        // The slash makes the match cover the whole file name at the end of the row's path, and
        // not just a name with the same ending.
        const auto found = files->findItems(QString("/") + c.file, Qt::MatchEndsWith);
        // A null item clears the choice, which is the case of no file. value(0) also gives null if
        // the file was not listed, so a missing row shows up as a wrong message and not as a
        // crash.
        files->setCurrentItem(*c.file ? found.value(0) : nullptr);
        control<QLineEdit>(w, "txtDescription")->setText(c.description);
        control<QLineEdit>(w, "txtSelect(1)")->setText(c.effective);
        control<QLineEdit>(w, "txtSelect(10)")->setText(c.expires);
        panel->cmdSave_Click();
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    const auto rows = conn->select("SELECT Description, Effective, ExpirationDate, FileName FROM Documents");
    // The six refused cases stored nothing; only the last one did.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("ExpirationDate"), "2026/12/02");
    EXPECT_EQ(QFileInfo(rows[0].text("FileName")).fileName(), "rules.txt");
    EXPECT_EQ(control<FlexGrid>(w, "grdDocuments")->rows(), 2);
}

TEST_F(QuickViewerWindowTest, DateReadShowsOnlyOnceStored) {
    SecuritySeed staff(conn);
    staff.member("Bob Bell", "BB");
    staff.member("Cy Cole", "CC");
    QuickViewerSeed seed(conn);
    const qint32 doc = seed.document("House rules", "2026/12/01");
    seed.confirmation(doc, "BB", "2026/12/05");
    frmQuickViewer w;
    w.lblFramed_Click(5);
    w.findChild<QvDocumentLinkPanel*>("fraFrame(6)")->grdDocuments_DblClick(1);
    auto* read = control<FlexGrid>(w, "grdWhenRead");
    std::map<QString, QString> dates;
    // Row 0 is the heading. The rows are gathered by name, so the order of the readers does not
    // matter.
    for (int r = 1; r < read->rows(); ++r) dates[read->textMatrix(r, 1)] = read->textMatrix(r, 0);
    EXPECT_EQ(dates["Bob Bell"], ShortDateText(QDate(2026, 12, 5)));
    // The presence of the name is checked first, because the map's brackets would create a missing
    // entry with an empty text, and the next line would then pass without any row for this member.
    ASSERT_TRUE(dates.count("Cy Cole"));
    EXPECT_EQ(dates["Cy Cole"], "");
}

TEST_F(QuickViewerWindowTest, HomeShowsTodaysCountsAndAScrollingThreeMonthCalendar) {
    // Held before the window is built, as the captions and the three months all start from this
    // day.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    QuickViewerSeed seed(conn);
    seed.note("2026/12/13", "Pool closed");
    seed.note("2026/12/13", "Valet late");
    seed.note("2026/12/12", "Yesterday's note");
    seed.task(1, "2026/12/13", "Check the flowers");
    frmQuickViewer w;
    EXPECT_EQ(control<QLabel>(w, "lblDate(0)")->text(), "Sunday");
    EXPECT_EQ(control<QLabel>(w, "lblDate(1)")->text(), "December 13, 2026");
    // The note of December 12 is left out, so two of the three seeded notes count. The captions
    // also change their wording with the number: Items for two, Task for one, No for none.
    EXPECT_EQ(control<QLabel>(w, "lblDashboard(1)")->text(), "There are 2 Items in Today's Daily Diary");
    EXPECT_EQ(control<QLabel>(w, "lblDashboard(2)")->text(), "There is 1 Task Remaining to be Done");
    EXPECT_EQ(control<QLabel>(w, "lblDashboard(3)")->text(), "There are No Memos Waiting to be Read");

    // Column (Sunday 0) of a day in its month's box.
    auto column = [&w](int box, int day) {
        // Each month's box has its own hundred, and days count from 0 within it: the middle
        // month's 1st is lblNumber(100), its 29th lblNumber(128) and its 31st lblNumber(130).
        auto* label = control<QLabel>(w, QStringLiteral("lblNumber(%1)").arg(100 * box + day - 1));
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
        int row = 0, col = -1, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &col, &rows, &cols);
        return col;
    };
    struct Case {
        int scroll;
        QStringList titles;
        int firstColumnOfMiddle; // weekday of the middle month's 1st
        bool middleHas29, middleHas31;
    };
    // The scroll goes 0, 2, 1 on purpose: February 2027 in the middle hides the days 29 to 31, and
    // the step back to January must bring them out again. The first column moves with the month:
    // Tuesday 2, Monday 1, Friday 5.
    const std::vector<Case> cases = {
        {0, {"November 2026", "December 2026", "January 2027"}, 2, true, true},
        {2, {"January 2027", "February 2027", "March 2027"}, 1, false, false},
        {1, {"December 2026", "January 2027", "February 2027"}, 5, true, true},
    };
    auto* scroll = control<QScrollBar>(w, "hsbScroll");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        scroll->setValue(c.scroll);
        QStringList titles;
        for (int m = 0; m < 3; ++m) titles << control<QLabel>(w, QStringLiteral("lblTitle(%1)").arg(m))->text();
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(column(1, 1), c.firstColumnOfMiddle);
        // isHidden tells whether the label itself was hidden, which can be asked although the
        // window is not on screen.
        EXPECT_EQ(!control<QLabel>(w, "lblNumber(128)")->isHidden(), c.middleHas29);
        EXPECT_EQ(!control<QLabel>(w, "lblNumber(130)")->isHidden(), c.middleHas31);
    }
    // Gives the clock back, so that the held day does not reach beyond this test.
    Clock::release();
}

} // namespace

TEST_F(QuickViewerWindowTest, PrintPicturesHandTheShownDayAndTheDocumentsReaders) {
    SecuritySeed staff(conn);
    staff.member("Bob Bell", "BB");
    staff.member("Cy Cole", "CC");
    QuickViewerSeed seed(conn);
    const qint32 rules = seed.document("House rules", "2026/12/01");
    seed.document("Dress code", "2026/11/01");
    seed.confirmation(rules, "BB", "2026/12/05");
    std::map<QString, QuickViewerListPrint> values;
    // The three reports take the same kind of value, so one routine serves them all and files what
    // it receives under the report's name. A report that was not requested leaves an empty entry,
    // which the checks on title and rows then reveal.
    for (const Report<QuickViewerListPrint>* report :
         {&rpt::obj::PrintDailyDuties, &rpt::obj::PrintDocRead, &rpt::obj::PrintDocsRead}) {
        RegisterReport(*report, [&values, report](PrintWindowBase&, const QuickViewerListPrint& v) { values[report->name] = v; });
    }
    frmQuickViewer w;
    // The task list of a current day with Today plain is yesterday's.
    w.lblFramed_Click(1);
    click(w, "cmdToday(1)");
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.imgPrint_DblClick(0);
    EXPECT_EQ(values[rpt::obj::PrintDailyDuties.name].title, vb::dateText(Clock::today().addDays(-1)));

    w.lblFramed_Click(5);
    auto* documents = control<FlexGrid>(w, "grdDocuments");
    // The document is looked up by its description, as two are listed and their order is not
    // assumed. Row 0 is the heading, so a 0 left over means that it was not found.
    int rulesRow = 0;
    for (int r = 1; r < documents->rows(); ++r)
        if (documents->textMatrix(r, 2) == "House rules") rulesRow = r;
    ASSERT_GT(rulesRow, 0);
    w.findChild<QvDocumentLinkPanel*>("fraFrame(6)")->grdDocuments_DblClick(rulesRow);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.imgPrint_DblClick(5);
    const QuickViewerListPrint& readers = values[rpt::obj::PrintDocRead.name];
    EXPECT_EQ(readers.title, "House rules") << "the description of the documents' current row";
    // The printed list carries no heading row, while the grid counts its own.
    EXPECT_EQ(int(readers.rows.size()), control<FlexGrid>(w, "grdWhenRead")->rows() - 1);

    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.imgPrint_DblClick(6);
    const QuickViewerListPrint& all = values[rpt::obj::PrintDocsRead.name];
    // This report covers both documents. Their readers are not part of the rows but come from a
    // function that is asked with a document's id, so it is checked to be set before it is called.
    ASSERT_EQ(all.rows.size(), 2u);
    ASSERT_TRUE(all.readers);
    std::map<QString, QString> dates;
    // Name and initials together make the key, which checks both parts of a reader at once. A
    // member who has not confirmed the document must be listed as well, with an empty date.
    for (const DocumentReader& r : all.readers(rules)) dates[r.name + "/" + r.initials] = r.dateRead;
    EXPECT_EQ(dates["Bob Bell/BB"], ShortDateText(QDate(2026, 12, 5)));
    ASSERT_TRUE(dates.count("Cy Cole/CC"));
    EXPECT_EQ(dates["Cy Cole/CC"], "");
}
