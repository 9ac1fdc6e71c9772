// The launch pad of the Others tab: each entry's right and refusal, the windows it opens (the
// report writer without waiting), the personal message center's page, the web-site import
// that reports completion only for a program that ran, the map's entry with its page, and an
// area's entry at its place by its window, options and logon rule.
#include "app/HandoverState.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/OthersPageUi.h"
#include "requests/CommandIds.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmVenCom.h"
#include "security/MessageCenterPage.h"
#include "security/Rights.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace brv;
using namespace brv::test;

class LaunchPad : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Registered before a test calls load(), these windows count as offered at once; one
        // registered later needs ApplyOffered(), as frmIncident does further down.
        for (const char* name : {"frmGroups", "frmRental1", "frmReservation", "frmEditMsgCtr", "frmVenCom",
                                 "frmLostAndFound", "frmKeyControl", "frmTimedService"})
            standIn(name);
    }
    // Looks the page up through the current window at each call, so it stays right when a test
    // replaces the window.
    OthersPage& pad() { return *window->tabPageOthers; }
};

// Each case runs three times: SAM without the right, SAM with it, and ADA, who has no rights row.
// Three is odd, so the alternation between caption and icon flips from case to case: entry 0 is
// refused by its caption, entry 1 by its icon.
TEST_F(LaunchPad, EachEntryAsksItsRightAndOpensItsWindow) {
    struct Case {
        int index;
        QString area;
        // Counted from 1 within the area's string, and not tied to the entry's index: entry 3 asks
        // AddOns 4, entry 4 asks Others 4.
        int position;
        QString refusal;
        QString window; // empty: nothing opens
        bool modal;
    } cases[] = {
        {0, "Others", 1, "You are not authorized to Work with Groups and Conventions.", "frmGroups", true},
        {1, "Others", 2, "You are not authorized to Work with Rental and Inventory Items.", "frmRental1", true},
        {2, "Others", 3, "You are not authorized to Work with Reservations.", "frmReservation", true},
        {3, "AddOns", 4, "You are not authorized to Work with Incident Reporting.", "", false},
        {4, "Others", 4, "You are not authorized to Work with Your Personal Message Center.", "frmEditMsgCtr", true},
        {5, "Others", 5, "You are not authorized to Work with the Logbook Report Writer.", "frmVenCom", false},
        {7, "AddOns", 2, "You are not authorized to Work with Lost and Found.", "frmLostAndFound", true},
        {8, "AddOns", 1, "You are not authorized to Work with Key Control.", "frmKeyControl", true},
        {9, "AddOns", 3, "You are not authorized to Work with Timed Services.", "frmTimedService", true},
    };
    load();
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User, {{"Others", "000000"}, {"AddOns", "0000"}});
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {ada}); // an administrator is never asked
    // Entry 4 edits an existing page. Without one for each set of initials it would answer that
    // there is nothing to edit, and no window would open.
    for (const char* initials : {"SU", "AA"}) {
        CreatePersonalMessagePage(initials, "Somebody");
    }
    bool byCaption = false;
    for (const Case& c : cases) {
        for (qint32 who : {sam, ada}) {
            for (bool granted : {false, true}) {
                // An administrator has no refused round to check, so ADA runs just the granted
                // one.
                if (who == ada && !granted) continue;
                QString rights = c.area == "Others" ? QString(6, '0') : QString(4, '0');
                // The position counts from 1 and the string from 0. For entry 5 (Others 5),
                // "000000" becomes "000010", so a check that reads a neighbouring digit refuses
                // and the test fails.
                if (granted) rights[c.position - 1] = '1';
                // A column name cannot be bound as a parameter, so it goes in by arg(); the values
                // are bound. In ADA's round this still writes SAM's row, which has no bearing on
                // her result.
                execute(QStringLiteral("UPDATE VodezodizEver SET %1 = ? WHERE ConciergeID = ?").arg(c.area), {rights, sam});
                logOn(who);
                openings.clear();
                ui->messages.clear();
                ui->windowsShown.clear();
                // Queued just for rounds in which a modal window is due; a handler left unused
                // could answer a later round's window.
                if (granted && c.modal) ui->modalHandlers.push_back(accept);
                // A caption does what a double-click on its icon does.
                byCaption = !byCaption;
                if (byCaption) MouseClick(pad().lblOthers[size_t(c.index)]);
                else MouseDoubleClick(pad().imgOthers[size_t(c.index)]);

                if (!granted) {
                    EXPECT_EQ(ui->texts(), QStringList{c.refusal}) << c.index;
                    EXPECT_TRUE(openings.empty()) << c.index;
                    continue;
                }
                EXPECT_TRUE(ui->messages.empty()) << c.index << ui->texts().join("|").toStdString();
                // Entry 3 has a right but no window: with the right granted it neither complains
                // nor opens anything.
                EXPECT_EQ(opened(), c.window.isEmpty() ? QStringList{} : QStringList{c.window}) << c.index;
                if (!c.modal && !c.window.isEmpty()) {
                    EXPECT_EQ(ui->windowsShown, std::vector<QString>{c.window}) << "shown without waiting";
                    // A window shown without waiting outlives the click, so it is removed here
                    // before the next round opens the same name.
                    delete Launcher::openWindow(c.window);
                }
                // The editor is handed the path of the page that belongs to the initials of
                // whoever is logged on.
                if (c.index == 4) {
                    EXPECT_EQ(openings[0].value.toString(), PersonalMessagePagePath(who == ada ? "AA" : "SU"));
                }
                // Entry 3 leaves the list empty, so the first opening can be read only after this
                // check.
                if (!openings.empty()) {
                    EXPECT_EQ(openings[0].owner, "frmSearch");
                }
            }
        }
    }
}

