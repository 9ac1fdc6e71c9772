// The lost-and-found windows through the scripted UI: the hub's caption, criteria checks,
// item-ID mode and refusals; the station's logon, cancel and log-off; the found item's checks,
// save and return; the return window's checks and its refusal of a return made elsewhere;
// the mass actions' date checks and CSV file.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "lostfound/LostFoundItems.h"
#include "lostfound/LostFoundSeed.h"
#include "lostfound/frmLostAndFound.h"
#include "lostfound/frmLostDisposed.h"
#include "lostfound/frmLostFound.h"
#include "lostfound/frmLostLost.h"
#include "lostfound/frmLostMatched.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "requests/frmLogon.h"
#include "security/SecuritySeed.h"
#include "support/AnotherDeskWriting.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the lost-and-found windows by calling their handlers directly, then reads the outcome
// from the widgets, the scripted ui and the LostAndFound table. A test seeds rows, opens a window
// on an item ID (0 for a new entry) and clicks. Dialogs and yes/no questions take their results
// from ui->modalHandlers and ui->answers, so these are queued before the click that needs them.
// SetUp signs in a user with full authority and seeds the lists before a window is built. Expected
// dates rest on a desk clock standing at 2026/12/13.
class LostFoundWindowsTest : public DeskFixture {
protected:
    // ID of the signed-in user, 0 until SetUp seeds it; rightsOnly and the logon handlers need it
    // to reach the same person.
    qint32 member = 0;
    void SetUp() override {
        // The base set-up goes first, because the lines below already use conn, home and App().
        DeskFixture::SetUp();
        member = SecuritySeed(conn).member("Anna Lind", "AL");
        App().User.CurrentConcierge = "Anna Lind";
        App().User.CurrentInitials = "AL";
        App().User.CurrentConciergeID = member;
        // Lets the tests through without a rights row; rightsOnly takes it away again so that the
        // stored rights decide.
        App().User.IsAuthorized = true;
        // Both folders end in a slash because file names are appended to them as they are, as in
        // WorkFolder + "DisposedItems.csv".
        App().WorkFolder = home.path() + "/";
        App().DatabaseFolder = home.path() + "/db/";
        AppSeed app(conn);
        for (const char* c : {"Bags", "Jewelry"}) app.other("LFCategory", c);
        for (const char* c : {"Lobby", "Bar"}) app.other("LFLocation", c);
        // The one storage place seeded, so index 0 of the hub's storage list is Safe.
        app.other("LFStorage", "Safe");
        for (const char* c : {"Donate", "Returned"}) app.other("Disposal", c);
        app.other("LFReturns", "Mail");
    }
    // Drops the blanket authority and stores an AddOns string for the member, in which a
    // character's position stands for a right. Call it before opening the window under test, so
    // that the window starts out with these rights.
    void rightsOnly(const QString& addOns) {
        App().User.IsAuthorized = false;
        SecuritySeed(conn).rights(member, {{"AddOns", addOns}});
    }
    // The column name is joined into the SQL text because a name cannot be bound as a parameter,
    // so pass literals here; the ID is bound.
    QVariant item(const QString& column, qint32 id) {
        return scalar("SELECT " + column + " FROM LostAndFound WHERE ItemID = ?", {id});
    }
    // Text of the newest box, or empty if none was shown. Reading it does not clear the list, so
    // an old text can answer for a click that showed nothing; tests that expect silence compare
    // the number of messages instead.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
};

} // namespace

