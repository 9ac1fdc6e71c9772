// The main window's session: the logon and the log-off, with what each empties and dresses
// for the next user, and the minute timer's tick (the idle log-off, then the tasks the areas
// registered, requests/MainTimerTasksUi.h). The window does the emptying and dressing of its
// tabs and commands; the part reaches it only through MainSessionHost.
#pragma once
#include <QString>

class QWidget;

namespace brv {

class MainOtherWindows;

// What the session reaches of the main window.
class MainSessionHost {
public:
    virtual ~MainSessionHost() = default;
    // The window: the owner of the logon dialog, the holder of the caption.
    virtual QWidget* window() = 0;
    virtual void setCommandAvailable(int id, bool available) = 0;
    // Every list, box and choice of the window and its tabs emptied: the last user's go.
    virtual void emptyEveryList() = 0;
    // The staff messages' lists emptied (nobody is logged on to read them).
    virtual void emptyMessageLists() = 0;
    // The Contacts tab and the Administration tab's first page, without a right check.
    virtual void showLoggedOffView() = 0;
    // The controls that depend on who is logged on (nobody included).
    virtual void applyUserControls() = 0;
    // The tabs' pages: a user has logged on; the logon's questions are done.
    virtual void pagesLoggedOn() = 0;
    virtual void pagesLogonFinished() = 0;
    // The map's page and launch-pad entry, once a map provider is there.
    virtual void offerMap() = 0;
    virtual void ResizeGrids() = 0;
    // The care of the program's other windows.
    virtual MainOtherWindows& otherWindowsCare() = 0;
};

class MainSession {
public:
    explicit MainSession(MainSessionHost& host) : m_host(host) {}

    // An idle log-off while minimized: the logon waits for the restore.
    bool LogonOnRestore = false;

    // True: asks for a logon and dresses the window for the user; false: logs the user off.
    void Logon(bool logOn);
    // A logon is asking: another request waits for it.
    bool logonRunning() const { return m_logonRunning; }
    // The minute timer's tick: the idle log-off, then, unless that logged the user off, the
    // areas' tasks. While a booking waits, the idle log-off waits for it.
    void tmrTimer_Timer();

private:
    // The idle log-off's step: the warning at the limit, the log-off past it; true when it
    // logged the user off. It passes while a booking holds the session (app/LogoffHold.h) and
    // runs again once the last hold has ended.
    bool idleStep();
    void idleLogOff();

    MainSessionHost& m_host;
    bool m_logonRunning = false;
    bool m_idleStepRunning = false;
};

} // namespace brv
