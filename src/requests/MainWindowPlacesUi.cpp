/*
 * Holds what areas place in the main window: Administration pages by their place and launch pad
 * entries by command number, a later registration replacing an earlier one under the same key. The
 * find functions hand out copies, so changing a result leaves the registry as it was. A launch pad
 * entry is also added as a command, whose run checks the right first; ShowAdminPage goes through
 * the opener that was set.
 */
#include "requests/MainWindowPlacesUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Commands.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"

#include <map>

namespace brv {

namespace {

struct RegistryMainWindowPlaces {
    std::map<AdminPage, AdminPageEntry> pages;
    std::map<int, LaunchPadEntry> entries;
    std::function<void(AdminPage)> openAdminPage;
};

RegistryMainWindowPlaces& registryMainWindowPlaces() {
    static ProcessWide<RegistryMainWindowPlaces> r;
    return *r;
}

} // namespace

std::optional<AdminPage> AdminPageOfNumber(int number) {
    // Numbers 0 to 7 pass and 8 gives nothing, so the cast yields only declared pages.
    if (number < 0 || number >= kAdminPageCount) return std::nullopt;
    return static_cast<AdminPage>(number);
}

void AddAdminPage(AdminPageEntry page) {
    const AdminPage place = page.place;
    registryMainWindowPlaces().pages[place] = std::move(page);
}

std::optional<AdminPageEntry> FindAdminPage(AdminPage place) {
    const auto it = registryMainWindowPlaces().pages.find(place);
    if (it == registryMainWindowPlaces().pages.end()) return std::nullopt;
    return it->second;
}

void AddLaunchPadEntry(LaunchPadEntry entry) {
    Commands::place(entry.command, entry.caption);
    Commands::add(
        entry.command,
        [mayUse = entry.mayUse, refusal = entry.refusal, run = entry.run](QWidget* origin) {
            if (mayUse && !mayUse(App().User)) {
                Ui().msgBox(refusal);
                return;
            }
            if (run) run(origin);
        },
        entry.window);
    const int command = entry.command;
    registryMainWindowPlaces().entries[command] = std::move(entry);
}

std::optional<LaunchPadEntry> FindLaunchPadEntry(int command) {
    const auto it = registryMainWindowPlaces().entries.find(command);
    if (it == registryMainWindowPlaces().entries.end()) return std::nullopt;
    return it->second;
}

void ShowAdminPage(AdminPage place) {
    if (registryMainWindowPlaces().pages.count(place) && registryMainWindowPlaces().openAdminPage) registryMainWindowPlaces().openAdminPage(place);
}

void SetAdminPageOpener(std::function<void(AdminPage place)> open) { registryMainWindowPlaces().openAdminPage = std::move(open); }

} // namespace brv
