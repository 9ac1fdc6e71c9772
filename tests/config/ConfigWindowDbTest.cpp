// The configuration window's frame and tools: the tabs and their switch, the range checks of
// the security numbers, the date keys and the database maintenance of the first tab, and the
// shared message-center page of "Other Options".
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "config/ConfigTabStripUi.h"
#include "config/frmConfigOpt.h"
#include "config/frmConfigOptDefaults.h"
#include "config/frmConfigOptMaintenance.h"
#include "config/frmConfigOptOther.h"
#include "config/frmConfigOptSecurity.h"
#include "contacts/ContactTables.h"
#include "events/EventSeed.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessagingSeed.h"
#include "platform/Launcher.h"
#include "profiles/ProfileSeed.h"
#include "requests/frmEditMsgCtr.h"
#include "security/Logon.h"
#include "security/MessageCenterPage.h"
#include "security/SecurityFixture.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace brv;
using namespace brv::test;

namespace {

// Each test builds frmConfigOpt against a seeded database, calls its handlers directly or drives
// its controls, and reads the outcome from three places: the controls, the tables, and the
// scripted ui. Answers and modal handlers are queued on ui before the call that needs them, and
// the messages shown are collected there in order.
class ConfigWindowTest : public SecurityFixture {
protected:
    // The base set-up runs first because addStaff writes to the database. IsAuthorized makes Ann
    // the administrator of these tests, so a test that needs narrower rights has to replace
    // App().User itself.
    void SetUp() override {
        SecurityFixture::SetUp();
        App().User.CurrentConciergeID = addStaff({"ANN", "Ann Lee", "AL", "Tulip7x", "A", {}, {}, true});
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
    }
    // The index is also the action number given to cmdSQLMaint_Click: 0 archives the logbook, 1
    // purges its archive, 2 purges events, 3 purges profiles. Action 2 thus reads "txtSelect(2)".
    static QLineEdit* dateBox(frmConfigOpt& w, int index) {
        return control<QLineEdit>(w, QStringLiteral("txtSelect(%1)").arg(index));
    }
    // sendEvent delivers the key before it returns and does not take ownership, so the event may
    // live on the stack and the box's text can be checked on the next line.
    static void press(QWidget* box, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    }
    // A member logged on, with the rights of "Maintenance" given.
    void logOnMember(const QString& maintenance) {
        SecuritySeed seed(conn);
        // The rights string is part of the second argument, so several members made within one
        // test differ from each other.
        const qint32 id = seed.member("Max Moore", "M" + maintenance, {{"UserProfile", "MAX"}, {"Status", "A"}});
        seed.rights(id, {{"Maintenance", maintenance}});
        // The whole user is reset first, which drops IsAuthorized and IsRestricted. Left standing,
        // either flag would allow the actions whatever the "Maintenance" string says.
        App().User = {};
        App().User.CurrentConciergeID = id;
        App().User.CurrentConcierge = "Max Moore";
    }
    // The database refuses to delete rows of the table from here on (a trigger of the test's own).
    void refuseDeletes(const QString& table) {
        // The SQLite trigger fires for each row, so a delete that matches no row still succeeds. A
        // test relying on the refusal on both engines must seed a row that the purge would hit.
        if (conn->engine() == db::Engine::SQLite) {
            execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
            return;
        }
        // PostgreSQL needs the trigger's body as a function of its own. OR REPLACE lets the helper
        // run for a second table in the same database, while the trigger's name carries the table.
        // This trigger fires once per statement, even when no row matches.
        execute("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE DELETE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION refuse()").arg(table));
    }
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    // The folder is joined without a separator, so DatabaseFolder must end in a slash. The path is
    // worked out at each call and follows a later change of that folder.
    static QString page() { return App().DatabaseFolder + "WebPages/Messages.htm"; }
};

// The same wording is expected for events (action 2) and for profiles (action 3), although it
// speaks only of guest information.
const QString kFuture = "The date selected to be used for archiving the Guest\nInformation cannot be a future date.  Thank you.";

} // namespace

