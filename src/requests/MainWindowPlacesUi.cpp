#include "requests/MainWindowPlacesUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Commands.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"

#include <map>

namespace brv {

namespace {

struct Registry {
    std::map<int, AdminPageEntry> pages;
    std::map<int, LaunchPadEntry> entries;
    std::function<void(int)> openAdminPage;
};

Registry& registry() {
    static ProcessWide<Registry> r;
    return *r;
}

} // namespace

void AddAdminPage(AdminPageEntry page) {
    const int place = page.place;
    registry().pages[place] = std::move(page);
}

std::optional<AdminPageEntry> FindAdminPage(int place) {
    const auto it = registry().pages.find(place);
    if (it == registry().pages.end()) return std::nullopt;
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
    registry().entries[command] = std::move(entry);
}

std::optional<LaunchPadEntry> FindLaunchPadEntry(int command) {
    const auto it = registry().entries.find(command);
    if (it == registry().entries.end()) return std::nullopt;
    return it->second;
}

void ShowAdminPage(int place) {
    if (registry().pages.count(place) && registry().openAdminPage) registry().openAdminPage(place);
}

void SetAdminPageOpener(std::function<void(int place)> open) { registry().openAdminPage = std::move(open); }

} // namespace brv
