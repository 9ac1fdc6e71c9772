#include "routes/RouteReaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <optional>

namespace brv {

namespace {

// Beyond any road route on the earth: longer or slower answers are not believed.
constexpr double kMaxMetres = 1e8;
constexpr double kMaxSeconds = 1e8;

// A number given as a JSON number or as a text of one (Nominatim writes coordinates as texts).
std::optional<double> number(const QJsonValue& v) {
    double d = 0;
    if (v.isDouble()) {
        d = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<double> within(const QJsonValue& v, double low, double high) {
    const auto d = number(v);
    if (!d || *d < low || *d > high) return std::nullopt;
    return d;
}

std::optional<GeoPoint> point(const QJsonValue& lat, const QJsonValue& lon) {
    const auto la = within(lat, -90, 90), lo = within(lon, -180, 180);
    if (!la || !lo) return std::nullopt;
    return GeoPoint{*la, *lo};
}

std::optional<QJsonDocument> parse(const QByteArray& body) {
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    return doc;
}

// A text field, empty when missing or of another type.
QString text(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }

// The GeoJSON line's points ([lon, lat] pairs); pairs that do not read are left out.
std::vector<GeoPoint> line(const QJsonObject& route) {
    std::vector<GeoPoint> points;
    const QJsonArray coordinates = route.value("geometry").toObject().value("coordinates").toArray();
    points.reserve(coordinates.size());
    for (const QJsonValue& c : coordinates) {
        const QJsonArray pair = c.toArray();
        if (pair.size() < 2) continue;
        if (const auto p = point(pair.at(1), pair.at(0))) points.push_back(*p);
    }
    return points;
}

// One step; nothing when its numbers do not read. A step without them counts as none long.
std::optional<RouteStep> step(const QJsonObject& o) {
    RouteStep s;
    if (o.contains("distance")) {
        const auto d = within(o.value("distance"), 0, kMaxMetres);
        if (!d) return std::nullopt;
        s.distance = *d;
    }
    if (o.contains("duration")) {
        const auto d = within(o.value("duration"), 0, kMaxSeconds);
        if (!d) return std::nullopt;
        s.duration = *d;
    }
    const QJsonObject maneuver = o.value("maneuver").toObject();
    s.type = text(maneuver, "type");
    s.modifier = text(maneuver, "modifier");
    s.name = text(o, "name");
    s.ref = text(o, "ref");
    if (const auto exit = within(maneuver.value("exit"), 1, 99)) s.exit = static_cast<int>(*exit);
    return s;
}

bool readSteps(const QJsonObject& route, RouterAnswer& a) {
    for (const QJsonValue& leg : route.value("legs").toArray()) {
        for (const QJsonValue& v : leg.toObject().value("steps").toArray()) {
            if (!v.isObject()) return false;
            const auto s = step(v.toObject());
            if (!s) return false;
            if (static_cast<int>(a.steps.size()) < kMaxRouteSteps) a.steps.push_back(*s);
            else ++a.stepsLeftOut;
        }
    }
    return true;
}

} // namespace

GeocoderAnswer ReadGeocoderAnswer(const QByteArray& body) {
    GeocoderAnswer a;
    const auto doc = parse(body);
    if (!doc || !doc->isArray()) return a;
    const QJsonArray places = doc->array();
    if (places.isEmpty()) {
        a.kind = GeocoderAnswer::Kind::NotFound;
        return a;
    }
    const QJsonObject first = places.at(0).toObject();
    const auto p = point(first.value("lat"), first.value("lon"));
    if (!p) return a;
    a.kind = GeocoderAnswer::Kind::Found;
    a.place = *p;
    return a;
}

RouterAnswer ReadRouterAnswer(const QByteArray& body) {
    RouterAnswer a;
    const auto doc = parse(body);
    if (!doc || !doc->isObject()) return a;
    const QJsonObject root = doc->object();
    a.code = text(root, "code");
    // No road joins the places, or one of them lies off every road.
    if (a.code == QLatin1String("NoRoute") || a.code == QLatin1String("NoSegment")) {
        a.kind = RouterAnswer::Kind::NoRoute;
        return a;
    }
    if (a.code != QLatin1String("Ok")) return a;
    const QJsonArray routes = root.value("routes").toArray();
    if (routes.isEmpty()) {
        a.kind = RouterAnswer::Kind::NoRoute;
        return a;
    }
    const QJsonObject route = routes.at(0).toObject();
    const auto distance = within(route.value("distance"), 0, kMaxMetres);
    const auto duration = within(route.value("duration"), 0, kMaxSeconds);
    if (!distance || !duration) return a;
    a.distance = *distance;
    a.duration = *duration;
    if (!readSteps(route, a)) {
        a.steps.clear();
        return a;
    }
    a.line = line(route);
    a.kind = RouterAnswer::Kind::Routed;
    return a;
}

} // namespace brv
