#include "requests/frmContactForm.h"

namespace brv {

std::shared_ptr<ContactNavigator> MainListContactNavigator() {
    return MainListNavigator(0, {QStringLiteral("grdSearch(0)"), 8, 6, QStringLiteral("lblContactID")});
}

} // namespace brv