// One hub window goes through the searches in sequence, and each step starts from the options,
// category and dates the step before it left behind.
TEST_F(LostFoundWindowsTest, TheHubOpensOnFoundItemsAndChecksItsCriteria) {
    const qint32 ring = LostFoundSeed(conn).found("Gold ring", "Jewelry", "2026/12/01", {{"TagNumber", "A127"}});
    LostFoundSeed(conn).found("Bag", "Bags", "2026/12/02");
    frmLostAndFound w({});
    EXPECT_EQ(w.windowTitle(), "Work with Lost and Found Items - Anna Lind - " +
                                   QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat));
    EXPECT_TRUE(control<QRadioButton>(w, "optSelect(1)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "optSearch(7)")->isChecked());
    // The grid counts its heading row: 1 means an empty list, and the two seeded items give 3
    // after the search below.
    EXPECT_EQ(w.grdSearch->rows(), 1);
    EXPECT_TRUE(QFileInfo(App().DatabaseFolder + "FoundImages").isDir());

    w.cmdSearch_Click();
    EXPECT_EQ(w.grdSearch->rows(), 3);
    EXPECT_EQ(control<QLabel>(w, "lblCounter")->text(), "2 Entries were selected.");
    w.cboCategory->setCurrentIndex(w.cboCategory->findText("Jewelry"));
    EXPECT_EQ(w.grdSearch->rows(), 1) << "a new category clears the list";
    EXPECT_EQ(control<QLabel>(w, "lblCounter")->text(), "0 Entries were selected.");
    w.cmdSearch_Click();
    ASSERT_EQ(w.grdSearch->rows(), 2);
    // Column 6 carries the ItemID, which proves that the remaining row is the ring and not the
    // bag.
    EXPECT_EQ(w.grdSearch->textMatrix(1, 6).toInt(), ring);

    w.optSearch[0]->setChecked(true);
    w.optSearch_Click(0);
    w.cmdSearch_Click();
    EXPECT_EQ(lastMessage(), "Please enter your selection criteria.");
    // The hint for a missing criterion depends on the option: "enter" for option 0 above, "select"
    // for option 2 here.
    w.optSearch_Click(2);
    w.cmdSearch_Click();
    EXPECT_EQ(lastMessage(), "Please select your selection criteria.");
    w.optSearch_Click(1);
    // With only the start filled, the search copies it to the end box. The range is then
    // 2026/12/01 to 2026/12/01, which takes in the ring and leaves out the bag of 2026/12/02; the
    // Jewelry category still applies as well.
    w.txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 1)));
    w.cmdSearch_Click();
    EXPECT_EQ(w.txtSelect[1]->text(), w.txtSelect[0]->text()) << "one date is a one-day range";
    EXPECT_EQ(w.grdSearch->rows(), 2);
    w.txtSelect[0]->setText("soon");
    // The end box still holds the date copied by the last search, so it is emptied to leave "soon"
    // as the one value to judge.
    w.txtSelect[1]->clear();
    w.cmdSearch_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid date.");

    // Item IDs as tags: the tag choice reads "Item ID" and looks the number up.
    w.tsTab->setCurrentIndex(1);
    w.optSearch_Click(5);
    w.chkUseItemIdAsTag->setChecked(true);
    EXPECT_EQ(w.optSearch[5]->text(), "Item ID");
    EXPECT_EQ(storedSetting(setting::UseItemIdAsTag).toString(), "1");
    // Without a category the number alone has to find the ring. Its TagNumber is A127, so a hit
    // can only have come from the ItemID.
    w.cboCategory->setCurrentIndex(-1);
    w.txtSelect[0]->setText(QString::number(ring));
    w.cmdSearch_Click();
    ASSERT_EQ(w.grdSearch->rows(), 2);
    EXPECT_EQ(w.grdSearch->textMatrix(1, 1), "Gold ring");

    // Disposed: no add button.
    w.optSelect_Click(2);
    // isHidden reports an explicit hide. The window is never shown in this test, so isVisible
    // would be false for the button in either case.
    EXPECT_TRUE(w.cmdAdd->isHidden());
    EXPECT_EQ(w.grdSearch->textMatrix(0, 6), "DisposedID");
}

TEST_F(LostFoundWindowsTest, RefusedRightsLeaveTheHubAsItWas) {
    rightsOnly("01000000000000");
    frmLostAndFound w({});
    w.cmdAdd_Click();
    EXPECT_EQ(lastMessage(), "You are not authorized to Add Lost and Found Items.");
    w.tsTab->setCurrentIndex(1);
    EXPECT_EQ(lastMessage(), "You are not authorized to access this tab.");
    EXPECT_EQ(w.tsTab->currentIndex(), 0);
    // In the mass actions test this box holds a date once the tab is open. Empty here means the
    // refusal came before the tab was filled.
    EXPECT_TRUE(w.txtSelect[2]->text().isEmpty());
}

