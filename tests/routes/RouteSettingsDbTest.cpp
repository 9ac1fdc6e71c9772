// The route engine behind the desk's route seam, set up by the site's settings: it is there
// only while a geocoder and a router are both named, and each route reads the settings as they
// stand then, so a site's change takes effect without a restart.
#include "RouteStandIn.h"
#include "app/modWhereDB.h"
#include "platform/RouteService.h"
#include "routes/RouteMap.h"
#include "routes/TileCache.h"
#include "support/DeskFixture.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace brv;
using brv::test::RouteStandIn;

namespace {

const RoutePlace kHotel{"The Grand Hotel", "Vasilissis Sofias 2", "Athens", "", "10674"};
const RoutePlace kMuseum{"Museum", "Leoforos Syngrou 100", "Athens", "", "11741"};

class RouteSettingsDbTest : public test::DeskFixture {
protected:
    static inline std::unique_ptr<test::TestCertificates> certs;
    static void SetUpTestSuite() {
        certs = std::make_unique<test::TestCertificates>();
        QString failure;
        if (!certs->make(&failure)) {
            ADD_FAILURE() << failure.toStdString();
            certs.reset();
        }
    }
    static void TearDownTestSuite() { certs.reset(); }
};

TEST_F(RouteSettingsDbTest, TheEngineIsAvailableWhileAGeocoderAndARouterAreBothNamed) {
    // A new site names no service: no route is asked and nothing is contacted.
    EXPECT_FALSE(RouteProviderInstalled());
    EXPECT_FALSE(IsMapPointInstalled());
    EXPECT_EQ(FindRoute(kHotel, kMuseum).outcome, RouteAnswer::Outcome::NotAvailable);
    const struct {
        const char *geocoder, *router;
        bool available;
    } cases[] = {
        {"https://nominatim.example.org", "", false},
        {"", "https://router.example.org", false},
        {"  ", "https://router.example.org", false},
        {"https://nominatim.example.org", "https://router.example.org", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.geocoder) + " | " + c.router);
        setSetting(setting::RouteGeocoderURL, QString(c.geocoder));
        setSetting(setting::RouteRouterURL, QString(c.router));
        EXPECT_EQ(RouteProviderInstalled(), c.available);
        EXPECT_EQ(IsMapPointInstalled(), c.available);
    }
}

TEST_F(RouteSettingsDbTest, EachRouteReadsTheSettingsAsTheyStand) {
    ASSERT_TRUE(certs);
    RouteStandIn s(certs.get());
    ASSERT_GT(s.port, 0);
    for (const auto& [key, value] : s.settings(certs->ca, false, "concierge@grand.example")) setSetting(key, value);

    const RouteAnswer a = FindRoute(kHotel, kMuseum);
    ASSERT_EQ(a.outcome, RouteAnswer::Outcome::Routed) << a.problem.toStdString();
    EXPECT_EQ(a.map.size(), kRouteMapSize);
    EXPECT_TRUE(IsRouteDirections(a.directions));
    EXPECT_TRUE(s.requests("tiles").isEmpty());
    ASSERT_EQ(s.requests("geo").size(), 2);
    EXPECT_TRUE(s.requests("geo")[0]["headers"].toObject()["user-agent"].toString().endsWith(" (concierge@grand.example)"));

    // A tile server named now is asked at the next route, and its tiles kept in the user's folder.
    setSetting(setting::RouteTileURL, s.tileUrl());
    ASSERT_EQ(FindRoute(kHotel, kMuseum).outcome, RouteAnswer::Outcome::Routed);
    EXPECT_GE(s.requests("tiles").size(), 6);
    EXPECT_GE(QDir(TileCache::defaultFolder()).entryList(QDir::Files).size(), 6);

    // Another authority to trust: the stand-in is not trusted any more.
    setSetting(setting::RouteCAFile, certs->otherCa);
    RouteAnswer untrusted = FindRoute(kHotel, {"", "Kifisias 300", "Marousi", "", "15124"});
    EXPECT_EQ(untrusted.outcome, RouteAnswer::Outcome::Failed);
    EXPECT_EQ(untrusted.problem, "The geocoder's certificate is not trusted.");
}

} // namespace
