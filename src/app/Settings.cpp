#include "app/Settings.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Db.h"

namespace brv {

namespace {

// The boxes name the desk's own procedures of the settings.

// The store itself: one row per key (keys compare without regard to case).
std::optional<QString> readValue(const QString& key, const QString& fallback) {
    try {
        auto row = RequireMainConnection().selectOne("SELECT Value FROM BvSettings WHERE Key = ?", {key});
        if (!row || row->isNull("Value")) return fallback;
        return row->text("Value");
    } catch (const std::exception& e) {
        ShowProcedureError("GetValueFromKey", kModWhereDB, asProcError(e));
        return std::nullopt;
    }
}

void writeValue(db::Connection& c, const QString& key, const QString& value) {
    // One statement, so two workstations writing a new key at once still leave one row.
    c.execute("INSERT INTO BvSettings (Key, Value) VALUES (?, ?) ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value",
              {key, value.isNull() ? QStringLiteral("") : value});
}

// A default: written only over no row, or an empty or blank value.
void writeDefault(db::Connection& c, const QString& key, const QString& value) {
    c.execute("INSERT INTO BvSettings (Key, Value) VALUES (?, ?) ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value "
              "WHERE BvSettings.Value IS NULL OR TRIM(BvSettings.Value) = ''",
              {key, value});
}

bool setValue(const QString& key, const QString& value) {
    try {
        writeValue(RequireMainConnection(), key, value);
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("SetValueFromKey", kModWhereDB, asProcError(e));
        return false;
    }
}

bool isOn(const FlagSetting& key, const QString& value) {
    return value.trimmed().compare(QLatin1String(key.on), Qt::CaseInsensitive) == 0;
}

QString word(const FlagSetting& key, bool on) { return QString::fromLatin1(on ? key.on : key.off); }

QString fallbackWord(const FlagSetting& key) { return word(key, key.fallback); }

} // namespace

QString SettingKey(const LanguageSetting& key, qint32 languageId) {
    return QLatin1String(key.stem) + QString::number(languageId);
}

std::optional<QString> ReadSetting(const TextSetting& key) {
    return readValue(QString::fromLatin1(key.key), QString::fromLatin1(key.fallback));
}

std::optional<bool> ReadSetting(const FlagSetting& key) {
    const auto value = readValue(QString::fromLatin1(key.key), fallbackWord(key));
    if (!value) return std::nullopt;
    return isOn(key, *value);
}

QString GetSetting(const TextSetting& key) { return ReadSetting(key).value_or(QString()); }

bool GetSetting(const FlagSetting& key) { return ReadSetting(key).value_or(false); }

QString GetSetting(const LanguageSetting& key, qint32 languageId) {
    return readValue(SettingKey(key, languageId), QString::fromLatin1(key.fallback)).value_or(QString());
}

bool SetSetting(const TextSetting& key, const QString& value) { return setValue(QString::fromLatin1(key.key), value); }

bool SetSettingWhereEmpty(const TextSetting& key, const QString& value) {
    try {
        WriteSettingWhereEmpty(RequireMainConnection(), key, value);
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("SetValueFromKey", kModWhereDB, asProcError(e));
        return false;
    }
}

bool SetSetting(const FlagSetting& key, bool on) { return setValue(QString::fromLatin1(key.key), word(key, on)); }

void WriteSetting(db::Connection& c, const TextSetting& key, const QString& value) {
    writeValue(c, QString::fromLatin1(key.key), value);
}

void WriteSetting(db::Connection& c, const FlagSetting& key, bool on) {
    writeValue(c, QString::fromLatin1(key.key), word(key, on));
}

void WriteSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId, const QString& value) {
    writeValue(c, SettingKey(key, languageId), value);
}

void WriteSettingWhereEmpty(db::Connection& c, const TextSetting& key, const QString& value) {
    writeDefault(c, QString::fromLatin1(key.key), value);
}

} // namespace brv