// A category or storage place added in an item window (its "..." buttons) is offered by the
// hub's boxes when that window closes, saved or not, and what they showed stays chosen.
TEST_F(LostFoundWindowsTest, TheHubOffersWhatAnItemWindowAddedToItsLists) {
    frmLostAndFound w({});
    auto* category = control<QComboBox>(w, "cboCategory");
    auto* select = control<QComboBox>(w, "cboSelect");
    category->setCurrentIndex(category->findText("Jewelry"));
    // Option 4 puts the storage places into cboSelect, so the next line picks Safe.
    w.optSearch_Click(4);
    select->setCurrentIndex(0);
    // Replaces the opener of the item window with a bare dialog, so Add runs its usual path while
    // the handler below plays the user's part.
    Launcher::add(win::frmLostFound, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    // The lists grow while the dialog is open, and Rejected closes it without a save. The hub
    // therefore has to reload its boxes whatever the result was.
    ui->modalHandlers.push_back([&](QDialog*) {
        AppSeed(conn).other("LFCategory", "Coats");
        AppSeed(conn).other("LFStorage", "Back office");
        return int(QDialog::Rejected);
    });
    w.cmdAdd_Click();
    EXPECT_NE(category->findText("Coats"), -1);
    // Compared by text and not by index, since a new entry may move the chosen one to another
    // position.
    EXPECT_EQ(category->currentText(), "Jewelry");
    EXPECT_NE(select->findText("Back office"), -1);
    EXPECT_EQ(select->currentText(), "Safe");
}

TEST_F(LostFoundWindowsTest, TheStationLogsOnItselfAndEndsWithoutAUser) {
    // Drops the user signed in by SetUp, because a station starts with nobody logged on.
    App().User = UserState{};
    // A cancelled logon ends the station.
    Launcher::add(win::frmLogon, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    {
        // The argument true opens the hub as a station. The block destroys this window before the
        // next station is built.
        frmLostAndFound w({true});
        EXPECT_EQ(w.cmdExit->text(), "Exit");
        // Called by hand because the window is not shown; this is the step that asks for the
        // logon, so the handler must be queued by now.
        w.Form_Activate();
        EXPECT_TRUE(w.stationEnded());
    }
    // A logon without the right ends it too, with its message and nobody's rights kept.
    ui->modalHandlers.push_back([&](QDialog*) {
        // The handler does the logon window's work by writing the user itself. No AddOns right has
        // been stored for the member yet, so the station has to turn this accepted logon away.
        App().User.CurrentConcierge = "Anna Lind";
        App().User.CurrentConciergeID = member;
        // Set to true so that the check below can tell a cleared user from one that was left
        // alone.
        App().User.IsReadOnly = true;
        return int(QDialog::Accepted);
    });
    {
        frmLostAndFound w({true});
        w.Form_Activate();
        EXPECT_EQ(lastMessage(), "You are not authorized to Work with Lost and Found.");
        EXPECT_TRUE(w.stationEnded());
        EXPECT_FALSE(App().User.IsReadOnly);
        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    }
    // With the right it stays, and the log-off clears the whole user.
    SecuritySeed(conn).rights(member, {{"AddOns", "01"}});
    ui->modalHandlers.push_back([&](QDialog*) {
        App().User.CurrentConcierge = "Anna Lind";
        App().User.CurrentConciergeID = member;
        App().User.IsRestricted = true;
        return int(QDialog::Accepted);
    });
    frmLostAndFound w({true});
    w.Form_Activate();
    EXPECT_FALSE(w.stationEnded());
    EXPECT_FALSE(w.imgSafe[1]->isHidden());
    EXPECT_TRUE(w.windowTitle().contains("Anna Lind"));
    // Double-clicking the safe logs off. IsRestricted was set by the logon handler and
    // CurrentConciergeID was the member's, so both checks below would fail if only the name were
    // cleared.
    w.imgSafe_DblClick(1);
    EXPECT_TRUE(w.stationEnded());
    EXPECT_FALSE(App().User.IsRestricted);
    EXPECT_EQ(App().User.CurrentConciergeID, 0);
}

TEST_F(LostFoundWindowsTest, AFoundItemIsCheckedSavedAndNotReturnedBeforeItIsSaved) {
    frmLostFound w({0});
    EXPECT_EQ(w.txtSelect[0]->text(), ShortDateText(QDate(2026, 12, 13)));
    // The steps add up: a fill supplies what the previous message asked for, and the save must
    // then stop at the next field. A changed order of the checks breaks the test even if each
    // check still works.
    struct Step {
        std::function<void()> fill;
        QString message;
    };
    const std::vector<Step> steps{
        {[] {}, "Please enter the Description for this Found Item.  Thank you."},
        {[&] { w.txtDescription->setPlainText("O'Brien's ring"); }, "Please select the Category for this Item.  Thank you."},
        {[&] { w.cboCategory->setCurrentIndex(1); }, "Please select the Location where this Item was Found.  Thank you."},
        {[&] { w.cboLocation->setCurrentIndex(0); }, "Please select the Storage Location for this Item.  Thank you."},
        {[&] { w.cboStorage->setCurrentIndex(0); }, "Please select the Default Disposition for this Item.  Thank you."},
        {[&] {
             // The date box opened with today's date, which is valid, so it has to be spoiled to
             // reach its message. The last step empties it, and the save moves on to the finder,
             // which shows that a blank date is accepted.
             w.cboDisposition->setCurrentIndex(0);
             w.txtSelect[0]->setText("soon");
         },
         "Please enter a valid Date Found for this Item.  Thank you."},
        {[&] { w.txtSelect[0]->clear(); }, "Please enter the Finder Name for this Item.  Thank you."},
    };
    for (const Step& s : steps) {
        s.fill();
        w.cmdSave_Click();
        EXPECT_EQ(lastMessage(), s.message);
    }
    // The saves so far were refused, so the item still has no ID for a return or a match to refer
    // to.
    w.cmdReturn_Click();
    EXPECT_EQ(lastMessage(), "Please save the item before returning it to its owner.");
    w.cmdSearchFor_Click();
    EXPECT_EQ(lastMessage(), "Please save the item before searching for a Match.");
    // A good save shows no box, and lastMessage would go on returning the older text, so the count
    // is what proves the silence.
    const size_t shown = ui->messages.size();
    w.txtFound[3]->setText("Finn");
    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.size(), shown);
    const qint32 id = w.itemId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(w.txtFound[1]->text(), "0");
    // A bare apostrophe would end a string literal in SQL; reading the text back unchanged shows
    // that the save copes with one.
    EXPECT_EQ(item("ItemText", id).toString(), "O'Brien's ring");
    EXPECT_EQ(item("FoundDate", id).toString(), "");
    EXPECT_EQ(item("ItemStatus", id).toString(), "F");
    // A date disposed makes it disposed.
    w.txtSelect[1]->setText(ShortDateText(QDate(2026, 12, 12)));
    w.cmdSave_Click();
    EXPECT_EQ(item("ItemStatus", id).toString(), "D");
    // The box shows the short date format, but the column holds yyyy/mm/dd text. The second save
    // has changed the same row, as the unchanged ID shows.
    EXPECT_EQ(item("DisposedDate", id).toString(), "2026/12/12");
}

TEST_F(LostFoundWindowsTest, MatchAsksForItsRightAndARow) {
    rightsOnly("01000000010000");
    const qint32 found = LostFoundSeed(conn).found("Ring", "Jewelry", "2026/12/01");
    LostFoundSeed(conn).lost("Ring", "Jewelry", "2026/12/02");
    frmLostFound w({found});
    EXPECT_FALSE(w.cmdMatch->isHidden());
    w.cmdSearchFor_Click();
    EXPECT_EQ(w.grdSearch->rows(), 2);
    // No row is chosen either, yet the message is about the right: the right is checked before the
    // selection. With full authority the same click answers "No Item Selected."
    w.cmdMatch_Click();
    EXPECT_EQ(lastMessage(), "You are not authorized to Match Found Items.");
    // The new rights are tried on a second window, so that it opens under them. The tenth
    // character, set in the first rights string, is gone, and with it the Save and Match buttons.
    execute("UPDATE VodezodizEver SET AddOns = '0'");
    frmLostFound viewer({found});
    EXPECT_TRUE(viewer.cmdSave->isHidden());
    EXPECT_TRUE(viewer.cmdMatch->isHidden());
}

TEST_F(LostFoundWindowsTest, TheReturnWindowChecksAndRecordsTheReturnOnce) {
    LostFoundSeed seed(conn);
    const qint32 found = seed.found("Ring", "Jewelry", "2026/12/01");
    const qint32 lost = seed.lost("My ring", "Jewelry", "2026/11/30", {{"FirstName", "Olga"}, {"City", "Ghent"}});
    // Takes the found item first and the lost report second. The item's text comes from the first
    // row, the owner's name and city from the second.
    frmLostMatched w({found, lost});
    EXPECT_EQ(w.txtDisposed[0]->text(), "Ring");
    EXPECT_EQ(w.txtDisposed[12]->text(), "Olga");
    EXPECT_EQ(w.txtDisposed[15]->text(), "Ghent");
    EXPECT_FALSE(w.lblNoPhoto->isHidden());
    w.txtSelect[1]->setText("later");
    w.cmdMatch_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid Disposition Date.  Thank you.");
    // A blank date is accepted, so emptying one box lets the next check be reached: disposition
    // date first, then date returned, then return method.
    w.txtSelect[1]->clear();
    w.txtSelect[0]->setText("later");
    w.cmdMatch_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid Date Returned.  Thank you.");
    w.txtSelect[0]->clear();
    w.cmdMatch_Click();
    EXPECT_EQ(lastMessage(), "Please select the Return Method.");
    w.cboReturned->setCurrentIndex(0);
    w.txtNotes->setPlainText("By post");
    // Another desk returned the item first: the window stays, nothing is written.
    frmLostMatched other({found, 0});
    // This window returns the same found item without a lost report, which is what the 0 in its
    // arguments stands for.
    other.cboReturned->setCurrentIndex(0);
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmPrintLH") << "the acknowledgement of the return";
        return 0;
    });
    other.cmdMatch_Click();
    EXPECT_EQ(other.result(), ItemReturned);
    // This window read the item while it was still open for return, so only a fresh look at the
    // table during the click can reveal the other return. No dialog handler is queued, as no
    // acknowledgement is expected.
    w.cmdMatch_Click();
    EXPECT_EQ(lastMessage(), "This item has already been returned or disposed of.  Thank you.");
    EXPECT_EQ(item("ItemStatus", lost).toString(), "L");
    // A QDialog's result stays 0 until it is closed with one, so the window is still open for the
    // user.
    EXPECT_EQ(w.result(), 0);
}

