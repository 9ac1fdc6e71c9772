// Opens the desk's windows by name. Each area registers its windows at start; a window that
// is not registered is not offered (its command, icon or key does nothing and is hidden).
// Tests register stand-ins under the same names.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace brv {

// What the opener hands a window: the window it stands over and, where the window defines
// one, a request value (an ID, a mode).
struct WindowRequest {
    QWidget* owner = nullptr;
    QVariant value;
};

// A dialog that closed itself while it was being made (a print window that printed at once)
// carries this property set to true: showModal then returns its result without showing it.
inline constexpr char kClosedOnLoad[] = "closedOnLoad";

// A window the idle log-off holds for its owner carries this property set to true: its keeper
// (the main window) owns it from then on, and the modal run it came back from does not delete it.
inline constexpr char kHeldForOwner[] = "heldForOwner";

// Makes a new window for a request. The launcher owns what it returns.
using WindowFactory = std::function<QWidget*(const WindowRequest& request)>;

class Launcher {
public:
    // Registers (or replaces) the window of a name.
    static void add(const QString& name, WindowFactory factory);
    static void remove(const QString& name);
    static bool has(const QString& name);
    static QStringList names();

    // Makes the window and shows it modally through the UI service; its result code, or
    // nothing when the name is not registered. The window is deleted when it returns.
    static std::optional<int> showModal(const QString& name, const WindowRequest& request = {});
    // Shows the window without waiting; an open window of that name comes forward instead
    // of a second one. The window, or null when the name is not registered.
    static QWidget* show(const QString& name, const WindowRequest& request = {});
    // The open (not modal) window of a name, or null.
    static QWidget* openWindow(const QString& name);
    // The window of a name that the launcher has open, modal or not (the latest modal one
    // of the name), or null.
    static QWidget* anyOpenWindow(const QString& name);
    // Brings the open window of a name forward; false when none is open. A window that a
    // modal window stands over stays where it is: the one on top keeps the user.
    static bool bringForward(const QString& name);
    // Counts a window closed (its deletion put off) as no open window of its name any more: the
    // next opening makes a new one.
    static void forget(const QWidget* window);

    // Forgets every registration and closes the open windows it made (tests).
    static void reset();
};

// Restores and raises every shown top-level window whose title begins with the prefix;
// true when one was found. Installed as the running-copy check's activator.
bool ActivateTopLevelWindows(const QString& titlePrefix);

} // namespace brv
