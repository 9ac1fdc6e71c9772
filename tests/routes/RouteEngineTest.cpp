// Whole routes against a local stand-in of the geocoder, router and tile server: what is sent
// (addresses only, never a name), what comes back (directions the boxes read, a picture with
// its line, over tiles or plain), the tiles fetched once, and every way a service can fail
// ending in its outcome within the time limit.
#include "InstallAreas.h"
#include "RouteStandIn.h"
#include "platform/RouteService.h"
#include "routes/RouteEngine.h"
#include "routes/RouteMap.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace brv;
using brv::test::RouteStandIn;

namespace {

// The first field is the place's name and must never leave the desk. "Grand" occurs nowhere in the
// address fields, so finding it in a request can only mean that the name leaked.
const RoutePlace kHotel{"The Grand Hotel", "Vasilissis Sofias 2", "Athens", "", "10674"};
// Greek text puts letters outside ASCII through the whole path: the search text, the
// percent-encoded address and the directions.
const RoutePlace kTaverna{QString::fromUtf8("Ταβέρνα του Ψυρρή"), QString::fromUtf8("Ερμού 12"),
                          QString::fromUtf8("Αθήνα"), "", "10563"};
const QColor kTileColour(200, 225, 200);

// Counts exact matches only, so blended pixels at the edges of the line are left out and callers
// compare against lower bounds or zero. A null image has no rows and gives 0.
int countColour(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// With BREVANE_RENDER_DIR set, a picture is also written there to look at.
void keep(const QImage& picture, const char* name) {
    // An unset or empty variable writes nothing. The result of the save is ignored, so a folder
    // that cannot be written to does not fail a test.
    const QString dir = qEnvironmentVariable("BREVANE_RENDER_DIR");
    if (!dir.isEmpty()) picture.save(dir + "/" + name + ".png");
}

class RouteEngineTest : public test::WithTestCertificates<> {
protected:
    // googletest builds a new fixture for each test, so no test starts with tiles fetched by
    // another, and the folder is removed with the fixture.
    QTemporaryDir tileDir;

    // A fatal failure here keeps the test body from running, which is what lets the bodies and
    // services() use certs without checking it.
    void SetUp() override { ASSERT_TRUE(certs) << "the test certificates could not be made"; }

    // The stand-in's services, trusting the run's authority, with short limits for the tests.
    RouteServices services(const RouteStandIn& s, bool withTiles = true) {
        // Tests take this set and change single fields. Without tiles the address is a null
        // string, which stands for having no tile server.
        RouteServices r;
        r.geocoder = s.geocoderUrl();
        r.router = s.routerUrl();
        r.tiles = withTiles ? s.tileUrl() : QString();
        r.contact = "desk@hotel.example";
        r.caFile = certs->ca;
        r.requestLimitMs = 1000;
        r.tileLimitMs = 500;
        r.tileBudgetMs = 1000;
        // No pause between the two geocoder questions, so other tests are not slowed and their
        // time limits hold. The test of the spacing sets its own value.
        r.geocoderSpacingMs = 0;
        // The same folder for every call within one test, so a later route can find the tiles of
        // an earlier one.
        r.tileFolder = tileDir.filePath("tiles");
        return r;
    }
};

TEST_F(RouteEngineTest, ARouteOverTilesSendsOnlyAddressesAndFillsTheBoxes) {
    RouteStandIn s(certs.get());
    ASSERT_GT(s.port, 0);
    const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, services(s));
    ASSERT_EQ(a.outcome, RouteAnswer::Outcome::Routed) << a.problem.toStdString();

    const RouteBoxes boxes = FillRouteBoxes({"", ""}, a.directions);
    EXPECT_TRUE(boxes.proximity.endsWith(" minutes")) << boxes.proximity.toStdString();
    EXPECT_TRUE(boxes.directions.startsWith("Time  Distance  Directions\r\n0:00  "));
    EXPECT_TRUE(boxes.directions.contains(QString::fromUtf8("At the end of the road, turn left onto Οδός Ερμού\r\n")));
    EXPECT_EQ(boxes.directions.count("\r\n"), 14);  // the header, the stand-in's twelve steps and the total
    // Two ways of reading the same answer have to agree: the text put in the box and the steps
    // read straight from the directions.
    EXPECT_EQ(boxes.directions, ReadRouteDirections(a.directions).steps);

    keep(a.map, "route-over-tiles");
    EXPECT_EQ(a.map.size(), kRouteMapSize);
    EXPECT_GT(countColour(a.map, kRouteLineColour), 100);
    // 600 * 280 / 2 is 84,000 pixels, half of a 600 by 280 area. The line and anything else drawn
    // over the tiles may take up the rest.
    EXPECT_GT(countColour(a.map, kTileColour), 600 * 280 / 2);

    // The geocoder was asked the two addresses as the desk joins them; no request named anyone.
    const auto geo = s.requests("geo");
    // One question for each place, the start first, so the indexes below tell the two apart.
    ASSERT_EQ(geo.size(), 2);
    EXPECT_EQ(geo[0]["q"].toString(), RouteSearchText(kHotel, false));
    EXPECT_EQ(geo[1]["q"].toString(), RouteSearchText(kTaverna, false));
    EXPECT_TRUE(geo[0]["target"].toString().endsWith("&format=jsonv2&limit=1"));
    const auto osrm = s.requests("osrm");
    ASSERT_EQ(osrm.size(), 1);
    // The router takes longitude before latitude, the start before the end, with a semicolon
    // between the pairs. Here 23.7398 is the longitude and 37.9755 the latitude; swapped, they
    // would name a point far from Athens.
    EXPECT_TRUE(osrm[0]["target"].toString().startsWith("/osrm/route/v1/driving/23.739800,37.975500;23.730600,37.976600?"))
        << osrm[0]["target"].toString().toStdString();
    EXPECT_GE(s.requests("tiles").size(), 6);
    for (const QJsonObject& r : s.requests()) {
        // The whole recorded request is searched as text, headers included, so a name would be
        // found wherever it was put.
        const QString sent = QJsonDocument(r).toJson();
        EXPECT_FALSE(sent.contains("Grand")) << sent.toStdString();
        EXPECT_FALSE(sent.contains(QString::fromUtf8("Ψυρρή"))) << sent.toStdString();
        // The first three letters of the taverna's quarter as percent-encoded UTF-8, the form they
        // would take inside an address, where the search for plain Greek letters would miss them.
        EXPECT_FALSE(sent.contains("%CE%A8%CF%85%CF%81")) << sent.toStdString();
        EXPECT_EQ(r["headers"].toObject()["user-agent"].toString(),
                  QString("Brevane/%1.%2.%3 (desk@hotel.example)").arg(BREVANE_VERSION_MAJOR).arg(BREVANE_VERSION_MINOR)
                      .arg(BREVANE_VERSION_PATCH));
    }
}

TEST_F(RouteEngineTest, WithoutATileServerThePictureIsPlainAndNoTileIsAsked) {
    RouteStandIn s(certs.get());
    const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, services(s, false));
    ASSERT_EQ(a.outcome, RouteAnswer::Outcome::Routed) << a.problem.toStdString();
    keep(a.map, "route-plain");
    EXPECT_EQ(a.map.size(), kRouteMapSize);
    EXPECT_GT(countColour(a.map, kRouteLineColour), 100);
    EXPECT_EQ(countColour(a.map, kTileColour), 0);
    EXPECT_TRUE(s.requests("tiles").isEmpty());
}