TEST_F(LaunchPad, APersonalPageThatDoesNotExistHasNothingToEdit) {
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    pad().imgOthers_DblClick(4);
    EXPECT_EQ(ui->texts(), QStringList{"You have not created your personal message DayBook.\r"
                                       "There is nothing to edit.  Thank you."});
    EXPECT_TRUE(openings.empty());
}

// Three rounds: the question answered No, answered Yes with a program that runs, and answered Yes
// with one that fails.
TEST_F(LaunchPad, TheWebSiteImportReportsCompletionOnlyAfterItsProgramRan) {
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User)); // no right is asked
    const QString question = "Do you wish to process the Web Site Import?";

    // The answer must be queued before the click, because the question is asked and answered
    // inside it.
    ui->answers.push_back(vb::vbNo);
    pad().imgOthers_DblClick(10);
    EXPECT_EQ(ui->texts(), QStringList{question});
    EXPECT_TRUE(ui->programs.empty());

    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    pad().lblOthers_Click(10);
    // The list was still empty after the No, so this one program belongs to the Yes.
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, App().DatabaseFolder + "WebImport.exe");
    EXPECT_TRUE(ui->programs[0].arguments.isEmpty());
    // Completion can be reported truthfully only if the call waits for the program to end.
    EXPECT_TRUE(ui->programs[0].waited);
    EXPECT_EQ(ui->texts(), (QStringList{question, "The Web Site Import process has completed."}));

    ui->messages.clear();
    ui->nextRunResult = {false, false, -1};
    ui->answers.push_back(vb::vbYes);
    pad().imgOthers_DblClick(10);
    // The question comes first and the error box second; the box takes the place of the completion
    // message, so a count of two also shows that completion was not claimed.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("Occurred at:  WaitForProcessToEnd of Module modCommon"));
}