TEST_F(ConfigWindowTest, OpensOnTheFirstTabAndSwitches) {
    protectCards(true);
    frmConfigOpt w;
    EXPECT_EQ(w.tabNumber(), 1);
    EXPECT_EQ(w.CurrentTab, 1);
    auto* pages = w.findChild<QStackedWidget*>();
    EXPECT_EQ(pages->currentWidget(), w.picTab[1]);
    EXPECT_TRUE(w.windowTitle().startsWith("Configuration Options - Ann Lee - "));
    // Two rows, 1 to 6 over 7 to 11; one tab chosen of both.
    EXPECT_EQ(w.tbsTab->row(0)->currentIndex(), 1);
    // A row with nothing chosen still has a current index; it points at a tab that is hidden.
    // Checking the index alone would therefore not show which row holds the choice.
    EXPECT_FALSE(w.tbsTab->row(1)->isTabVisible(w.tbsTab->row(1)->currentIndex()));
    // An invalid time is set so that the later comparison can only succeed if the click stamped
    // the activity time. Its exact equality also needs Clock to stand still between click and
    // check.
    App().LastActivityTime = QDateTime();
    // Index 1 is the first real tab of a row: in the upper row it is tab 1. The lower row begins
    // at tab 7, so index 3 there is 6 + 3 = tab 9.
    w.tbsTab->row(1)->setCurrentIndex(3); // a click on "Profile CC Lookups"
    EXPECT_EQ(w.tabNumber(), 9);
    EXPECT_EQ(pages->currentWidget(), w.picTab[9]);
    EXPECT_FALSE(w.tbsTab->row(0)->isTabVisible(w.tbsTab->row(0)->currentIndex())) << "the upper row shows none chosen";
    EXPECT_EQ(App().LastActivityTime, Clock::now());
    w.selectTab(3);
    EXPECT_EQ(pages->currentWidget(), w.picTab[3]);
    EXPECT_TRUE(w.picTab[3]->isEnabled());

    // The icon shows the About box.
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    w.imgIcon_DblClick();
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmAbout"});

    // The masked installation shows the password rules without letting them change.
    App().MaskedMode = true;
    // A second window is built because the flag is set only after the first one was made; the
    // page's enabled state is checked on a window that started in masked mode.
    frmConfigOpt masked;
    EXPECT_FALSE(masked.picTab[3]->isEnabled());
}

TEST_F(ConfigWindowTest, NumbersAreCheckedWhenTheirBoxIsLeft) {
    frmConfigOpt w;
    QLineEdit* box = control<QLineEdit>(w, "txtLogonAttempts");
    const QString message = "The range of valid values for Logon Attempts is from 3 to 9 Attempts.  Thank you.";
    // Both ends of the range belong to it. 8.5 passes and 9.5 fails, so a fraction may not simply
    // be cut off before the comparison, which would turn 9.5 into an accepted 9. Empty text and a
    // lone minus sign count as out of range.
    const std::pair<const char*, bool> cases[] = {{"2", false}, {"3", true},   {"9", true}, {"10", false},
                                                  {"8.5", true}, {"9.5", false}, {"", false}, {"-", false}};
    for (const auto& [text, accepted] : cases) {
        ui->messages.clear();
        box->setText(text);
        EXPECT_EQ(w.securityPage->checkRange(box), accepted) << text;
        EXPECT_EQ(ui->texts(), accepted ? QStringList() : QStringList{message}) << text;
    }
    // Each box its own range.
    control<QLineEdit>(w, "txtPasswordDays")->setText("29");
    // 29 lies one below the lower limit of 30. The box passed in selects both the range and the
    // name used in the message.
    w.securityPage->checkRange(control<QLineEdit>(w, "txtPasswordDays"));
    EXPECT_EQ(ui->last().text, "The range of valid values for Password Days is from 30 to 180 Days.  Thank you.");
}

TEST_F(ConfigWindowTest, DateKeysStepTheMaintenanceDates) {
    frmConfigOpt w;
    // Today is 2026-12-13 in these tests. The archiving date opens on the first of the current
    // month, the date for purging the archive on 1 January of the year before.
    EXPECT_EQ(dateBox(w, 0)->text(), ShortDateText(QDate(2026, 12, 1)));
    EXPECT_EQ(dateBox(w, 1)->text(), ShortDateText(QDate(2025, 1, 1)));
    QLineEdit* box = dateBox(w, 2);
    box->setText(ShortDateText(QDate(2027, 3, 1)));
    // One day back from 1 March 2027 is 28 February, as 2027 is no leap year.
    press(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), ShortDateText(QDate(2027, 2, 28)));
    box->setText(ShortDateText(QDate(2026, 12, 31)));
    press(box, Qt::Key_PageUp);
    // The step crosses the end of the month and of the year. The result lies after today and is
    // still accepted: the rule against future dates is applied when an action is run, not while
    // the keys change the box.
    EXPECT_EQ(box->text(), ShortDateText(QDate(2027, 1, 1)));
    box->setText("soon");
    press(box, Qt::Key_Up);
    // Text that is no date is left as typed instead of being replaced by a default.
    EXPECT_EQ(box->text(), "soon");
}

