#include "routes/RouteEngine.h"

#include "app/LogoffHold.h"
#include "app/Settings.h"
#include "platform/ProcessWide.h"
#include "routes/RouteFetch.h"
#include "routes/RouteMap.h"
#include "routes/RouteReaders.h"
#include "routes/RouteText.h"
#include "routes/TileCache.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <map>
#include <optional>

namespace brv {

namespace {

// The geocoder's answers of this session, by service and address.
constexpr std::size_t kKeptPlaces = 500;
std::map<QString, GeoPoint>& keptPlaces() {
    static ProcessWide<std::map<QString, GeoPoint>> places;
    return *places;
}
QElapsedTimer& lastGeocoderAsk() {
    static ProcessWide<QElapsedTimer> last;
    return *last;
}

// Waits, painting the windows but taking no input, until the geocoder may be asked again.
void awaitGeocoderTurn(int spacingMs) {
    const QElapsedTimer& last = lastGeocoderAsk();
    if (!last.isValid() || spacingMs <= 0) return;
    const qint64 left = spacingMs - last.elapsed();
    if (left <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString seconds(int ms) {
    const int s = (ms + 999) / 1000;
    return s == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(s);
}

QString megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'g', 3); }

// What went wrong with a request to a service, in a sentence for the user.
QString problemOf(const QString& service, const Fetched& f, int limitMs, qint64 cap) {
    switch (f.end) {
    case Fetched::End::TimedOut: return QStringLiteral("The %1 did not answer within %2.").arg(service, seconds(limitMs));
    case Fetched::End::TooLarge: return QStringLiteral("The %1's answer was larger than %2.").arg(service, megabytes(cap));
    case Fetched::End::Answered: return QStringLiteral("The %1 answered with HTTP status %2.").arg(service).arg(f.status);
    case Fetched::End::Redirected: return RefusedRedirectText(service, f.redirect);
    case Fetched::End::Failed: break;
    }
    switch (f.failure) {
    case HttpFailure::Refused: return QStringLiteral("The %1 refused the connection.").arg(service);
    case HttpFailure::HostNotFound: return QStringLiteral("The %1's host name was not found.").arg(service);
    case HttpFailure::CertificateHostName:
        return QStringLiteral("The %1's certificate is for another host name.").arg(service);
    case HttpFailure::CertificateDates:
        return QStringLiteral("The %1's certificate has expired or is not valid yet.").arg(service);
    case HttpFailure::CertificateUntrusted: return QStringLiteral("The %1's certificate is not trusted.").arg(service);
    case HttpFailure::Handshake: return QStringLiteral("The secure connection to the %1 could not be made.").arg(service);
    case HttpFailure::UnknownScheme:
    case HttpFailure::InvalidAddress: return QStringLiteral("The %1's address is not a web address.").arg(service);
    case HttpFailure::TimedOut: return QStringLiteral("The %1 did not answer within %2.").arg(service, seconds(limitMs));
    case HttpFailure::Closed: break;
    }
    return QStringLiteral("The %1 closed the connection without an answer.").arg(service);
}

QString unreadable(const QString& service) { return QStringLiteral("The %1's answer could not be read.").arg(service); }

// A service's address: its base (http or https, with a host) and the path and query asked.
std::optional<QUrl> serviceUrl(const QString& base, const QByteArray& path, const QByteArray& query) {
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    const QUrl root(b, QUrl::StrictMode);
    const QString scheme = root.scheme().toLower();
    if (!root.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        root.host().isEmpty() || root.hasQuery() || root.hasFragment())
        return std::nullopt;
    const QUrl url = QUrl::fromEncoded(root.toEncoded() + path + '?' + query, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

// A tile's address from the pattern; nothing for a pattern that is not a web address with
// {z}, {x} and {y}.
std::optional<QUrl> tileUrl(const QString& pattern, const TileKey& key) {
    const QString p = pattern.trimmed();
    if (!p.contains(QLatin1String("{z}")) || !p.contains(QLatin1String("{x}")) || !p.contains(QLatin1String("{y}")))
        return std::nullopt;
    QString text = p;
    text.replace(QLatin1String("{z}"), QString::number(key.z))
        .replace(QLatin1String("{x}"), QString::number(key.x))
        .replace(QLatin1String("{y}"), QString::number(key.y));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString coordinates(const GeoPoint& p) {
    return QString::number(p.lon, 'f', 6) + QLatin1Char(',') + QString::number(p.lat, 'f', 6);
}

// An address as the picture writes it: its parts that hold something, joined.
QString addressLine(const RoutePlace& place) {
    QStringList parts;
    for (const QString& part : {place.address, place.city, place.state, place.postalCode})
        if (!part.trimmed().isEmpty()) parts << part.trimmed();
    return parts.join(QStringLiteral(", "));
}

// Whether a search text holds anything but blanks and the separators between its parts.
bool searchable(const QString& text) {
    for (QChar c : text)
        if (!c.isSpace() && c != QLatin1Char(',')) return true;
    return false;
}

struct Located {
    enum class Kind { Found, NotFound, Failed };
    Kind kind = Kind::Failed;
    GeoPoint place;
    QString problem;
};

Located geocode(RouteFetcher& fetcher, const RouteServices& s, const QString& text) {
    const QString service = QStringLiteral("geocoder");
    if (!searchable(text)) return {Located::Kind::NotFound, {}, {}};
    const QString key = s.geocoder.trimmed() + QLatin1Char('\n') + text;
    if (const auto kept = keptPlaces().find(key); kept != keptPlaces().end()) return {Located::Kind::Found, kept->second, {}};
    const auto url = serviceUrl(s.geocoder, "/search",
                                "q=" + QUrl::toPercentEncoding(text) + "&format=jsonv2&limit=1");
    if (!url) return {Located::Kind::Failed, {}, QStringLiteral("The geocoder's address is not a web address.")};
    awaitGeocoderTurn(s.geocoderSpacingMs);
    const Fetched f = fetcher.fetchOne(*url, {s.requestLimitMs, -1, s.answerCap});
    lastGeocoderAsk().start();
    if (f.end != Fetched::End::Answered || f.status != 200)
        return {Located::Kind::Failed, {}, problemOf(service, f, s.requestLimitMs, s.answerCap)};
    const GeocoderAnswer answer = ReadGeocoderAnswer(f.body);
    switch (answer.kind) {
    case GeocoderAnswer::Kind::NotFound: return {Located::Kind::NotFound, {}, {}};
    case GeocoderAnswer::Kind::Unreadable: return {Located::Kind::Failed, {}, unreadable(service)};
    case GeocoderAnswer::Kind::Found: break;
    }
    if (keptPlaces().size() >= kKeptPlaces) keptPlaces().clear();
    keptPlaces()[key] = answer.place;
    return {Located::Kind::Found, answer.place, {}};
}

// The tiles of a frame: from the cache, the others fetched together within the budget (each
// once); those that do not come, or are no picture, are left out.
std::map<TileKey, QImage> tilesFor(RouteFetcher& fetcher, const RouteServices& s, const MapFrame& frame) {
    std::map<TileKey, QImage> tiles;
    TileCache cache(s.tileFolder, s.tileCacheBytes);
    std::vector<TileKey> missing;
    std::vector<QUrl> urls;
    for (const TileKey& key : TilesCovering(frame, kRouteMapSize)) {
        const auto url = tileUrl(s.tiles, key);
        if (!url) return {};
        QImage image;
        if (const auto kept = cache.find(url->toString()); kept && image.loadFromData(*kept)) {
            tiles[key] = image;
            continue;
        }
        missing.push_back(key);
        urls.push_back(*url);
    }
    if (urls.empty()) return tiles;
    const std::vector<Fetched> got = fetcher.fetch(urls, {s.tileLimitMs, s.tileBudgetMs, s.tileCap});
    for (std::size_t i = 0; i < got.size(); ++i) {
        QImage image;
        if (got[i].end != Fetched::End::Answered || got[i].status != 200 || !image.loadFromData(got[i].body)) continue;
        tiles[missing[i]] = image;
        cache.store(urls[i].toString(), got[i].body);
    }
    cache.trim();
    return tiles;
}

QImage picture(RouteFetcher& fetcher, const RouteServices& s, const RouterAnswer& route, const RoutePlace& startPlace,
               const RoutePlace& endPlace, GeoPoint start, GeoPoint end) {
    RouteMapDrawing drawing{route.line, start, end, addressLine(startPlace), addressLine(endPlace)};
    std::vector<GeoPoint> shown = route.line;
    shown.push_back(start);
    shown.push_back(end);
    const bool tiled = !s.tiles.trimmed().isEmpty();
    const MapFrame frame = FitMapFrame(shown, kRouteMapSize, tiled);
    const std::map<TileKey, QImage> tiles = tiled ? tilesFor(fetcher, s, frame) : std::map<TileKey, QImage>{};
    return DrawRouteMap(drawing, frame, kRouteMapSize, tiles);
}

RouteAnswer failed(QString problem) {
    RouteAnswer a;
    a.outcome = RouteAnswer::Outcome::Failed;
    a.problem = std::move(problem);
    return a;
}

RouteAnswer outcome(RouteAnswer::Outcome o) {
    RouteAnswer a;
    a.outcome = o;
    return a;
}

} // namespace

RouteServices RouteServicesFromSettings() {
    RouteServices s;
    s.geocoder = GetSetting(setting::RouteGeocoderURL).trimmed();
    s.router = GetSetting(setting::RouteRouterURL).trimmed();
    s.tiles = GetSetting(setting::RouteTileURL).trimmed();
    s.contact = GetSetting(setting::RouteContact).trimmed();
    s.caFile = GetSetting(setting::RouteCAFile).trimmed();
    return s;
}

bool RouteServicesSetUp() {
    return !GetSetting(setting::RouteGeocoderURL).trimmed().isEmpty() &&
           !GetSetting(setting::RouteRouterURL).trimmed().isEmpty();
}

QByteArray RouteUserAgent(const QString& contact) {
    QByteArray agent = QByteArrayLiteral("Brevane/") + QByteArray::number(BREVANE_VERSION_MAJOR) + '.' +
                       QByteArray::number(BREVANE_VERSION_MINOR) + '.' + QByteArray::number(BREVANE_VERSION_PATCH);
    // A header's comment: printable ASCII without its brackets and escapes.
    QByteArray kept;
    for (QChar c : contact) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != '(' && u != ')' && u != '\\') kept += static_cast<char>(u);
        else if (c.isSpace()) kept += ' ';
    }
    kept = kept.simplified();
    if (!kept.isEmpty()) agent += " (" + kept + ')';
    return agent;
}

RouteAnswer RouteOverHttp(const RoutePlace& start, const RoutePlace& end, const RouteServices& s) {
    if (s.geocoder.trimmed().isEmpty() || s.router.trimmed().isEmpty()) return {};
    // The idle log-off ends no window while the route's services are asked: the window that
    // waits for the route (a print window laying out its sheet) is not ended under it. The
    // boxes that tell what came of it stand after, without holding the log-off.
    const LogoffHold hold;
    RouteFetcher fetcher({s.caFile, RouteUserAgent(s.contact), s.requestLimitMs});

    const Located from = geocode(fetcher, s, RouteSearchText(start, false));
    if (from.kind == Located::Kind::Failed) return failed(from.problem);
    if (from.kind == Located::Kind::NotFound) return outcome(RouteAnswer::Outcome::StartNotFound);
    const Located to = geocode(fetcher, s, RouteSearchText(end, false));
    if (to.kind == Located::Kind::Failed) return failed(to.problem);
    if (to.kind == Located::Kind::NotFound) return outcome(RouteAnswer::Outcome::EndNotFound);

    const QString service = QStringLiteral("router");
    const auto url = serviceUrl(s.router, "/route/v1/driving/" + (coordinates(from.place) + QLatin1Char(';') + coordinates(to.place)).toLatin1(),
                                "overview=full&geometries=geojson&steps=true");
    if (!url) return failed(QStringLiteral("The router's address is not a web address."));
    const Fetched f = fetcher.fetchOne(*url, {s.requestLimitMs, -1, s.answerCap});
    if (f.end != Fetched::End::Answered) return failed(problemOf(service, f, s.requestLimitMs, s.answerCap));
    // The router tells "no route" in its answer's code, with an error status.
    const RouterAnswer route = ReadRouterAnswer(f.body);
    if (route.kind == RouterAnswer::Kind::NoRoute) return outcome(RouteAnswer::Outcome::NoRoute);
    if (f.status != 200) return failed(problemOf(service, f, s.requestLimitMs, s.answerCap));
    if (route.kind == RouterAnswer::Kind::Unreadable) return failed(unreadable(service));

    RouteAnswer a;
    a.outcome = RouteAnswer::Outcome::Routed;
    a.directions = RouteDirectionsText(route);
    a.map = picture(fetcher, s, route, start, end, from.place, to.place);
    return a;
}

} // namespace brv
