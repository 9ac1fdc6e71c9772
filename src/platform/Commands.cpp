#include "platform/Commands.h"

#include "platform/Launcher.h"
#include "platform/ProcessWide.h"

#include <map>

namespace brv {

namespace {
std::map<int, Command>& table() {
    static ProcessWide<std::map<int, Command>> commands;
    return *commands;
}

bool isOffered(const Command& c) { return c.run && (c.window.isEmpty() || Launcher::has(c.window)); }

// A function key whose window is open already brings that window forward instead of
// opening another copy (a picker's own key pressed inside the picker opens no second one).
void runOrBringForward(const Command& c, QWidget* origin) {
    if (!c.window.isEmpty() && Launcher::bringForward(c.window)) return;
    c.run(origin);
}
} // namespace

void Commands::add(int id, CommandRun run, const QString& window) {
    Command& c = table()[id];
    c.id = id;
    c.run = std::move(run);
    c.window = window;
}

void Commands::place(int id, const QString& caption, const QString& tooltip, int functionKey) {
    Command& c = table()[id];
    c.id = id;
    c.caption = caption;
    c.tooltip = tooltip;
    c.functionKey = functionKey;
}

void Commands::remove(int id) { table().erase(id); }

std::optional<Command> Commands::find(int id) {
    const auto it = table().find(id);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

std::optional<Command> Commands::forKey(int functionKey) {
    if (functionKey == 0) return std::nullopt;
    for (const auto& [id, c] : table())
        if (c.functionKey == functionKey) return c;
    return std::nullopt;
}

std::vector<int> Commands::ids() {
    std::vector<int> all;
    for (const auto& [id, c] : table()) all.push_back(id);
    return all;
}

bool Commands::offered(int id) {
    const auto c = find(id);
    return c && isOffered(*c);
}

bool Commands::run(int id, QWidget* origin) {
    const auto c = find(id);
    if (!c || !isOffered(*c)) return false;
    c->run(origin);
    return true;
}

bool Commands::runKey(int functionKey, QWidget* origin) {
    const auto c = forKey(functionKey);
    if (!c || !isOffered(*c)) return false;
    runOrBringForward(*c, origin);
    return true;
}

void Commands::reset() { table().clear(); }

} // namespace brv
