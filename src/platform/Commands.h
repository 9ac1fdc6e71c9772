// The desk's commands by id. Two sides fill an entry: the owner of a menu, bar, pad or key
// list places the command (its caption, tool tip and function key), and the area that owns
// what the command opens adds what it does and the window it opens. A command is offered
// once something runs it and while its window (if it names one) is registered; a command
// nobody added is not offered, whatever its place.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace brv {

// What a command does: origin is the window it was chosen or keyed in.
using CommandRun = std::function<void(QWidget* origin)>;

struct Command {
    int id = 0;                // menu and tool bar commands keep the desk's numbers
    QString caption;
    QString tooltip;
    int functionKey = 0;       // Qt::Key_F2 .. Qt::Key_F9: runs it from every window; 0: none
    QString window;            // the window it opens; empty for a command that opens none
    CommandRun run;
};

class Commands {
public:
    // What a command does and the window it opens (empty: none), added by the area that
    // owns it; the command keeps its place.
    static void add(int id, CommandRun run, const QString& window = {});
    // Where a command stands; what it does is kept.
    static void place(int id, const QString& caption, const QString& tooltip = {}, int functionKey = 0);
    // Forgets the command, its place and what it does.
    static void remove(int id);
    static std::optional<Command> find(int id);
    static std::optional<Command> forKey(int functionKey);
    static std::vector<int> ids();
    // Something runs it, and its window (if it names one) is registered.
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
