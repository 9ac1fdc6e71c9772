// The values that carry meaning between windows and procedures for the whole run: what
// start-up read, the connections, the options loaded at start, the current user and the
// hand-over values of the shared windows. One object; tests reset it.
#pragma once
#include "platform/Db.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

namespace brv {

struct Margins {
    double left = 0, right = 0, top = 0, bottom = 0;
};

struct LogoPlace {
    double left = 0, top = 0, aspect = 0;
};

// List-row colours (colour numbers) and whether the logbook list alternates its rows.
struct GridColorSet {
    qint32 CompleteForeColor = 1, CompleteBackColor = 16777215;
    qint32 IncompleteForeColor = 255, IncompleteBackColor = 16777215;
    qint32 PendingForeColor = 16711680, PendingBackColor = 16777215;
    qint32 CancelledForeColor = 12632256, CancelledBackColor = 16777215;
    qint32 OnHoldForeColor = 8388736, OnHoldBackColor = 16777215;
    qint32 AllOthersForeColor = 32768, AllOthersBackColor = 16777215;
    qint32 GridSearchAltColor1 = 12648447, GridSearchAltColor2 = 16777215;
    bool UseGridAltColor = true;
};

struct AppState {
    // Start-up
    QString DbConnectionString;
    QString DatabaseFolder;      // the installation's shared folder, ending in "/"
    bool MaskedMode = false;
    bool IsSqlServer = false;
    QString CurrencySymbol;
    QString WorkFolder;
    QString StartupText;         // the start-up text as read, trimmed (read again for the pass phrase)
    std::shared_ptr<QObject> SplashScreen; // released by resetting
    bool RunningCopyFound = false;

    // Connections
    std::shared_ptr<db::Connection> MainConnection;
    std::shared_ptr<db::Connection> CommonConnection;
    bool CommonContactsOn = false;
    bool CommonEventsOn = false;
    bool DatabaseReady = false;
    QString EnhancedPassPhrase;  // built at run time, never stored
    QString LastSQL;             // the last statement, for the messages that show it
    long PendingErrorNumber = 0; // the error that stopped the database open, for the main window's message
    QString PendingErrorText;

    // Options loaded at start
    QString TrueWord, FalseWord;
    qint16 ContactSearchSource = 0;
    bool CardProtectionOn = false;
    bool SecureContactsFlag = false, SecureEventsFlag = false, SecureGroupsFlag = false;
    bool AuthorizePurgeFlag = false, SecureProfilesFlag = false;
    bool UseHeadFootFlag = false, NoPrintPreviewFlag = false;
    bool InactivateIdleUsersFlag = false, LockOutFlag = false, StrongPasswordsFlag = false;
    bool PasswordExpiryFlag = false, AutoLogoffFlag = false;
    qint16 ConfirmationStyleSetting = 0;
    bool UseLHLogoFlag = false;
    Margins LetterheadMargins, ConfirmationFormMargins;
    LogoPlace LogoPlacement;
    qint32 PasswordMaxDays = 0, InactiveUserDays = 0, AutoLogoffMinutes = 0, MaxLogonAttempts = 0;
    qint32 LetterheadPaperSize = 0, ReportPaperSize = 0, CurrentLanguageID = 0;
    QString LetterFontName, LetterFontSize;
    GridColorSet GridColors;
    QString WorkstationName;
    bool MapPointInstalled = false;
    QString MapPointDataFolder;
    QDateTime LastActivityTime;

    // Per-user folders
    QString UserDataFolder, CommonDataFolder;

    // Current user
    qint32 CurrentConciergeID = 0;
    QString CurrentConcierge, CurrentUserProfile, CurrentInitials, CurrentTelephone;
    bool IsAuthorized = false, IsRestricted = false, IsReadOnly = false;

    // Hand-over values of the shared windows
    QString OtherDataType;
    QDate CalendarDate;
    QPointer<QObject> CalendarTargetBox; // the date box that receives the calendar's pick; set and cleared by the opener
    QString PickedListValue;
    QString TransferText;
    QString OpenerFlags;
    bool MessengerPaused = false;
    bool UseAltLogoFlag = false;
    bool PasswordAlreadyVerified = false, ForcedPasswordChange = false;
    std::array<QString, 4> SearchStatusTexts; // contacts, events, logbook, profiles

    // Main window's current record and print requests
    int CurrentListIndex = 0;
    qint32 CurrentContactID = 0, CurrentProfileID = 0;
    QString ReportName, ReportCaption, SearchCriteriaText, PrintSourceForm;
    bool PrintDirectFlag = false;

};

AppState& App();
// Back to the state of a program that has just started (tests).
void ResetAppState();

} // namespace brv
