// The route's picture: its frame shows every point of the route inside a margin, the tiles it
// needs are each asked once, and the line, the marks, the tiles and the plain background's
// features are drawn where they belong.
#include "routes/RouteMap.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace brv;

namespace {

int countColourRouteMap(const QImage& image, QColor colour, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

QImage tile(QColor colour) {
    QImage t(256, 256, QImage::Format_RGB32);
    t.fill(colour);
    return t;
}

std::vector<GeoPoint> zigzag(GeoPoint from, GeoPoint to) {
    std::vector<GeoPoint> line;
    for (int i = 0; i <= 20; ++i)
        line.push_back({from.lat + (to.lat - from.lat) * i / 20, from.lon + (to.lon - from.lon) * i / 20 + (i % 2) * 0.0005});
    return line;
}

// Where a point falls in the picture of a frame.
QPointF at(const MapFrame& f, GeoPoint p) {
    constexpr double pi = 3.14159265358979323846;
    const double lat = p.lat * pi / 180;
    const double size = f.worldSize();
    return {(p.lon + 180) / 360 * size - f.left, (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / pi) / 2 * size - f.top};
}

TEST(RouteMap, TheFrameShowsEveryPointInsideAMargin) {
    const struct {
        const char* name;
        GeoPoint from, to;
    } cases[] = {
        {"across town", {37.9755, 23.7398}, {37.9766, 23.7306}},
        {"north to south", {38.2, 23.7}, {37.8, 23.72}},
        {"a long drive", {37.98, 23.73}, {40.64, 22.94}},
        {"across the date line's neighbour", {-36.85, 174.76}, {-41.29, 174.78}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool whole : {true, false}) {
            const MapFrame f = FitMapFrame(zigzag(c.from, c.to), kRouteMapSize, whole);
            EXPECT_LE(f.zoom, kMaxTileZoom);
            if (whole) {
                EXPECT_EQ(f.zoom, std::floor(f.zoom));
            }
            for (const GeoPoint& p : zigzag(c.from, c.to)) {
                const QPointF q = at(f, p);
                EXPECT_GE(q.x(), 20);
                EXPECT_LE(q.x(), kRouteMapSize.width() - 20);
                EXPECT_GE(q.y(), 20);
                EXPECT_LE(q.y(), kRouteMapSize.height() - 20);
            }
        }
    }
    // One place alone (a route to where it starts) is shown near, not at every zoom at once.
    const MapFrame alone = FitMapFrame({{37.9755, 23.7398}}, kRouteMapSize, true);
    EXPECT_EQ(alone.zoom, kMaxTileZoom);
}

TEST(RouteMap, TheTilesOfAFrameAreEachAskedOnce) {
    const MapFrame f = FitMapFrame(zigzag({37.9755, 23.7398}, {37.9766, 23.7306}), kRouteMapSize, true);
    const std::vector<TileKey> keys = TilesCovering(f, kRouteMapSize);
    const std::set<TileKey> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size());
    // 600 x 280 pixels lie on 3 or 4 columns and 2 or 3 rows of 256-pixel tiles.
    EXPECT_GE(keys.size(), 6u);
    EXPECT_LE(keys.size(), 12u);
    for (const TileKey& k : keys) EXPECT_EQ(k.z, int(f.zoom));

    // At the world's edge the columns go round and the rows beyond the poles are left out.
    MapFrame edge;
    edge.zoom = 1;
    edge.left = 300;
    edge.top = -100;
    const std::vector<TileKey> round = TilesCovering(edge, kRouteMapSize);
    for (const TileKey& k : round) {
        EXPECT_GE(k.x, 0);
        EXPECT_LT(k.x, 2);
        EXPECT_GE(k.y, 0);
        EXPECT_LT(k.y, 2);
    }
    // Three columns (1, 2 and 3, which is 1 again) of the one row below the pole: two tiles.
    EXPECT_EQ(round.size(), 2u);
}

TEST(RouteMap, TheLineAndMarksOverTilesOrAPlainBackground) {
    RouteMapDrawing d;
    d.start = {37.9755, 23.7398};
    d.end = {37.9766, 23.7306};
    d.line = zigzag(d.start, d.end);
    d.startLabel = "Vasilissis Sofias 2, Athens, 10674";
    d.endLabel = QString::fromUtf8("Ερμού 12, Αθήνα, 10563");
    const QColor tileColour(200, 225, 200);

    const MapFrame f = FitMapFrame(d.line, kRouteMapSize, true);
    std::map<TileKey, QImage> tiles;
    for (const TileKey& k : TilesCovering(f, kRouteMapSize)) tiles[k] = tile(tileColour);
    const QImage tiled = DrawRouteMap(d, f, kRouteMapSize, tiles);
    EXPECT_EQ(tiled.size(), kRouteMapSize);
    EXPECT_GT(countColourRouteMap(tiled, kRouteLineColour), 200);
    EXPECT_GT(countColourRouteMap(tiled, tileColour), 600 * 280 / 2);
    // The marks stand where the ends are: the start's green, the end's red.
    const QPointF s = at(f, d.start), e = at(f, d.end);
    EXPECT_GT(countColourRouteMap(tiled, QColor(46, 125, 50), QRect(s.x() - 8, s.y() - 8, 17, 17)), 20);
    EXPECT_GT(countColourRouteMap(tiled, QColor(198, 40, 40), QRect(e.x() - 8, e.y() - 8, 17, 17)), 20);

    // Half the tiles missing: the rest of the picture stays plain.
    std::map<TileKey, QImage> some;
    for (const auto& [k, t] : tiles)
        if ((k.x + k.y) % 2) some[k] = t;
    const QImage patchy = DrawRouteMap(d, f, kRouteMapSize, some);
    EXPECT_GT(countColourRouteMap(patchy, QColor(242, 239, 233)), 1000);
    EXPECT_GT(countColourRouteMap(patchy, tileColour), 1000);

    // No tiles: the plain background with its features, which the tiled picture has not.
    const MapFrame plainFrame = FitMapFrame(d.line, kRouteMapSize, false);
    const QImage plain = DrawRouteMap(d, plainFrame, kRouteMapSize, {});
    EXPECT_EQ(plain.size(), kRouteMapSize);
    EXPECT_GT(countColourRouteMap(plain, kRouteLineColour), 200);
    EXPECT_EQ(countColourRouteMap(plain, tileColour), 0);
    const QColor ink(60, 60, 60);  // the scale bar (bottom left) and the north mark (top right)
    EXPECT_GT(countColourRouteMap(plain, ink, QRect(0, 240, 150, 40)), 20);
    EXPECT_GT(countColourRouteMap(plain, ink, QRect(560, 0, 40, 50)), 20);
    EXPECT_EQ(countColourRouteMap(tiled, ink, QRect(560, 0, 40, 50)), 0);
}

} // namespace
