// The checks the Mapping Options tab makes of the route service's settings before a save: the
// services' base addresses and the map tiles' address pattern. Each answers why a text cannot
// be used, or "" when it can; an empty text (not set) can.
#pragma once
#include <QString>

namespace brv {

// A service's base address: an absolute http or https address with a host, perhaps a port
// and a path, without a user name, a query or a fragment (the desk adds its own query).
// `caption` names the box in the message, `example` is an address of that kind.
QString ServiceAddressProblem(const QString& address, const QString& caption, const QString& example);

// The map tiles' address pattern: an http or https address with a host and without a user
// name or fragment that holds {z}, {x} and {y} (a query, such as a tile server's key, may stay).
QString TilePatternProblem(const QString& pattern);

} // namespace brv
