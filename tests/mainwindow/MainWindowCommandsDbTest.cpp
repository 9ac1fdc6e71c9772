// The commands of the menus and tool bar: their rights and refusals, the print of the current
// list with its guard, the exit, the looks and sizes, the language, the function keys, and
// that a command whose window is not registered is not offered.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/Commands.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "requests/CommonPrints.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/MessagingPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/frmExport.h"
#include "requests/frmGetContact.h"
#include "requests/frmGetProfile.h"
#include "requests/frmLanguage.h"
#include "requests/frmLogon.h"
#include "requests/frmNewsNote.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"
#include "requests/frmQMaster.h"
#include "requests/frmQuickViewer.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

using namespace brv;
using namespace brv::test;

// Runs the main window's commands, mostly through CommandBarMain_Execute, and checks which windows
// opened, what was said and what was stored. Dialogs and questions are answered from queues in ui,
// and since a command runs its dialog before it returns, a handler or answer has to be queued
// before the command that needs it. Windows registered with standIn leave a record in openings,
// together with the print request they were given. loggedOn loads the window, logs on a new staff
// member and then empties openings, so a test sees just what its own commands opened.
class MainWindowCommands : public MainWindowFixture {
protected:
    int staffMade = 0;
    // Routines for the reports of the main window's lists (the print window is a stand-in).
    static void registerListReports() {
        RegisterReport(rpt::obj::PrintLogbookList, [](PrintWindowBase&, const LogbookListPrint&) {});
        for (const Report<MessageListPrint>* report : {&rpt::obj::PrintLogbookMessages, &rpt::obj::PrintMessageList})
            RegisterReport(*report, [](PrintWindowBase&, const MessageListPrint&) {});
        for (const Report<MainListPrint>* report :
             {&rpt::obj::PrintContactList, &rpt::obj::PrintEventList, &rpt::obj::PrintProfileList})
            RegisterReport(*report, [](PrintWindowBase&, const MainListPrint&) {});
    }
    // The rights default to twenty zeros. The tests that rely on this log on as Admin or
    // Restricted, and the print command is expected to let Restricted through without the right.
    frmSearch& loggedOn(Kind kind, const QString& globals = "00000000000000000000") {
        frmSearch& w = load();
        const QString n = QString::number(++staffMade);
        // The first member is plain PAT, the code that some tests put in the query console's
        // setting. A third would be PAT3, named Pat 3, with initials P3.
        logOn(addStaff(staffMade == 1 ? "PAT" : "PAT" + n, "Pat " + n, "P" + n, kind, {{"Globals", globals}}));
        openings.clear();
        return w;
    }
};

// Five commands are tried by three kinds of staff, fifteen rounds in all. A User whose one right
// is off must get the refusal and no window, then pass once the right is on, without logging on
// again: the command has to go by the stored row as it is now. Restricted and Admin must get
// through at once.
TEST_F(MainWindowCommands, EachGuardedCommandAsksItsRight) {
    for (const char* name : {"frmExport", "frmPrintObj", "frmQuickViewer", "frmNewsNote"}) standIn(name);
    registerListReports();
    struct Case {
        int id;
        int position;
        QString refusal;
        QString opens; // a window, or a file given to the desktop
    } cases[] = {
        {cmd::PrintBar, 1, "You are not authorized to Print Search Lists.", "frmPrintObj"},
        {cmd::WebPages, 2, "You are not authorized to view the Brevane Web Pages.", "WebPages/Index.htm"},
        {cmd::Whiteboard, 3, "You are not authorized to view the Whiteboard/Message Center.", "frmNewsNote"},
        {cmd::QuickViewer, 4, "You are not authorized to use the Quick Viewer.", "frmQuickViewer"},
        {cmd::Export, 9, "You are not authorized to work with Logbook Export.", "frmExport"},
    };
    for (const Case& c : cases) {
        for (Kind kind : {Kind::User, Kind::Restricted, Kind::Admin}) {
            QString globals(20, '1');
            // Positions count from 1 and the string from 0, so Export at position 9 clears
            // character 8. The other rights stay on, which shows that the refusal comes from this
            // one.
            if (kind == Kind::User) globals[c.position - 1] = '0';
            frmSearch& w = loggedOn(kind, globals);
            ui->messages.clear();
            ui->opened.clear();
            App().Handover.CurrentListIndex = 5; // the profile list prints even when it is empty
            ui->modalHandlers.push_back(accept);
            w.CommandBarMain_Execute(c.id);
            if (kind == Kind::User) {
                EXPECT_EQ(ui->texts(), QStringList{c.refusal}) << c.id;
                EXPECT_TRUE(openings.empty() && ui->opened.empty()) << c.id;
                // The refused command opened nothing, so its handler is still queued and would
                // stand ahead of the one for the second try.
                ui->modalHandlers.clear();
                // The same user with the right is let through.
                execute("UPDATE VodezodizEver SET Globals = ?", {QString(20, '1')});
                ui->modalHandlers.push_back(accept);
                w.CommandBarMain_Execute(c.id);
            }
            // For a User the refusal is still in the list from the first try; the other kinds must
            // not have been told anything.
            EXPECT_TRUE(ui->messages.empty() || kind == Kind::User) << c.id << ui->texts().join("|").toStdString();
            const bool reached = opened().contains(c.opens) ||
                                 (!ui->opened.empty() && ui->opened.back() == App().DatabaseFolder + c.opens);
            EXPECT_TRUE(reached) << c.id << " kind " << int(kind);
            ui->modalHandlers.clear();
            // The UPDATE above names no staff member, so the users of earlier rounds must be gone
            // before the next one.
            execute("DELETE FROM VodezodizEver");
        }
    }
}

