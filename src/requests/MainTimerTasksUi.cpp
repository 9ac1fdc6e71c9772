/*
 * Keeps one task entry per MainTimerTask value in an ordered map, so registering a value again
 * replaces its entry, and callers get copies in enum order, whatever the order of registration.
 */
#include "requests/MainTimerTasksUi.h"

#include "platform/ProcessWide.h"

#include <map>

namespace brv {

namespace {

struct RegistryMainTimerTasks {
    std::map<MainTimerTask, MainTimerTaskEntry> tasks;
};

RegistryMainTimerTasks& registryMainTimerTasks() {
    static ProcessWide<RegistryMainTimerTasks> r;
    return *r;
}

} // namespace

void AddTimerTask(MainTimerTaskEntry task) {
    const MainTimerTask key = task.task;
    registryMainTimerTasks().tasks[key] = std::move(task);
}

std::vector<MainTimerTaskEntry> MainTimerTasks() {
    std::vector<MainTimerTaskEntry> tasks;
    for (const auto& [key, task] : registryMainTimerTasks().tasks) tasks.push_back(task);
    return tasks;
}

} // namespace brv