TEST_F(LostFoundWindowsTest, AReturnKeepsTheFoundItemsDispositionUnlessTheOptionGivesOne) {
    struct Case {
        QString option;
        bool withReport;
        QString stored;
    } cases[] = {
        {"", false, "Hold 90 days"},
        {"", true, "Hold 90 days"},
        {"Returned to Owner", false, "Returned to Owner"},
        {"Returned to Owner", true, "Returned to Owner"},
    };
    // The rows of earlier cases stay in the table, so each round looks its own up by ID.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.option + (c.withReport ? " with a report" : "")).toStdString());
        // The option is stored before the return window opens, because the window already shows
        // the resulting disposition.
        ASSERT_TRUE(SetOptionsLF(c.option, QString()));
        LostFoundSeed seed(conn);
        // "Hold 90 days" is not among the seeded disposals Donate and Returned, so it can only
        // have come from this row and not from a list.
        const qint32 found = seed.found("Ring", "Jewelry", "2026/12/01", {{"Disposition", "Hold 90 days"}});
        const qint32 lost = c.withReport ? seed.lost("My ring", "Jewelry", "2026/11/30") : 0;
        frmLostMatched w({found, lost});
        EXPECT_EQ(w.txtDisposed[4]->text(), c.stored);
        w.cboReturned->setCurrentIndex(0);
        ui->modalHandlers.push_back([](QDialog*) { return 0; }); // the acknowledgement
        w.cmdMatch_Click();
        ASSERT_EQ(w.result(), ItemReturned) << ui->texts().join("|").toStdString();
        // With a lost report the disposition is recorded on the report's row, otherwise on the
        // found item's. In the second case "Hold 90 days" thus has to travel from the found item
        // to a report that was seeded without a disposition.
        EXPECT_EQ(item("Disposition", c.withReport ? lost : found).toString(), c.stored);
    }
}

