// What the areas have the main window's minute timer run. Each tick first looks for an idle
// user to log off; unless that logged the user off, it then runs the registered tasks in their
// order (MainTimerTask), one after the other. An area registers its task in its install file
// (AddTimerTask), as it registers its tabs and pages; a program that links no such area runs
// only the idle check.
#pragma once
#include <functional>
#include <vector>

class QWidget;

namespace brv {

// The tasks in the order a tick runs them.
enum class MainTimerTask {
    StaffMessages,  // the staff messages' delivery cycle (messaging)
};

struct MainTimerTaskEntry {
    MainTimerTask task = MainTimerTask::StaffMessages;
    std::function<void(QWidget* mainWindow)> run;  // one tick, on the main window
};

// Registers (or replaces) the task.
void AddTimerTask(MainTimerTaskEntry task);
// The registered tasks in their order.
std::vector<MainTimerTaskEntry> MainTimerTasks();

} // namespace brv
