// Options and key/value settings for tests, written and read by their typed keys
// (app/OptionKeys.h, app/SettingKeys.h) on a connection of the test's, so that no test names a
// column, an option text's row or a setting's key. DeskFixture has them as members
// (setOption(opt::UseGuestID, true), setSetting(setting::MapURL, "https://...")).
#pragma once
#include "app/OptionKeys.h"
#include "app/SettingKeys.h"
#include "platform/Db.h"

#include <QString>
#include <QVariant>

namespace brv::test {

template <typename Key>
concept OptionColumnKey = requires(const Key& key) { key.column; };

// Options: a value of the option row, or a named option text (its row is added where the
// database has none).
void SetOption(db::Connection& c, const BoolOption& key, bool on);
void SetOption(db::Connection& c, const IntegerOption& key, qint16 value);
void SetOption(db::Connection& c, const LongOption& key, qint32 value);
void SetOption(db::Connection& c, const DoubleOption& key, double value);
void SetOption(db::Connection& c, const RowTextOption& key, const QString& value);
void SetOption(db::Connection& c, const TextOption& key, const QString& value);
// Any value as it stands in the key's place (a Null with QVariant()), for tests of how a stored
// value reads: a VB True of -1, a number too large for its type, a text that is no number.
void StoreOption(db::Connection& c, const OptionColumnKey auto& key, const QVariant& value) {
    c.execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(QLatin1String(key.column)), {value});
}
void StoreOption(db::Connection& c, const TextOption& key, const QVariant& value);
// Deletes a named option text's row.
void RemoveOption(db::Connection& c, const TextOption& key);
// What is stored in the key's place: invalid when the option text has no row.
QVariant StoredOption(db::Connection& c, const OptionColumnKey auto& key) {
    return c.scalar(QStringLiteral("SELECT %1 FROM GlobalValues").arg(QLatin1String(key.column)));
}
QVariant StoredOption(db::Connection& c, const TextOption& key);

// Settings: a value (a switch as its word), replacing the key's row.
void SetSetting(db::Connection& c, const TextSetting& key, const QString& value);
void SetSetting(db::Connection& c, const FlagSetting& key, bool on);
void SetSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId, const QString& value);
// Any text as it stands under the key (a Null with QVariant()), for tests of how a stored value
// reads ("TRUE", " 1 ", a colour that is no number).
void StoreSetting(db::Connection& c, const TextSetting& key, const QVariant& value);
void StoreSetting(db::Connection& c, const FlagSetting& key, const QVariant& value);
void RemoveSetting(db::Connection& c, const TextSetting& key);
void RemoveSetting(db::Connection& c, const FlagSetting& key);
// What is stored under the key: invalid when it has no row.
QVariant StoredSetting(db::Connection& c, const TextSetting& key);
QVariant StoredSetting(db::Connection& c, const FlagSetting& key);
QVariant StoredSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId);

} // namespace brv::test
