// A stand-in for the route services (route_server.py): a geocoder, a router and a tile server
// on one local port, HTTPS with the run's certificate authority (or plain HTTP without one),
// recording every request and misbehaving on demand. Without the test framework, so that the
// route benchmark starts it too. A target that includes this is given BREVANE_ROUTE_TEST_SERVER,
// the script's path.
//
// A test points the desk at it through the route settings (settings(ca), or the addresses
// alone), and reads what it was asked (requests()).
#pragma once
#include "app/SettingKeys.h"
#include "support/ScriptServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace brv::test {

class RouteStandIn {
public:
    // certs: HTTPS with its "localhost" certificate; null: plain HTTP.
    explicit RouteStandIn(const TestCertificates* certs)
        : m_server(arguments(certs)), m_scheme(certs ? "https" : "http"), port(m_server.port) {}

    // The services' addresses as a site's settings hold them.
    QString geocoderUrl() const { return base() + "/geo"; }
    QString routerUrl() const { return base() + "/osrm/"; }
    QString tileUrl() const { return base() + "/tiles/{z}/{x}/{y}.png"; }

    // The route settings naming this stand-in (with its tiles or without), trusting `caFile`.
    std::vector<std::pair<TextSetting, QString>> settings(const QString& caFile, bool withTiles = true,
                                                          const QString& contact = "desk@hotel.example") const {
        return {{setting::RouteGeocoderURL, geocoderUrl()},
                {setting::RouteRouterURL, routerUrl()},
                {setting::RouteTileURL, withTiles ? tileUrl() : QString()},
                {setting::RouteContact, contact},
                {setting::RouteCAFile, caFile}};
    }

    // A service ("geo", "osrm" or "tiles") misbehaves from the next request on, as
    // route_server.py reads it ({"delay": 3}, {"status": 500}, {"huge": 3000000} ...); an empty
    // object puts it right again.
    void fault(const QString& service, const QJsonObject& how) {
        m_faults[service] = how;
        QFile f(m_dir.path() + "/faults.json");
        if (f.open(QIODevice::WriteOnly)) f.write(QJsonDocument(m_faults).toJson());
    }

    // Every request so far, in order: "method", "target", "service", "headers" and, for the
    // geocoder, the decoded "q".
    QList<QJsonObject> requests() const { return RecordedRequests(m_dir.path()); }
    QList<QJsonObject> requests(const QString& service) const {
        QList<QJsonObject> some;
        for (const QJsonObject& r : requests())
            if (r["service"].toString() == service) some.append(r);
        return some;
    }

private:
    QStringList arguments(const TestCertificates* certs) const {
        return StandInArguments(BREVANE_ROUTE_TEST_SERVER, m_dir.path(), certs);
    }
    QString base() const { return QString("%1://localhost:%2").arg(m_scheme).arg(port); }

    QTemporaryDir m_dir;
    QJsonObject m_faults;
    ScriptServer m_server;
    QString m_scheme;

public:
    const int port; // the stand-in's, 0 when it did not start (declared after the server it reads)
};

} // namespace brv::test
