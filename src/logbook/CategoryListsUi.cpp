/*
 * Turns category lists into entries of combo boxes and list widgets. Each public function first
 * gets its whole list through read(), which reports a failure itself and returns nothing, and
 * touches the widget only once the list is there. The addTo overloads cover the difference between
 * the two widget kinds, so one template serves both forms of GetAllCategories.
 */
#include "logbook/CategoryListsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "logbook/CategoryLists.h"

#include <QComboBox>
#include <QListWidget>

namespace brv {

namespace {

// The result of a list's reading, or nothing after its failure was shown (a missing staff
// row, 3021, shows nothing).
template <typename Fn>
auto read(const QString& procedure, Fn&& fn) -> std::optional<decltype(fn())> {
    try {
        return fn();
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        if (err.number() != 3021) ShowModuleError(procedure, QStringLiteral("modDatabase"), err);
        return std::nullopt;
    }
}

void addTo(QComboBox* box, const CategoryItem& item, bool itemData) {
    if (itemData)
        box->addItem(item.name, item.id);
    else
        box->addItem(item.name);
}

void addTo(QListWidget* box, const CategoryItem& item, bool itemData) {
    // The box given as parent appends the entry and owns it, so no addItem follows.
    auto* entry = new QListWidgetItem(item.name, box);
    if (itemData) entry->setData(Qt::UserRole, item.id);
}

int indexOfName(const CategoryList& list, const QString& name) {
    if (name.isEmpty()) return -1;
    for (int i = 0; i < int(list.items.size()); ++i)
        if (list.items[i].name == name) return i;
    return -1;
}

template <typename Box>
void fillBySelector(int selector, Box* box, const QString& nameToSelect, bool authorizedUsersOnly) {
    const auto list = read(QStringLiteral("GetAllCategories"),
                           [&] { return AllCategoriesItems(selector, authorizedUsersOnly, App().User); });
    // An empty list still counts as read: the optional holds it, and the box is cleared and left
    // empty.
    if (!list) return;
    box->clear();
    for (const auto& item : list->items) addTo(box, item, list->itemData);
    // A filled box shows no choice unless a name was asked for.
    const int chosen = selector == 3 ? indexOfName(*list, nameToSelect) : -1;
    // The branch is settled at compile time because a QComboBox has no setCurrentRow and a
    // QListWidget's setCurrentIndex takes no plain row number. For both, -1 means no choice.
    if constexpr (std::is_same_v<Box, QComboBox>)
        box->setCurrentIndex(chosen);
    else
        box->setCurrentRow(chosen);
}

} // namespace

void GetAllCategories(int selector, QComboBox* box, const QString& nameToSelect, bool authorizedUsersOnly) {
    fillBySelector(selector, box, nameToSelect, authorizedUsersOnly);
}

void GetAllCategories(int selector, QListWidget* box, const QString& nameToSelect, bool authorizedUsersOnly) {
    fillBySelector(selector, box, nameToSelect, authorizedUsersOnly);
}

void GetLogbookTypes(QComboBox* box, QListWidget* alsoList) {
    const auto items = read(QStringLiteral("GetLogbookTypes"), [] { return LogbookTypesItems(App().User); });
    if (!items) return;
    // Adding items leaves the box's choice as it was: an empty box still shows none.
    const int chosen = box->currentIndex();
    for (const auto& item : *items) {
        addTo(box, item, true);
        if (alsoList) addTo(alsoList, item, false);
    }
    // Qt moves an empty combo box from -1 to 0 at its first item; this puts it back to -1. An
    // earlier choice, say 2, still names the same item because new ones are appended.
    box->setCurrentIndex(chosen);
}

void GetLogbookTypes10(QListWidget* list) {
    const auto names = read(QStringLiteral("GetLogbookTypes10"), [] { return LogbookTypes10Names(App().User); });
    if (!names) return;
    list->addItems(*names);
}

void GetAllCategories4Edit(QListWidget* list) {
    const auto items = read(QStringLiteral("GetAllCategories4Edit"), [] { return AllCategoriesForEdit(); });
    if (!items) return;
    list->clear();
    for (const auto& item : *items) addTo(list, item, true);
}

} // namespace brv
