#include "routes/RouteMap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <set>

namespace brv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxLatitude = 85.0511287798; // where the web map projection ends
constexpr double kEarthCircumference = 40075016.686; // metres at the equator
constexpr double kTile = 256;
constexpr double kMargin = 28; // pixels kept free around the route for its marks
constexpr double kMetresPerMile = 1609.344;
constexpr double kMetresPerFoot = 0.3048;

const QColor kBackground(242, 239, 233);
const QColor kStartColour(46, 125, 50);
const QColor kEndColour(198, 40, 40);

// A point on the world map at zoom 0 (256 pixels across).
QPointF world(const GeoPoint& p) {
    const double lat = std::clamp(p.lat, -kMaxLatitude, kMaxLatitude) * kPi / 180;
    const double x = (p.lon + 180) / 360 * kTile;
    const double y = (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / kPi) / 2 * kTile;
    return {x, y};
}

double latitudeAt(double worldY, double worldSize) {
    const double n = kPi - 2 * kPi * worldY / worldSize;
    return std::atan(std::sinh(n)) * 180 / kPi;
}

QPointF pixel(const MapFrame& f, const GeoPoint& p) {
    const QPointF w = world(p) * (f.worldSize() / kTile);
    return {w.x() - f.left, w.y() - f.top};
}

QFont labelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The route's line in pixels, points closer than a pixel to the last one kept left out.
QPolygonF linePixels(const RouteMapDrawing& d, const MapFrame& f) {
    QPolygonF poly;
    for (const GeoPoint& p : d.line) {
        const QPointF q = pixel(f, p);
        if (poly.isEmpty() || std::abs(q.x() - poly.last().x()) + std::abs(q.y() - poly.last().y()) >= 1) poly << q;
    }
    return poly;
}

void drawLine(QPainter& painter, const QPolygonF& poly) {
    if (poly.size() < 2) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(poly);
    painter.setPen(QPen(kRouteLineColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(poly);
}

void drawMark(QPainter& painter, QPointF at, const QColor& colour, const QString& letter) {
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colour);
    painter.drawEllipse(at, 8, 8);
    painter.setPen(Qt::white);
    painter.setFont(labelFont(10, true));
    painter.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, letter);
}