// Three rights stand in a row here: the entry's own (Others 6), the Administration tab's (Tabs 7)
// and the page's (Administration 9). The test opens them one at a time and checks how far the
// entry gets.
TEST_F(LaunchPad, TheMapEntryGoesToTheAdministrationTabThroughItsRightCheck) {
    // The map's page, as its area will register it.
    const auto map = standInAdminPage(AdminPage::Map, "Create Your Own Map");
    load();
    // Tab 6 reads the seventh digit of "1111110" and is closed; tab 4 reads the fifth, so the
    // Others tab itself can be chosen.
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User,
                                {{"Others", "000001"}, {"Tabs", "1111110"}, {"Administration", "000000000"}});
    logOn(sam);
    ASSERT_TRUE(window->tabControlMain->selectItem(4));
    EXPECT_FALSE(pad().imgOthers[6]->isHidden()) << "offered with its page";
    pad().imgOthers_DblClick(6);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to access this tab."});
    // A refused tab must leave the shown tab, the list index and the administration page untouched
    // together, or later commands would act on a list that is not on screen.
    EXPECT_EQ(window->tabControlMain->currentIndex(), 4);
    EXPECT_EQ(App().Handover.CurrentListIndex, 4);
    EXPECT_EQ(window->tabPageAdministration->shownPage(), 0);

    // On the tab, the page asks its own right (Administration 9).
    ui->messages.clear();
    // There is no new logon after this update: the changed right has to take effect for the user
    // already logged on.
    execute("UPDATE VodezodizEver SET Tabs = '1111111' WHERE ConciergeID = ?", {sam});
    pad().imgOthers_DblClick(6);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to use this Administration feature."});
    // The tab's right now passes, so the window does move to Administration; just the page inside
    // it is refused, with a single message.
    EXPECT_EQ(window->tabControlMain->currentIndex(), 6);
    EXPECT_NE(window->tabPageAdministration->shownPage(), 7);
    EXPECT_EQ(map->chosen, 0);

    ui->messages.clear();
    execute("UPDATE VodezodizEver SET Administration = '000000001' WHERE ConciergeID = ?", {sam});
    // The round before ended on Administration, so the test goes back to Others to see the entry
    // change the tab again.
    ASSERT_TRUE(window->tabControlMain->selectItem(4));
    pad().imgOthers_DblClick(6);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(window->tabControlMain->currentIndex(), 6);
    EXPECT_EQ(App().Handover.CurrentListIndex, 6);
    EXPECT_EQ(window->tabPageAdministration->shownPage(), 7);
    EXPECT_EQ(map->chosen, 2) << "by the tab's preparation (the user's first page), then by the entry";

    // The other rights stay: without the map's own (Others 6) nothing moves.
    ui->messages.clear();
    execute("UPDATE VodezodizEver SET Others = '000000' WHERE ConciergeID = ?", {sam});
    ASSERT_TRUE(window->tabControlMain->selectItem(4));
    pad().imgOthers_DblClick(6);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Create Your Own MapPoint Map."});
    EXPECT_EQ(window->tabControlMain->currentIndex(), 4);
}

