#include "mainwindow/MainOtherWindowsUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "security/Logon.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <utility>

namespace brv {

MainOtherWindows::MainOtherWindows(QWidget& mainWindow) : m_main(mainWindow), m_deleteLater(new QTimer(&mainWindow)) {
    m_deleteLater->setInterval(100);
    QObject::connect(m_deleteLater, &QTimer::timeout, &mainWindow, [this] { deleteClosedOnceNothingRunsInThem(); });
}

bool MainOtherWindows::holdsHeldWindow(const QWidget* window) const {
    for (const HeldWindow& h : m_held)
        for (const QObject* o = h.window.data(); o; o = o->parent())
            if (o == window) return true;
    return false;
}

bool MainOtherWindows::mayDelete(const QWidget* window) const {
    // A handler of it, or of a window over it, still stands in a wait (a box, a modal window,
    // passes of the event loop); or it owns a window held for its owner; or a window shown over
    // it since still stands.
    if (HandlerRunsWithin(window) || holdsHeldWindow(window)) return false;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible()) return false;
    return true;
}

void MainOtherWindows::deleteClosedOnceNothingRunsInThem() {
    std::vector<QPointer<QWidget>> waiting, done;
    for (const QPointer<QWidget>& w : std::exchange(m_closedToDelete, {})) {
        if (!w) continue;
        if (mayDelete(w)) done.push_back(w);
        else waiting.push_back(w);
    }
    m_closedToDelete = std::move(waiting);
    if (m_closedToDelete.empty()) m_deleteLater->stop();
    // Whole, with everything inside it (its lists' drop-downs among them). One window may own
    // another of the list (the print options own the report writer they opened), and its
    // deletion takes that one with it: each is deleted through a guard that knows it gone.
    for (const QPointer<QWidget>& w : done)
        if (w) delete w.data();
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
    // A pop-up menu of the session (a list's menu) stands in a loop of its own: it goes first.
    for (int i = 0; i < 16; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        MarkWindowOfEndingSession(popup);
        popup->close();
    }
    for (QWidget* w : otherOpenWindows()) {
        // What reaches it from here on belongs to the session that ends.
        MarkWindowOfEndingSession(w);
        if (w->property("hasUnsavedChanges").toBool()) {
            hold(w, user.CurrentConciergeID, user.CurrentConcierge);
            continue;
        }
        // A window that deletes itself on close (one shown without waiting) is ended here and
        // deleted once nothing of it runs any more (the idle log-off comes inside whatever wait
        // stands, perhaps one of its own handlers).
        if (w->testAttribute(Qt::WA_DeleteOnClose)) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            m_closedToDelete.emplace_back(w);
            // It counts as open no more: the next user opening it gets a new one.
            Launcher::forget(w);
        }
        // A box or a modal window ends while still shown, so its wait returns as the handlers
        // unwind, answered as nobody answered.
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(QDialog::Rejected);
        else w->hide();
    }
    if (!m_closedToDelete.empty()) m_deleteLater->start();
}

void MainOtherWindows::hold(QWidget* w, qint32 ownerId, const QString& ownerName) {
    // Nobody can answer its question now: it is put out of sight and out of reach, for its
    // owner's next logon. Its modal run ends (the opener's wait returns, for a session that has
    // ended) and the main window keeps it from then on, a dialog still, outside any run and any
    // other window: nothing of its opener reaches it, and the opener may go.
    w->setProperty(kHeldForOwner, true);
    w->setEnabled(false);
    // Ending it must not delete it, nor may it count as open any more.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    Launcher::forget(w);
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(QDialog::Rejected);
    else w->hide();
    w->setParent(&m_main, w->windowFlags());
    m_held.push_back({QPointer<QWidget>(w), ownerId, ownerName});
}

void MainOtherWindows::restoreHeldWindows() {
    const UserState& user = App().User;
    // One at a time, each in a modal run of its own begun at the outermost level, as long as
    // its owner stays logged on.
    for (;;) {
        // A held window is its owner's by key, whatever the owner is called meanwhile; only the
        // guest viewer, who has none, is known by name.
        auto it = std::find_if(m_held.begin(), m_held.end(), [&](const HeldWindow& h) {
            return h.window && h.ownerId == user.CurrentConciergeID && (h.ownerId > 0 || h.ownerName == user.CurrentConcierge);
        });
        if (it == m_held.end()) break;
        const QPointer<QWidget> w = it->window;
        it = m_held.erase(it);
        w->setProperty(kHeldForOwner, false);
        MarkWindowOfThisSession(w);
        w->setEnabled(true);
        auto* dialog = qobject_cast<QDialog*>(w.data());
        if (!dialog) {
            w->show();
            w->raise();
            w->activateWindow();
            continue;
        }
        Ui().showModal(dialog);
        // Closed by its user, it goes; held again by a log-off, it stays with its keeper.
        if (w && !w->property(kHeldForOwner).toBool()) delete w.data();
    }
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(), [](const HeldWindow& h) { return !h.window; }), m_held.end());
}

void MainOtherWindows::discardHeldWindows() {
    if (m_discarding) return;
    m_discarding = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_discarding};
    const quint64 session = SessionsEnded();
    while (!m_held.empty()) {
        const HeldWindow h = m_held.front();
        if (!h.window) {
            m_held.erase(m_held.begin());
            continue;
        }
        const QString what = h.window->property("unsavedDescription").toString();
        // The owner as the staff records now call them: a member renamed since is named anew.
        const QString owner = MemberNameOf(h.ownerId).value_or(h.ownerName);
        DeskUi().msgBox(what.isEmpty() ? QStringLiteral("An unsaved entry of %1 is discarded.").arg(owner)
                                       : QStringLiteral("An unsaved entry of %1 is discarded: %2").arg(owner, what),
                        vb::vbExclamation);
        // Nobody answered it: it and the rest stay held.
        if (SessionsEnded() != session) return;
        const auto it = std::find_if(m_held.begin(), m_held.end(), [&](const HeldWindow& k) { return k.window == h.window; });
        if (it != m_held.end()) m_held.erase(it);
        delete h.window.data();
    }
}

std::vector<MainOtherWindows::HeldWindow> MainOtherWindows::heldWindows() const {
    std::vector<HeldWindow> held;
    for (const HeldWindow& h : m_held)
        if (h.window) held.push_back(h);
    return held;
}

} // namespace brv
