// Options and settings written and read by their keys for tests.
#include "support/OptionValues.h"

namespace brv::test {

namespace {

QString rowName(const TextOption& key) { return QString::fromLatin1(key.row); }

// The number follows the stem with no separator: a stem of Abc and language 3 give the key Abc3.
// Writing and reading both build the key here, so they meet in the same row.
QString languageKey(const LanguageSetting& key, qint32 languageId) {
    return QLatin1String(key.stem) + QString::number(languageId);
}

void removeSetting(db::Connection& c, const QString& storedKey) {
    c.execute(QStringLiteral("DELETE FROM BvSettings WHERE Key = ?"), {storedKey});
}

// Deleting first means that the key ends with one row, whether it had none, one or several before.
// A null value still gets its row, which is how a stored Null differs from a removed setting.
void storeSetting(db::Connection& c, const QString& storedKey, const QVariant& value) {
    removeSetting(c, storedKey);
    c.insert(QStringLiteral("BvSettings"), QStringLiteral("BvSettingsID"),
             {{QStringLiteral("Key"), storedKey}, {QStringLiteral("Value"), value}});
}

QVariant storedSetting(db::Connection& c, const QString& storedKey) {
    return c.scalar(QStringLiteral("SELECT Value FROM BvSettings WHERE Key = ?"), {storedKey});
}

} // namespace

// A switch is stored as 1 or 0; a test that needs another number for true, such as -1, calls
// StoreOption itself.
void SetOption(db::Connection& c, const BoolOption& key, bool on) { StoreOption(c, key, on ? 1 : 0); }
void SetOption(db::Connection& c, const IntegerOption& key, qint16 value) { StoreOption(c, key, value); }
void SetOption(db::Connection& c, const LongOption& key, qint32 value) { StoreOption(c, key, value); }
void SetOption(db::Connection& c, const DoubleOption& key, double value) { StoreOption(c, key, value); }
void SetOption(db::Connection& c, const RowTextOption& key, const QString& value) { StoreOption(c, key, value); }
// Unlike the overloads for keys with a column, this one ends in the StoreOption below, which works
// on a row of GlobalString found by name.
void SetOption(db::Connection& c, const TextOption& key, const QString& value) { StoreOption(c, key, value); }

// Tries the update first and inserts only when it changed no row, so an option text that is
// already there keeps its row and its ID, and a missing one is added.
void StoreOption(db::Connection& c, const TextOption& key, const QVariant& value) {
    if (c.execute(QStringLiteral("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?"), {value, rowName(key)}) == 0)
        c.insert(QStringLiteral("GlobalString"), QStringLiteral("GlobalStringID"),
                 {{QStringLiteral("StringName"), rowName(key)}, {QStringLiteral("StringValue"), value}});
}

// Takes the whole row away, whereas storing QVariant() leaves the row in place with a Null in it.
// Removing a name that has no row changes nothing.
void RemoveOption(db::Connection& c, const TextOption& key) {
    c.execute(QStringLiteral("DELETE FROM GlobalString WHERE StringName = ?"), {rowName(key)});
}

QVariant StoredOption(db::Connection& c, const TextOption& key) {
    return c.scalar(QStringLiteral("SELECT StringValue FROM GlobalString WHERE StringName = ?"), {rowName(key)});
}

void SetSetting(db::Connection& c, const TextSetting& key, const QString& value) { StoreSetting(c, key, value); }

// The words for on and off come from the key itself, so two switches may store different texts for
// the same state.
void SetSetting(db::Connection& c, const FlagSetting& key, bool on) {
    StoreSetting(c, key, QString::fromLatin1(on ? key.on : key.off));
}

// Replaces the row of this one language; the same stem's rows for other languages stay as they
// are.
void SetSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId, const QString& value) {
    storeSetting(c, languageKey(key, languageId), value);
}

void StoreSetting(db::Connection& c, const TextSetting& key, const QVariant& value) {
    storeSetting(c, QString::fromLatin1(key.key), value);
}

// Passes over the key's on and off words, so a test can store a text that is neither of them.
void StoreSetting(db::Connection& c, const FlagSetting& key, const QVariant& value) {
    storeSetting(c, QString::fromLatin1(key.key), value);
}

void RemoveSetting(db::Connection& c, const TextSetting& key) { removeSetting(c, QString::fromLatin1(key.key)); }

void RemoveSetting(db::Connection& c, const FlagSetting& key) { removeSetting(c, QString::fromLatin1(key.key)); }

QVariant StoredSetting(db::Connection& c, const TextSetting& key) { return storedSetting(c, QString::fromLatin1(key.key)); }

QVariant StoredSetting(db::Connection& c, const FlagSetting& key) { return storedSetting(c, QString::fromLatin1(key.key)); }

// Looks up this language's own key and does not fall back to another language.
QVariant StoredSetting(db::Connection& c, const LanguageSetting& key, qint32 languageId) {
    return storedSetting(c, languageKey(key, languageId));
}

} // namespace brv::test
