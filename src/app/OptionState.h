// The options snapshot (App().Options): the options the start-up load reads once from their
// declared keys (OptionKeys.h), some of which the configuration windows and the About box
// set again while the desk runs.
#pragma once
#include <QString>
#include <QtGlobal>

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

} // namespace brv
