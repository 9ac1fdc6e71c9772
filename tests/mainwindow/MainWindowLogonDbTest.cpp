// Logon and log-off of the main window: what each kind of user finds (caption, commands,
// controls), that nothing of the last user's rights survives a log-off or the next logon,
// the personal page's size warning, the cancelled logon and the start on today's entries.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "mainwindow/AdministrationPageUi.h"
#include "contacts/ContactsPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/OthersPageUi.h"
#include "platform/FlexGrid.h"
#include "requests/frmVenCom.h"
#include "security/MessageCenterPage.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

class MainWindowLogon : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        standIn("frmVenCom"); // the report writer, so that its launch-pad entry can be offered
        standIn("frmQMaster");
        // The add buttons are offered once their windows are registered.
        standIn("frmLogbook");
        standIn("frmContactForm");
    }
    // Creates the folder, then a file of exactly the given size; an existing file is truncated.
    // Only size and presence matter, hence the filler bytes. The file is flushed and closed when f
    // goes out of scope, so the full size is on disk on return. A failed ASSERT leaves only this
    // helper, not the calling test.
    void writeFile(const QString& path, qint64 bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
};

TEST_F(MainWindowLogon, EachKindOfUserFindsTheWindowDressedForIt) {
    // Needed for the import button: both tests that expect cmdImportC to be offered create this
    // file first.
    writeFile(App().DatabaseFolder + "VI_Export.mdb", 10);
    // Sam is on this list and is still expected not to get the command, so being listed is not
    // enough for an ordinary user.
    setSetting(setting::QueryMasterUsers, "ada, sam");
    // With the option off, only the administrator is expected to see the report writer; the next
    // test covers the option switched on.
    setOption(opt::ShowReport, false);
    struct Case {
        Kind kind;
        const char* logon;
        QString caption;
        bool addEntry, importContacts, reportWriter, queryMaster;
    } cases[] = {
        {Kind::Admin, "ADA", "Ada Admin", true, true, true, true},
        {Kind::User, "SAM", "Sam User", true, false, false, false},
        {Kind::Restricted, "RITA", "Rita Restricted", true, false, false, false},
        {Kind::ReadOnly, "ROB", "Rob Reader", false, false, false, false},
        {Kind::Guest, "GUEST", "Guest Viewer", false, false, false, false},
    };
    // One window serves all five cases, so anything a user leaves behind would show up in the next
    // case. The administrator goes first and has the most to leave.
    frmSearch& w = load();
    const QString date = QLocale().toString(Clock::today(), QLocale::LongFormat);
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each staff record its own initials, I1 to I5. The guest has no staff
        // record and logs on with ID 0.
        const QString initials = QStringLiteral("I%1").arg(++n);
        const qint32 id = c.kind == Kind::Guest ? 0 : addStaff(c.logon, c.caption, initials, c.kind);
        logOn(id);
        EXPECT_EQ(w.windowTitle(), "The Brevane - " + c.caption + " - " + date);
        EXPECT_FALSE(w.commandShown(cmd::Logon)) << c.logon;
        EXPECT_TRUE(w.commandShown(cmd::Logoff)) << c.logon;
        EXPECT_EQ(w.commandShown(cmd::QueryMaster), c.queryMaster) << c.logon;
        // isHidden() reads the widget's own flag. isVisible() would also be false for an offered
        // button whose tab page or window is not on screen.
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry->isHidden() == false, c.addEntry) << c.logon;
        // Unlike the new log entry button, this one is expected for every kind, read-only users
        // and guests included.
        EXPECT_TRUE(tabPage<ContactsPage>(MainList::Contacts)->pbNewContact->isHidden() == false) << c.logon;
        EXPECT_EQ(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden() == false, c.importContacts) << c.logon;
        EXPECT_EQ(w.tabPageOthers->imgOthers[5]->isHidden() == false, c.reportWriter) << c.logon;
        EXPECT_EQ(w.tabPageOthers->lblOthers[5]->isHidden() == false, c.reportWriter) << c.logon;

        // Logging off leaves no name, ID or flag of the user behind.
        w.CommandBarMain_Execute(cmd::Logoff);
        const UserState& u = App().User;
        EXPECT_TRUE(u.CurrentConcierge.isEmpty() && u.CurrentUserProfile.isEmpty() && u.CurrentInitials.isEmpty());
        EXPECT_EQ(u.CurrentConciergeID, 0);
        EXPECT_FALSE(u.IsAuthorized || u.IsRestricted || u.IsReadOnly) << c.logon;
        EXPECT_EQ(w.windowTitle(), "The Brevane");
        EXPECT_TRUE(w.commandShown(cmd::Logon));
        EXPECT_FALSE(w.commandShown(cmd::Logoff));
        EXPECT_FALSE(w.commandShown(cmd::QueryMaster));
        EXPECT_FALSE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden() == false);
        // The logged-off window is not simply stripped: the import button goes, but the new entry
        // button comes back even after a read-only user or guest for whom it was hidden.
        EXPECT_TRUE(tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry->isHidden() == false);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(" | ").toStdString();
}

