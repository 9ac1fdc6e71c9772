#include "logbook/InstallLogbookAdminUi.h"

#include "logbook/AdminCategoriesPageUi.h"
#include "requests/MainWindowPlacesUi.h"

namespace brv {

void InstallLogbookAdmin() {
    AddAdminPage({adminpage::Categories, QStringLiteral("Logbook Categories"), 3,
                  [](QWidget* page) { return new AdminCategoriesPage(page); }});
}

} // namespace brv