// Who may run which action: the right at its position of "Maintenance", unless administrator
// or restricted; the guest viewer none.
TEST_F(ConfigWindowTest, MaintenanceRights) {
    const char* refusals[] = {"You are not authorized to Archive Logbook Entries.",
                              "You are not authorized to Delete Logbook Archives.", "You are not authorized to Delete Events.",
                              "You are not authorized to Delete Guest Profiles."};
    struct Case {
        const char* who;
        std::function<void()> logOn;
        // Indexed by action, not by position in the rights string, and the two orders differ:
        // position 2 opens action 0, position 3 action 2, position 4 action 1 and position 6
        // action 3.
        std::array<bool, 4> allowed;
    } cases[] = {
        {"administrator", [] {}, {true, true, true, true}},
        {"restricted", [] { App().User.IsAuthorized = false; App().User.IsRestricted = true; }, {true, true, true, true}},
        {"position 2", [this] { logOnMember("01000000"); }, {true, false, false, false}},
        {"position 3", [this] { logOnMember("00100000"); }, {false, false, true, false}},
        {"position 4", [this] { logOnMember("00010000"); }, {false, true, false, false}},
        {"position 6", [this] { logOnMember("00000100"); }, {false, false, false, true}},
        {"guest", [] { App().User = {}; SetGuestViewer(App().User); }, {false, false, false, false}},
    };
    // The order of the cases matters, since they share App().User. The administrator's logOn does
    // nothing and relies on SetUp, so it must come before the cases that change the user.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        c.logOn();
        frmConfigOpt w;
        for (int action = 0; action < 4; ++action) {
            ui->messages.clear();
            // An answer is queued only where a question is expected; one left over would be taken
            // by a later question. "No" keeps the run from deleting anything, so the cases that
            // follow meet the same data.
            if (c.allowed[size_t(action)]) ui->answers.push_back(vb::vbNo);
            w.defaultsPage->picSQLOptions->cmdSQLMaint_Click(action);
            ASSERT_EQ(ui->messages.size(), 1u) << action;
            if (c.allowed[size_t(action)]) {
                EXPECT_TRUE(ui->last().text.startsWith("Press <Yes> to ")) << action;
            } else {
                EXPECT_EQ(ui->last().text, refusals[action]);
            }
            // The flag must be down again after a refusal as well as after a "No".
            EXPECT_FALSE(w.defaultsPage->picSQLOptions->MaintenanceInProgress);
        }
    }
}

