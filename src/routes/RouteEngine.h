// The route engine over HTTP: the two ends found by a geocoder (the Nominatim search API:
// <geocoder>/search?q=<address>&format=jsonv2&limit=1), the route between them asked of a
// router (the OSRM route API: <router>/route/v1/driving/<lon>,<lat>;<lon>,<lat>), its
// directions written as the desk reads them (RouteText.h) and its picture drawn (RouteMap.h)
// over the tiles of an XYZ tile server when a site names one.
//
// Only the addresses are sent, never a name. Every request has a time limit and a cap on its
// answer; a failure ends the route with a sentence naming the service and what went wrong.
// The geocoder's answers are kept for the rest of the session, and this desk asks it at most
// once a second, as the public geocoder's terms ask.
#pragma once
#include "platform/RouteService.h"

#include <QByteArray>
#include <QString>

namespace brv {

struct RouteServices {
    QString geocoder, router; // the services' base addresses ("https://nominatim.example.org")
    QString tiles;            // "https://tiles.example.org/{z}/{x}/{y}.png"; empty: a plain background
    QString contact;          // named in the user agent, as the services' usage policies ask
    QString caFile;           // PEM authorities to trust instead of the system's
    int requestLimitMs = 15000;   // one request to the geocoder or the router
    int tileLimitMs = 5000;       // one tile
    int tileBudgetMs = 8000;      // every tile of a picture
    qint64 answerCap = 2 * 1024 * 1024;
    qint64 tileCap = 1024 * 1024;
    int geocoderSpacingMs = 1000; // the least time between two requests to the geocoder
    QString tileFolder;           // empty: the user's data folder's RouteTiles
    qint64 tileCacheBytes = 64 * 1024 * 1024;
};

// The services as the settings name them now (RouteGeocoderURL, RouteRouterURL, RouteTileURL,
// RouteContact, RouteCAFile).
RouteServices RouteServicesFromSettings();
// Whether the settings name both a geocoder and a router: only then is anything asked.
bool RouteServicesSetUp();

// "Brevane/<version> (<contact>)", the contact kept to what a header may carry.
QByteArray RouteUserAgent(const QString& contact);

RouteAnswer RouteOverHttp(const RoutePlace& start, const RoutePlace& end, const RouteServices& services);

} // namespace brv
