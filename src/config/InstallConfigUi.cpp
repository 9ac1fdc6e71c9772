/*
 * Registers the configuration windows, the procedures behind the print options' buttons, and the
 * command that opens the query console. It stores only functions: a window is built, an export run
 * or a right checked when the stored function is called. The user is therefore read from App() at
 * that moment, not at registration.
 */
#include "config/InstallConfigUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "config/PrintOptions.h"
#include "config/frmConfigOpt.h"
#include "config/frmPrintOpt.h"
#include "config/frmQMaster.h"
#include "export/HandheldSync.h"
#include "export/WholeTableExports.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmConfigOpt.h"
#include "requests/frmPrintOpt.h"
#include "requests/frmQMaster.h"
#include "security/Rights.h"

namespace brv {

void InstallConfig() {
    RegisterWindow(win::frmConfigOpt, [](QWidget* owner) { return new frmConfigOpt(owner); });
    RegisterWindow(win::frmPrintOpt, [](QWidget* owner) { return new frmPrintOpt(owner); });
    // The print options' export and handheld buttons write the export area's files.
    SetPrintOptionExports({.allContacts = [] { return BuildAllContactCSV(); },
                           .allEvents = [] { return BuildAllEventsCSV(); },
                           .allProfiles = [] { return BuildAllProfileCSV(App().User); },
                           .contactTable = [] { return BuildContactTable(); },
                           .hostTable = [](const QString& from, const QString& through) {
                               return BuildHostTable(from, through);
                           }});
    // The support console opens only for an administrator named in "QueryMasterUsers"; the
    // window asks the same again itself.
    RegisterWindow(win::frmQMaster, [](QWidget* owner) -> QWidget* { return frmQMaster::OpenFor(owner); });
    // The window id goes in with the command as well as into OpenModal, and both must name the
    // window registered just above.
    Commands::add(
        cmd::QueryMaster,
        [](QWidget* origin) {
            // Asked on each run, so a change of user takes effect without registering again. A
            // refusal leaves the activity time untouched.
            if (!MayUseQueryMaster(App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to use this Administration feature."));
                return;
            }
            // The activity time is set after OpenModal returns, not before the window opens.
            OpenModal(win::frmQMaster, origin);
            App().LastActivityTime = Clock::now();
        },
        win::frmQMaster);
}

} // namespace brv
