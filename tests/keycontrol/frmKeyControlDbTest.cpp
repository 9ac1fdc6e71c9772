// The key control window through the scripted UI: the tab rights (by mouse and keyboard),
// the look-ups on leaving the number boxes, check out and check in with their refusals, the
// search's checks, the exports, Save & Repeat and a refused save that keeps its boxes, the
// purge with its file, and the key assignment window.
#include "app/ErrorBoxes.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "keycontrol/KeyControlSeed.h"
#include "keycontrol/KeyIssue.h"
#include "keycontrol/frmKeyAssign.h"
#include "keycontrol/frmKeyControl.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "requests/frmKeyAssign.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QTabBar>
#include <QTemporaryDir>

using namespace brv;
using namespace brv::test;

namespace {
// Each test gets a fresh database with one holder and three keys, and its own work folder. The
// window is built by calling open(), not in SetUp, so a test can change rights, settings or rows
// first. Tests drive the window by calling its handlers directly and read the result back from its
// controls, the database, the recorded messages and the files.
class KeyControlWindowTest : public DeskFixture {
protected:
    // Exports and the purge file land here. The folder and its files go when the fixture object is
    // destroyed, so no test sees another's output.
    QTemporaryDir work;
    std::unique_ptr<frmKeyControl> w;
    // Row ids of the seeded holder and keys, filled in SetUp and used in the tests' SQL.
    qint32 ann = 0, k1 = 0, k2 = 0, k3 = 0;
    // The base SetUp has to run first, because the seeds below write through its connection.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Desk";
        // With this flag set, pages open without any stored rights. A test that is about rights
        // must clear it before calling open().
        App().User.IsAuthorized = true;
        App().WorkFolder = work.path() + "/";
        App().DatabaseFolder = work.path() + "/";
        KeyControlSeed seed(conn);
        ann = seed.holder("Ann", "123", "Porter");
        // The comma in the description is deliberate: the export test expects the file to hold
        // "Front desk", without it.
        k1 = seed.key("K1", "Master", {{"Description", "Front, desk"}});
        k2 = seed.key("K2", "Master");
        // K3 is in but assigned to nobody, which gives the tests a key that exists and still
        // cannot be issued to Ann.
        k3 = seed.key("K3", "Safe");
        seed.assign(ann, k1);
        seed.assign(ann, k2);
    }
    // The window is destroyed before the base fixture is taken down, so it does not outlive what
    // the base set up for it.
    void TearDown() override {
        w.reset();
        DeskFixture::TearDown();
    }
    // Opening again replaces the window. The new one is constructed before the old one is
    // destroyed, and pointers fetched earlier through c(), box() or grid() dangle afterwards, so
    // fetch them anew. The window is not shown, so a test that needs real geometry must call
    // show() itself.
    frmKeyControl& open() {
        w = std::make_unique<frmKeyControl>();
        return *w;
    }
    // Finds a control by its object name in the current window. Members of a control array carry
    // their index in the name, such as "txtData(1)".
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QLineEdit* box(int i) { return c<QLineEdit>(QString("txtData(%1)").arg(i)); }
    QString label(int i) { return c<QLabel>(QString("lblData(%1)").arg(i))->text(); }
    FlexGrid* grid(const QString& name) { return c<FlexGrid>(name); }
    // Reads one column from row 1 down, because row 0 holds the headings. A grid with nothing but
    // its headings gives an empty list.
    QStringList column(const QString& name, int col) {
        QStringList out;
        for (int r = 1; r < grid(name)->rows(); ++r) out << grid(name)->textMatrix(r, col);
        return out;
    }
    // Setting the text in code does not move the focus, so the look-up that hangs on leaving the
    // box is called by hand.
    void type(int i, const QString& text) {
        box(i)->setText(text);
        w->txtData_LostFocus(i);
    }
    // Returns "(none)" for a file that cannot be opened, so a test can tell a missing file from an
    // empty one.
    QString file(const QString& name) {
        QFile f(work.path() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(none)");
    }
};
} // namespace

