// The services' answers as the route engine reads them, defensively: a geocoder's search
// answer (Nominatim's JSON: an array of places with "lat" and "lon") and a router's route
// answer (OSRM's JSON: a code, and routes with distance, duration, a GeoJSON line and legs of
// steps). A field of the wrong type, a number that is not finite or beyond what a route can
// be, or a missing essential makes the answer unreadable; a missing name or manoeuvre only
// makes a plainer step.
#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace brv {

struct GeoPoint {
    double lat = 0, lon = 0;
};

struct GeocoderAnswer {
    enum class Kind { Found, NotFound, Unreadable };
    Kind kind = Kind::Unreadable;
    GeoPoint place;  // Found: the first place
};
GeocoderAnswer ReadGeocoderAnswer(const QByteArray& body);

struct RouteStep {
    double distance = 0, duration = 0; // metres, seconds
    QString type, modifier, name, ref;  // the manoeuvre's type and modifier, the road's name and number
    int exit = 0;                       // a roundabout's exit, 0 when not given
};

// The steps a directions text lists at most; a route with more says how many it left out.
constexpr int kMaxRouteSteps = 400;

struct RouterAnswer {
    enum class Kind { Routed, NoRoute, Unreadable };
    Kind kind = Kind::Unreadable;
    QString code;                      // the router's code ("Ok", "NoRoute" ...), when it gave one
    double distance = 0, duration = 0; // the whole route: metres, seconds
    std::vector<GeoPoint> line;        // the route's shape, start to end (its unreadable points left out)
    std::vector<RouteStep> steps;      // the first kMaxRouteSteps steps of every leg
    int stepsLeftOut = 0;
};
// A router's answer; `body` may be the body of an error status, whose code tells "no route".
RouterAnswer ReadRouterAnswer(const QByteArray& body);

} // namespace brv
