// The desk's commands: ids to actions, with the caption, tool tip and function key by which
// menus, tool bars and the keyboard offer them. Areas fill it at start. A command that opens
// a window is offered only while that window is registered with the launcher.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace brv {

struct Command {
    int id = 0;                // menu and tool bar commands keep the desk's numbers
    QString caption;
    QString tooltip;
    int functionKey = 0;       // Qt::Key_F2 .. Qt::Key_F9: runs it from every window; 0: none
    QString window;            // the window it opens; empty for a command that opens none
    std::function<void(QWidget* origin)> run; // origin: the window it was chosen or keyed in
};

class Commands {
public:
    // Registers a command, replacing one of the same id.
    static void add(Command command);
    static void remove(int id);
    static std::optional<Command> find(int id);
    static std::optional<Command> forKey(int functionKey);
    static std::vector<int> ids();
    // Registered, able to run, and its window (if it names one) registered.
    static bool offered(int id);
    // Runs an offered command; false when it is not offered.
    static bool run(int id, QWidget* origin);
    // Runs the offered command of a function key; false when there is none. When the window
    // the command opens is open already (modal or not), that window comes forward instead of
    // a second copy.
    static bool runKey(int functionKey, QWidget* origin);
    static void reset();
};

} // namespace brv