TEST_F(LostFoundWindowsTest, MassActionsRefuseDatesAndWriteTheirFile) {
    LostFoundSeed seed(conn);
    // A text that begins with an equals sign would be taken for a formula by a spreadsheet; the
    // file check below looks for the apostrophe put before it.
    seed.found("=1+2", "Bags", "2026/11/01", {{"FinderName", "Smith, Jo"}});
    frmLostAndFound w({});
    w.tsTab->setCurrentIndex(1);
    EXPECT_EQ(w.txtSelect[2]->text(), ShortDateText(QDate(2026, 11, 1)));
    EXPECT_EQ(w.txtSelect[3]->text(), ShortDateText(QDate(2026, 9, 1)));
    w.txtSelect[2]->setText("someday");
    w.cmdDispose_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Date to be used for this mass delete.  Thank you.");
    // One day after the desk's today, the nearest date that must be refused.
    w.txtSelect[2]->setText(ShortDateText(QDate(2026, 12, 14)));
    w.cmdDispose_Click();
    EXPECT_EQ(lastMessage(),
              "The date selected to be used for Disposing all Found Item\r\nInformation cannot be a future date.  Thank you.");
    // Exactly the day the item was found. The limit is exclusive, so nothing is found prior to it,
    // although the question was answered with yes.
    w.txtSelect[2]->setText(ShortDateText(QDate(2026, 11, 1)));
    ui->answers.push_back(vb::vbYes);
    w.cmdDispose_Click();
    EXPECT_EQ(lastMessage(), "No Found Items were found prior to this date.");
    // Today is still allowed, being no future date, and 2026/11/01 lies before it, so this run
    // takes the item.
    w.txtSelect[2]->setText(ShortDateText(QDate(2026, 12, 13)));
    ui->answers.push_back(vb::vbYes);
    w.cmdDispose_Click();
    QFile csv(App().WorkFolder + "DisposedItems.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.startsWith("Item Description,Category,")) << text.toStdString();
    EXPECT_TRUE(text.contains("'=1+2")) << text.toStdString();
    // Just the heading row is left, so the working list has been emptied after the file was
    // written.
    EXPECT_EQ(w.grdWorking->rows(), 1);
    // Save needs both defaults.
    w.cboDisposition->setCurrentIndex(0);
    w.cboDefault->setCurrentIndex(-1);
    w.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Please select the Default Disposition for Found Items.");
}

TEST_F(LostFoundWindowsTest, LostReportsRepeatForTheOwnerAndADeleteIsLoggedOnce) {
    frmLostLost w({0});
    w.txtDescription->setPlainText("Blue\nscarf");
    w.cboCategory->setCurrentIndex(0);
    w.cboLocation->setCurrentIndex(0);
    w.cmdSave_Click(0);
    EXPECT_EQ(lastMessage(), "Please enter the First Name.  Thank you.");
    w.txtLost[2]->setText("Olga");
    w.txtLost[3]->setText("O'Neil");
    w.txtLost[12]->setText("12");
    // Argument 1 saves and gets ready for another item of the same owner: the description and the
    // ID are cleared, the name stays. With the ID back at 0 the next save adds a second row and
    // does not overwrite the scarf.
    w.cmdSave_Click(1);
    EXPECT_EQ(w.itemId(), 0);
    EXPECT_EQ(w.txtDescription->toPlainText(), "");
    EXPECT_EQ(w.txtLost[2]->text(), "Olga");
    w.txtDescription->setPlainText("Gloves");
    w.cmdSave_Click(0);
    const qint32 gloves = w.itemId();
    ASSERT_GT(gloves, 0);
    // Both reports must carry the owner's name and room, though these were typed once. The doubled
    // apostrophe is how SQL writes O'Neil inside a literal.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LostAndFound WHERE LastName = 'O''Neil' AND RoomNumber = '12' AND ItemStatus = 'L'").toInt(), 2);

    frmLostLost unsaved({0});
    unsaved.cmdDelete_Click();
    EXPECT_EQ(lastMessage(), "This Item has not been saved, it may not be selected for deletion.\rNo action will occur.  Thank you.");
    // No hub is opened in this test, so the folder for the delete log is made here.
    QDir().mkpath(App().DatabaseFolder);
    App().WorkstationName = "DESK1";
    // The stored description contains a line break, so the row is looked up by its first word.
    const qint32 scarf = scalar("SELECT ItemID FROM LostAndFound WHERE ItemText LIKE 'Blue%'").toInt();
    frmLostLost old({scarf});
    EXPECT_EQ(old.txtLost[3]->text(), "O'Neil");
    // The row disappears behind the open window, so the delete confirmed below has nothing left to
    // remove.
    execute("DELETE FROM LostAndFound WHERE ItemID = ?", {scarf});
    ui->answers.push_back(vb::vbYes);
    old.cmdDelete_Click();
    EXPECT_FALSE(QFile::exists(App().DatabaseFolder + "TheBVS.mdb")) << "a failed delete logs nothing";
    frmLostLost again({gloves});
    ui->answers.push_back(vb::vbYes);
    again.cmdDelete_Click();
    // Read as plain text in spite of its extension. The line names the user, the item, the time
    // and the workstation name set above.
    QFile log(App().DatabaseFolder + "TheBVS.mdb");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("User: Anna Lind Deleted the Lost Item: Gloves on: Sunday, 12/13/2026 at 09:30 am at PC Named: DESK1"));
    EXPECT_EQ(again.itemId(), 0);
}