TEST_F(ConfigWindowTest, MaintenanceDatesQuestionsAndConfirmations) {
    LogbookSeed logbook(conn);
    logbook.entry({{"LastName", "Old"}, {"ReferDate", "2026/11/30"}});
    logbook.entry({{"LastName", "Today"}, {"ReferDate", "2026/12/13"}});
    // This archived row is dated one day before 2025-01-01, the limit used further down, so it
    // falls just inside that purge.
    logbook.archived(900, {{"ReferDate", "2024/12/31"}});
    MessagingSeed(conn).message({{"LogbookID", -1}});
    EventSeed(conn).event("Gala", "2026/11/01", {{"ThroughDate", "2026/11/02"}});
    EventSeed(conn).event("Fair", "2024/05/01", {{"ThroughDate", "2024/06/01"}});
    frmConfigOpt w;
    ConfigMaintenancePanel& panel = *w.defaultsPage->picSQLOptions;

    struct Case {
        int action;
        QString date;
        QString says; // the first message
    } refused[] = {
        {2, ShortDateText(QDate(2026, 12, 14)), kFuture},
        {3, ShortDateText(QDate(2026, 12, 14)), kFuture},
        {0, "", "Please select the date to be used for archiving the CURRENT Logbook Entries.  Thank you."},
        {1, "no date", "Please select the date to be used for purging the ARCHIVE file.  Thank you."},
    };
    for (const Case& c : refused) {
        ui->messages.clear();
        // Only the box of the action under test is changed. The others keep what they held, so the
        // message must come from the action's own date.
        dateBox(w, c.action)->setText(c.date);
        panel.cmdSQLMaint_Click(c.action);
        // The full list is compared: a refused date shows its one message and no question follows,
        // which is why no answer is queued here.
        EXPECT_EQ(ui->texts(), QStringList{c.says}) << c.action;
    }
    EXPECT_EQ(count("LogBook"), 2);

    // Today is accepted; what is dated today stays.
    const QString today = ShortDateText(QDate(2026, 12, 13));
    dateBox(w, 0)->setText(today);
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    // "Prior to" excludes the day itself. With the limit 2026-12-13 the entry of 2026/11/30 is
    // moved to the archive and the one of 2026/12/13 stays in LogBook.
    panel.cmdSQLMaint_Click(0);
    EXPECT_EQ(ui->texts(), (QStringList{"Press <Yes> to ARCHIVE all Logbook Entries PRIOR to " + today +
                                            ".\nPress <No> if you DO NOT wish to archive the Logbook Entries.",
                                        "Your Logbook Entries have been archived.  Thank you."}));
    EXPECT_EQ(scalar("SELECT LastName FROM LogBook").toString(), "Today");
    EXPECT_EQ(count("MsgTimer"), 0) << "read messages go first";

    const QString jan = ShortDateText(QDate(2025, 1, 1));
    // What is dated before the day goes; what is not stays.
    struct Done {
        int action;
        QString question, confirmation, table;
        // Rows expected after the purge up to 1 January 2025. LogbookArch enters the loop with
        // two: the seeded one of 2024/12/31, which goes, and "Old" of 2026/11/30, archived just
        // above, which stays. Event holds Fair of 2024, which goes, and Gala of 2026, which stays.
        // The archiving step must therefore run before this loop.
        int left;
    } done[] = {
        {1, "Press <Yes> to DELETE all Log ARCHIVE Entries prior to " + jan +
                ".\nPress <No> if you DO NOT wish to delete the Log ARCHIVE Entries.",
         "Your Archive Logbook Entries have been deleted.  Thank you.", "LogbookArch", 1},
        {2, "Press <Yes> to DELETE all Event Entries prior to " + jan +
                ".\nPress <No> if you DO NOT wish to delete the Event Entries.",
         "Your Event Entries have been deleted.  Thank you.", "Event", 1},
    };
    // "No" runs nothing; "Yes" runs the purge and confirms.
    for (const Done& d : done) {
        dateBox(w, d.action)->setText(jan);
        ui->messages.clear();
        ui->answers.push_back(vb::vbNo);
        panel.cmdSQLMaint_Click(d.action);
        EXPECT_EQ(ui->texts(), QStringList{d.question});
        // One row is due for deletion in each table, so after "No" the count is still left + 1.
        EXPECT_EQ(count(d.table), d.left + 1);
        ui->answers.push_back(vb::vbYes);
        panel.cmdSQLMaint_Click(d.action);
        EXPECT_EQ(ui->last().text, d.confirmation);
        EXPECT_EQ(count(d.table), d.left) << d.table.toStdString();
        // Moving the limit to today also takes the row that survived, as both survivors are dated
        // in November 2026. This shows that the date in the box decided, not something about the
        // row.
        dateBox(w, d.action)->setText(today);
        ui->answers.push_back(vb::vbYes);
        panel.cmdSQLMaint_Click(d.action);
        EXPECT_EQ(count(d.table), 0) << d.table.toStdString();
    }
}