// A grid's row count includes its heading, so 1 means an empty list. An empty contact list prints
// nothing, the profile list (5) prints even then, and lists 4 and 6 answer with a message. List 3
// stands for two grids and prints a report for each that has rows, but an empty grid 3 stops both:
// with 1 and 4 rows nothing is printed.
TEST_F(MainWindowCommands, PrintMainPrintsTheListOfTheTabWhenItHoldsRows) {
    standIn("frmPrintObj");
    registerListReports();
    struct Case {
        int list;
        // rowsOfList sets the grid of lists 0 to 2; for lists 3 to 6 it has no effect.
        int rows3, rows4, rowsOfList;
        QStringList reports;
        QString message;
    } cases[] = {
        {0, 1, 1, 1, {}, {}},
        {0, 1, 1, 3, {"Contact List/PrintContactList"}, {}},
        {1, 1, 1, 2, {"Event List/PrintEventList"}, {}},
        {2, 1, 1, 2, {"Logbook List/PrintLogbookList"}, {}},
        {3, 2, 2, 2, {"Logbook Messages/PrintLogbookMessages", "Message List/PrintMessageList"}, {}},
        {3, 2, 1, 2, {"Logbook Messages/PrintLogbookMessages"}, {}},
        {3, 1, 4, 1, {}, {}},
        {4, 1, 1, 1, {}, "Print feature is not available for this panel."},
        {5, 1, 1, 1, {"Profile List/PrintProfileList"}, {}},
        {6, 1, 1, 1, {}, "Print feature is not available for this panel."},
    };
    frmSearch& w = loggedOn(Kind::Admin);
    // Each list's own search describes its print.
    tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription = "Refer Date from 12/13/2026";
    tabPage<ContactsPage>(MainList::Contacts)->SearchDescription = "Where Primary Name contains Inn, Sorted by Rank and Name";
    tabPage<EventsPage>(MainList::Events)->SearchDescription = "Where All Events Have Been Selected";
    // Indexed by list number. Lists 2 and 3 share one description because both are expected to
    // carry the logbook page's search.
    const QString described[] = {tabPage<ContactsPage>(MainList::Contacts)->SearchDescription, tabPage<EventsPage>(MainList::Events)->SearchDescription,
                                 tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription, tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription};
    for (const Case& c : cases) {
        openings.clear();
        ui->messages.clear();
        App().Print = {};
        App().Handover.CurrentListIndex = c.list;
        w.grdSearch[3]->setRows(c.rows3);
        w.grdSearch[4]->setRows(c.rows4);
        if (c.list <= 2) w.grdSearch[size_t(c.list)]->setRows(c.rowsOfList);
        // Row 1 is the first row under the heading and exists just when the count is above 1. The
        // print reads the entry's number from column 10, so 4711 must come back as logId.
        if (c.list == 2 && c.rowsOfList > 1) w.grdSearch[2]->setTextMatrix(1, 10, "4711");
        if (c.list == 3 && c.rows4 > 1) w.grdSearch[4]->setTextMatrix(1, 3, "Call the florist");
        // One handler per expected window: two for the pair of message reports, none where nothing
        // or just a message is expected.
        for (int i = 0; i < c.reports.size(); ++i) ui->modalHandlers.push_back(accept);
        // Without the step forward the activity time could already equal the clock from the round
        // before, and the check below would prove nothing.
        Clock::advance(60);
        w.PrintMain();
        QStringList printed;
        for (const Opening& o : openings) {
            printed << o.print.ReportCaption + "/" + o.print.ReportName;
            EXPECT_EQ(o.owner, "frmSearch");
            if (c.list <= 3) {
                EXPECT_EQ(o.print.SearchCriteriaText, described[c.list]);
            }
            // The contact, event and profile lists go as values, the window stays out.
            EXPECT_TRUE(o.print.PrintSourceForm.isNull());
            if (c.list == 0 || c.list == 1 || c.list == 5) {
                const FlexGrid& grid = c.list == 5 ? *w.grdProfiler : *w.grdSearch[size_t(c.list)];
                const MainListPrint list = o.print.Value.value<MainListPrint>();
                EXPECT_EQ(list.criteria, c.list == 5 ? QString() : described[c.list]);
                EXPECT_EQ(list.headings.size(), grid.cols()) << c.list;
                // The heading row travels separately as headings, so a grid of 3 rows gives 2 rows
                // here.
                EXPECT_EQ(int(list.rows.size()), grid.rows() - 1) << c.list;
            }
            // The logbook list goes with its entries' numbers and the logbook it reads; each
            // message print with both message lists.
            if (c.list == 2) {
                const LogbookListPrint list = o.print.Value.value<LogbookListPrint>();
                EXPECT_EQ(list.criteria, "Refer Date from 12/13/2026");
                EXPECT_EQ(list.whichLog, tabPage<LogbookPage>(MainList::Logbook)->cmdWhich->text());
                EXPECT_FALSE(list.elementMode);
                EXPECT_EQ(list.headings.size(), w.grdSearch[2]->cols());
                ASSERT_EQ(int(list.rows.size()), c.rowsOfList - 1);
                EXPECT_EQ(list.rows[0].logId, 4711);
            }
            if (c.list == 3) {
                const MessageListPrint lists = o.print.Value.value<MessageListPrint>();
                EXPECT_EQ(int(lists.logbookRows.size()), c.rows3 - 1);
                ASSERT_EQ(int(lists.messageRows.size()), c.rows4 - 1);
                EXPECT_EQ(lists.messageHeadings.size(), w.grdSearch[4]->cols());
                if (c.rows4 > 1) {
                    EXPECT_EQ(lists.messageRows[0].value(3), "Call the florist");
                }
            }
        }
        EXPECT_EQ(printed, c.reports) << c.list;
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.list;
        EXPECT_EQ(App().LastActivityTime, Clock::now());
        // The flag must be down after every outcome, printed or not, or the next print would be
        // ignored.
        EXPECT_FALSE(w.PrintMainBusy);
    }
}

