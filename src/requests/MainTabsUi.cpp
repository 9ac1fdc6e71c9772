/*
 * Keeps the registered tab entries in one map keyed by list, and hands out copies, so changing a
 * result leaves the registry as it was.
 */
#include "requests/MainTabsUi.h"

#include "platform/ProcessWide.h"

#include <map>

namespace brv {

namespace {

struct RegistryMainTabs {
    std::map<MainList, MainTabEntry> tabs;
};

RegistryMainTabs& registryMainTabs() {
    static ProcessWide<RegistryMainTabs> r;
    return *r;
}

} // namespace

// The host is held by reference, so it must outlive the page.
MainTab::MainTab(MainWindowHost& owner, const QString& objectName, const QString& caption)
    : QWidget(nullptr), host(owner), m_caption(caption) {
    setObjectName(objectName);
}

void AddMainTab(MainTabEntry tab) {
    const MainList list = tab.list;
    registryMainTabs().tabs[list] = std::move(tab);
}

std::optional<MainTabEntry> FindMainTab(MainList list) {
    const auto it = registryMainTabs().tabs.find(list);
    if (it == registryMainTabs().tabs.end()) return std::nullopt;
    return it->second;
}

std::vector<MainTabEntry> MainTabs() {
    std::vector<MainTabEntry> tabs;
    // The map sorts by enum value: Logbook (2) follows Events (1) even if registered first.
    for (const auto& [list, tab] : registryMainTabs().tabs) tabs.push_back(tab);
    return tabs;
}

} // namespace brv
