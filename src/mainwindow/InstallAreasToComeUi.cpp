#include "mainwindow/InstallAreasToComeUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "common/DeskPictures.h"
#include "common/modCommon.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallAreasToCome() {
    // The launch pad's entries of the areas to come.
    // There is no incident window: the right is asked, nothing opens, and the entry is never
    // offered.
    AddLaunchPadEntry({.command = cmd::IncidentReports,
                       .caption = QStringLiteral("Work with Incident Reporting System"),
                       .icon = DeskSignIcon(QColor(198, 40, 40), QStringLiteral("IR")),
                       .mayUse = AdministratorOrRight(right::addons::WorkWithIncidentReporting),
                       .refusal = RightRefusal(right::addons::WorkWithIncidentReporting),
                       .available = [] { return false; }});
    // The web-site import asks no right; a program that could not be started has imported
    // nothing, so its failure is the last word.
    AddLaunchPadEntry({.command = cmd::WebSiteImport,
                       .caption = QStringLiteral("Import Your Web Site Requests"),
                       .icon = DeskSignIcon(QColor(2, 119, 189), QStringLiteral("www")),
                       .options = {opt::WebSiteInterface},
                       .run = [](QWidget*) {
                           if (Ui().msgBox(QStringLiteral("Do you wish to process the Web Site Import?"), vb::vbYesNo) !=
                               vb::vbYes)
                               return;
                           if (WaitForProcessToEnd(App().DatabaseFolder + QStringLiteral("WebImport.exe")))
                               Ui().msgBox(QStringLiteral("The Web Site Import process has completed."));
                       }});
}

} // namespace brv
