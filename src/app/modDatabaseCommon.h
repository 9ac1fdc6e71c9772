// Two small lookups that work on a connection of their own, opened for the call; and the
// map settings of the general data module, on the main connection.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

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

// The hotel's name and address as the starting point of maps, each stored as typed, all in
// one transaction (the rows exist; nothing is inserted). False after a failure, its box shown
// and nothing stored.
bool UpdateMapName(const QString& name, const QString& address, const QString& city, const QString& state,
                   const QString& postalCode);

// The hotel's name and address, the default point of maps, as one record.
struct MapAddress {
    QString name, address, city, state, postalCode;
    bool operator==(const MapAddress&) const = default;
};
// The address as stored (a missing text as ""); errors read as "".
MapAddress GetMapAddress();
// The map page's save of the address, given the address as the page showed it: an address
// another desk saved since is not overwritten (changed elsewhere, no box); two desks saving it
// wait for each other. Failed after a failure (its box shown), nothing stored.
db::SaveResult UpdateMapAddress(const MapAddress& address, const MapAddress& shown);
// The same on a connection of the caller's; errors reach the caller.
db::SaveResult UpdateMapAddressOn(db::Connection& c, const MapAddress& address, const MapAddress& shown);

// The two MapPoint registry keys as stored (the class key, then the data-path key; a Null
// or a missing row as ""); nothing when they cannot be read, without a message.
std::optional<std::array<QString, 2>> GetMapPointSettings();

} // namespace brv
