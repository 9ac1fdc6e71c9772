#include "mainwindow/InstallAreasToComeUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmExport.h"
#include "requests/frmQuickViewer.h"
#include "requests/frmVenCom.h"
#include "security/Rights.h"

namespace brv {

namespace {

void stampActivity() { App().LastActivityTime = Clock::now(); }

bool refused(const QString& refusal) {
    Ui().msgBox(refusal);
    return true;
}

// A launch pad entry: the right of its area (administrators are never asked), then its
// window, modal or shown without waiting. Each opening starts afresh: the launcher makes the
// window and deletes it when it closes.
void addPadEntry(int id, const QString& area, qint16 position, const QString& refusal, Window<> window,
                 bool modeless = false) {
    const QString name = window;
    Commands::add(
        id,
        [area, position, refusal, window, modeless](QWidget* origin) {
            if (!App().User.IsAuthorized && !CheckSecurity(area, position, App().User) && refused(refusal)) return;
            if (modeless) OpenModeless(window, origin);
            else OpenModal(window, origin);
        },
        name);
}

} // namespace

void InstallAreasToCome() {
    // The quick viewer asks for a logon first when nobody is logged on.
    Commands::add(
        cmd::QuickViewer,
        [](QWidget* origin) {
            if (App().User.CurrentConcierge.trimmed().isEmpty()) {
                Commands::run(cmd::Logon, origin);
                if (App().User.CurrentConcierge.trimmed().isEmpty()) return;
            }
            if (!HoldsRight(App().User, "Globals", 4) && refused(QStringLiteral("You are not authorized to use the Quick Viewer.")))
                return;
            OpenModal(win::frmQuickViewer, origin);
            stampActivity();
        },
        win::frmQuickViewer);
    Commands::add(
        cmd::Export,
        [](QWidget* origin) {
            if (!HoldsRight(App().User, "Globals", 9) &&
                refused(QStringLiteral("You are not authorized to work with Logbook Export.")))
                return;
            OpenModal(win::frmExport, origin);
        },
        win::frmExport);

    addPadEntry(cmd::ReportWriter, "Others", 5, "You are not authorized to Work with the Logbook Report Writer.",
                win::frmVenCom, true);
}

} // namespace brv
