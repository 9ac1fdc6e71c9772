/*
 * Registers the map page and a launch-pad entry that leads to it, both under AdminPage::Map.
 */
#include "config/InstallMapPageUi.h"

#include "common/DeskPictures.h"
#include "config/AdminMapPageUi.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

// The entry's permission test and its refusal text are built from the same right and must be
// changed together. Availability is looked up when asked, so it follows whether the page can be
// found at that time.
void InstallMapPage() {
    AddAdminPage({AdminPage::Map, QStringLiteral("Create Your Own Map"),
                  [](QWidget* page) { return new AdminMapPage(page); }});
    // The launch pad's way to the same page, offered while the page is.
    AddLaunchPadEntry({.command = cmd::PointToPointMap,
                       .caption = QStringLiteral("Create Your Own Point-to-Point Map"),
                       .icon = DeskSignIcon(QColor(46, 125, 50), QStringLiteral("Map")),
                       .mayUse = AdministratorOrRight(right::others::CreateYourOwnMap),
                       .refusal = RightRefusal(right::others::CreateYourOwnMap),
                       .available = [] { return FindAdminPage(AdminPage::Map).has_value(); },
                       .run = [](QWidget*) { ShowAdminPage(AdminPage::Map); }});
}

} // namespace brv
