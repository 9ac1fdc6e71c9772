// The web map of a route from the hotel to a place: the one link every window with a map
// icon opens. The map page comes from the key/value setting "MapURL"; a link is made only
// when that names an http or https page, since any other text (a path, a program) would be
// started by the desktop instead of shown.
#pragma once
#include <QString>
#include <optional>

namespace brv {

// One end of a route: its address parts and the name shown beside them.
struct MapPlace {
    QString address, city, state, postalCode, name;
};

// The link to the map page with the route, its places URL-encoded and the property ID encoded
// as well; nothing when mapUrl is not an http or https address.
std::optional<QString> WebMapLink(const QString& mapUrl, const MapPlace& from, const MapPlace& to,
                                  const QString& propertyId);

} // namespace brv
