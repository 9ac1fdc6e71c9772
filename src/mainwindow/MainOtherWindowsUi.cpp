#include "mainwindow/MainOtherWindowsUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <utility>

namespace brv {

MainOtherWindows::MainOtherWindows(QWidget& mainWindow)
    : m_main(mainWindow), m_deleteLater(new QTimer(&mainWindow)),
      // Made before the desk's own loop runs: that loop is one level in.
      m_ownLoopLevel(QThread::currentThread()->loopLevel() + 1) {
    m_deleteLater->setInterval(100);
    QObject::connect(m_deleteLater, &QTimer::timeout, &mainWindow, [this] { deleteClosedWhenNoWaitStands(); });
}

void MainOtherWindows::deleteClosedWhenNoWaitStands() {
    if (QThread::currentThread()->loopLevel() > m_ownLoopLevel || QApplication::activeModalWidget()) return;
    m_deleteLater->stop();
    for (const QPointer<QWidget>& w : std::exchange(m_closedToDelete, {}))
        if (w) w->deleteLater();
}

int MainOtherWindows::closedToDelete() const {
    int n = 0;
    for (const QPointer<QWidget>& w : m_closedToDelete) n += w ? 1 : 0;
    return n;
}

QList<QWidget*> MainOtherWindows::otherOpenWindows() const {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &m_main || !w->isVisible() || isHeld(w)) continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool) continue;
        windows << w;
    }
    return windows;
}

bool MainOtherWindows::isHeld(const QWidget* window) const {
    for (const HeldWindow& h : m_held)
        if (h.window.data() == window) return true;
    return false;
}

bool MainOtherWindows::closeOtherWindows() {
    for (QWidget* w : otherOpenWindows()) {
        if (!w->isVisible()) continue; // closed with another one
        // Each window's own close: an entry with unsaved changes asks now, while its user is
        // still logged on; Cancel keeps the window, and the user.
        if (!w->close()) return false;
    }
    return true;
}

void MainOtherWindows::holdOtherWindows() {
    const UserState& user = App().User;
    QList<QWidget*> deleted;
    for (QWidget* w : otherOpenWindows()) {
        if (w->property("hasUnsavedChanges").toBool()) {
            // Nobody can answer its question now: it is put out of sight and out of reach, for
            // its owner's next logon. A dialog's own hiding would end its event loop (and the
            // window with it), so the window is hidden as a plain widget.
            w->setEnabled(false);
            w->QWidget::setVisible(false);
            m_held.push_back({QPointer<QWidget>(w), user.CurrentConciergeID, user.CurrentConcierge});
            continue;
        }
        // A window that deletes itself on close (one shown without waiting) is deleted below.
        const bool deletes = w->testAttribute(Qt::WA_DeleteOnClose);
        if (deletes) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            deleted << w;
        }
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(QDialog::Rejected);
        else w->hide();
    }
    if (deleted.isEmpty()) return;
    // It would take with it the windows opened over it: boxes and windows whose handlers, or
    // whose opener's, stand in a wait for them, and windows held for their owner. Those are
    // set apart first, windows of their own, so that it goes alone; each goes as it would have
    // (its opener deletes it once its wait is over, a held one is given back or discarded).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (deleted.contains(w)) continue;
        for (const QWidget* owner = w->parentWidget(); owner; owner = owner->parentWidget()) {
            if (!deleted.contains(const_cast<QWidget*>(owner))) continue;
            // Already hidden (ended or held), so setting it apart ends no event loop of its own.
            if (w->isVisible()) w->QWidget::setVisible(false);
            w->setParent(nullptr, w->windowFlags());
            break;
        }
    }
    // A handler of its own may stand in the wait this log-off came in: it goes once that is over,
    // and meanwhile counts as open no more (the next user opening it gets a new one).
    for (QWidget* w : deleted) {
        m_closedToDelete.emplace_back(w);
        Launcher::forget(w);
    }
    m_deleteLater->start();
}

void MainOtherWindows::restoreHeldWindows() {
    const UserState& user = App().User;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!it->window) {
            it = m_held.erase(it);
            continue;
        }
        if (it->ownerId != user.CurrentConciergeID || it->ownerName != user.CurrentConcierge) {
            ++it;
            continue;
        }
        QWidget* w = it->window;
        it = m_held.erase(it);
        w->setEnabled(true);
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void MainOtherWindows::discardHeldWindows() {
    std::vector<HeldWindow> held;
    held.swap(m_held);
    for (const HeldWindow& h : held) {
        if (!h.window) continue;
        Ui().msgBox(QStringLiteral("An unsaved entry of %1 is discarded.").arg(h.ownerName), vb::vbExclamation);
        if (auto* dialog = qobject_cast<QDialog*>(h.window.data())) dialog->done(QDialog::Rejected);
        else h.window->deleteLater();
    }
}

std::vector<MainOtherWindows::HeldWindow> MainOtherWindows::heldWindows() const {
    std::vector<HeldWindow> held;
    for (const HeldWindow& h : m_held)
        if (h.window) held.push_back(h);
    return held;
}

} // namespace brv