TEST_F(RouteEngineTest, TilesAndPlacesComeFromWhatWasKeptTheSecondTime) {
    RouteStandIn s(certs.get());
    const RouteServices r = services(s);
    ASSERT_EQ(RouteOverHttp(kHotel, kTaverna, r).outcome, RouteAnswer::Outcome::Routed);
    // Taken as the baseline: the later routes must leave this count unchanged.
    const int tiles = s.requests("tiles").size();
    ASSERT_GE(tiles, 6);
    ASSERT_EQ(s.requests("geo").size(), 2);

    const RouteAnswer again = RouteOverHttp(kHotel, kTaverna, r);
    ASSERT_EQ(again.outcome, RouteAnswer::Outcome::Routed);
    EXPECT_GT(countColour(again.map, kTileColour), 600 * 280 / 2);
    // The second route fetches no tile and asks about no place, but the directions are asked for
    // again, so only the router's count rises, from 1 to 2.
    EXPECT_EQ(s.requests("tiles").size(), tiles);
    EXPECT_EQ(s.requests("geo").size(), 2);
    EXPECT_EQ(s.requests("osrm").size(), 2);

    // Another desk session (the places it found are not kept past it) still has the tiles.
    ResetProcessState();
    // The two kinds of keeping come apart here: the places were held by the process and are asked
    // for again, 2 more making 4, while the tiles lie in the folder and outlast the reset.
    ASSERT_EQ(RouteOverHttp(kHotel, kTaverna, r).outcome, RouteAnswer::Outcome::Routed);
    EXPECT_EQ(s.requests("geo").size(), 4);
    EXPECT_EQ(s.requests("tiles").size(), tiles);

    // A folder kept to the room of three tiles: after a picture it holds no more.
    RouteServices small = r;
    small.tileFolder = tileDir.filePath("small");
    // The room is three times the size of one tile already kept; a tile of 500 bytes would give
    // 1,500. With an empty folder value(0) is a default entry of size 0, which the next check
    // catches.
    small.tileCacheBytes = 3 * QFileInfo(QDir(r.tileFolder).entryInfoList(QDir::Files).value(0)).size();
    ASSERT_GT(small.tileCacheBytes, 0);
    ASSERT_EQ(RouteOverHttp(kHotel, kTaverna, small).outcome, RouteAnswer::Outcome::Routed);
    qint64 kept = 0;
    for (const QFileInfo& f : QDir(small.tileFolder).entryInfoList(QDir::Files)) kept += f.size();
    // Without this, a folder in which nothing was ever stored would also pass the limit below.
    EXPECT_GT(kept, 0);
    EXPECT_LE(kept, small.tileCacheBytes);
}