// With shared events the events live in the shared database: the purge deletes them there,
// with their notes, so that its confirmation is true; the main database's table is not theirs.
TEST_F(ConfigWindowTest, DeleteEventEntriesPurgesTheSharedEvents) {
    TestDb sharedDb;
    auto shared = sharedDb.connect();
    CreateSharedContactsDatabase(*shared, SharedDeskTableDefs());
    // The connection and the switch are both set before the window is built. The test keeps its
    // own handle, shared, to look into the same database afterwards.
    App().CommonConnection = sharedDb.connect();
    App().CommonEventsOn = true;
    const qint32 old = EventSeed(shared).event("Fair", "2024/05/01", {{"ThroughDate", "2024/06/01"}});
    AppSeed(shared).text(old, "E", 1, "the fair's notes");
    const qint32 later = EventSeed(shared).event("Gala", "2026/11/01", {{"ThroughDate", "2026/11/02"}});
    AppSeed(shared).text(later, "E", 1, "the gala's notes");
    // It carries the same dates as the shared event that is purged, so only the database it lives
    // in can save it.
    EventSeed(conn).event("Not shared", "2024/05/01", {{"ThroughDate", "2024/06/01"}});

    frmConfigOpt w;
    dateBox(w, 2)->setText(ShortDateText(QDate(2025, 1, 1)));
    ui->answers.push_back(vb::vbYes);
    w.defaultsPage->picSQLOptions->cmdSQLMaint_Click(2);
    EXPECT_EQ(ui->last().text, "Your Event Entries have been deleted.  Thank you.");
    auto countIn = [](db::Connection& c, const QString& sql) { return c.scalar("SELECT COUNT(*) FROM " + sql).toInt(); };
    EXPECT_EQ(countIn(*shared, "Event WHERE EventID = " + QString::number(old)), 0);
    EXPECT_EQ(countIn(*shared, "Event"), 1);
    // Two notes of type "E" were seeded, one for each shared event. One remaining means that the
    // fair's note went along with its event.
    EXPECT_EQ(countIn(*shared, "EvConText WHERE EvConType = 'E'"), 1);
    EXPECT_EQ(count("Event"), 1);
    // App() outlives this test while sharedDb does not, so the global connection is let go before
    // the database behind it is destroyed.
    App().CommonConnection.reset();
}

// "No Filter" purges every type, as no choice does; a chosen type only its own profiles.
TEST_F(ConfigWindowTest, ProfilePurgeByType) {
    // The types are seeded before the window exists, so that its list can offer them.
    AppSeed(conn).other("ProType", "VIP");
    AppSeed(conn).other("ProType", "Regular");
    ProfileSeed profiles(conn);
    // The departure date is stored as an indicator beside the profile, not in the profile's own
    // fields; a guest without it would have no departure to compare with the limit.
    auto guest = [&](const char* name, const char* type) {
        const qint32 id = profiles.profile(name, {{"ProfileType", type}});
        profiles.indicator(id, "Departure Date", "2026/01/05");
    };
    guest("Vera", "VIP");
    guest("Rolf", "Regular");
    guest("Nina", "Regular");
    frmConfigOpt w;
    auto* types = control<QComboBox>(w, "cboProfileType");
    // Nothing chosen is index -1, while "No Filter" is a real entry at index 0. The purge has to
    // treat both as all types.
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(types->itemText(0), "No Filter");
    // The default limit is read from the box instead of being worked out here. It must lie after
    // 2026-01-05, or none of the three guests would be due.
    const QString date = dateBox(w, 3)->text();
    ConfigMaintenancePanel& panel = *w.defaultsPage->picSQLOptions;

    // findText gives -1 for a missing type, which would clear the choice and make the purge run
    // over all types. The question checked below, which names VIP, would reveal that.
    types->setCurrentIndex(types->findText("VIP"));
    ui->answers.push_back(vb::vbYes);
    panel.cmdSQLMaint_Click(3);
    // The first message is the question and the last the confirmation. The type appears in the
    // question, so the user sees the filter before agreeing.
    EXPECT_EQ(ui->messages.front().text, "Press <Yes> to DELETE all Profile Entries of the Profile Type:  \nVIP who "
                                         "departed PRIOR to " + date +
                                             ".\n\nPress <No> if you DO NOT wish to delete the Guest Profile Entries.");
    EXPECT_EQ(ui->last().text, "Your Profile Entries have been deleted.  Thank you.");
    // Of the three guests only Vera is a VIP; Rolf and Nina remain for the unfiltered run below.
    EXPECT_EQ(count("Profile"), 2);

    types->setCurrentIndex(0);
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    panel.cmdSQLMaint_Click(3);
    EXPECT_EQ(ui->messages.front().text, "Press <Yes> to DELETE all Profile Entries who departed PRIOR to " + date +
                                             ".\n\nPress <No> if you DO NOT wish to delete the Guest Profile Entries.");
    EXPECT_EQ(count("Profile"), 0);

    // The clear leaves no type to choose.
    w.defaultsPage->picSQLOptions->imgClear_DblClick();
    EXPECT_EQ(types->count(), 0);
}