// The second print is started from inside the first window's handler, while that window is still
// open. The outer call comes from the tool bar and the inner one from the menu, so both must share
// the PrintMainBusy guard.
TEST_F(MainWindowCommands, ASecondPrintWhileThePrintWindowIsOpenDoesNothing) {
    standIn("frmPrintObj");
    registerListReports();
    frmSearch& w = loggedOn(Kind::Restricted);
    App().Handover.CurrentListIndex = 5;
    int inner = 0;
    ui->modalHandlers.push_back([&](QDialog*) {
        EXPECT_TRUE(w.PrintMainBusy);
        w.CommandBarMain_Execute(cmd::PrintMenu); // no second print window: no handler is queued for one
        ++inner;
        return QDialog::Accepted;
    });
    w.CommandBarMain_Execute(cmd::PrintBar);
    // Proves that the handler ran, since the checks inside it would otherwise be passed over in
    // silence.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(opened(), QStringList{"frmPrintObj"});
    EXPECT_FALSE(w.PrintMainBusy);
}

// The answer No keeps the window and the connection, yet the log-off time must already be in the
// LoggedOn row; a time written after a Yes would be missing at the first check.
TEST_F(MainWindowCommands, ExitRecordsTheLogOffTimeBeforeItAsks) {
    frmSearch& w = loggedOn(Kind::Admin);
    bool unloaded = false;
    QObject::connect(&w, &frmSearch::unloaded, [&] { unloaded = true; });
    Clock::advance(300);
    ui->answers.push_back(vb::vbNo);
    w.CommandBarMain_Execute(cmd::Exit);
    EXPECT_EQ(ui->last().text, "Do you wish to exit the Brevane?");
    EXPECT_EQ(ui->last().buttons(), vb::vbYesNo);
    EXPECT_EQ(scalar("SELECT OffDateTime FROM LoggedOn WHERE Workstation = 'DESK-1'").toString(), "2026/12/13 09:35");
    EXPECT_FALSE(unloaded);
    EXPECT_TRUE(App().MainConnection);

    ui->answers.push_back(vb::vbYes);
    w.CommandBarMain_Execute(cmd::Exit);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(App().MainConnection);
}

