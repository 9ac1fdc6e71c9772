// Option writers: the option windows check their entries, set the module-level values they
// own, fill one of the structs below from their controls and call a writer, which stores the
// options in the one-row option table, the named option texts and the key/value settings.
// Each writer saves all its values in one transaction and reports its own failures.
#pragma once
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <map>
#include <optional>

namespace brv {

// The configuration window's controls that SetOptions reads (member names are the controls'),
// and the program-wide values the window saves (named as the program holds them), which the
// caller puts in force once the save has committed.
struct ConfigOptionValues {
    QString txtDefaultAreaCode, txtComputerName, txtDefaultCountry;
    // 0: registry key of the installation, 1: of its data path; a row without a value is left
    // as it is (the page that shows them was not loaded).
    std::array<std::optional<QString>, 2> txtMapPoint;
    QString txtTrueValue, txtFalseValue;  // the boolean words
    QString txtResendInterval;            // a 16-bit whole number
    bool chkMsgCtrControl = false, chkReplaceWB = false, chkRestrictMessaging = false, chkDisableGuest = false;
    bool chkRental4Restrict = false;
    std::array<bool, 4> chkHideRestrict{};
    bool chkDisableLUE = false, chkGNotifys = false, chkGuestID = false, chkGuestIDMand = false;
    bool optCityCross1 = false;           // "Show Cross Streets"
    bool chkAvailable = false, chkStartupToday = false, chkYTasks = false, chkShowAll = false;
    bool chkDoNotSync = false, chkResidential = false, chkGotMail = false, chkGuestCanPrint = false;
    bool chkProperCase = false;
    // The add-ons of the Others tab.
    bool chkLostAndFound = false, chkKeyControl = false, chkTimedServices = false;

    bool CardProtectionOn = false;
    bool SecureContactsFlag = false, SecureEventsFlag = false, SecureGroupsFlag = false, SecureProfilesFlag = false;
    bool AuthorizePurgeFlag = false;
    bool InactivateIdleUsersFlag = false, LockOutFlag = false, StrongPasswordsFlag = false;
    bool PasswordExpiryFlag = false, AutoLogoffFlag = false;
    qint32 PasswordMaxDays = 0, InactiveUserDays = 0, MaxLogonAttempts = 0, AutoLogoffMinutes = 0;
    qint32 CurrentLanguageID = 0;
};

// The six list colours SetOptions stores, as decimal texts of colour numbers.
struct OptionColors {
    QString cancelled, complete, onHold, pending, incomplete, allOthers;
};

// The print-options window's controls that SetOptions2 reads.
struct PrintOptionValues {
    std::array<QString, 3> txtConfirmationText;   // lines 1 to 3
    QString cboNotified, txtValediction, txtQUILLONCode;
    std::array<QString, 2> txtEmail;
    qint32 cboLanguageItemData = 0;               // the selected language's number
    QString cboFontNames, cboFontSize;            // the selected entries
    bool chkShowReport = false, chkPrintRoom = false, chkPrintLogID = false, chkPrintRmNO = false;
    bool chkSignatureSpacing = false, chkPrintRoomItin = false, chkUpdateBulkPrint = false;
    bool chkUnNotifiedOnly = false, chkPrintTeam = false, chkPrintID = false;
    std::array<QString, 2> txtLogoLeft, txtLogoTop, txtLogoAspect;  // floating-point numbers
};

// What the print-options window shows, as its save would store it: the window's values, the
// event style and the program's print values that SetOptions2 stores. A save given what the
// window loaded writes only what differs from it.
struct PrintOptionsShown {
    PrintOptionValues values;
    qint16 eventStyle = 0;
    OptionState options;
    bool printSpouseName = false, noReferTime = false;
};

// The restaurant-partner tab of the interface-options window.
struct PartnerOptionValues {
    QString txtOTMetroName;
    QString cboCategory0;                 // logbook category of restaurant bookings
    std::array<QString, 6> cboDEElement;  // name, number in party, time, confirmation, notes, telephone
    QString txtOTHotelID, txtOTPartnerID, txtOTAreaID;  // 32-bit whole numbers
};

// The property-management tab of the interface-options window.
struct PmsOptionValues {
    bool chkSalutation = false;
    bool chkScheduled = false;
};

// Stores the configuration window's options; changes no program-wide value. False after a
// failure (its box shown; nothing of it stored). Inside a caller's transaction it is a
// savepoint of it. With the values the window loaded, only those it changed are written, so
// that another desk's save of the others since survives.
bool SetOptions(const ConfigOptionValues& window, const OptionColors& colors,
                const ConfigOptionValues* loaded = nullptr, const OptionColors* loadedColors = nullptr);
// SetOptions2 likewise (false after a failure, its box shown); with what the window loaded,
// only what it changed is written.
bool SetOptions2(const PrintOptionValues& window, qint16 eventStyle, const PrintOptionsShown* loaded = nullptr);
// Stores UseHeadFootFlag, which the itinerary-texts window has just set.
void SetOptionsIFH();
// Sets one named option text; a name without a row changes nothing.
void UpdateGlobalString(const QString& value, const TextOption& key);

// Options written by their keys on a connection of the caller's (inside its transaction);
// errors reach the caller. OptionRowUpdate writes the option row's values in one statement,
// in the order they were set, every value bound (a Null text as ""); with none set it writes
// nothing.
class OptionRowUpdate {
public:
    void set(const BoolOption& key, bool on);
    void set(const IntegerOption& key, qint16 value);
    void set(const LongOption& key, qint32 value);
    void set(const DoubleOption& key, double value);
    void set(const RowTextOption& key, const QString& value);
    void run(db::Connection& c) const;
    bool empty() const { return m_update.empty(); }

private:
    db::Update m_update{QStringLiteral("GlobalValues")};
};
// A named option text (a Null text as ""); a name without a row changes nothing.
void WriteOption(db::Connection& c, const TextOption& key, const QString& value);

// The options as stored, raw, each under its place ("globalvalues.<column>",
// "globalstring.<name>", "bvsettings.<key>", in lower case). A window that writes only what
// it changed reads them as it loads; its save reads them before and after it writes and
// compares (OptionsOverwritten).
struct StoredOptionValues {
    std::map<QString, QVariant> places;
};
StoredOptionValues ReadStoredOptionValues(db::Connection& c);
// The places a save changed (from `before` to `after`) that another desk had changed since the
// window loaded them (from `loaded` to `before`): empty when the save keeps every other desk's
// change. A place two desks set to the same value is no clash.
QStringList OptionsOverwritten(const StoredOptionValues& loaded, const StoredOptionValues& before,
                               const StoredOptionValues& after);

// The day the once-a-day housekeeping last started, "yyyy/mm/dd" ("" when never); errors
// reach the caller.
QString GetDailyDate();
// Claims today's housekeeping for this workstation: stores today as the daily date where
// another day (or none) is stored, in one statement. True when this call stored it, false
// when today was stored already; nothing after a failure (its box shown).
std::optional<bool> UpdateDailyDate();

} // namespace brv