TEST_F(LaunchPad, TheMapWaitsForTheStartUpOrAnAdministratorsLogonWithMapPoint) {
    // The start-up offers the map's page button and entry (the web map is there once its
    // settings are read); before it only an administrator's logon where MapPoint is installed
    // does.
    struct Case {
        const char* what;
        bool started;   // the window's load ran
        bool mapPoint;  // MapPoint is installed
        Kind kind;      // who logs on
        bool shown;
    } cases[] = {
        {"before the start-up", false, false, Kind::Admin, false},
        {"an administrator where MapPoint is installed", false, true, Kind::Admin, true},
        {"a user where MapPoint is installed", false, true, Kind::User, false},
        {"after the start-up", true, false, Kind::User, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the window is built and before the logon that reads it.
        App().Options.MapPointInstalled = c.mapPoint;
        // A fresh window per case keeps what one logon offered from showing in the next. The new
        // window is built before the assignment destroys the old one, so both exist for a moment.
        window = std::make_unique<frmSearch>();
        if (c.started) window->Form_Load();
        // The icon, its caption and the page button on Administration must agree; the icon's state
        // stands for all three.
        auto shown = [&] {
            const bool entry = !pad().imgOthers[kMap]->isHidden();
            EXPECT_EQ(entry, !pad().lblOthers[kMap]->isHidden());
            EXPECT_EQ(entry, !window->tabPageAdministration->cmdSelect[7]->isHidden());
            return entry;
        };
        // An installed MapPoint changes nothing yet: in the second and third cases the entry is
        // still hidden until the logon.
        EXPECT_EQ(shown(), c.started) << "before anybody logs on";
        // The staff rows of earlier cases stay in the database, so each case needs its own names:
        // U1, U2 and so on.
        const QString id = QString::number(++n);
        logOn(addStaff("U" + id, "User " + id, "U" + id, c.kind, {{"Tabs", "1111111"}}));
        ASSERT_TRUE(window->tabControlMain->selectItem(4));
        EXPECT_EQ(shown(), c.shown);
    }
}

// Showing and running follow different rules: the window, the option and the logon rule decide
// whether the entry shows, while mayUse is asked when it is run.
TEST_F(LaunchPad, AnEntryShowsAtItsPlaceByItsWindowOptionsAndLogonRule) {
    // An area's entry at the incident reports' place: shown with the key control option, to
    // administrators, while its window is registered.
    AddLaunchPadEntry({.command = cmd::IncidentReports,
                       .caption = "Work with Incidents",
                       .icon = QIcon(QPixmap(8, 8)),
                       .mayUse = AdministratorOrRight(right::addons::WorkWithIncidentReporting),
                       .refusal = "No incidents for you.",
                       .options = {opt::KeyControlEnabled},
                       .shownAtLogon = [](const UserState& user) { return user.IsAuthorized; },
                       .window = "frmIncident",
                       .run = [](QWidget* origin) { Launcher::showModal("frmIncident", {origin, {}}); }});
    // The entry is registered before this call, so its caption and icon are already on the pad
    // when the load ends.
    load();
    EXPECT_EQ(pad().lblOthers[3]->text(), "Work with Incidents");
    EXPECT_FALSE(pad().imgOthers[3]->pixmap().isNull());
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User, {{"AddOns", "0000"}, {"Tabs", "1111111"}});
    // Leaving the tab and coming back prepares it again, which is when a changed option takes
    // effect. SAM needs his Tabs rights for this, or the choice of a tab would be refused.
    auto shown = [&] {
        EXPECT_TRUE(window->tabControlMain->selectItem(0));
        EXPECT_TRUE(window->tabControlMain->selectItem(4));
        EXPECT_EQ(pad().imgOthers[3]->isHidden(), pad().lblOthers[3]->isHidden());
        return !pad().imgOthers[3]->isHidden();
    };
    logOn(ada);
    EXPECT_FALSE(shown()) << "no window";
    standIn("frmIncident");
    window->ApplyOffered();
    EXPECT_FALSE(shown()) << "no option";
    setOption(opt::KeyControlEnabled, true);
    EXPECT_TRUE(shown());
    // Window and option are both in place now, so the logon rule alone hides the entry from SAM.
    logOn(sam);
    EXPECT_FALSE(shown()) << "the logon's rule";

    // Run all the same, it asks its right first.
    pad().imgOthers_DblClick(3);
    EXPECT_EQ(ui->texts(), QStringList{"No incidents for you."});
    EXPECT_TRUE(openings.empty());
    ui->messages.clear();
    // Sets the fourth AddOns digit. The entry is still hidden for SAM, yet it runs: the right
    // decides, not whether it shows.
    execute("UPDATE VodezodizEver SET AddOns = '0001' WHERE ConciergeID = ?", {sam});
    ui->modalHandlers.push_back(accept);
    pad().lblOthers_Click(3);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(opened(), QStringList{"frmIncident"});
}

// The report writer's entry, as its area registers it: the command opens the real window
// beside the main window, for a user with the right (shown to users by "ShowReport").
class ReportWriterEntry : public MainWindowFixture {};

TEST_F(ReportWriterEntry, OpensTheReportWriterThroughTheCommandItsAreaRegisters) {
    setOption(opt::ShowReport, true);
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Others", "000010"}}));
    OthersPage& pad = *window->tabPageOthers;
    EXPECT_FALSE(pad.imgOthers[5]->isHidden());
    ASSERT_TRUE(Commands::offered(cmd::ReportWriter));
    pad.imgOthers_DblClick(5);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(ui->windowsShown, std::vector<QString>{"frmVenCom"});
    QWidget* shown = Launcher::openWindow(win::frmVenCom);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QString::fromLatin1(shown->metaObject()->className()), "brv::frmVenCom");
    EXPECT_TRUE(shown->windowTitle().startsWith("The Logbook Report Writer - Sam User - "));
    // The window was shown without waiting and is not closed by the command, so the test removes
    // it.
    delete shown;
}
