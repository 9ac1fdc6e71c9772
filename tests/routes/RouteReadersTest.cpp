// The services' answers read defensively: what an answer of the wrong shape, with numbers that
// are no numbers or beyond any route, or with missing fields becomes.
#include "routes/RouteReaders.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

using Geo = GeocoderAnswer::Kind;
using Route = RouterAnswer::Kind;

TEST(RouteReaders, GeocoderAnswers) {
    const struct {
        const char* body;
        Geo kind;
        double lat, lon;
    } cases[] = {
        {R"([{"lat": "37.9755", "lon": "23.7398", "display_name": "x"}, {"lat": "1", "lon": "2"}])", Geo::Found, 37.9755, 23.7398},
        {R"([{"lat": -33.86, "lon": 151.2}])", Geo::Found, -33.86, 151.2},
        {R"([])", Geo::NotFound, 0, 0},
        {R"({"lat": "1", "lon": "2"})", Geo::Unreadable, 0, 0},
        {R"([{"lat": "nan", "lon": "2"}])", Geo::Unreadable, 0, 0},
        {R"([{"lat": "inf", "lon": "2"}])", Geo::Unreadable, 0, 0},
        {R"([{"lat": "95", "lon": "2"}])", Geo::Unreadable, 0, 0},
        {R"([{"lat": 1e400, "lon": 2}])", Geo::Unreadable, 0, 0},
        {R"([{"lat": "1"}])", Geo::Unreadable, 0, 0},
        {R"([{"lat": true, "lon": "2"}])", Geo::Unreadable, 0, 0},
        {R"(["Athens"])", Geo::Unreadable, 0, 0},
        {R"([{"lat": "1", "lon": )", Geo::Unreadable, 0, 0},
        {"", Geo::Unreadable, 0, 0},
        {"<html>busy</html>", Geo::Unreadable, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const GeocoderAnswer a = ReadGeocoderAnswer(c.body);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == Geo::Found) {
            EXPECT_DOUBLE_EQ(a.place.lat, c.lat);
            EXPECT_DOUBLE_EQ(a.place.lon, c.lon);
        }
    }
}

TEST(RouteReaders, RouterAnswers) {
    const char* line = R"("geometry": {"coordinates": [[23.7, 37.9], [23.71, 37.91]]})";
    const auto route = [&](const QString& fields) {
        return QString(R"({"code": "Ok", "routes": [{%1, %2}]})").arg(line, fields).toUtf8();
    };
    const struct {
        QByteArray body;
        Route kind;
        std::size_t steps;
    } cases[] = {
        {route(R"("distance": 1500.5, "duration": 200, "legs": [{"steps": [{"distance": 1500.5, "duration": 200,
              "name": "Ermou", "maneuver": {"type": "depart"}}, {"maneuver": {"type": "arrive"}}]}])"), Route::Routed, 2},
        // Missing names, manoeuvres and legs make plainer steps, or none.
        {route(R"("distance": 10, "duration": 2, "legs": [{"steps": [{"distance": 10}]}])"), Route::Routed, 1},
        {route(R"("distance": 10, "duration": 2)"), Route::Routed, 0},
        {R"({"code": "NoRoute", "message": "Impossible route between points"})", Route::NoRoute, 0},
        {R"({"code": "NoSegment"})", Route::NoRoute, 0},
        {R"({"code": "Ok", "routes": []})", Route::NoRoute, 0},
        {R"({"code": "InvalidQuery"})", Route::Unreadable, 0},
        {R"({"routes": []})", Route::Unreadable, 0},
        {route(R"("duration": 2)"), Route::Unreadable, 0},
        {route(R"("distance": "far", "duration": 2)"), Route::Unreadable, 0},
        {route(R"("distance": -1, "duration": 2)"), Route::Unreadable, 0},
        {route(R"("distance": 1e300, "duration": 2)"), Route::Unreadable, 0},
        {route(R"("distance": 1e400, "duration": 2)"), Route::Unreadable, 0},
        {route(R"("distance": 10, "duration": 2, "legs": [{"steps": [{"distance": "NaN"}]}])"), Route::Unreadable, 0},
        {route(R"("distance": 10, "duration": 2, "legs": [{"steps": [7]}])"), Route::Unreadable, 0},
        {R"([1, 2])", Route::Unreadable, 0},
        {R"({"code": "Ok", "routes": [{"distance": 12)", Route::Unreadable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const RouterAnswer a = ReadRouterAnswer(c.body);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.steps.size(), c.steps);
    }
    const RouterAnswer a = ReadRouterAnswer(cases[0].body);
    EXPECT_DOUBLE_EQ(a.distance, 1500.5);
    EXPECT_EQ(a.steps[0].name, "Ermou");
    EXPECT_EQ(a.steps[1].type, "arrive");
    ASSERT_EQ(a.line.size(), 2u);
    EXPECT_DOUBLE_EQ(a.line[1].lat, 37.91);
    EXPECT_DOUBLE_EQ(a.line[1].lon, 23.71);
}

TEST(RouteReaders, PointsOfTheLineThatDoNotReadAreLeftOut) {
    const RouterAnswer a = ReadRouterAnswer(R"({"code": "Ok", "routes": [{"distance": 5, "duration": 1,
        "geometry": {"coordinates": [[23.7, 37.9], [200, 37.9], [23.7], "x", [23.8, "37.95"], [23.9, 38.0]]}}]})");
    ASSERT_EQ(a.kind, Route::Routed);
    ASSERT_EQ(a.line.size(), 3u);
    EXPECT_DOUBLE_EQ(a.line[1].lat, 37.95);
    EXPECT_DOUBLE_EQ(a.line[2].lon, 23.9);
}

} // namespace