TEST_F(MainWindowCommands, LogoffForgetsTheListsStatusAndAboutHidesTheQueryConsole) {
    standIn("frmQMaster");
    // Set before the logon and naming the code of the first staff member, so that the console's
    // command is offered at the start.
    setSetting(setting::QueryMasterUsers, "PAT");
    frmSearch& w = loggedOn(Kind::Admin);
    EXPECT_TRUE(w.commandShown(cmd::QueryMaster));
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmAbout");
        return QDialog::Accepted;
    });
    Clock::advance(60);
    w.CommandBarMain_Execute(cmd::About);
    EXPECT_FALSE(w.commandShown(cmd::QueryMaster));
    EXPECT_EQ(App().LastActivityTime, Clock::now());

    ui->modalHandlers.push_back(accept);
    // The command is hidden by now, yet handing it straight to CommandBarMain_Execute still opens
    // the console: hiding does not block this call.
    w.CommandBarMain_Execute(cmd::QueryMaster);
    EXPECT_EQ(opened(), QStringList{"frmQMaster"});

    App().User.SearchStatusTexts = {"1 Entries", "2 Entries", "3 Entries", "4 Entries"};
    w.CommandBarMain_Execute(cmd::Logoff);
    for (const QString& text : App().User.SearchStatusTexts) EXPECT_TRUE(text.isEmpty());
}

TEST_F(MainWindowCommands, LooksSizesAndLanguage) {
    frmSearch& w = load();
    const int height = w.height();
    w.CommandBarMain_Execute(cmd::SkinRoyale);
    EXPECT_TRUE(w.commandAction(cmd::SkinRoyale)->isChecked());
    EXPECT_FALSE(w.commandAction(cmd::SkinLuna)->isChecked());
    EXPECT_EQ(INIRead("Settings", "Skin", w.SettingsFile, {}), "WinXPRoyale");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(235, 233, 237));
    EXPECT_FALSE(qApp->styleSheet().isEmpty());

    // Taking the look off has to undo both the style sheet and the palette; leaving either would
    // mix the old look into the plain one.
    w.CommandBarMain_Execute(cmd::SkinNone);
    EXPECT_TRUE(w.commandAction(cmd::SkinNone)->isChecked());
    EXPECT_EQ(INIRead("Settings", "Skin", w.SettingsFile, {}), "NONE");
    EXPECT_TRUE(w.SkinApplied) << "once a look has been put on, the flag stays";
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QApplication::style()->standardPalette().color(QPalette::Window));
    EXPECT_EQ(w.height(), height);

    // Large is stored as 0 and small as 1: the 32-pixel tool bar writes 0, and the 16-pixel tab
    // images below write 1.
    w.CommandBarMain_Execute(cmd::ToolbarLarge);
    EXPECT_EQ(w.tbStandard->iconSize(), QSize(32, 32));
    EXPECT_TRUE(w.commandAction(cmd::ToolbarLarge)->isChecked());
    EXPECT_FALSE(w.commandAction(cmd::ToolbarSmall)->isChecked());
    EXPECT_EQ(INIRead("Settings", "ToolbarSize", w.SettingsFile, {}), "0");
    w.CommandBarMain_Execute(cmd::TabSmall);
    EXPECT_EQ(w.tabControlMain->imageSize(), 16);
    EXPECT_EQ(INIRead("Settings", "TabSize", w.SettingsFile, {}), "1");

    // The command takes the entry picked in the box, so the box is set first. Portuguese is found
    // by its text, and its ID is 5.
    w.cboLanguage->setCurrentIndex(w.cboLanguage->findText("Portuguese"));
    w.CommandBarMain_Execute(cmd::Language);
    EXPECT_EQ(App().Options.CurrentLanguageID, 5);
    // Coming back to the window shows the language in force.
    w.cboLanguage->setCurrentIndex(0);
    logOn(addStaff("PAT", "Pat", "PT", Kind::Admin));
    // The box goes back to its first entry after the logon, so that bringing Portuguese back is
    // left to Form_Activate.
    w.cboLanguage->setCurrentIndex(0);
    w.Form_Activate();
    EXPECT_EQ(w.cboLanguage->currentText(), "Portuguese");
}