TEST_F(LostFoundWindowsTest, DisposedNotesSaveWholeAndTheCardViewAsksItsRights) {
    // No user with the initials ZZ is seeded, so the label has to fall back on its "not found"
    // wording and still give the initials.
    const qint32 id = LostFoundSeed(conn).disposed("Ring", "2026/12/01", {{"EncCC", "xyz"}, {"LastStatusBy", "ZZ"},
                                                                         {"LastStatusDateTime", "2026/12/01 10:00"}});
    // Ten characters more than the 50 a user can type, so a save that cut the note to the typing
    // limit would show.
    const QString longNote = QString(60, 'n');
    AppSeed(conn).text(id, "M", 1, longNote);
    frmLostDisposed w({id});
    EXPECT_EQ(w.txtNotes->toPlainText(), longNote);
    EXPECT_EQ(w.lblEntered->text(), "Entered by: ~~ Name not found for ZZ on 2026/12/01 10:00");
    EXPECT_FALSE(w.cmdDecrypt->isHidden());
    w.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "The return notes have been saved.");
    EXPECT_EQ(scalar("SELECT NoteField FROM EvConText WHERE EvConKey = ?", {id}).toString(), longNote);
    w.txtNotes->clear();
    w.cmdSave_Click();
    // Saving an empty note removes its row instead of storing an empty text. The count leaves out
    // rows of type I.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 0);

    rightsOnly("01000000010000");
    // The tenth character keeps the Decrypt button in sight, but this restricted user is refused
    // at the click.
    App().User.IsRestricted = true;
    frmLostDisposed restricted({id});
    restricted.cmdDecrypt_Click();
    EXPECT_EQ(lastMessage(), "You are not authorized to Decrypt Credit Card Numbers.");
    // Without the tenth character the window becomes a plain view: both buttons are hidden and the
    // notes cannot be edited.
    execute("UPDATE VodezodizEver SET AddOns = '01'");
    frmLostDisposed viewer({id});
    EXPECT_TRUE(viewer.cmdDecrypt->isHidden());
    EXPECT_TRUE(viewer.cmdSave->isHidden());
    EXPECT_TRUE(viewer.txtNotes->isReadOnly());
}

// Another desk holds the write lock past the wait: on SQLite the notes' box says so in plain
// words, keeps its icon, writes nothing and the typed notes stay; on PostgreSQL the save waits
// for the other desk's rows and then stores them.
TEST_F(LostFoundWindowsTest, DisposedNotesMeetingAnotherDesksWriteSaySoInPlainWords) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    const qint32 id = LostFoundSeed(conn).disposed("Ring", "2026/12/01");
    AppSeed(conn).text(id, "M", 1, "Old note");
    frmLostDisposed w({id});
    w.txtNotes->setPlainText("Sent by post");
    {
        // The query picks the row the other desk holds, here the old note that the save is about
        // to replace. The block sets how long the lock can last, and release ends it before the
        // results are read.
        AnotherDeskWriting other(*testDb, *App().MainConnection,
                                 "SELECT EvConTextID FROM EvConText WHERE EvConKey = ? FOR UPDATE", {id});
        w.cmdSave_Click();
        EXPECT_TRUE(other.release()) << "the save did not wait for the other desk";
    }
    // One message on either engine: the refusal on SQLite, the confirmation of the delayed save on
    // PostgreSQL.
    ASSERT_EQ(ui->messages.size(), 1u);
    if (sqlite) {
        EXPECT_EQ(ui->messages[0].text, kAnotherDeskWritingText);
        EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
        EXPECT_EQ(w.txtNotes->toPlainText(), "Sent by post");
        EXPECT_EQ(scalar("SELECT NoteField FROM EvConText WHERE EvConKey = ?", {id}).toString(), "Old note");
        // Cleared so that the confirmation of the second try is not mixed up with the refusal. The
        // lock is gone by then, and the notes kept in the box are saved without being typed again.
        ui->messages.clear();
        w.cmdSave_Click();
    }
    EXPECT_EQ(lastMessage(), "The return notes have been saved.");
    EXPECT_EQ(scalar("SELECT NoteField FROM EvConText WHERE EvConKey = ?", {id}).toString(), "Sent by post");
}

// A description pasted longer than its 100 characters keeps its start and is saved so; a key
// typed at the limit in the middle changes nothing. Typed notes of a disposed item stop at 50
// characters, a longer stored note stays whole.
// A delete that meets another desk's long write says so in its own plain words: nothing was
// changed (not "saved"), and to try again; the report stays, and the next try deletes it. On
// PostgreSQL the delete waits its turn instead.
TEST_F(LostFoundWindowsTest, ADeleteMeetingAnotherDesksWriteSaysNothingWasChanged) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    const qint32 id = LostFoundSeed(conn).lost("Umbrella", "Bags", "2026/12/01");
    frmLostLost w({id});
    ui->answers.push_back(vb::vbYes);
    {
        AnotherDeskWriting other(*testDb, *App().MainConnection, "SELECT ItemID FROM LostAndFound WHERE ItemID = ? FOR UPDATE",
                                 {id});
        w.cmdDelete_Click();
        EXPECT_TRUE(other.release()) << "the delete did not wait for the other desk";
    }
    if (sqlite) {
        // The yes/no question counts as a message too, so the refusal is the second one, at index
        // 1.
        ASSERT_EQ(ui->messages.size(), 2u);
        EXPECT_EQ(ui->messages[1].text, kAnotherDeskChangingText);
        EXPECT_FALSE(ui->messages[1].text.contains("saved"));
        EXPECT_EQ(item("ItemText", id).toString(), "Umbrella");
        EXPECT_EQ(w.itemId(), id);
        // The second try asks its question again and needs an answer of its own.
        ui->answers.push_back(vb::vbYes);
        w.cmdDelete_Click();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LostAndFound WHERE ItemID = ?", {id}).toInt(), 0);
    EXPECT_EQ(w.itemId(), 0);
}

