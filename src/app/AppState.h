// The values that carry meaning between windows and procedures for the whole run, in groups:
// what start-up read and the connections at the top; the current user (App().User, which
// log-off resets in one step); the options loaded at start (App().Options); the print request
// (App().Print); and the hand-over values of the shared windows (App().Handover). One object;
// tests reset it.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QWidget;

namespace brv {

class FlexGrid;

namespace db {
class Connection;
}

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

// The person logged on. Empty CurrentConcierge means nobody is; log-off is `App().User = {}`.
struct UserState {
    qint32 CurrentConciergeID = 0;
    QString CurrentConcierge, CurrentUserProfile, CurrentInitials, CurrentTelephone;
    bool IsAuthorized = false, IsRestricted = false, IsReadOnly = false;
    bool MessengerPaused = false;             // the About box's switch; cleared by every logon
    std::array<QString, 4> SearchStatusTexts; // remembered status texts: contacts, events, logbook, profiles
};

// The options loaded once at start (the configuration windows set some of them again).
struct OptionState {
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
    bool UseAltLogoFlag = false;              // the About box's switch for the rest of the run
    Margins LetterheadMargins, ConfirmationFormMargins;
    LogoPlace LogoPlacement;
    qint32 PasswordMaxDays = 0, InactiveUserDays = 0, AutoLogoffMinutes = 0, MaxLogonAttempts = 0;
    qint32 LetterheadPaperSize = 0, ReportPaperSize = 0, CurrentLanguageID = 0;
    QString LetterFontName, LetterFontSize;
    GridColorSet GridColors;
    bool MapPointInstalled = false;
    QString MapPointDataFolder;
};

// What a window asks a print window to print. The grid and the window a report reads are
// guarded: one that has closed in the meantime reads as null.
struct PrintRequest {
    QString ReportName, ReportCaption, SearchCriteriaText, ReportTitle;
    QPointer<FlexGrid> ReportGrid;          // the grid the generic grid prints read
    QPointer<QWidget> PrintSourceForm;      // the window whose controls the report reads
    qint32 GuestProfileID = 0;              // the guest a mailed guest document is addressed to; 0 none
    bool PrintDirectFlag = false;
};

// Values by which windows hand things to each other: the opener flags, the small dialogs'
// questions and answers, and the main window's current record.
struct HandoverState {
    QString OtherDataType;                // the list the lookup-list editor works on
    QDate CalendarDate;
    QPointer<QObject> CalendarTargetBox;  // the date box that receives the calendar's pick
    QString PickedListValue;
    QString TransferText;
    QString OpenerFlags;
    bool PasswordAlreadyVerified = false, ForcedPasswordChange = false;
    bool SkipNextLogon = false;           // the logon was cancelled: the main window does not reopen it once
    int CurrentListIndex = 0;
    bool LogbookArchive = false;          // the main window's switch reads "Archive": logbook lists and entries come from the archive
    qint32 CurrentContactID = 0, CurrentProfileID = 0;
    QString FoundCardNumber;              // the card-number scan's hit, for the routines and windows that follow it
};

struct AppState {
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

    UserState User;
    OptionState Options;
    PrintRequest Print;
    HandoverState Handover;
};

AppState& App();
// Back to the state of a program that has just started (tests).
void ResetAppState();

} // namespace brv
