// The picture of a route: its line with a start and an end mark, in the web map projection
// (the one XYZ tile servers draw in), over the tiles of the area when there are any, else over
// a plain background with a scale bar, a north mark and the two addresses at their ends.
//
// Its size fits every place the prints draw it on Letter and A4 paper: 600 x 280 pixels, at
// 15 twips a pixel. The route sheet draws it 90 % wide at 1500 twips from the left (8100 twips
// wide, so it ends at 9600, inside the one-inch right margin of either paper) and 100 % high
// below directions that may reach 7 inches down the page: from 10116 twips at most, its 4200
// twips end at 14316, above a Letter page's bottom margin (14400; A4: 15398). The contact
// sheets draw it at 88 % and 95 % of its size from 1500 twips: it ends at 9420 and 10050,
// inside a one-inch right margin on either paper (Letter: 10800, A4: 10466).
#pragma once
#include "routes/RouteReaders.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <tuple>
#include <vector>

namespace brv {

inline constexpr QSize kRouteMapSize{600, 280};
// The route's line; tests look for it in the picture.
inline constexpr QColor kRouteLineColour{21, 101, 192};
// The tiles are drawn at zoom levels up to this one; nearer is not worth the tiles it takes.
constexpr int kMaxTileZoom = 17;

// Where a picture lies on the world map at a zoom: the world is 256 x 2^zoom pixels across,
// and (left, top) is the picture's top left corner on it.
struct MapFrame {
    double zoom = 0;
    double left = 0, top = 0;
    double worldSize() const;
};
// The frame that shows every point with a margin, centred; with `wholeZoom` at a whole zoom
// level (as tiles come), else at the zoom that fits exactly.
MapFrame FitMapFrame(const std::vector<GeoPoint>& points, QSize size, bool wholeZoom);

struct TileKey {
    int z = 0, x = 0, y = 0;
    bool operator<(const TileKey& o) const { return std::tie(z, x, y) < std::tie(o.z, o.x, o.y); }
    bool operator==(const TileKey& o) const { return z == o.z && x == o.x && y == o.y; }
};
// The tiles a frame at a whole zoom covers, each once (x taken round the world, rows beyond
// the poles left out).
std::vector<TileKey> TilesCovering(const MapFrame& frame, QSize size);

struct RouteMapDrawing {
    std::vector<GeoPoint> line;
    GeoPoint start, end;
    QString startLabel, endLabel; // the addresses written at the ends on a plain background
};
// The picture; `tiles` drawn where they are (missing ones leave the background plain), the
// attribution of the map's data with them. Without any tile the plain background's scale bar,
// north mark and addresses are drawn.
QImage DrawRouteMap(const RouteMapDrawing& drawing, const MapFrame& frame, QSize size,
                    const std::map<TileKey, QImage>& tiles);

} // namespace brv
