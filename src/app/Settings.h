// Key/value settings: a setting is read and written by its typed key (SettingKeys.h), on the
// main connection, on every call. A key without a row, or with a Null, reads as the key's
// fallback. After a failed read (its box shown) a text reads as "" and a switch as off;
// ReadSetting gives nothing instead, for a caller that must not take a failure for a missing
// value (a rule that would write its default over a value it could not see).
#pragma once
#include "app/SettingKeys.h"

#include <QString>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

QString GetSetting(const TextSetting& key);
bool GetSetting(const FlagSetting& key);
QString GetSetting(const LanguageSetting& key, qint32 languageId);
std::optional<QString> ReadSetting(const TextSetting& key);
std::optional<bool> ReadSetting(const FlagSetting& key);

// Stores a value (a switch as its word); false after a failure (its box shown).
bool SetSetting(const TextSetting& key, const QString& value);
bool SetSetting(const FlagSetting& key, bool on);
// Stores a default: the value goes in only where the key has no row or an empty (or blank)
// value, in one statement, so that a value another desk stored since this one read the key
// stays. False after a failure (its box shown).
bool SetSettingWhereEmpty(const TextSetting& key, const QString& value);
// The same statement on a connection of the caller's, for writers that save settings inside
// their own transaction; errors reach the caller.
void WriteSetting(db::Connection& c, const TextSetting& key, const QString& value);
void WriteSetting(db::Connection& c, const FlagSetting& key, bool on);
void WriteSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId, const QString& value);
void WriteSettingWhereEmpty(db::Connection& c, const TextSetting& key, const QString& value);

// The key a language's value of the setting is stored under.
QString SettingKey(const LanguageSetting& key, qint32 languageId);

} // namespace brv
