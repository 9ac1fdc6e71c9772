#include "platform/Launcher.h"

#include "platform/ProcessWide.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace brv {

namespace {

struct Registry {
    QHash<QString, WindowFactory> factories;
    QHash<QString, QPointer<QWidget>> open;
    QHash<QString, QPointer<QWidget>> modal; // the latest modal window of a name while it shows
};

// Forgets every registration after closing the open windows it made.
void closeAndForget(Registry& r) {
    for (const QPointer<QWidget>& w : r.open)
        if (w) delete w.data();
    r.open.clear();
    r.modal.clear();
    r.factories.clear();
}

Registry& registry() {
    static ProcessWide<Registry> r(closeAndForget);
    return *r;
}

void raiseWindow(QWidget* w) {
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
}

// A window of this program comes forward at another program's request: a modal window over
// it comes with it, and where the desktop keeps the focus elsewhere the window asks for
// attention instead.
void raiseOnRequest(QWidget* w) {
    raiseWindow(w);
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w && modal->isVisible()) raiseWindow(modal);
    QApplication::alert(w);
}

} // namespace

void Launcher::add(const QString& name, WindowFactory factory) { registry().factories.insert(name, std::move(factory)); }

void Launcher::remove(const QString& name) { registry().factories.remove(name); }

bool Launcher::has(const QString& name) { return registry().factories.contains(name); }

QStringList Launcher::names() {
    QStringList all = registry().factories.keys();
    all.sort();
    return all;
}

std::optional<int> Launcher::showModal(const QString& name, const WindowRequest& request) {
    const auto it = registry().factories.constFind(name);
    if (it == registry().factories.constEnd()) return std::nullopt;
    // A handler that began before a log-off opens nothing for the next user: the window is
    // not made, as if it had been cancelled.
    if (HandlerOfEndedSession()) return int(QDialog::Rejected);
    std::unique_ptr<QWidget> window((*it)(request));
    if (!window) return std::nullopt;
    if (window->objectName().isEmpty()) window->setObjectName(name);
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) throw std::logic_error("A window shown modally must be a dialog: " + name.toStdString());
    if (dialog->property(kClosedOnLoad).toBool()) return dialog->result();
    // Known while it shows; a modal window of the same name opened under it comes back after.
    QHash<QString, QPointer<QWidget>>& modal = registry().modal;
    const QPointer<QWidget> under = modal.value(name);
    modal.insert(name, dialog);
    struct Restore {
        QHash<QString, QPointer<QWidget>>& modal;
        const QString& name;
        const QPointer<QWidget>& under;
        ~Restore() {
            if (under) modal.insert(name, under);
            else modal.remove(name);
        }
    } restore{modal, name, under};
    const QPointer<QWidget> alive(dialog);
    const int result = Ui().showModal(dialog);
    // A window deleted while it showed (with its owner, or closed to delete itself) is gone
    // already; one held for its owner is its keeper's.
    if (!alive || dialog->property(kHeldForOwner).toBool()) (void)window.release();
    return result;
}

QWidget* Launcher::show(const QString& name, const WindowRequest& request) {
    // A handler that began before a log-off opens nothing for the next user.
    if (HandlerOfEndedSession()) return nullptr;
    Registry& r = registry();
    if (QWidget* already = r.open.value(name)) {
        raiseWindow(already);
        return already;
    }
    const auto it = r.factories.constFind(name);
    if (it == r.factories.constEnd()) return nullptr;
    QWidget* window = (*it)(request);
    if (!window) return nullptr;
    if (window->objectName().isEmpty()) window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    r.open.insert(name, window);
    Ui().showWindow(window);
    return window;
}

QWidget* Launcher::openWindow(const QString& name) { return registry().open.value(name); }

void Launcher::forget(const QWidget* window) {
    QHash<QString, QPointer<QWidget>>& open = registry().open;
    for (auto it = open.begin(); it != open.end();) {
        if (it.value() == window) it = open.erase(it);
        else ++it;
    }
}

QWidget* Launcher::anyOpenWindow(const QString& name) {
    if (QWidget* w = registry().open.value(name)) return w;
    return registry().modal.value(name);
}

bool Launcher::bringForward(const QString& name) {
    QWidget* w = anyOpenWindow(name);
    if (!w) return false;
    QWidget* onTop = QApplication::activeModalWidget();
    if (!onTop || onTop == w) raiseWindow(w);
    return true;
}

void Launcher::reset() { closeAndForget(registry()); }

bool ActivateTopLevelWindows(const QString& titlePrefix) {
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowTitle().startsWith(titlePrefix)) continue;
        raiseOnRequest(w);
        found = true;
    }
    return found;
}

} // namespace brv
