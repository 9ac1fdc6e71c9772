/*
 * Keeps two reader callbacks and calls them on request, without storing their results; setting a
 * reader replaces the previous one, and an empty function counts as none.
 */
#include "requests/MainWindowSources.h"

#include "platform/ProcessWide.h"

namespace brv {

namespace {
struct Readers {
    std::function<std::vector<GroupName>()> groups;
    std::function<QStringList()> elements;
};
Readers& readers() {
    static ProcessWide<Readers> r;
    return *r;
}
} // namespace

void MainWindowSources::setGroupNames(std::function<std::vector<GroupName>()> reader) { readers().groups = std::move(reader); }
void MainWindowSources::setElementLabels(std::function<QStringList()> reader) { readers().elements = std::move(reader); }
bool MainWindowSources::hasGroupNames() { return bool(readers().groups); }
bool MainWindowSources::hasElementLabels() { return bool(readers().elements); }

std::optional<std::vector<GroupName>> MainWindowSources::groupNames() {
    // Calling an empty std::function would throw. Nothing means no reader, whereas a reader with
    // no rows gives a present but empty list.
    if (!readers().groups) return std::nullopt;
    return readers().groups();
}

std::optional<QStringList> MainWindowSources::elementLabels() {
    if (!readers().elements) return std::nullopt;
    return readers().elements();
}

void MainWindowSources::reset() { readers() = Readers(); }

} // namespace brv