TEST_F(RouteEngineTest, TheGeocoderIsAskedAtMostOnceASecond) {
    RouteStandIn s(certs.get());
    RouteServices r = services(s, false);
    r.geocoderSpacingMs = 1000;
    ASSERT_EQ(RouteOverHttp(kHotel, kTaverna, r).outcome, RouteAnswer::Outcome::Routed);
    const auto geo = s.requests("geo");
    ASSERT_EQ(geo.size(), 2);
    EXPECT_GE(geo[1]["at"].toDouble() - geo[0]["at"].toDouble(), 0.95);
}

TEST_F(RouteEngineTest, EachFailureEndsInItsOutcomeWithinTheTimeLimit) {
    RouteStandIn s(certs.get());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QString("https://localhost:%1").arg(closed.serverPort());
    closed.close();
    const RoutePlace nowhere{"", "1 Nowhere Lane", "Atlantis", "", "00000"};
    using O = RouteAnswer::Outcome;
    // Each row sets one fault on one service. A geocoder fault meets the start first, hence
    // StartNotFound for the empty answer. The trickling row shows that the limit covers the whole
    // answer, not the wait for its first byte. The problem text stays empty unless the outcome is
    // Failed.
    const struct {
        const char* name;
        QString service;
        QJsonObject fault;
        RoutePlace start, end;
        O outcome;
        QString problem;
    } cases[] = {
        {"start not found", "geo", {{"empty", true}}, kHotel, kTaverna, O::StartNotFound, ""},
        {"end not found", "", {}, kHotel, nowhere, O::EndNotFound, ""},
        {"no route", "osrm", {{"noroute", true}}, kHotel, kTaverna, O::NoRoute, ""},
        {"geocoder too slow", "geo", {{"delay", 3}}, kHotel, kTaverna, O::Failed,
         "The geocoder did not answer within 1 second."},
        {"geocoder trickles", "geo", {{"trickle", 4}}, kHotel, kTaverna, O::Failed,
         "The geocoder did not answer within 1 second."},
        {"geocoder error", "geo", {{"status", 500}}, kHotel, kTaverna, O::Failed, "The geocoder answered with HTTP status 500."},
        {"geocoder garbled", "geo", {{"malformed", true}}, kHotel, kTaverna, O::Failed, "The geocoder's answer could not be read."},
        {"geocoder floods", "geo", {{"huge", 5000000}}, kHotel, kTaverna, O::Failed, "The geocoder's answer was larger than 2 MB."},
        {"router too slow", "osrm", {{"delay", 3}}, kHotel, kTaverna, O::Failed, "The router did not answer within 1 second."},
        {"router error", "osrm", {{"status", 503}}, kHotel, kTaverna, O::Failed, "The router answered with HTTP status 503."},
        {"router garbled", "osrm", {{"malformed", true}}, kHotel, kTaverna, O::Failed, "The router's answer could not be read."},
        {"router floods", "osrm", {{"huge", 3000000}}, kHotel, kTaverna, O::Failed, "The router's answer was larger than 2 MB."},
        {"router announces a flood", "osrm", {{"huge", 30000000}, {"declared", true}}, kHotel, kTaverna, O::Failed,
         "The router's answer was larger than 2 MB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, places found in an earlier row would be reused, and the geocoder
        // faults would never be met.
        ResetProcessState();  // as a new session: nothing found before
        if (!c.service.isEmpty()) s.fault(c.service, c.fault);
        QElapsedTimer took;
        took.start();
        const RouteAnswer a = RouteOverHttp(c.start, c.end, services(s));
        // Below the 3 second delay, so a desk that waited for the slow answer would fail here, yet
        // with room for the 1 second limit and the quick requests around it.
        EXPECT_LT(took.elapsed(), 2500);
        EXPECT_EQ(a.outcome, c.outcome);
        EXPECT_EQ(a.problem, c.problem);
        EXPECT_TRUE(a.map.isNull());
        // An empty object clears the fault. A geocoder fault left in place would stop the router
        // rows before they reached the router.
        if (!c.service.isEmpty()) s.fault(c.service, {});
    }
}

TEST_F(RouteEngineTest, AServiceThatCannotBeReachedOrTrustedIsNamed) {
    RouteStandIn s(certs.get());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening and then closing yields a port on which nothing listens any more, so a connection
    // to it is refused.
    const int closedPort = closed.serverPort();
    closed.close();
    const struct {
        const char* name;
        QString geocoder, router, caFile, problem;
    } cases[] = {
        {"refused", QString("https://localhost:%1").arg(closedPort), s.routerUrl(), certs->ca,
         "The geocoder refused the connection."},
        {"untrusted", s.geocoderUrl(), s.routerUrl(), certs->otherCa, "The geocoder's certificate is not trusted."},
        {"another host's certificate", s.geocoderUrl(), QString("https://127.0.0.1:%1/osrm").arg(s.port), certs->ca,
         "The router's certificate is for another host name."},
        {"no such host", s.geocoderUrl(), "https://no-such-host.invalid", certs->ca, "The router's host name was not found."},
        {"no web address", "ftp://geocoder.example.org", s.routerUrl(), certs->ca, "The geocoder's address is not a web address."},
        {"plain HTTP to a TLS server", s.geocoderUrl(), QString("http://localhost:%1/osrm").arg(s.port), certs->ca,
         "The router closed the connection without an answer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        RouteServices r = services(s);
        r.geocoder = c.geocoder;
        r.router = c.router;
        r.caFile = c.caFile;
        QElapsedTimer took;
        took.start();
        const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, r);
        EXPECT_LT(took.elapsed(), 2500);
        EXPECT_EQ(a.outcome, RouteAnswer::Outcome::Failed);
        EXPECT_EQ(a.problem, c.problem);
    }
    // Nothing reached the stand-in from a desk that did not trust it.
    for (const QJsonObject& r : s.requests()) EXPECT_NE(r["service"].toString(), "osrm") << r["target"].toString().toStdString();
}

// A service that sends the desk on is followed only on the host the site named, and never from
// HTTPS to plain HTTP: the addresses go nowhere else, and the user is told where it led.
TEST_F(RouteEngineTest, ARedirectIsFollowedOnlyOnTheServicesOwnHost) {
    RouteStandIn plain(nullptr);
    RouteStandIn secure(certs.get());
    ASSERT_GT(plain.port, 0);
    ASSERT_GT(secure.port, 0);
    // The same server as localhost, but another host name. A redirect wrongly followed would
    // therefore arrive and be recorded, not vanish.
    const QString elsewhere = QString("http://127.0.0.1:%1").arg(plain.port);
    const struct {
        const char* name;
        RouteStandIn* services;
        const char* service;
        QString to;
        RouteAnswer::Outcome outcome;
        QString problem;
    } cases[] = {
        {"on its own host", &plain, "geo", QString("http://localhost:%1").arg(plain.port), RouteAnswer::Outcome::Routed, ""},
        {"the geocoder to another host", &plain, "geo", elsewhere, RouteAnswer::Outcome::Failed,
         "The geocoder sent the desk to another host (127.0.0.1), which it did not follow."},
        {"the router to another host", &plain, "osrm", elsewhere, RouteAnswer::Outcome::Failed,
         "The router sent the desk to another host (127.0.0.1), which it did not follow."},
        {"from HTTPS to HTTP on its own host", &secure, "osrm", QString("http://localhost:%1").arg(plain.port),
         RouteAnswer::Outcome::Failed,
         QString("The router sent the desk from its secure address to one without encryption (http://localhost:%1), "
                 "which it did not follow.")
             .arg(plain.port)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        const qsizetype before = plain.requests().size();
        c.services->fault(c.service, {{"redirect", c.to}});
        const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, services(*c.services, false));
        c.services->fault(c.service, {});
        EXPECT_EQ(a.outcome, c.outcome) << a.problem.toStdString();
        EXPECT_EQ(a.problem, c.problem);
        // What reached the plain stand-in came under the name the site gave it, "localhost".
        const QList<QJsonObject> got = plain.requests();
        // The Host header shows which name the desk used: a request that followed the redirect
        // elsewhere would carry 127.0.0.1.
        for (qsizetype i = before; i < got.size(); ++i)
            EXPECT_TRUE(got[i]["headers"].toObject()["host"].toString().startsWith("localhost:"))
                << got[i]["target"].toString().toStdString();
        if (c.services == &secure) {
            EXPECT_EQ(got.size(), before) << "nothing went in the clear";
        }
    }
    // Followed on its own host: the geocoder was asked where it sent the desk.
    const QList<QJsonObject> asked = plain.requests("geo");
    // The /again prefix marks the address the redirect led to. Only the first row sends the
    // geocoder's question to an allowed host, so a match proves that the redirect was really
    // followed.
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [](const QJsonObject& r) { return r["target"].toString().startsWith("/again/geo/search?"); }));
}

