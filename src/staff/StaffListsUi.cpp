#include "staff/StaffListsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "staff/StaffLists.h"

#include <QComboBox>
#include <QListWidget>

namespace brv {

namespace {

std::optional<StaffList> entries(bool addAllAndGroups, bool activeOnly, bool withInitials) {
    try {
        return ConciergeListEntries(addAllAndGroups, activeOnly, withInitials, App().User.CurrentConcierge);
    } catch (const std::exception& e) {
        ShowModuleError("GetAllConcierges", "modDatabase", asProcError(e));
        return std::nullopt;
    }
}

} // namespace

void GetAllConcierges(QComboBox* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser) {
    box->clear();
    const auto list = entries(addAllAndGroups, activeOnly, withInitials);
    if (!list) return;
    for (const auto& entry : list->entries) box->addItem(entry.text, entry.id);
    // A filled box shows no choice until the caller or the user makes one.
    box->setCurrentIndex(selectCurrentUser ? list->currentUser : -1);
}

void GetAllConcierges(QListWidget* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser) {
    box->clear();
    const auto list = entries(addAllAndGroups, activeOnly, withInitials);
    if (!list) return;
    for (const auto& entry : list->entries) {
        auto* item = new QListWidgetItem(entry.text, box);
        item->setData(Qt::UserRole, entry.id);
    }
    box->setCurrentRow(selectCurrentUser ? list->currentUser : -1);
}

} // namespace brv
