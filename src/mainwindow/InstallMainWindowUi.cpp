/*
 * Registers the map page for the Administration tab, passing a function that builds it for a given
 * parent instead of a finished page.
 */
#include "mainwindow/InstallMainWindowUi.h"

#include "mainwindow/AdminMapPageUi.h"
#include "requests/MainWindowPlacesUi.h"

namespace brv {

void InstallMainWindow() {
    AddAdminPage({adminpage::Map, QStringLiteral("Create Your Own Map"), 9,
                  [](QWidget* page) { return new AdminMapPage(page); }});
}

} // namespace brv