// Runs each guarded tab twice, once with all rights off and once with only its own right on. With
// just one right set, a page that asked for the wrong one would be refused in the granted pass.
TEST_F(KeyControlWindowTest, EachTabAsksItsRightBeforeItsPageShows) {
    App().User.IsAuthorized = false;
    App().User.CurrentConciergeID = SecuritySeed(conn).member("Sam User", "SU");
    struct Case {
        // Both numbers count from 1: the tab as tsTab_Click takes it, and the position of its
        // right in the stored string.
        int tab, right;
    } cases[] = {{3, 7}, {4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 9}};
    for (const Case& k : cases) {
        for (bool granted : {false, true}) {
            // The rights are a string of twenty digits. For tab 3 the right is 7, so index 6
            // becomes '1' and the other nineteen stay '0'.
            QString rights(20, '0');
            if (granted) rights[k.right - 1] = '1';
            // The previous pass left its rights row behind; without this delete a granted right
            // would carry over into the next refusal.
            execute("DELETE FROM VodezodizEver");
            SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"AddOns", rights}});
            open();
            // Starting from page 2 makes the outcome of a refusal visible: the window goes to page
            // 1, and does not stay on the page it came from.
            w->tsTab_Click(2);
            ui->messages.clear();
            auto* tabs = c<QTabBar>("tsTab");
            tabs->setCurrentIndex(k.tab - 1);  // by the keyboard: the strip moves first
            EXPECT_EQ(w->currentFrame(), granted ? k.tab : 1) << k.tab;
            // The strip counts from 0 and the pages from 1. After a refusal the strip has already
            // moved, so it must be set back to match the page shown.
            EXPECT_EQ(tabs->currentIndex(), w->currentFrame() - 1) << k.tab;
            EXPECT_EQ(ui->texts(), granted ? QStringList{} : QStringList{"You are not authorized to access this tab."});
            // The strip goes on working after a refusal.
            w->tsTab_Click(2);
            EXPECT_EQ(w->currentFrame(), 2);
        }
    }
    // An administrator passes every page without rights.
    execute("DELETE FROM VodezodizEver");
    // The rights rows are gone at this point, so only this flag can let the pages open.
    App().User.IsAuthorized = true;
    open();
    ui->messages.clear();
    for (int tab = 2; tab <= 8; ++tab) {
        w->tsTab_Click(tab);
        EXPECT_EQ(w->currentFrame(), tab);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Guards the width of the employee page's boxes against a layout change that would cut off long
// texts.
TEST_F(KeyControlWindowTest, TheEmployeeBoxesShowALongNameAndTitleWhole) {
    open().show();
    w->tsTab_Click(7);
    // Sizes are settled by events that follow show(); measured earlier, the boxes would still have
    // their initial width.
    QCoreApplication::processEvents();
    for (const auto& [i, text] : {std::pair{6, "Tomas Lindgren-Andersson"}, std::pair{7, "Housekeeping Supervisor"}}) {
        box(i)->setText(QString::fromLatin1(text));
        // Compares the room inside the box's frame with the width of the text in the box's own
        // font, and asks for more than 8 pixels to spare.
        EXPECT_GT(box(i)->contentsRect().width(), box(i)->fontMetrics().horizontalAdvance(box(i)->text()) + 8) << text;
    }
}

// Follows one key out and back. The steps build on each other: K1 has to be out before page 2 can
// list it, and the last check-in closes the second issue, not the first.
TEST_F(KeyControlWindowTest, CheckOutAndInThroughTheLookUps) {
    open();
    // An unknown employee number leaves the name blank and raises no message.
    type(9, "999");
    EXPECT_EQ(label(0), "");
    type(9, "123");
    EXPECT_EQ(label(0), "Ann");
    EXPECT_EQ(label(1), "Porter");
    EXPECT_EQ(column("grdKeysIn", 0), (QStringList{"K1", "K2"}));
    // A key in but not assigned: its labels say so, and Check Out refuses it.
    type(1, "K3");
    EXPECT_EQ(label(3), "Not Available for Checkout");
    w->cmdSave_Click(0);
    EXPECT_EQ(ui->texts(), QStringList{"This key is not available for Check Out by Ann"});
    type(1, "K9");
    EXPECT_EQ(label(2), "Key Number is Invalid");
    EXPECT_EQ(label(3), "OR: Key is Checked Out");
    // A double-click on an available key looks it up; Check Out issues it.
    w->grdKeysIn_DblClick(0);  // the heading: nothing
    EXPECT_EQ(box(1)->text(), "K9");
    w->grdKeysIn_DblClick(1);
    EXPECT_EQ(box(1)->text(), "K1");
    EXPECT_EQ(label(2), "Master");
    ui->messages.clear();
    w->cmdSave_Click(0);
    EXPECT_TRUE(ui->messages.empty());
    // Only the key box is emptied after a check-out; the holder stays loaded, so the next key for
    // the same person needs no retyping.
    EXPECT_EQ(box(1)->text(), "");
    EXPECT_EQ(label(0), "Ann");
    EXPECT_EQ(column("grdKeysIn", 0), QStringList{"K2"});
    // The issued key moves from the list of available keys to the list of those already out.
    EXPECT_EQ(column("grdKeysAO", 0), QStringList{"K1"});
    EXPECT_EQ(scalar("SELECT KeyStatus FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toString(), "O");

    // Check in on page 2, with zero stripping on.
    w->tsTab_Click(2);
    c<QCheckBox>("chkRemoveZeros")->setChecked(true);
    EXPECT_EQ(storedSetting(setting::RemoveKeyEmpZeros).toString(), "1");
    // Stripping the zeros of "000" leaves nothing, so the box ends up empty, not holding a single
    // 0.
    type(2, "000");
    EXPECT_EQ(box(2)->text(), "");
    type(2, "0000123");
    EXPECT_EQ(box(2)->text(), "123");
    EXPECT_EQ(label(4), "Ann");
    EXPECT_EQ(column("grdKeysOut", 0), QStringList{"K1"});
    type(3, "K1");
    EXPECT_EQ(label(8), "2026/12/13 09:30");
    // Another desk took it back and issued it again meanwhile, within the same minute: refused,
    // the new issue stays open, fresh list.
    ASSERT_EQ(KeyCheckIn(k1, KeyCheckKeyNumber("K1", "O", 0)), KeyMove::Done);
    ASSERT_EQ(KeyCheckOut(k1, ann), KeyMove::Done);
    w->cmdSave_Click(1);
    EXPECT_EQ(ui->texts(), QStringList{"This key is not Checked Out by Ann"});
    EXPECT_EQ(scalar("SELECT KeyStatus FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toString(), "O");
    // The newest history row comes first. It must still read O: the window may close only the
    // issue it looked up, even though key, holder and minute are all the same for the new one.
    EXPECT_EQ(scalar("SELECT KeyStatus FROM KeyHistory WHERE KeyMasterID = ? ORDER BY KeyHistoryID DESC", {k1}).toString(), "O");
    ui->messages.clear();
    // Typed in another letter case, the key is the same.
    type(3, "k1");
    Clock::advance(3 * 3600);
    w->cmdSave_Click(1);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(column("grdKeysOut", 0).isEmpty());
    // The key comes back 180 minutes after its issue and counts as 60 late, so it was due 120
    // minutes after it went out.
    EXPECT_EQ(scalar("SELECT MinutesFromDue FROM KeyHistory WHERE KeyMasterID = ? ORDER BY KeyHistoryID DESC", {k1}).toInt(), 60);
    // The setting is read at the next opening.
    open();
    EXPECT_TRUE(c<QCheckBox>("chkRemoveZeros")->isChecked());
}

// What the other pages change (an assignment, a check-in, a check-out) shows on the issue pages
// when they are shown again, without typing the numbers anew.
TEST_F(KeyControlWindowTest, TheIssuePagesFollowWhatTheOtherPagesChanged) {
    open();
    type(9, "123");
    type(1, "K3");
    // The refusal shown before the assignment matters: without it, the later "Safe" would not
    // prove that the label was refreshed.
    EXPECT_EQ(label(3), "Not Available for Checkout");
    w->tsTab_Click(7);
    KeyControlSeed(conn).assign(ann, k3);  // as the assignment window of this page saves it
    w->tsTab_Click(1);
    EXPECT_EQ(label(2), "Safe");
    EXPECT_EQ(column("grdKeysIn", 0), (QStringList{"K1", "K2", "K3"}));
    // The key number typed before the tab change is still in its box, so Check Out can issue K3
    // straight away.
    w->cmdSave_Click(0);
    EXPECT_TRUE(ui->messages.empty());
    w->tsTab_Click(2);
    type(2, "123");
    EXPECT_EQ(column("grdKeysOut", 0), QStringList{"K3"});
    w->tsTab_Click(1);
    // K3 is out by now, so the available keys are K1 and K2 and row 1 is K1.
    w->grdKeysIn_DblClick(1);
    w->cmdSave_Click(0);
    w->tsTab_Click(2);
    EXPECT_EQ(column("grdKeysOut", 0), (QStringList{"K1", "K3"}));
    type(3, "K3");
    w->cmdSave_Click(1);
    w->tsTab_Click(1);
    // K3 was returned on page 2 and is available again here, while K1, issued from this page,
    // stays in the other list.
    EXPECT_EQ(column("grdKeysIn", 0), (QStringList{"K2", "K3"}));
    EXPECT_EQ(column("grdKeysAO", 0), QStringList{"K1"});
    EXPECT_TRUE(ui->messages.empty());
}

// Runs the search with one fault at a time and checks that exactly one message appears, then runs
// it with valid input, with and without a date.
TEST_F(KeyControlWindowTest, TheSearchChecksItsDates) {
    open();
    w->tsTab_Click(5);
    struct Case {
        QString from, through;
        // False leaves the combo box without a selection; true picks its first entry.
        bool choose;
        QString message; // empty: the search runs
    } cases[] = {
        {"xx", "", true, "Please enter a valid Starting Date for this Search.  Thank you."},
        {"12/13/2026", "yy", true, "Please enter a valid Through Date for this Search.  Thank you."},
        {"", "12/13/2026", true, "If the Through Date is entered you must have a Starting Date.  Thank you."},
        {"12/13/2026", "12/12/2026", true, "The Through Date must be Equal to or Later than the Starting Date.  Thank you."},
        {"", "", false, "Please select the Key or Employee.  Thank you."},
        {"", "", true, ""},
        {"12/13/2026", "", true, ""},
    };
    // One issue on 2026/12/13, found both by the search without dates and by the one that starts
    // on that day.
    KeyControlSeed(conn).history(ann, k1, "2026/12/13 08:00", "2026/12/13 10:00");
    for (const Case& k : cases) {
        c<QLineEdit>("txtSelect(0)")->setText(k.from);
        c<QLineEdit>("txtSelect(1)")->setText(k.through);
        c<QComboBox>("cboSelect")->setCurrentIndex(k.choose ? 0 : -1);
        ui->messages.clear();
        w->cmdSearch_Click();
        EXPECT_EQ(ui->texts(), k.message.isEmpty() ? QStringList{} : QStringList{k.message}) << k.from.toStdString();
        // The result is compared only where a search is expected to run; the refused cases are
        // judged by their message alone.
        if (k.message.isEmpty()) {
            EXPECT_EQ(column("grdReportA", 0), QStringList{"2026/12/13 08:00"});
        }
    }
    // The last case gave only a Starting Date, so the search itself filled this box with the same
    // day.
    EXPECT_EQ(c<QLineEdit>("txtSelect(1)")->text(), "12/13/2026");  // Through takes From
    c<QLineEdit>("txtSelect(0)")->setText("12/14/2026");
    // One row means that only the headings are left, so an old result cannot be taken for the new
    // date's.
    EXPECT_EQ(grid("grdReportA")->rows(), 1);  // a changed date empties the result
}

// Covers an empty list, a file that is written but cannot be opened, and a file that opens.
TEST_F(KeyControlWindowTest, ExportsWriteTheListOrSayItIsEmpty) {
    open();
    w->tsTab_Click(3);
    w->cmdExport_Click(0);
    // No key has been issued yet, so the overdue list is empty; it must give a message and leave
    // no file behind.
    EXPECT_EQ(ui->texts(), QStringList{"There are no Overdue Keys to Export."});
    EXPECT_EQ(file("OverDueKeys.csv"), "(none)");
    ui->messages.clear();
    KeyControlSeed seed(conn);
    // A name that a spreadsheet would run as a formula. The file must put an apostrophe before it,
    // and its quotes are doubled inside a quoted field.
    const qint32 eve = seed.holder("=HYPERLINK(\"x\")", "9", "Porter");
    seed.history(eve, k1, "2026/12/12 08:00", "2026/12/12 10:00");
    // The overdue list was filled before this issue was seeded; leaving the page and coming back
    // fills it again.
    w->tsTab_Click(4);
    w->tsTab_Click(3);
    // The file is still written when it cannot be opened. The message then tells the user where it
    // is; when opening works, no message appears.
    ui->openSucceeds = false;
    w->cmdExport_Click(0);
    EXPECT_EQ(file("OverDueKeys.csv"), "Due Back,Key Group,Key Number,Description,Checked Out By,Job Title\r\n"
                                       "2026/12/12 10:00,Master,K1,Front desk,\"'=HYPERLINK(\"\"x\"\")\",Porter\r\n");
    EXPECT_EQ(ui->texts(), QStringList{"The file: " + App().WorkFolder + "OverDueKeys.csv has been created."});
    ui->messages.clear();
    ui->openSucceeds = true;
    w->tsTab_Click(4);
    c<QRadioButton>("optKSelect(2)")->click();
    w->cmdExport_Click(1);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(file("KeyReport.csv").startsWith("Key Group,Key Number,Description,Out Duration,Hours or Days,\r\n"));
    // The rows take the alternating colours from the second one, across the visible cells.
    FlexGrid* report = grid("grdReportK");
    // The headings plus K1, K2 and K3.
    ASSERT_EQ(report->rows(), 4);
    EXPECT_EQ(report->cellBackColor(1, 4), vb::colorFromNumber(16777215));
    // Rows 1 and 3 share one colour and row 2 has the other. Testing column 0 here and column 4 in
    // the other rows covers more than one end of the row.
    EXPECT_EQ(report->cellBackColor(2, 0), vb::colorFromNumber(12648447));
    EXPECT_EQ(report->cellBackColor(3, 4), vb::colorFromNumber(16777215));
    EXPECT_EQ(ui->opened.back(), App().WorkFolder + "KeyReport.csv");
}

// Save button 4 saves a key and button 3 is Save & Repeat. The test moves from new keys to loaded
// ones, then to rows changed behind the window's back.
TEST_F(KeyControlWindowTest, KeysAreSavedRepeatedAndRefusedWithTheirBoxesKept) {
    AppSeed(conn).other("KeyGroup", "Master");
    open();
    w->tsTab_Click(6);
    w->cmdSave_Click(4);
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Key Group.  Thank you."});
    ui->messages.clear();
    c<QComboBox>("cboKeyGroup")->setCurrentIndex(0);
    box(4)->setText("K7");
    box(5)->setText("Side door");
    box(0)->setText("3");
    c<QRadioButton>("optDuration(1)")->setChecked(true);
    w->cmdSave_Click(3);  // Save & Repeat: the values stay for the next key of a set
    EXPECT_EQ(box(4)->text(), "K7");
    // Only the number is changed, so the description, duration and unit of the second key must
    // come from what the first save left in the boxes.
    box(4)->setText("K8");
    w->cmdSave_Click(3);
    // Counts K7 and K8 together; a box cleared by the repeat would make this 1.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyMaster WHERE Description = 'Side door' AND OutDuration = 3 AND "
                     "OutHoursDays = 'Days'")
                  .toInt(),
              2);
    // A duplicate number: the message, and the boxes keep what was typed.
    box(4)->setText("K1");
    w->cmdSave_Click(4);
    EXPECT_EQ(ui->texts(), QStringList{"The Key Number must be unique.  This Key Number already exists in your Key List."});
    EXPECT_EQ(box(4)->text(), "K1");
    EXPECT_EQ(box(5)->text(), "Side door");
    ui->messages.clear();
    // A loaded key keeps its number; one with history is not deleted.
    KeyControlSeed(conn).history(ann, k1, "2026/11/01 08:00", "2026/11/01 10:00");
    const QStringList numbers = column("grdKeyMaster", 1);
    // The list of numbers starts at 0 and the grid's data at row 1, hence the added 1.
    w->grdKeyMaster_DblClick(int(numbers.indexOf("K1")) + 1);
    EXPECT_TRUE(box(4)->isReadOnly());
    w->cmdDelete_Click(4);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("This Key has History attached to it.\nThe last Check Out date is "
                                                "2026/11/01 08:00\n"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toInt(), 1);

    // A key whose group the list no longer holds keeps it through a save, whatever key the box
    // showed before.
    execute("UPDATE KeyMaster SET KeyGroupName = 'Old Wing' WHERE KeyMasterID = ?", {k1});
    open();
    w->tsTab_Click(6);
    // K7 is loaded first so that the group box shows "Master". If loading K1 left that in place,
    // the save would quietly move K1 to the wrong group.
    w->grdKeyMaster_DblClick(int(column("grdKeyMaster", 1).indexOf("K7")) + 1);
    w->grdKeyMaster_DblClick(int(column("grdKeyMaster", 1).indexOf("K1")) + 1);
    EXPECT_EQ(c<QComboBox>("cboKeyGroup")->currentText(), "Old Wing");
    box(0)->setText("4");
    w->cmdSave_Click(4);
    EXPECT_EQ(scalar("SELECT KeyGroupName FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toString(), "Old Wing");
    EXPECT_EQ(scalar("SELECT OutDuration FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toInt(), 4);

    // A description an older database stored longer than its column: the save names its box in
    // plain words and keeps the boxes; nothing is written.
    ui->messages.clear();
    const int width = db::declaredWidth("KeyMaster", "Description");
    {
        // The width checks are off only inside these braces. They must be back on before the
        // window saves, or the long text would be accepted.
        const WidthChecksOff olderDatabase;
        execute("UPDATE KeyMaster SET Description = ? WHERE KeyMasterID = ?", {QString(width + 7, 'd'), k1});
    }
    open();
    w->show();
    w->tsTab_Click(6);
    w->grdKeyMaster_DblClick(int(column("grdKeyMaster", 1).indexOf("K1")) + 1);
    // The box has to load the whole stored text. If it were cut to the column's width on loading,
    // the save would succeed and shorten the description unasked.
    ASSERT_EQ(box(5)->text().size(), width + 7);
    box(0)->setText("5");
    w->cmdSave_Click(4);
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Description:", width + 7, width)});
    EXPECT_EQ(box(0)->text(), "5");
    // The duration was valid in itself, yet it must not be stored: the save is refused as a whole,
    // and the 4 saved earlier stays.
    EXPECT_NE(scalar("SELECT OutDuration FROM KeyMaster WHERE KeyMasterID = ?", {k1}).toInt(), 5);
}

// Three history rows sit around the limit: one returned just before it, one returned on it, and
// one with no return given. Only the first may be deleted.
TEST_F(KeyControlWindowTest, ThePurgeWritesTheFileOfExactlyTheRowsItDeletes) {
    KeyControlSeed seed(conn);
    // The 7498 is carried into the file as stored.
    seed.history(ann, k1, "2024/03/10 07:00", "2024/03/10 09:00",
                 {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 23:58"}, {"MinutesFromDue", 7498}});
    // Returned at 23:59 on the chosen day, one minute later than the row above, and kept. With
    // March 15 as the date, 23:58 is deleted and 23:59 is not.
    seed.history(ann, k1, "2024/03/10 07:00", "2024/03/10 09:00", {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 23:59"}});
    // The oldest issue of the three, but seeded without a return, so the purge leaves it in place.
    seed.history(ann, k2, "2024/03/01 07:00", "2024/03/01 09:00");
    open();
    w->tsTab_Click(8);
    // With the test's day at 2026/12/13, the page proposes the first of December one year earlier.
    EXPECT_EQ(c<QLineEdit>("txtSelect(2)")->text(), ShortDateText(QDate(2025, 12, 1)));
    auto* date = c<QLineEdit>("txtSelect(2)");
    // One day past the test's today. It is refused before the question is asked, which is why
    // there is no answer queued.
    date->setText(ShortDateText(QDate(2026, 12, 14)));
    w->cmdDeleteTS_Click();
    EXPECT_EQ(ui->texts(), QStringList{"The date selected to be used for deleting the Key Control\nInformation cannot be a "
                                       "future date.  Thank you."});
    ui->messages.clear();
    const QString feb = ShortDateText(QDate(2024, 2, 1)), march = ShortDateText(QDate(2024, 3, 15));
    // No row came back before February 2024, so the purge stops after the question with nothing to
    // export.
    date->setText(feb);
    ui->answers.push_back(vb::vbYes);
    w->cmdDeleteTS_Click();
    EXPECT_EQ(ui->texts(), (QStringList{"Do you wish to delete ALL Key History entries prior to " + feb,
                                        "There is no Key History to Export."}));
    ui->messages.clear();
    // A file that cannot be written: nothing is deleted.
    date->setText(march);
    QFile::remove(work.path());
    // A folder that does not exist makes writing the file fail after the user has said Yes.
    App().WorkFolder = work.path() + "/missing/";
    ui->answers.push_back(vb::vbYes);
    w->cmdDeleteTS_Click();
    // All three rows are still there: the file has to be written before any row is deleted, since
    // it is the only copy of what goes.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyHistory").toInt(), 3);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("CreateCSVFile"));
    ui->messages.clear();
    App().WorkFolder = work.path() + "/";
    ui->answers.push_back(vb::vbYes);
    w->cmdDeleteTS_Click();
    EXPECT_EQ(ui->texts(), (QStringList{"Do you wish to delete ALL Key History entries prior to " + march,
                                        "ALL Key History entries prior to " + march + " have been deleted.  Thank you."}));
    EXPECT_EQ(file("DeletedKeyHistory.csv"),
              "Key Group,Key Number,Date Time Out,Date Time Due Back,Date Time Back,Minutes From Due,Employee Name,Job Title\r\n"
              "Master,K1,2024/03/10 07:00,2024/03/10 09:00,2024/03/15 23:58,7498,Ann,Porter\r\n");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyHistory").toInt(), 2);
}

// Opens the modal assignment window for Ann and works its two lists: a key moved back, a group
// added without and with a selection, then the save.
TEST_F(KeyControlWindowTest, TheAssignmentWindowMovesKeysAndSavesTheSelection) {
    KeyControlSeed seed(conn);
    // The group name ends in a space, so it counts as a different group from "Master" although the
    // two look alike on screen.
    const qint32 k0 = seed.key("A0", "Master ");
    AppSeed app(conn);
    app.other("KeyGroup", "Master");
    app.other("KeyGroup", "Safe");
    open();
    w->tsTab_Click(7);
    w->cmdShowKeys_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select an Employee.  Thank you."});
    ui->messages.clear();
    w->grdEmployee_DblClick(1);
    std::vector<QString> seen;
    // Queued before the button is pressed, because the window runs modally and the handler acts
    // while cmdShowKeys_Click is still waiting.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* assign = qobject_cast<frmKeyAssign*>(d);
        const auto col = [&](const char* name) {
            QStringList out;
            FlexGrid* g = control<FlexGrid>(*d, name);
            for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, 1);
            return out.join(",");
        };
        seen.push_back(control<QLabel>(*d, "lblCaption(0)")->text());
        seen.push_back(col("grdKeyMaster") + "|" + col("grdKeySelected"));
        assign->grdKeySelected_DblClick(1);  // K1 back: both lists in group and number order
        // K1 is placed by group, not appended: "Master" sorts before "Master " and that before
        // "Safe", which gives K1, A0, K3.
        seen.push_back(col("grdKeyMaster") + "|" + col("grdKeySelected"));
        // No group has been chosen yet, so this first press only brings the message.
        assign->cmdAdd_Click();
        control<QComboBox>(*d, "cboKeyGroup")->setCurrentIndex(0);  // "Master": not "Master "
        assign->cmdAdd_Click();
        // Adding the group takes K1 and leaves A0. The key goes to the end of the selection, so K2
        // now stands before K1.
        seen.push_back(col("grdKeyMaster") + "|" + col("grdKeySelected"));
        assign->cmdSave_Click();
        return 0;
    });
    w->cmdShowKeys_Click();
    EXPECT_EQ(seen, (std::vector<QString>{"Ann", "A0,K3|K1,K2", "K1,A0,K3|K2", "A0,K3|K2,K1"}));
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Key Group to Add.  Thank you."});
    // K1 and K2 again: the save stores the selection as it stood at the end, without doubling the
    // assignments that were there before.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyAssignment WHERE KeyEmployeeID = ?", {ann}).toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyAssignment WHERE KeyMasterID = ?", {k0}).toInt(), 0);
}

// A key's description or a holder's title holding Tabs and another key's number stays in its
// own cell: each listed key keeps its own key, on the maintenance lists and as it moves between
// the assignment window's lists.
TEST_F(KeyControlWindowTest, ATabInAUsersTextNeverMovesAListsKey) {
    const QString n = QString::number(k1);
    // If the tabs split the text from column 2 on, "Side" would fall in column 2 and K1's id in
    // columns 4 and 6. Those are the columns that hold the key's id in the assignment window and
    // on the maintenance list, so K9 would pass for K1.
    const qint32 tabbed = KeyControlSeed(conn).key("K9", "Master", {{"Description", "Side\t\t" + n + "\t\t" + n}});
    KeyControlSeed(conn).assign(ann, tabbed);
    // Bo's number and title carry Ann's id behind tabs in the same way, so a split could make his
    // row pass for hers.
    const qint32 bo = KeyControlSeed(conn).holder("Bo", "7\t\t" + QString::number(ann), "Porter\t\t" + QString::number(ann));
    open();
    w->tsTab_Click(6);
    FlexGrid* keys = grid("grdKeyMaster");
    for (int r = 1; r < keys->rows(); ++r) {
        const qint32 id = keys->textMatrix(r, 6).toInt();
        // Looks the number up by the id in the row, so a row whose id belongs to another key shows
        // up whatever the sort order.
        EXPECT_EQ(keys->textMatrix(r, 1), scalar("SELECT KeyNumber FROM KeyMaster WHERE KeyMasterID = ?", {id}).toString()) << r;
        if (id == tabbed) {
            EXPECT_EQ(keys->textMatrix(r, 2), "Side\t\t" + n + "\t\t" + n);
        }
    }
    w->tsTab_Click(7);
    FlexGrid* holders = grid("grdEmployee");
    // The headings, Ann and Bo.
    ASSERT_EQ(holders->rows(), 3);
    int annRow = 0;
    for (int r = 1; r < holders->rows(); ++r) {
        const qint32 id = holders->textMatrix(r, 4).toInt();
        EXPECT_TRUE(id == ann || id == bo) << r;
        EXPECT_EQ(holders->textMatrix(r, 0), id == ann ? "Ann" : "Bo") << r;
        if (id == ann) annRow = r;
    }
    // Moved back and forth, a key's row keeps its cells; the saved selection is the keys chosen.
    w->grdEmployee_DblClick(annRow);
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* assign = qobject_cast<frmKeyAssign*>(d);
        FlexGrid* selected = control<FlexGrid>(*d, "grdKeySelected");
        for (int r = 1; r < selected->rows(); ++r)
            if (selected->textMatrix(r, 1) == "K9") {
                assign->grdKeySelected_DblClick(r);
                // The double-click has just taken the row out of this grid, so the loop must not
                // go on over it.
                break;
            }
        FlexGrid* master = control<FlexGrid>(*d, "grdKeyMaster");
        for (int r = 1; r < master->rows(); ++r)
            if (master->textMatrix(r, 1) == "K9") {
                EXPECT_EQ(master->textMatrix(r, 2), "Side\t\t" + n + "\t\t" + n);
                EXPECT_EQ(master->textMatrix(r, 4).toInt(), tabbed);
                assign->grdKeyMaster_DblClick(r);
                break;
            }
        assign->cmdSave_Click();
        return 0;
    });
    w->cmdShowKeys_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyAssignment WHERE KeyEmployeeID = ? AND KeyMasterID = ?", {ann, tabbed}).toInt(), 1);
    // K1, K2 and K9: the round trip neither lost an assignment nor added one for another key.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyAssignment WHERE KeyEmployeeID = ?", {ann}).toInt(), 3);
}