TEST_F(ConfigWindowTest, AFailingPurgeIsNotConfirmed) {
    // The event is seeded before the trigger is set and must be older than the box's default date;
    // otherwise the purge would find no row and SQLite would have nothing to refuse.
    EventSeed(conn).event("Gala", "2026/11/01");
    refuseDeletes("Event");
    frmConfigOpt w;
    ui->answers.push_back(vb::vbYes);
    w.defaultsPage->picSQLOptions->cmdSQLMaint_Click(2);
    // Exactly two messages: the question and the error. A confirmation after the failure would
    // make a third.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->last().text.contains("PurgeEvents")) << ui->last().text.toStdString();
    EXPECT_EQ(count("Event"), 1);
    // The flag has to be cleared on the failing path too, not only after a completed run.
    EXPECT_FALSE(w.defaultsPage->picSQLOptions->MaintenanceInProgress);
}

TEST_F(ConfigWindowTest, TheMessageCenterPage) {
    QString edited;
    // Registers a plain dialog in place of the message editor and records the path handed to it.
    // The lambda holds a reference to edited, so the registered entry may be used only while this
    // test's local variable exists.
    Launcher::add(win::frmEditMsgCtr, [&](const WindowRequest& r) -> QWidget* {
        edited = r.value.toString();
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    frmConfigOpt w;
    auto* create = control<QPushButton>(w, "cmdCreateCenter");
    auto* edit = control<QPushButton>(w, "cmdEditCenter");
    // With no page on disk only "Create" is offered; once the page exists the two buttons change
    // places.
    EXPECT_TRUE(create->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    // The handler is called although its button is disabled, so it must check for the page itself
    // and say why there is nothing to edit.
    w.otherPage->cmdEditCenter_Click();
    EXPECT_EQ(ui->last().text, "You have not created your Concierge Message Center.  There is nothing to edit.  Thank you.");

    // No "WebPages" yet: made with the page.
    ASSERT_FALSE(QFile::exists(App().DatabaseFolder + "WebPages"));
    w.otherPage->cmdCreateCenter_Click();
    QFile file(page());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ending is compared as the two bytes
    // written and is not translated.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), MessageCenterTemplate() + "\r\n");
    // Closed here because the page is removed further down, and Windows does not delete a file
    // that is still held open.
    file.close();
    EXPECT_TRUE(ui->last().text.startsWith("You should add a link to your " + App().DatabaseFolder));
    EXPECT_FALSE(create->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    w.otherPage->cmdEditCenter_Click();
    EXPECT_EQ(edited, page());

    // A page made meanwhile keeps its messages.
    QFile::remove(page());
    // This window is built while no page exists, so it still offers "Create" when the file appears
    // behind its back. The handler must look at the disk again at the click instead of trusting
    // the state of the button.
    frmConfigOpt before;
    QFile posted(page());
    ASSERT_TRUE(posted.open(QIODevice::WriteOnly));
    posted.write("posted messages");
    posted.close();
    before.otherPage->cmdCreateCenter_Click();
    EXPECT_EQ(ui->last().text,
              "Your Concierge Message Center has been created already.  Please use <Edit> to change it.  Thank you.");
    ASSERT_TRUE(posted.open(QIODevice::ReadOnly));
    EXPECT_EQ(posted.readAll(), "posted messages");
    // Finding the existing page also brings the buttons up to date, so the user can follow the
    // message and choose "Edit".
    EXPECT_TRUE(control<QPushButton>(before, "cmdEditCenter")->isEnabled());

    // A page that cannot be written says so.
    QFile::remove(page());
    // page() follows this folder, so the earlier page had to be removed before the change.
    App().DatabaseFolder = home.path() + "/Shared/Messages.htm/";
    frmConfigOpt blocked;
    // chopped(1) drops the trailing slash, so a plain file named Messages.htm takes the place of
    // the database folder. No "WebPages" folder can be made below a file, and the creation fails.
    QFile(App().DatabaseFolder.chopped(1)).open(QIODevice::WriteOnly); // a file where the folder would be
    ui->messages.clear();
    blocked.otherPage->cmdCreateCenter_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("The Concierge Message Center could not be created:"));
    // Nothing was created, so "Create" stays available for another attempt.
    EXPECT_TRUE(control<QPushButton>(blocked, "cmdCreateCenter")->isEnabled());
}