TEST_F(LostFoundWindowsTest, ItemTextsStopAtTheirLimitsKeepingWhatWasTyped) {
    QString pasted;
    // The numbered words make each stretch of the text different, so keeping the first 100
    // characters cannot be confused with keeping some other part.
    for (int i = 0; pasted.size() < 2000; ++i) pasted += QString("word%1 ").arg(i);
    frmLostFound w({0});
    w.txtDescription->setFocus();
    QApplication::clipboard()->setText(pasted);
    w.txtDescription->paste();
    EXPECT_EQ(w.txtDescription->toPlainText(), pasted.left(100));
    QTextCursor at = w.txtDescription->textCursor();
    // Position 5 is right after "word0". Inserting XY there would make 102 characters, and the
    // keys must be refused rather than push the last two characters out.
    at.setPosition(5);
    w.txtDescription->setTextCursor(at);
    TypeKeys(w.txtDescription, "XY");
    EXPECT_EQ(w.txtDescription->toPlainText(), pasted.left(100));
    EXPECT_EQ(w.txtDescription->textCursor().position(), 5);
    w.cboCategory->setCurrentIndex(1);
    w.cboLocation->setCurrentIndex(0);
    w.cboStorage->setCurrentIndex(0);
    w.cboDisposition->setCurrentIndex(0);
    w.txtFound[3]->setText("Finn");
    w.cmdSave_Click();
    ASSERT_GT(w.itemId(), 0) << lastMessage().toStdString();
    EXPECT_EQ(item("ItemText", w.itemId()).toString(), pasted.left(100));

    const qint32 id = LostFoundSeed(conn).disposed("Ring", "2026/12/01");
    // Opened before a note is stored, so the box starts empty and 50 of the 55 typed characters
    // fit.
    frmLostDisposed typed({id});
    TypeKeys(typed.txtNotes, QString(55, 'a'));
    EXPECT_EQ(typed.txtNotes->toPlainText(), QString(50, 'a'));
    // This note of 60 is already over the limit when the second window loads it. The box must
    // neither cut it down nor take the four keys typed at its end.
    AppSeed(conn).text(id, "M", 1, QString(60, 'n'));
    frmLostDisposed stored({id});
    QTextCursor end = stored.txtNotes->textCursor();
    end.movePosition(QTextCursor::End);
    stored.txtNotes->setTextCursor(end);
    TypeKeys(stored.txtNotes, "more");
    EXPECT_EQ(stored.txtNotes->toPlainText(), QString(60, 'n'));
}

// A description stored longer than the 100 characters a user may type (the lost-item window
// has no such limit, and older databases hold longer ones) is shown and saved whole; typing
// cannot make it grow.
TEST_F(LostFoundWindowsTest, AStoredLongerDescriptionIsShownAndSavedWhole) {
    QString stored;
    // Ten words of 6 characters and thirteen of 7 make 151, the last one a blank. The comparisons
    // below therefore also fail if the text is trimmed at its end.
    for (int i = 0; stored.size() < 150; ++i) stored += QString("part%1 ").arg(i);
    const qint32 id = LostFoundSeed(conn).found(stored, "Bags", "2026/12/01", {{"Disposition", "Donate"}});
    frmLostFound w({id});
    EXPECT_EQ(w.txtDescription->toPlainText(), stored);
    QTextCursor end = w.txtDescription->textCursor();
    end.movePosition(QTextCursor::End);
    w.txtDescription->setTextCursor(end);
    TypeKeys(w.txtDescription, "more");
    EXPECT_EQ(w.txtDescription->toPlainText(), stored);
    // A change elsewhere gives the save something to write, so the checks below show that the row
    // was updated while the long description stayed as it was.
    w.txtFound[3]->setText("Nora");
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(item("ItemText", id).toString(), stored);
    EXPECT_EQ(item("FinderName", id).toString(), "Nora");
}

