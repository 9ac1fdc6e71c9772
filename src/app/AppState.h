// The values that carry meaning between windows and procedures for the whole run: what
// start-up read and the connections at the top, and four groups each in a header of its own
// (the current user, the options snapshot, the print request, the hand-over values). One
// object; the reset between tests puts it back to its start.
#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

namespace brv {

namespace db {
class Connection;
}

struct UserState;
struct OptionState;
struct PrintRequest;
struct HandoverState;

// The values of the whole run that belong to no other owner: what start-up read, the
// connections, and the idle time.
struct StartupValues {
    // Start-up
    QString DbConnectionString;
    QString DatabaseFolder;      // the installation's shared folder, ending in "/"
    bool MaskedMode = false;
    QString CurrencySymbol;
    QString WorkFolder;
    QString StartupText;         // the start-up text as read, trimmed (read again for the pass phrase)
    std::shared_ptr<QObject> SplashScreen; // released by resetting
    bool RunningCopyFound = false;
    QString WorkstationName;
    QString UserDataFolder, CommonDataFolder;

    // Connections
    std::shared_ptr<db::Connection> MainConnection;
    std::shared_ptr<db::Connection> CommonConnection;
    bool CommonContactsOn = false;
    bool CommonEventsOn = false;
    bool DatabaseReady = false;
    QString EnhancedPassPhrase;  // built at run time, never stored
    long PendingErrorNumber = 0; // the error that stopped the database open, for the main window's message
    QString PendingErrorText;

    // Idle time: the user's last action, and the action for which the idle warning was shown.
    QDateTime LastActivityTime;
    QDateTime IdleWarningShownFor;
};

// The values that carry meaning between windows and procedures for the whole run. The four
// groups have headers of their own, so that a field added to one recompiles only its readers:
// the session (app/UserState.h), the options snapshot (app/OptionState.h), the print request
// (app/PrintRequest.h) and the hand-over values (app/HandoverState.h).
struct AppState : StartupValues {
    AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    UserState& User;         // the person logged on; log-off is `App().User = {}`
    OptionState& Options;    // the options loaded at start
    PrintRequest& Print;     // the print request
    HandoverState& Handover; // the hand-over values of the shared windows
};

AppState& App();
// Back to the state of a program that has just started (tests).
void ResetAppState();

} // namespace brv