// A text on a pale box, kept inside the picture.
QRectF drawLabel(QPainter& painter, QRectF box, const QString& text, QSize size) {
    box.moveLeft(std::clamp(box.left(), 2.0, size.width() - box.width() - 2));
    box.moveTop(std::clamp(box.top(), 2.0, size.height() - box.height() - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(box, Qt::AlignCenter, text);
    return box;
}

// The address beside its mark, on the side with room; the end's moves off the start's.
void drawAddresses(QPainter& painter, const RouteMapDrawing& d, QPointF start, QPointF end, QSize size) {
    painter.setFont(labelFont(11));
    const QFontMetricsF fm(painter.font());
    const auto boxFor = [&](const QString& text, QPointF at) {
        const QString shown = fm.elidedText(text, Qt::ElideRight, size.width() * 0.45);
        const QSizeF s(fm.horizontalAdvance(shown) + 8, fm.height() + 4);
        const double left = at.x() + 12 + s.width() < size.width() ? at.x() + 12 : at.x() - 12 - s.width();
        return std::pair{shown, QRectF(QPointF(left, at.y() - s.height() / 2), s)};
    };
    auto [startText, startBox] = boxFor(d.startLabel, start);
    auto [endText, endBox] = boxFor(d.endLabel, end);
    if (!startText.isEmpty()) startBox = drawLabel(painter, startBox, startText, size);
    if (endText.isEmpty()) return;
    if (!startText.isEmpty() && endBox.intersects(startBox))
        endBox.moveTop(end.y() >= start.y() ? startBox.bottom() + 2 : startBox.top() - endBox.height() - 2);
    drawLabel(painter, endBox, endText, size);
}

// A bar of a round length in miles or feet, at most about a fifth of the picture wide.
void drawScaleBar(QPainter& painter, const MapFrame& f, QSize size) {
    const double lat = latitudeAt(f.top + size.height() / 2.0, f.worldSize());
    const double metresPerPixel = std::cos(lat * kPi / 180) * kEarthCircumference / f.worldSize();
    struct Step {
        double metres;
        const char* label;
    };
    static const Step steps[] = {
        {50 * kMetresPerFoot, "50 ft"},     {100 * kMetresPerFoot, "100 ft"}, {200 * kMetresPerFoot, "200 ft"},
        {500 * kMetresPerFoot, "500 ft"},   {0.25 * kMetresPerMile, "0.25 mi"}, {0.5 * kMetresPerMile, "0.5 mi"},
        {kMetresPerMile, "1 mi"},           {2 * kMetresPerMile, "2 mi"},     {5 * kMetresPerMile, "5 mi"},
        {10 * kMetresPerMile, "10 mi"},     {20 * kMetresPerMile, "20 mi"},   {50 * kMetresPerMile, "50 mi"},
        {100 * kMetresPerMile, "100 mi"},   {200 * kMetresPerMile, "200 mi"}, {500 * kMetresPerMile, "500 mi"},
        {1000 * kMetresPerMile, "1000 mi"}, {2000 * kMetresPerMile, "2000 mi"}};
    const Step* chosen = &steps[0];
    for (const Step& s : steps)
        if (s.metres / metresPerPixel <= size.width() / 5.0) chosen = &s;
    const double length = chosen->metres / metresPerPixel;
    const double x = 12, y = size.height() - 12;
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    painter.drawLine(QPointF(x, y - 5), QPointF(x, y));
    painter.drawLine(QPointF(x + length, y - 5), QPointF(x + length, y));
    painter.setFont(labelFont(10));
    painter.drawText(QPointF(x, y - 7), QString::fromLatin1(chosen->label));
}

void drawNorthMark(QPainter& painter, QSize size) {
    const double x = size.width() - 20, y = 14;
    QPainterPath arrow;
    arrow.moveTo(x, y);
    arrow.lineTo(x + 7, y + 20);
    arrow.lineTo(x, y + 15);
    arrow.lineTo(x - 7, y + 20);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawPath(arrow);
    painter.setPen(QColor(60, 60, 60));
    painter.setFont(labelFont(11, true));
    painter.drawText(QRectF(x - 10, y + 20, 20, 14), Qt::AlignCenter, QStringLiteral("N"));
}

// The tiles at their places; true when any was drawn.
bool drawTiles(QPainter& painter, const MapFrame& f, QSize size, const std::map<TileKey, QImage>& tiles) {
    bool drawn = false;
    const int n = 1 << static_cast<int>(f.zoom);
    const int firstX = static_cast<int>(std::floor(f.left / kTile)), lastX = static_cast<int>(std::floor((f.left + size.width() - 1) / kTile));
    const int firstY = static_cast<int>(std::floor(f.top / kTile)), lastY = static_cast<int>(std::floor((f.top + size.height() - 1) / kTile));
    for (int ty = firstY; ty <= lastY; ++ty) {
        if (ty < 0 || ty >= n) continue;
        for (int tx = firstX; tx <= lastX; ++tx) {
            const auto it = tiles.find(TileKey{static_cast<int>(f.zoom), ((tx % n) + n) % n, ty});
            if (it == tiles.end() || it->second.isNull()) continue;
            painter.drawImage(QRectF(tx * kTile - f.left, ty * kTile - f.top, kTile, kTile), it->second);
            drawn = true;
        }
    }
    return drawn;
}

void drawAttribution(QPainter& painter, QSize size) {
    const QString text = QStringLiteral("\u00A9 OpenStreetMap contributors");
    painter.setFont(labelFont(9));
    const QFontMetricsF fm(painter.font());
    const QRectF box(size.width() - fm.horizontalAdvance(text) - 8, size.height() - fm.height() - 2,
                     fm.horizontalAdvance(text) + 8, fm.height() + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRect(box);
    painter.setPen(QColor(50, 50, 50));
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

double MapFrame::worldSize() const { return kTile * std::pow(2.0, zoom); }

MapFrame FitMapFrame(const std::vector<GeoPoint>& points, QSize size, bool wholeZoom) {
    MapFrame f;
    if (points.empty()) return f;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const GeoPoint& p : points) {
        const QPointF w = world(p);
        minX = std::min(minX, w.x());
        maxX = std::max(maxX, w.x());
        minY = std::min(minY, w.y());
        maxY = std::max(maxY, w.y());
    }
    const double width = std::max(1.0, size.width() - 2 * kMargin), height = std::max(1.0, size.height() - 2 * kMargin);
    // The zoom at which the points just fit (a single place: the nearest zoom).
    double zoom = kMaxTileZoom;
    if (maxX - minX > 0 || maxY - minY > 0) {
        const double scale = std::min(maxX > minX ? width / (maxX - minX) : 1e12, maxY > minY ? height / (maxY - minY) : 1e12);
        zoom = std::clamp(std::log2(scale), 0.0, double(kMaxTileZoom));
    }
    if (wholeZoom) zoom = std::floor(zoom);
    f.zoom = zoom;
    const double k = f.worldSize() / kTile;
    f.left = (minX + maxX) / 2 * k - size.width() / 2.0;
    f.top = (minY + maxY) / 2 * k - size.height() / 2.0;
    if (wholeZoom) {
        // Tiles on whole pixels, so they are drawn as they came.
        f.left = std::round(f.left);
        f.top = std::round(f.top);
    }
    return f;
}

std::vector<TileKey> TilesCovering(const MapFrame& f, QSize size) {
    std::set<TileKey> keys;
    const int z = static_cast<int>(f.zoom);
    const int n = 1 << z;
    const int firstX = static_cast<int>(std::floor(f.left / kTile)), lastX = static_cast<int>(std::floor((f.left + size.width() - 1) / kTile));
    const int firstY = static_cast<int>(std::floor(f.top / kTile)), lastY = static_cast<int>(std::floor((f.top + size.height() - 1) / kTile));
    for (int ty = std::max(0, firstY); ty <= std::min(n - 1, lastY); ++ty)
        for (int tx = firstX; tx <= lastX; ++tx) keys.insert(TileKey{z, ((tx % n) + n) % n, ty});
    return {keys.begin(), keys.end()};
}

QImage DrawRouteMap(const RouteMapDrawing& d, const MapFrame& f, QSize size, const std::map<TileKey, QImage>& tiles) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool tiled = !tiles.empty() && drawTiles(painter, f, size, tiles);
    drawLine(painter, linePixels(d, f));
    const QPointF start = pixel(f, d.start), end = pixel(f, d.end);
    if (tiled) {
        drawAttribution(painter, size);
    } else {
        drawScaleBar(painter, f, size);
        drawNorthMark(painter, size);
        drawAddresses(painter, d, start, end, size);
    }
    drawMark(painter, end, kEndColour, QStringLiteral("B"));
    drawMark(painter, start, kStartColour, QStringLiteral("A"));
    return image;
}

} // namespace brv