// A text too long for its column, stored so by an older database or put in by the program, is
// refused in plain words naming its box as the window labels it; the window keeps its values and
// nothing is written.
TEST_F(LostFoundWindowsTest, ATextTooLongForItsColumnIsRefusedNamingItsBox) {
    const QString finder = QString(61, 'f');
    qint32 found = 0, lost = 0;
    {
        // Lifts the width checks for this block, so that the 61-character values can be stored at
        // all; they apply again when the windows save.
        const WidthChecksOff olderDatabase;
        found = LostFoundSeed(conn).found("Umbrella", "Bags", "2026/12/01", {{"FinderName", finder}});
        lost = LostFoundSeed(conn).lost("Scarf", "Bags", "2026/12/01",
                                        {{"FirstName", "Olga"}, {"LastName", "Lind"}, {"City", QString(61, 'c')}});
    }
    frmLostFound foundItem({found});
    foundItem.show();
    // A valid change next to the too long finder: the old text found in the table afterwards
    // proves that the save is all or nothing.
    foundItem.txtDescription->setPlainText("Red umbrella");
    foundItem.cmdSave_Click();
    // The whole list is compared, so exactly one box may appear. It gives the label, the 61
    // characters present and the 50 allowed.
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Finder:", 61, 50)});
    EXPECT_EQ(foundItem.txtFound[3]->text(), finder);
    EXPECT_EQ(foundItem.txtDescription->toPlainText(), "Red umbrella");
    EXPECT_EQ(item("ItemText", found).toString(), "Umbrella");
    // The focus goes to the refused box, so the user lands where the text must be shortened.
    EXPECT_EQ(foundItem.focusWidget(), foundItem.txtFound[3]);
    foundItem.close();

    ui->messages.clear();
    frmLostLost lostItem({lost});
    lostItem.show();
    lostItem.cmdSave_Click(0);
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("City:", 61, 50)});
    lostItem.close();

    // A new report whose address the program filled in (a profile's) past its column.
    ui->messages.clear();
    frmLostLost added({0});
    added.show();
    added.txtDescription->setPlainText("Gloves");
    added.cboCategory->setCurrentIndex(0);
    added.cboLocation->setCurrentIndex(0);
    added.txtLost[2]->setText("Olga");
    added.txtLost[3]->setText("Lind");
    // Set from code, the text gets past the limits on typing, and 120 characters meet a column of
    // 100. The save has to catch this itself.
    added.txtLost[4]->setText(QString(120, 'a'));
    added.cmdSave_Click(0);
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Address:", 120, 100)});
    // A refused insert must not leave an ID behind, or the next save would take the report for a
    // stored one.
    EXPECT_EQ(added.itemId(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LostAndFound WHERE ItemText = 'Gloves'").toInt(), 0);
}

TEST_F(LostFoundWindowsTest, ListsTypeAheadDateBoxesStepAndLogosShowTheAboutBox) {
    const qint32 found = LostFoundSeed(conn).found("Bag", "Bags", "2026/12/02");
    frmLostAndFound hub({});
    frmLostFound foundItem({found});
    frmLostLost lost({0});
    frmLostMatched matched({found, 0});
    struct Case {
        QWidget* window;
        const char* combo;
        const char* typed;
        const char* picked;
        const char* dateBox;
    } cases[] = {{&hub, "cboCategory", "j", "Jewelry", "txtSelect(2)"},
                 {&foundItem, "cboLocation", "B", "Bar", "txtSelect(0)"},
                 {&lost, "cboCategory", "j", "Jewelry", "txtSelect(0)"},
                 {&matched, "cboReturned", "m", "Mail", "txtSelect(1)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        auto* combo = control<QComboBox>(*c.window, c.combo);
        // Starts with nothing chosen, so the entry found below must come from the key. A small "j"
        // picks Jewelry, so case does not matter.
        combo->setCurrentIndex(-1);
        // The event has text but no key code, which means the search in the list goes by the typed
        // character.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(c.typed));
        QCoreApplication::sendEvent(combo, &typed);
        EXPECT_EQ(combo->currentText(), c.picked);
        QKeyEvent unmatched(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("q"));
        QCoreApplication::sendEvent(combo, &unmatched);
        EXPECT_EQ(combo->currentText(), c.picked) << "no entry begins so: the choice stays";

        auto* date = control<QLineEdit>(*c.window, c.dateBox);
        // The last day of the year, so one step up has to carry over into 2027/01/01. Two steps
        // down then pass 2026/12/31 and end at 2026/12/30.
        date->setText(ShortDateText(QDate(2026, 12, 31)));
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(date, &up);
        EXPECT_EQ(date->text(), ShortDateText(QDate(2027, 1, 1)));
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(date, &pageDown);
        QCoreApplication::sendEvent(date, &pageDown);
        EXPECT_EQ(date->text(), ShortDateText(QDate(2026, 12, 30)));
    }

    const qint32 disposed = LostFoundSeed(conn).disposed("Ring", "2026/12/01");
    frmLostDisposed shown({disposed});
    QStringList opened;
    // The casts give the braced list one element type, as the two windows are of different
    // classes.
    for (QWidget* window : {static_cast<QWidget*>(&hub), static_cast<QWidget*>(&shown)}) {
        // One handler is queued per click, and it notes the name of the dialog that opened.
        ui->modalHandlers.push_back([&opened](QDialog* d) {
            opened << d->objectName();
            return int(QDialog::Rejected);
        });
        control<QToolButton>(*window, "imgLogo(0)")->click();
    }
    EXPECT_EQ(opened, QStringList(2, "frmAbout"));
}

TEST_F(LostFoundWindowsTest, EachItemWindowListsTheOtherKindsMatchesAndMatchesOnlyAListedRow) {
    const qint32 found = LostFoundSeed(conn).found("Ring", "Jewelry", "2026/12/01");
    const qint32 lost = LostFoundSeed(conn).lost("Ring", "Jewelry", "2026/12/02");
    LostFoundSeed(conn).lost("Bag", "Bags", "2026/12/02");
    frmLostFound foundItem({found});
    frmLostLost lostItem({lost});
    // The two windows are different classes, so their handlers are wrapped in functions and one
    // loop can check both.
    struct Case {
        QDialog* window;
        FlexGrid* list;
        QPushButton* match;
        std::function<void()> search, choose;
        qint32 listed;
    } cases[] = {{&foundItem, foundItem.grdSearch, foundItem.cmdMatch, [&] { foundItem.cmdSearchFor_Click(); },
                  [&] { foundItem.cmdMatch_Click(); }, lost},
                 {&lostItem, lostItem.grdSearch, lostItem.cmdMatch, [&] { lostItem.cmdSearchFor_Click(); },
                  [&] { lostItem.cmdMatch_Click(); }, found}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.search();
        // The heading and one match. For the found ring the lost bag must stay out, as it is in
        // another category.
        ASSERT_EQ(c.list->rows(), 2) << "the category narrows the list";
        EXPECT_EQ(c.list->textMatrix(1, 6).toInt(), c.listed);
        EXPECT_FALSE(c.match->isEnabled()) << "Match waits for a row";
        control<QLineEdit>(*c.window, "txtSearch")->setText("x");
        EXPECT_EQ(c.list->rows(), 1) << "a changed criterion empties the list";
        // Called directly because a disabled button ignores clicks. The handler has to notice by
        // itself that the list is empty.
        c.choose();
        EXPECT_EQ(lastMessage(), "No Item Selected.");
    }
}
