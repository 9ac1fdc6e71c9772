/*
 * Looks up single values by key and keeps the map settings, which are rows of GlobalString found
 * by name. An address save is a compare and write: the page passes back the address it showed,
 * UpdateMapAddressOn rereads the stored rows inside its transaction and writes only if they still
 * match. UpdateMapAddress wraps it for the main connection and turns an exception into the third
 * outcome, Failed.
 */
#include "app/modDatabaseCommon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/OptionWriters.h"
#include "app/TextRules.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QRegularExpression>

namespace brv {

namespace {

// The map settings belong to the general data module; their boxes name it.

bool isPlainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

QString GetCapTableValue(const QString& table, const QString& keyColumn, const QVariant& keyValue, int keySize,
                         const QString& keyKind, const QString& column) {
    try {
        // Placeholders can bind values but not table or column names, so these go into the SQL
        // text itself and are checked before a connection is opened. "Stuff" passes; "a.b" or "x
        // y" throws error 5, which the catch below shows like a database error.
        for (const QString& name : {table, keyColumn, column})
            if (!isPlainName(name)) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
        QVariant key;
        if (keyKind.toLower() == "string") {
            Q_UNUSED(keySize) // the declared width of the key; bound text needs none
            key = keyValue.toString();
        } else {
            const QString text = keyValue.toString();
            if (!vb::isNumeric(text)) throw typeMismatchError();
            key = vb::toInt32(text.trimmed().toDouble());
        }
        auto c = db::Connection::open(App().DbConnectionString);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, keyColumn);
        const QVariant value = c->scalar(sql, {key});
        c->close();
        return value.isNull() ? QString() : value.toString();
    } catch (const std::exception& e) {
        ShowInlineProcedureError("GetCapTableValue", kModDatabaseCommon, asProcError(e));
        return QString();
    }
}

QString GetMapName() {
    try {
        auto c = db::Connection::open(App().DbConnectionString);
        const QVariant value = c->scalar("SELECT StringValue FROM GlobalString WHERE StringName = ?",
                                         {QString::fromLatin1(opt::MapName.row)});
        c->close();
        return value.isNull() ? QString() : TrimBlanks(value.toString());
    } catch (const std::exception& e) {
        ShowModuleError("GetMapName", kModDatabaseCommon, asProcError(e));
        return QString();
    }
}

bool UpdateMapName(const QString& name, const QString& address, const QString& city, const QString& state,
                   const QString& postalCode) {
    try {
        db::Connection& c = RequireMainConnection();
        // Unlike UpdateMapAddressOn, this does not compare with what is stored: the last save
        // wins.
        db::inTransaction(c, [&] {
            WriteOption(c, opt::MapName, name);
            WriteOption(c, opt::MapAddress, address);
            WriteOption(c, opt::MapCity, city);
            WriteOption(c, opt::MapState, state);
            WriteOption(c, opt::MapPostalCode, postalCode);
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateMapName"), kModDatabase, asProcError(e));
        return false;
    }
}

namespace {

// The class of the map address's lock among the database's advisory locks (two-key form).
constexpr int kMapAddressLock = 0x4D415041;

// The order must match the list in addressPart, since both are reached by the same index. Swapping
// two entries in one of them alone would store the city as the state, for example.
const TextOption* const kAddressKeys[] = {&opt::MapName, &opt::MapAddress, &opt::MapCity, &opt::MapState,
                                          &opt::MapPostalCode};

// The pointer leads into the caller's address and lives no longer than it does; i must be below
// the number of address keys, as nothing checks it here.
QString* addressPart(MapAddress& a, size_t i) {
    QString* parts[] = {&a.name, &a.address, &a.city, &a.state, &a.postalCode};
    return parts[i];
}

// The address as stored, read on the connection.
MapAddress storedAddress(db::Connection& c) {
    // Fields without a row stay empty. Qt treats a null and an empty string as equal, so a missing
    // row or a Null matches an empty field on the page.
    MapAddress stored;
    db::Params names;
    for (const TextOption* key : kAddressKeys) names.push_back(QString::fromLatin1(key->row));
    // The query sets no order, so each row is matched to its field by name, letter case aside.
    for (const db::Row& row : c.select(QStringLiteral("SELECT StringName, StringValue FROM GlobalString WHERE StringName IN (") +
                                           db::placeholders(int(names.size())) + QLatin1Char(')'),
                                       names))
        for (size_t i = 0; i < std::size(kAddressKeys); ++i)
            if (row.text(QStringLiteral("StringName")).compare(QLatin1String(kAddressKeys[i]->row), Qt::CaseInsensitive) == 0)
                *addressPart(stored, i) = row.isNull(QStringLiteral("StringValue")) ? QString() : row.text(QStringLiteral("StringValue"));
    return stored;
}

} // namespace

MapAddress GetMapAddress() {
    // The values fill MapAddress by position and must follow the order of its fields.
    return {GetOption(opt::MapName), GetOption(opt::MapAddress), GetOption(opt::MapCity), GetOption(opt::MapState),
            GetOption(opt::MapPostalCode)};
}

db::SaveResult UpdateMapAddressOn(db::Connection& c, const MapAddress& address, const MapAddress& shown) {
    const bool saved = db::inTransaction(c, [&] {
        // One desk at a time (SQLite's write lock serves the same on its side); an address
        // saved since the page showed it is left as it is.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kMapAddressLock, 0});
        // The comparison has to come after the lock and before the first write, or two desks could
        // both find the address unchanged and both save. All the fields count: if the page showed
        // the city "Bonn" and the row now holds "Berlin", nothing is written, not even a changed
        // name, and the caller gets ChangedElsewhere.
        if (storedAddress(c) != shown) return false;
        // addressPart needs an address it may change, and the parameter is const, hence the copy.
        MapAddress written = address;
        for (size_t i = 0; i < std::size(kAddressKeys); ++i) WriteOption(c, *kAddressKeys[i], *addressPart(written, i));
        return true;
    });
    return saved ? db::SaveOutcome::Saved : db::SaveOutcome::ChangedElsewhere;
}

db::SaveResult UpdateMapAddress(const MapAddress& address, const MapAddress& shown) {
    try {
        // The outcome of the comparison passes through unchanged; only an exception becomes
        // Failed.
        return UpdateMapAddressOn(RequireMainConnection(), address, shown);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateMapName"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

std::optional<std::array<QString, 2>> GetMapPointSettings() {
    try {
        const QString classKey = QString::fromLatin1(opt::MapPointKey.row);
        const QString dataPath = QString::fromLatin1(opt::MapPointDataPath.row);
        std::array<QString, 2> keys;
        for (const db::Row& row : RequireMainConnection().select(
                 "SELECT StringName, StringValue FROM GlobalString WHERE StringName IN (?, ?)", {classKey, dataPath})) {
            const QString value = row.isNull("StringValue") ? QString() : row.text("StringValue");
            const QString stringName = row.text("StringName");
            // Rows may come in either order, so the name decides the slot: the class key goes to
            // 0, the data path to 1.
            if (stringName.compare(classKey, Qt::CaseInsensitive) == 0) keys[0] = value;
            else if (stringName.compare(dataPath, Qt::CaseInsensitive) == 0) keys[1] = value;
        }
        // A successful read without rows still returns a pair, of two empty strings, so callers
        // can tell "not set" from "could not be read".
        return keys;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace brv
