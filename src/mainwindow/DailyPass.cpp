#include "mainwindow/DailyPass.h"

#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/OptionState.h"
#include "app/OptionWriters.h"
#include "messaging/Ticklers.h"
#include "quickviewer/QuickViewerDocuments.h"
#include "quickviewer/QuickViewerTasks.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "reservations/ReservationBookings.h"
#include "security/LogonRecords.h"

#include <QFileInfo>
#include <memory>

namespace brv {

std::vector<DailyPassStep> DailyPassSteps() {
    return {
        // Today's tasks: claim the build, confirm it, purge the old rows and build the day.
        {QStringLiteral("BuildTodaysTasks"), [](const QDate& today) { RunTodaysTaskBuild(today, App().WorkstationName); }},
        {QStringLiteral("DeleteTicklers"), [](const QDate& today) { DeleteTicklers(today); }},
        // Row limits are kept for 15 days after their date.
        {QStringLiteral("DeleteRowLimits"), [](const QDate& today) { DeleteRowLimits(today.addDays(-15)); }},
        {QStringLiteral("PurgeExpiredDocuments"), [](const QDate& today) { PurgeExpiredDocuments(today); }},
        {QStringLiteral("InactivateInactiveStaff"), [](const QDate&) { InactivateIdleAccounts(); }},
        {QStringLiteral("StartDepartureJob"), [](const QDate&) { StartDepartureJob(); }},
        // The task claim ends last, also on a workstation that did not build.
        {QStringLiteral("UpdateCheckTask"), [](const QDate&) { UpdateCheckTask(App().WorkstationName); }},
    };
}

bool RunDailyPass() {
    // A claim that could not be written has shown its box; the steps may run twice a day
    // then, which they bear.
    const std::optional<bool> claimed = UpdateDailyDate();
    if (claimed && !*claimed) return false;
    const QDate today = Clock::today();
    for (const DailyPassStep& step : DailyPassSteps()) step.run(today);
    return true;
}

void InactivateIdleAccounts() {
    if (!App().Options.InactivateIdleUsersFlag) return;
    std::unique_ptr<UpgradeProgress> window;
    InactivateInactiveStaff([&window](int done, int total) {
        if (!window) {
            window = OpenUpgradeProgress();
            if (window) window->setProcess(QStringLiteral("Inactivating idle staff accounts"));
        }
        if (window) window->setStatus(QStringLiteral("%1 of %2").arg(done + 1).arg(total));
    });
}

void StartDepartureJob() {
    AppState& app = App();
    if (!app.MaskedMode) return;
    const QString program = app.DatabaseFolder + QStringLiteral("Departed.exe");
    if (QFileInfo(program).isFile()) {
        Ui().startProgram(program, {});
        return;
    }
    app.SplashScreen.reset();
    Ui().msgBox(QStringLiteral("The following required file is missing:\r\n") + program +
                    QStringLiteral("\r\n\r\nPlease call Orvenna Technical Support"),
                vb::vbExclamation, QStringLiteral("Missing Required File"));
}

} // namespace brv
