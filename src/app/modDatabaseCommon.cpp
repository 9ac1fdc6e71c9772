#include "app/modDatabaseCommon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "app/TextRules.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QRegularExpression>

namespace brv {

namespace {

const QString kModule = QStringLiteral("modDatabaseCommon");
// The map settings belong to the general data module; their boxes name it.
const QString kGeneralModule = QStringLiteral("modDatabase");

bool isPlainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

QString GetCapTableValue(const QString& table, const QString& keyColumn, const QVariant& keyValue, int keySize,
                         const QString& keyKind, const QString& column) {
    try {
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
        ShowInlineProcedureError("GetCapTableValue", kModule, asProcError(e));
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
        ShowModuleError("GetMapName", kModule, asProcError(e));
        return QString();
    }
}

bool UpdateMapName(const QString& name, const QString& address, const QString& city, const QString& state,
                   const QString& postalCode) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            WriteOption(c, opt::MapName, name);
            WriteOption(c, opt::MapAddress, address);
            WriteOption(c, opt::MapCity, city);
            WriteOption(c, opt::MapState, state);
            WriteOption(c, opt::MapPostalCode, postalCode);
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateMapName"), kGeneralModule, asProcError(e));
        return false;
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
            if (stringName.compare(classKey, Qt::CaseInsensitive) == 0) keys[0] = value;
            else if (stringName.compare(dataPath, Qt::CaseInsensitive) == 0) keys[1] = value;
        }
        return keys;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace brv