TEST_F(MainWindowLogon, TheReportWriterFollowsTheOptionForOtherUsers) {
    setOption(opt::ShowReport, true);
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    EXPECT_TRUE(w.tabPageOthers->imgOthers[5]->isHidden() == false);
    Launcher::remove(win::frmVenCom);
    // Removing the registration does not touch the window by itself; the offered entries have to
    // be worked out again.
    w.ApplyOffered();
    EXPECT_FALSE(w.tabPageOthers->imgOthers[5]->isHidden() == false) << "no report writer registered, no entry";
}

TEST_F(MainWindowLogon, NoRightOfTheLastUserHoldsWhileTheNextLogsOn) {
    frmSearch& w = load();
    logOn(addStaff("RITA", "Rita Restricted", "RR", Kind::Restricted));
    EXPECT_TRUE(App().User.IsRestricted);
    // The logon dialog sees a window without any user: the restricted flag went with her.
    UserState seen;
    // The handler runs while the logon dialog is open and copies the user state at that moment.
    // Checking after Logon returns could not tell whether the rights were dropped before or after
    // the dialog.
    ui->modalHandlers.push_back([&](QDialog*) {
        seen = App().User;
        return QDialog::Rejected;
    });
    w.session.Logon(true);
    EXPECT_TRUE(seen.CurrentConcierge.isEmpty());
    EXPECT_FALSE(seen.IsRestricted);
    EXPECT_FALSE(seen.IsReadOnly);
    EXPECT_EQ(seen.CurrentConciergeID, 0);
    // Cancelling does not bring the previous user back: the caption stays without a name.
    EXPECT_EQ(w.windowTitle(), "The Brevane");
}

TEST_F(MainWindowLogon, LogOffRecordsTheTimeEmptiesTheListsAndResetsTheTabs) {
    frmSearch& w = load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    // Gives every list rows to lose; an emptied grid still counts one row.
    for (FlexGrid* grid : w.grdSearch) grid->setRows(4);
    // Moves away from the first tab, and then from the first administration page, so that the
    // zeros expected below prove a reset. If the selection failed, the tab check would pass
    // without testing anything.
    ASSERT_TRUE(w.tabControlMain->selectItem(6));
    w.tabPageAdministration->cmdSelect_Click(3);
    w.tabPageAdministration->AdminPageShown = true;
    // Separates the log-off time from the logon time, so the recorded time and LastActivityTime
    // can only match if the log-off itself set them.
    Clock::advance(600);
    w.CommandBarMain_Execute(cmd::Logoff);
    EXPECT_EQ(scalar("SELECT OffDateTime FROM LoggedOn WHERE Workstation = 'DESK-1'").toString(), "2026/12/13 09:40");
    for (FlexGrid* grid : w.grdSearch) EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(w.tabControlMain->currentIndex(), 0);
    EXPECT_EQ(w.tabPageAdministration->shownPage(), 0);
    EXPECT_FALSE(w.tabPageAdministration->AdminPageShown);
    EXPECT_FALSE(w.SkipAdminRightCheck);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MainWindowLogon, APersonalPageOverItsLimitIsReportedToAdministrators) {
    // No value means no page file at all. The limit is inclusive: 36000 bytes pass silently, 36001
    // bring the warning.
    struct Case {
        std::optional<qint64> bytes;
        bool warned;
    } cases[] = {{std::nullopt, false}, {36000, false}, {36001, true}};
    frmSearch& w = load();
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    const QString page = PersonalMessagePagePath("AA");
    for (const Case& c : cases) {
        // Clears the previous case's page, so that the case without a size really runs without a
        // file.
        QFile::remove(page);
        if (c.bytes) writeFile(page, *c.bytes);
        ui->messages.clear();
        logOn(ada);
        // Must be an ASSERT, since messages[0] is read next and would be out of range on an empty
        // list.
        ASSERT_EQ(ui->messages.size(), c.warned ? 1u : 0u) << (c.bytes ? *c.bytes : -1);
        if (c.warned) {
            EXPECT_EQ(ui->messages[0].text,
                      "Your Personal Message DayBook is getting full.\rPlease edit it as soon as possible.  Thank you.");
        }
    }
    // Other users are not told.
    writeFile(PersonalMessagePagePath("SU"), 50000);
    ui->messages.clear();
    // Sam's page, found through his initials, is far above 36000 bytes, so the silence comes from
    // his kind and not from a missing or small file.
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    EXPECT_TRUE(ui->messages.empty());
    (void)w;
}