TEST_F(RouteEngineTest, ASlowOrFailingTileServerLeavesThePicturePlainInTime) {
    RouteStandIn s(certs.get());
    // Too late, an error status, an unreadable answer and an oversized one: in each case the route
    // still counts as Routed and only the background is lost.
    for (const QJsonObject& fault : {QJsonObject{{"delay", 3}}, QJsonObject{{"status", 500}}, QJsonObject{{"malformed", true}},
                                     QJsonObject{{"huge", 2000000}}}) {
        SCOPED_TRACE(QJsonDocument(fault).toJson().toStdString());
        s.fault("tiles", fault);
        QElapsedTimer took;
        took.start();
        const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, services(s));
        EXPECT_LT(took.elapsed(), 2500);
        ASSERT_EQ(a.outcome, RouteAnswer::Outcome::Routed);
        EXPECT_EQ(a.map.size(), kRouteMapSize);
        EXPECT_GT(countColour(a.map, kRouteLineColour), 100);
        EXPECT_EQ(countColour(a.map, kTileColour), 0);
    }
    // Nothing that failed was kept: once the server answers, the tiles come.
    s.fault("tiles", {});
    // This uses the same tile folder as the four failing passes, so a bad answer stored as a tile
    // would show up here as missing colour.
    const RouteAnswer a = RouteOverHttp(kHotel, kTaverna, services(s));
    EXPECT_GT(countColour(a.map, kTileColour), 600 * 280 / 2);
}

} // namespace
