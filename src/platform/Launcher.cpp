#include "platform/Launcher.h"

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
};

Registry& registry() {
    static Registry r;
    return r;
}

void bringForward(QWidget* w) {
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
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
    std::unique_ptr<QWidget> window((*it)(request));
    if (!window) return std::nullopt;
    if (window->objectName().isEmpty()) window->setObjectName(name);
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) throw std::logic_error("A window shown modally must be a dialog: " + name.toStdString());
    if (dialog->property(kClosedOnLoad).toBool()) return dialog->result();
    return Ui().showModal(dialog);
}

QWidget* Launcher::show(const QString& name, const WindowRequest& request) {
    Registry& r = registry();
    if (QWidget* already = r.open.value(name)) {
        bringForward(already);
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

void Launcher::reset() {
    Registry& r = registry();
    for (const QPointer<QWidget>& w : r.open)
        if (w) delete w.data();
    r.open.clear();
    r.factories.clear();
}

bool ActivateTopLevelWindows(const QString& titlePrefix) {
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowTitle().startsWith(titlePrefix)) continue;
        bringForward(w);
        found = true;
    }
    return found;
}

} // namespace brv