// The windows are removed before loggedOn, so the loaded window already has to do without their
// commands. Registering them later and calling ApplyOffered must bring all six back.
TEST_F(MainWindowCommands, NothingIsOfferedWhoseWindowIsNotRegistered) {
    // With PAT allowed, the missing window is the reason left for hiding the query console.
    setSetting(setting::QueryMasterUsers, "PAT");
    Launcher::remove(win::frmPrintObj); // as if the print windows were not built
    Launcher::remove(win::frmNewsNote);  // nor the whiteboard
    Launcher::remove(win::frmQuickViewer); // nor the quick viewer
    Launcher::remove(win::frmQMaster);     // nor the support console
    Launcher::remove(win::frmExport);      // nor the export
    frmSearch& w = loggedOn(Kind::Admin);
    const int needingWindows[] = {cmd::Export,      cmd::PrintMenu,  cmd::PrintBar,
                                  cmd::QuickViewer, cmd::QueryMaster, cmd::Whiteboard};
    for (int id : needingWindows) EXPECT_FALSE(w.commandShown(id)) << id;
    for (int id : {cmd::Exit, cmd::About, cmd::WebPages, cmd::Logoff, cmd::SkinLuna, cmd::ToolbarSmall, cmd::TabSmall})
        EXPECT_TRUE(w.commandShown(id)) << id;
    // A hidden command does nothing even when run.
    EXPECT_FALSE(Commands::run(cmd::Export, &w));

    for (const char* name : {"frmExport", "frmPrintObj", "frmQuickViewer", "frmQMaster", "frmNewsNote"}) standIn(name);
    registerListReports();
    w.ApplyOffered();
    for (int id : needingWindows) EXPECT_TRUE(w.commandShown(id)) << id;

    // Without a logon window there is no Logon command.
    w.CommandBarMain_Execute(cmd::Logoff);
    // Checked first, so that its absence after the removal can be put down to the missing window
    // and not to the logon state.
    EXPECT_TRUE(w.commandShown(cmd::Logon));
    Launcher::remove(win::frmLogon);
    w.ApplyOffered();
    EXPECT_FALSE(w.commandShown(cmd::Logon));
}

TEST_F(MainWindowCommands, FunctionKeysFourToSevenOpenTheirWindowsFromTheMainWindow) {
    Launcher::remove(win::frmPrintPanel); // first without any of the four windows
    Launcher::remove(win::frmGetContact);
    Launcher::remove(win::frmGetProfile);
    Launcher::remove(win::frmLanguage);
    frmSearch& w = loggedOn(Kind::Admin);
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    };
    // None registered: the keys do nothing but count as activity.
    Clock::advance(60);
    for (int key : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) press(key);
    // loggedOn does not empty the list of modals, so a logon window from the start may still be in
    // it; nothing else may be.
    EXPECT_TRUE(ui->modalsShown.empty() || ui->modalsShown == std::vector<QString>{"frmLogon"});
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(App().LastActivityTime, Clock::now());

    for (const char* name : {"frmPrintPanel", "frmLanguage", "frmGetContact", "frmGetProfile"}) standIn(name);
    for (int key : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
        ui->modalHandlers.push_back(accept);
        press(key);
    }
    EXPECT_EQ(opened(), (QStringList{"frmPrintPanel", "frmLanguage", "frmGetContact", "frmGetProfile"}));
    for (const Opening& o : openings) EXPECT_EQ(o.owner, "frmSearch") << o.window.toStdString();
    // openings[0] belongs to F4. Unlike the list prints, whose source form stays null, this one
    // prints the picture of a window and must name it. The test stops here before a null form
    // would be read.
    ASSERT_TRUE(openings[0].print.PrintSourceForm);
    EXPECT_EQ(openings[0].print.PrintSourceForm->objectName(), "frmSearch");
    EXPECT_EQ(openings[0].print.ReportName, rpt::panel::PrintScreenImage.text());
}
