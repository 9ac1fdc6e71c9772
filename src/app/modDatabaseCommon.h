// Two small lookups that work on a connection of their own, opened for the call.
#pragma once
#include <QString>
#include <QVariant>

namespace brv {

// One column of the first row of a table whose key column equals the key: a text key of
// keySize characters when keyKind is "string" (any letter case), a 32-bit whole number
// otherwise. "" when there is no such row, the value is Null, or after an error (shown).
// Table and column names come from the program, never from the user: anything but a plain
// name is refused.
QString GetCapTableValue(const QString& table, const QString& keyColumn, const QVariant& keyValue, int keySize,
                         const QString& keyKind, const QString& column);

// The hotel's name for maps, trimmed; "" when none is stored or after an error (shown).
QString GetMapName();

} // namespace brv
