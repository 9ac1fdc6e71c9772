/*
 * Ties the timed services windows and prints to the ids under which the rest of the program asks
 * for them, so that a caller needs the request headers and not the window classes. The window
 * factories are registered first, then the launch pad entry that opens the main window modally,
 * then the two reports. No window is built at registration: a factory runs when its id is opened.
 */
#include "timedservices/InstallTimedServicesUi.h"

#include "app/AppState.h"
#include "common/DeskPictures.h"
#include "platform/Clock.h"
#include "printing/PrintWindowUi.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/TimedServicePrints.h"
#include "requests/frmTSCalendar.h"
#include "requests/frmTSPSchedule.h"
#include "requests/frmTimedService.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "timedservices/TimedServiceSheetsUi.h"
#include "timedservices/frmTSCalendar.h"
#include "timedservices/frmTSPSchedule.h"
#include "timedservices/frmTimedService.h"

namespace brv {

void InstallTimedServices() {
    RegisterWindow(win::frmTimedService, [](QWidget* owner) { return new frmTimedService(owner); });
    // This factory and the next take a request beside the owner; the constructors want the request
    // first.
    RegisterWindow(win::frmTSCalendar,
                   [](QWidget* owner, const TimedServiceCalendarRequest& request) { return new frmTSCalendar(request, owner); });
    RegisterWindow(win::frmTSPSchedule,
                   [](QWidget* owner, const ProviderScheduleRequest& request) { return new frmTSPSchedule(request, owner); });
    // An add-on: on the launch pad with either option; each opening starts afresh.
    AddLaunchPadEntry({.command = cmd::TimedServices,
                       .caption = QStringLiteral("Work with Timed Services"),
                       .icon = DeskSignIcon(QColor(0, 131, 143), QStringLiteral("TS")),
                       .mayUse = AdministratorOrRight(right::addons::WorkWithTimedServices),
                       .refusal = RightRefusal(right::addons::WorkWithTimedServices),
                       .options = {opt::XKDRProperty, opt::TimedServicesEnabled},
                       .window = win::frmTimedService,
                       .run = [](QWidget* origin) {
                           OpenModal(win::frmTimedService, origin);
                           // Set once OpenModal has returned, so the activity time dates from then
                           // and not from the click.
                           App().LastActivityTime = Clock::now();
                       }});
    // The day's sheets of every provider or location, which the sheets page asks for.
    RegisterReport(rpt::lh::PrintProviderSheets, PrintProviderSheets);
    RegisterReport(rpt::lh::PrintLocationSheets, PrintLocationSheets);
}

} // namespace brv
