#include "logbook/InstallLogbookUi.h"

#include "common/LogbookOpenRequest.h"
#include "app/AppState.h"
#include "logbook/CategoryLists.h"
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookMsgs.h"
#include "platform/Launcher.h"
#include "staff/StaffHooks.h"

#include <QWidget>

namespace brv {

void InstallLogbook() {
    // The entry window: the request value is a LogbookOpenRequest. One at a time: a second
    // opening while one is open gets nothing, and its opener says so.
    Launcher::add("frmLogbook", [](const WindowRequest& r) -> QWidget* {
        if (frmLogbook::isOpen()) return nullptr;
        return new frmLogbook(r.owner, r.value.value<LogbookOpenRequest>());
    });
    // The entry's messages and history: the request value is the entry's LogID; the window
    // places itself over its owner, the entry window.
    Launcher::add("frmLogbookMsgs", [](const WindowRequest& r) -> QWidget* {
        std::optional<QPoint> place;
        if (r.owner) place = r.owner->window()->frameGeometry().topLeft();
        return new frmLogbookMsgs(r.owner, r.value.toInt(), place);
    });
    // The staff window's categories to grant, for the logged-on user.
    SetStaffLogbookHooks({[](bool authorizedUsersOnly) {
        std::vector<GrantableCategory> categories;
        for (const auto& item : AllCategoriesItems(96, authorizedUsersOnly, App().User).items)
            categories.emplace_back(item.name, item.id);
        return categories;
    }});
}

} // namespace brv
