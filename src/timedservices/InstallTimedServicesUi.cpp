#include "timedservices/InstallTimedServicesUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmTSCalendar.h"
#include "requests/frmTSPSchedule.h"
#include "requests/frmTimedService.h"
#include "security/Rights.h"
#include "timedservices/frmTSCalendar.h"
#include "timedservices/frmTSPSchedule.h"
#include "timedservices/frmTimedService.h"

namespace brv {

void InstallTimedServices() {
    RegisterWindow(win::frmTimedService, [](QWidget* owner) { return new frmTimedService(owner); });
    RegisterWindow(win::frmTSCalendar,
                   [](QWidget* owner, const TimedServiceCalendarRequest& request) { return new frmTSCalendar(request, owner); });
    RegisterWindow(win::frmTSPSchedule,
                   [](QWidget* owner, const ProviderScheduleRequest& request) { return new frmTSPSchedule(request, owner); });
    // The launch pad's "Work with Timed Services": the AddOns right 3 unless an administrator;
    // each opening starts afresh.
    Commands::add(
        cmd::TimedServices,
        [](QWidget* origin) {
            if (!App().User.IsAuthorized && !CheckSecurity(QStringLiteral("AddOns"), 3, App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to Work with Timed Services."));
                return;
            }
            OpenModal(win::frmTimedService, origin);
            App().LastActivityTime = Clock::now();
        },
        win::frmTimedService);
}

} // namespace brv
