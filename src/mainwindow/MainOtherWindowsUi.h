// The main window's care of the program's other windows at a log-off: closing them with their
// own questions, or, at an idle log-off, holding a window with unsaved changes out of reach for
// its owner, given back at the owner's next logon and discarded, with a word, at the close. An
// idle log-off comes inside whatever wait stands (a box, a modal window, passes of the event
// loop): a window it closes that deletes itself on close is hidden at once and deleted whole
// only once no handler of it or of a window over it runs (platform/RunningHandlers.h), so that
// nothing is deleted under a handler that waits. No window is ever taken out of another.
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace brv {

class MainOtherWindows {
public:
    // The windows cared for are every top-level window but the main window.
    explicit MainOtherWindows(QWidget& mainWindow);

    // A window with unsaved changes put out of reach at an idle log-off, held for its owner.
    struct HeldWindow {
        QPointer<QWidget> window;
        qint32 ownerId = 0;
        QString ownerName;
    };
    std::vector<HeldWindow> heldWindows() const;

    // Closing asks each window's own question (false when one was cancelled: the log-off
    // stops).
    bool closeOtherWindows();
    // At an idle log-off: a window whose "hasUnsavedChanges" property is true is held for the
    // user logged on; the others close without a question.
    void holdOtherWindows();
    // After the logon, from the outermost level: the windows held for the user now logged on
    // come back, each in a modal run of its own.
    void restoreHeldWindows();
    // The close-down: a window still held is lost with the program, and says so. Each box is the
    // desk's own, shown to whoever is at the desk whatever session the end began in, and a held
    // window goes only once its box has been answered; a box ended by a log-off all the same
    // discards nothing, and the windows it and the boxes after it name stay held.
    void discardHeldWindows();
    // Its boxes stand: the idle log-off waits (MainSession).
    bool discarding() const { return m_discarding; }

    // Windows the idle log-off closed, to be deleted once no wait stands (tests).
    int closedToDelete() const;

private:
    QList<QWidget*> otherOpenWindows() const;
    void hold(QWidget* window, qint32 ownerId, const QString& ownerName);
    bool isHeld(const QWidget* window) const;
    bool holdsHeldWindow(const QWidget* window) const;
    bool mayDelete(const QWidget* window) const;
    // Deletes each window closed to delete, whole, once no handler of it or of a window over it
    // runs, it owns no window held for its owner and no window over it stands; until then it
    // waits, hidden.
    void deleteClosedOnceNothingRunsInThem();

    QWidget& m_main;
    std::vector<HeldWindow> m_held;
    std::vector<QPointer<QWidget>> m_closedToDelete;
    QTimer* m_deleteLater = nullptr;
    bool m_discarding = false;
};

} // namespace brv
