// The one reset between tests: what a test registers or sets process-wide (windows, commands,
// report routines, hooks between areas, the clock, the session) is gone after
// ResetProcessState, and what the areas install is there again.
#include "InstallAreas.h"
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "platform/SystemInfo.h"
#include "printing/PrintWindowUi.h"
#include "requests/MainWindowSources.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/frmPrintLH.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace brv;

TEST(ProcessState, TheResetLeavesNothingOfATestBehind) {
    ResetProcessState();
    const QStringList installed = Launcher::names();
    const std::vector<int> commands = Commands::ids();
    ASSERT_FALSE(installed.isEmpty());

    Launcher::add("frmStandIn", [](const WindowRequest& r) { return new QDialog(r.owner); });
    Launcher::remove(win::frmPrintLH);
    Commands::add(4711, [](QWidget*) {});
    int standInRuns = 0;
    RegisterReport(rpt::lh::PrintMatchedItemSheet, [&](PrintWindowBase&, const MatchedItemPrint&) { ++standInRuns; });
    MainWindowSources::setGroupNames([] { return std::vector<GroupName>{{"Smith Wedding", 1}}; });
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    SystemInfo::setComputerName("DESK-9");
    App().User.CurrentConcierge = "Ada Admin";
    FillPrintRequest(rpt::obj::PrintLogbookList, QVariant::fromValue(LogbookListPrint{"Acme Limousines"}), "Logbook List", 0);

    ResetProcessState();
    EXPECT_EQ(Launcher::names(), installed);
    EXPECT_EQ(Commands::ids(), commands);
    EXPECT_TRUE(ReportOffered(rpt::lh::PrintMatchedItemSheet)) << "the window and the area's own routine are there again";
    // The groups area's reader is installed again, not a test's own.
    EXPECT_TRUE(MainWindowSources::hasGroupNames());
    EXPECT_TRUE(MainWindowSources::groupNames()->empty());
    EXPECT_NE(Clock::now().date(), QDate(2026, 12, 13));
    EXPECT_NE(SystemInfo::computerName(), "DESK-9");
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_TRUE(App().Print.ReportName.isEmpty());
    EXPECT_FALSE(App().Print.Value.isValid());

    // The test's own routine is gone: a print runs the area's.
    SetDocumentPrinter([](const std::vector<Page>&, QString*) { return true; });
    App().Print.PrintDirectFlag = true;
    RequestPrint(rpt::lh::PrintMatchedItemSheet, MatchedItemPrint{}, nullptr, QStringLiteral("Sheet"));
    EXPECT_EQ(standInRuns, 0);
}
