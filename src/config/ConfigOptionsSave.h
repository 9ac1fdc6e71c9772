// What one press of "Save" in the configuration window stores: the option writers' values and
// the steps the window's choices ask for, all in one transaction; the program takes the new
// values only once it has committed, so that a failed save leaves both the database and this
// workstation as they were.
#pragma once
#include "app/OptionWriters.h"
#include "app/SettingKeys.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

struct ConfigOptionsSave {
    ConfigOptionValues values;
    OptionColors colors;
    // What the window showed when it loaded: a value still as loaded is not written, so that
    // another desk's save of it since survives. Without them every value is written.
    std::optional<ConfigOptionValues> loadedValues;
    std::optional<OptionColors> loadedColors;
    std::vector<std::pair<TextSetting, QString>> loadedSettings;
    // The options as stored when the window loaded: a save that would change a value another
    // desk changed since is refused whole (SaveConfigOptions). Without it nothing is compared.
    std::optional<StoredOptionValues> loadedStored;
    // Set by a save that committed: the options as stored after it, for the next comparison.
    std::optional<StoredOptionValues> storedAfter;
    // The idle rule was switched on: every member's last logon becomes today, so that its days
    // count from now.
    bool stampLogonDates = false;
    // Strong passwords were switched on: every ordinary account chooses a new password at its
    // next logon.
    bool markAllPasswords = false;
    // Guest IDs are on: the profile indicator type "GuestID", made once.
    bool guestIdType = false;
    // Key/value settings, in order; one whose key is among the loaded ones with the same
    // value is left alone.
    std::vector<std::pair<TextSetting, QString>> settings;
    // Further writers of the window's pages, run after the settings: each nests in the save's
    // transaction and answers false after showing its own box.
    std::vector<std::function<bool()>> writes;
    // What the pages put in force once the save has committed.
    std::vector<std::function<void()>> committed;
};

// The number a number box holds (blanks around it and thousands commas allowed): a fraction
// rounded half to even to a whole number of 16 or 32 bits; nothing for a text that is no
// number or does not fit.
std::optional<qint16> WholeNumber16In(const QString& text);
std::optional<qint32> WholeNumber32In(const QString& text);

// Stores the save in one transaction. Not saved after a failure, whose box was shown, or when
// it would change a value another desk changed since the window loaded (ChangedElsewhere, no
// box: the window asks): nothing of it is stored and no program-wide value changed. On
// success the program takes the words, the security rules and numbers, the four flags of
// "User Rights", the purge flag, card protection and the language of `values`, and the pages'
// `committed` steps run.
db::SaveResult SaveConfigOptions(ConfigOptionsSave& save);

} // namespace brv
