/*
 * Adds a page to the Administration tab; the lambda builds the page's widget under the given
 * parent.
 */
#include "logbook/InstallLogbookAdminUi.h"

#include "logbook/AdminCategoriesPageUi.h"
#include "requests/MainWindowPlacesUi.h"

namespace brv {

void InstallLogbookAdmin() {
    AddAdminPage({AdminPage::Categories, QStringLiteral("Logbook Categories"),
                  [](QWidget* page) { return new AdminCategoriesPage(page); }});
}

} // namespace brv
