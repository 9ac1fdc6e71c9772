// The main window's session: the logon and the log-off, with what each empties and dresses
// for the next user, and the minute timer's tick (the idle log-off, then the tasks the areas
// registered, requests/MainTimerTasksUi.h). The window does the emptying and dressing of its
// tabs and commands; the part reaches it only through MainSessionHost.
#pragma once
#include <QString>

class QTimer;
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

    // True: asks for a logon and dresses the window for the user; false: logs the user off. A
    // logon begins only at the outermost level of the desk (platform/RunningHandlers.h): asked
    // from inside a handler or a wait, it begins once they have returned, so that nothing of
    // one user's session runs inside the next.
    void Logon(bool logOn);
    // A logon is asking: another request waits for it.
    bool logonRunning() const { return m_logonRunning; }
    // A logon, or the return of windows held for their owner, waits for the outermost level.
    bool workWaiting() const { return m_logonWanted || m_giveBackWanted; }
    // Logons begun anywhere but at the outermost level (none ever are; tests read it).
    int logonsBegunInside() const { return m_logonsBegunInside; }
    // The desk closes: nothing waiting begins any more.
    void stop();
    // The minute timer's tick: the idle log-off, then, unless that logged the user off, the
    // areas' tasks. While a booking waits, the idle log-off waits for it.
    void tmrTimer_Timer();

private:
    // The idle log-off's step: the warning at the limit, the log-off past it; true when it
    // logged the user off. It passes while a booking holds the session (app/LogoffHold.h) and
    // runs again once the last hold has ended.
    bool idleStep();
    void idleLogOff();
    // The desk closes, or names the held entries it discards: no idle log-off, no tasks.
    bool ending() const;
    // What every logon and log-off does first: no right, flag, name or list of the last user
    // holds from here on, and a session that was on ends.
    void endSession();
    // The window dressed for nobody logged on.
    void dressLoggedOff();
    void setLogonCommands();
    void logOff();
    // The logon dialog and the window dressed for whoever logged on, then the logon's notices.
    void runLogon();
    bool logonNotices(quint64 session);
    // The waiting work, begun once the desk is at its outermost level and no window of an ended
    // session stands; until then it looks again shortly.
    void wantWork(bool logon, bool giveBack);
    void startWaitingWork();
    bool oldSessionWindowShown() const;

    MainSessionHost& m_host;
    bool m_logonRunning = false;
    bool m_idleStepRunning = false;
    bool m_logonWanted = false;
    // The next logon dialog follows an idle log-off: nobody asked for it at that moment.
    bool m_logonAfterIdle = false;
    bool m_giveBackWanted = false;
    bool m_stopped = false;
    int m_logonsBegunInside = 0;
    // Counts the sessions ended: a logon whose session ended meanwhile stops.
    quint64 m_sessions = 0;
    QTimer* m_starter = nullptr;
};

} // namespace brv
