#include "config/ConfigOptionsSave.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "platform/Db.h"
#include "platform/Vb.h"
#include "profiles/ProfileIndicators.h"
#include "security/LogonRecords.h"
#include "security/Passwords.h"

namespace brv {

namespace {

const QString kGuestIdType = QStringLiteral("GuestID");

// A step that failed after showing its box: the save is undone without a further box.
struct Abandoned {};
// The save would change what another desk stored since the window loaded it.
struct Overwrites {};
// The class of the configuration save's lock among the database's advisory locks: one desk's
// save at a time, so that what it reads before it writes is what it writes over (SQLite's
// write lock serves the same on its side).
constexpr int kConfigSaveLock = 0x43464753;

void require(bool done) {
    if (!done) throw Abandoned{};
}

void makeGuestIdType() {
    const qint32 found = GetThePrefType(kGuestIdType);
    if (found == 0) return;
    if (found == 3021) {
        require(InsertProfleTypeGI(kGuestIdType));
        return;
    }
    // The types could not be read: making another "GuestID" could double it.
    throw ProcError(found, QStringLiteral("The profile indicator types could not be read."));
}

void putInForce(const ConfigOptionValues& v) {
    OptionState& o = App().Options;
    o.TrueWord = v.txtTrueValue;
    o.FalseWord = v.txtFalseValue;
    o.SecureContactsFlag = v.SecureContactsFlag;
    o.SecureEventsFlag = v.SecureEventsFlag;
    o.SecureGroupsFlag = v.SecureGroupsFlag;
    o.SecureProfilesFlag = v.SecureProfilesFlag;
    o.AuthorizePurgeFlag = v.AuthorizePurgeFlag;
    o.InactivateIdleUsersFlag = v.InactivateIdleUsersFlag;
    o.LockOutFlag = v.LockOutFlag;
    o.StrongPasswordsFlag = v.StrongPasswordsFlag;
    o.PasswordExpiryFlag = v.PasswordExpiryFlag;
    o.AutoLogoffFlag = v.AutoLogoffFlag;
    o.PasswordMaxDays = v.PasswordMaxDays;
    o.InactiveUserDays = v.InactiveUserDays;
    o.MaxLogonAttempts = v.MaxLogonAttempts;
    o.AutoLogoffMinutes = v.AutoLogoffMinutes;
    o.CurrentLanguageID = v.CurrentLanguageID;
    o.CardProtectionOn = v.CardProtectionOn;
}

bool unchangedSetting(const ConfigOptionsSave& save, const TextSetting& key, const QString& value) {
    for (const auto& [loadedKey, loadedValue] : save.loadedSettings)
        if (QLatin1String(loadedKey.key) == QLatin1String(key.key)) return loadedValue == value;
    return false;
}

} // namespace

std::optional<qint16> WholeNumber16In(const QString& text) {
    const auto whole = WholeNumber32In(text);
    if (!whole || *whole < -32768 || *whole > 32767) return std::nullopt;
    return qint16(*whole);
}

std::optional<qint32> WholeNumber32In(const QString& text) {
    if (!vb::isNumeric(text)) return std::nullopt;
    const double value = QString(text).trimmed().remove(QLatin1Char(',')).toDouble();
    try {
        return vb::toInt32(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

db::SaveResult SaveConfigOptions(ConfigOptionsSave& save) {
    try {
        db::Connection& c = RequireMainConnection();
        // Each writer below is a savepoint of this transaction, or writes in it, and shows its
        // own box when it fails; the first failure undoes the whole save.
        db::inTransaction(c, [&] {
            if (c.engine() == db::Engine::PostgreSQL)
                c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kConfigSaveLock});
            const StoredOptionValues before = ReadStoredOptionValues(c);
            if (save.stampLogonDates) require(UpdateLogonDateAll());
            if (save.markAllPasswords) require(ResetAllPasswords());
            for (const auto& [key, value] : save.settings)
                if (!unchangedSetting(save, key, value)) require(SetSetting(key, value));
            for (const auto& write : save.writes) require(write());
            if (save.guestIdType) makeGuestIdType();
            require(SetOptions(save.values, save.colors, save.loadedValues ? &*save.loadedValues : nullptr,
                               save.loadedColors ? &*save.loadedColors : nullptr));
            // The printing language prints with captions from the save on.
            AddDefaultGuestTexts(c, save.values.CurrentLanguageID);
            StoredOptionValues after = ReadStoredOptionValues(c);
            if (save.loadedStored && !OptionsOverwritten(*save.loadedStored, before, after).isEmpty()) throw Overwrites{};
            save.storedAfter = std::move(after);
        });
    } catch (const Overwrites&) {
        return db::SaveOutcome::ChangedElsewhere;
    } catch (const Abandoned&) {
        return db::SaveOutcome::Failed;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdSaveOptions_Click"), QStringLiteral("frmConfigOpt"), asProcError(e));
        return db::SaveOutcome::Failed;
    }
    putInForce(save.values);
    for (const auto& step : save.committed) step();
    return db::SaveOutcome::Saved;
}

} // namespace brv