TEST_F(MainWindowLogon, ACancelledLogonWaitsForTheNextActivation) {
    frmSearch& w = load();
    queueCancelledLogon();
    w.Form_Activate();
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_TRUE(w.commandShown(cmd::Logon));
    EXPECT_FALSE(w.commandShown(cmd::Logoff));
    EXPECT_EQ(ui->modalsShown.size(), 1u);

    // The activation that follows the dialog's closing does not open it again...
    w.Form_Activate();
    EXPECT_EQ(ui->modalsShown.size(), 1u);
    EXPECT_FALSE(App().Handover.SkipNextLogon);
    // ...the next one does.
    queueLogon(addStaff("SAM", "Sam User", "SU", Kind::User));
    w.Form_Activate();
    EXPECT_EQ(ui->modalsShown.size(), 2u);
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    // Once somebody is logged on, activation asks nothing.
    w.Form_Activate();
    EXPECT_EQ(ui->modalsShown.size(), 2u);
}

TEST_F(MainWindowLogon, ANewLogonRestoresTheControlsTheLastUserLacked) {
    writeFile(App().DatabaseFolder + "VI_Export.mdb", 10);
    load();
    logOn(addStaff("ROB", "Rob Reader", "RB", Kind::ReadOnly));
    EXPECT_FALSE(tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry->isHidden() == false);
    // There is no log-off between these logons, so each one must set the controls afresh in both
    // directions: the administrator regains what the reader lacked, and Sam loses the import
    // button she had.
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    EXPECT_TRUE(tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry->isHidden() == false);
    EXPECT_TRUE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden() == false);
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    EXPECT_FALSE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden() == false);
}

TEST_F(MainWindowLogon, TheStartOnTodaysEntriesNeedsTheLogbookTab) {
    setOption(opt::StartWithToday, true);
    // Each character of tabs stands for one tab by position: in "0010000" the 1 is at index 2, the
    // logbook, so the start opens there. The status follows all: false expects optStatus[0], true
    // expects optStatus[2]. In the first row the logbook is barred and its status is never
    // checked.
    struct Case {
        Kind kind;
        QString tabs;
        bool all;
        bool opens;
        int status;
    } cases[] = {
        {Kind::User, "0000000", false, false, 2},
        {Kind::User, "0010000", false, true, 0},
        {Kind::User, "0010000", true, true, 2},
        {Kind::Admin, "", false, true, 0},
        {Kind::Restricted, "", true, true, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        setOption(opt::StartWithTodayAll, c.all);
        // Loaded anew for each case, after the option is set, so no tab or filter carries over.
        frmSearch& w = load();
        tabPage<LogbookPage>(MainList::Logbook)->cboCategory->addItem("Dining");
        // Selects a category beforehand, so that the -1 expected below shows the start clearing
        // the filter.
        tabPage<LogbookPage>(MainList::Logbook)->cboCategory->setCurrentIndex(0);
        ++n;
        const qint32 id = addStaff(QStringLiteral("U%1").arg(n), QStringLiteral("User %1").arg(n),
                                   QStringLiteral("U%1").arg(n), c.kind, {{"Tabs", c.tabs}});
        logOn(id);
        EXPECT_EQ(w.tabControlMain->currentIndex(), c.opens ? 2 : 0) << n;
        // A barred logbook only prevents the jump to today's entries; the logon itself still
        // succeeds.
        EXPECT_TRUE(w.commandShown(cmd::Logoff)) << n;
        if (!c.opens) continue;
        EXPECT_TRUE(tabPage<LogbookPage>(MainList::Logbook)->optAccess[6]->isChecked()) << n;
        // The radio button and the stored selection are checked separately, because one could
        // change without the other; the same goes for the status below.
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSelectBy, 6);
        EXPECT_TRUE(tabPage<LogbookPage>(MainList::Logbook)->optStatus[size_t(c.status)]->isChecked()) << n;
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogStatusIndex, c.status);
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->cboCategory->currentIndex(), -1);
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->datepickLogFrom->date(), Clock::today());
        EXPECT_EQ(App().Handover.CurrentListIndex, 2);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(" | ").toStdString();
}
