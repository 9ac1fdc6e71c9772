// The map tab of the configuration window (the choice between the web map page and the route
// service, the route service's settings with their checks, what a save stores and puts in
// force) and the map settings of the general data module.
#include "app/AppState.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modDatabaseCommon.h"
#include "config/frmConfigOpt.h"
#include "config/frmConfigOptMaps.h"
#include "platform/RouteService.h"
#include "security/SecurityFixture.h"
#include "support/Controls.h"
#include "support/TestCertificates.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace brv;
using namespace brv::test;

namespace {

constexpr int kMappingTab = 6;

// The route service's boxes with their settings.
struct RouteBox {
    const char* box;
    TextSetting key;
};
const RouteBox kRouteBoxes[] = {
    {"txtGeocoderURL", setting::RouteGeocoderURL}, {"txtRouterURL", setting::RouteRouterURL},
    {"txtTileURL", setting::RouteTileURL},         {"txtRouteContact", setting::RouteContact},
    {"txtRouteCAFile", setting::RouteCAFile},
};

class ConfigMapsTest : public SecurityFixture {
protected:
    // The run's certificate authority, made once: a PEM file the checks accept.
    static inline std::unique_ptr<TestCertificates> certs;
    static void SetUpTestSuite() {
        certs = std::make_unique<TestCertificates>();
        if (!certs->make()) certs.reset();
    }
    static void TearDownTestSuite() { certs.reset(); }

    void SetUp() override {
        SecurityFixture::SetUp();
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
        setOption(opt::ResendInterval, qint16(30));
        setOption(opt::MapPointKey, "MapPoint.Application.13\\CLSID");
        setOption(opt::MapPointDataPath, "Software\\Microsoft\\MapPoint\\13.0\\USA");
        setSetting(setting::MapURL, "https://maps.example.org/route");
    }
    // An engine as the desk's own: it can route while both services' addresses are stored.
    static void installEngine() {
        SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; },
                         [] { return !GetSetting(setting::RouteGeocoderURL).isEmpty() && !GetSetting(setting::RouteRouterURL).isEmpty(); });
    }
    static QLineEdit* box(QWidget& w, const QString& name) { return control<QLineEdit>(w, name); }
    static void choose(QWidget& w, int provider) { control<QRadioButton>(w, QString("optMapProvider(%1)").arg(provider))->click(); }
    static int pageShown(QWidget& w) { return control<QTabWidget>(w, "tcMapProviders")->currentIndex(); }
    QString stored(const TextSetting& key) { return storedSetting(key).toString(); }
    // The two MapPoint keys of an older installation, which nothing here writes.
    void expectMapPointKeysKept() {
        EXPECT_EQ(storedOption(opt::MapPointKey).toString(), "MapPoint.Application.13\\CLSID");
        EXPECT_EQ(storedOption(opt::MapPointDataPath).toString(), "Software\\Microsoft\\MapPoint\\13.0\\USA");
    }
};

TEST_F(ConfigMapsTest, TheStoredProviderChoosesTheOptionAndItsPage) {
    setSetting(setting::RouteGeocoderURL, "https://nominatim.example.org");
    setSetting(setting::RouteTileURL, "https://tiles.example.org/{z}/{x}/{y}.png");
    setSetting(setting::RouteContact, "concierge@hotel.example");
    struct Case {
        QVariant provider; // invalid: no setting stored
        bool web;
    };
    // As the map buttons read it: "Google" in any letter case is the web map page, anything
    // else the route service.
    const Case cases[] = {{"Google", true},      {"GOOGLE", true},      {"google", true},  {"Routes", false},
                          {"", false},           {QVariant(), false},   {"MapPoint", false}, {" Google", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider.toString().toStdString());
        if (c.provider.isValid()) setSetting(setting::MapProvider, c.provider.toString());
        else removeSetting(setting::MapProvider);
        QDialog shown;
        auto* page = new ConfigMapsPage(&shown);
        page->load();
        EXPECT_FALSE(control<QTabWidget>(shown, "tcMapProviders")->tabBar()->isVisibleTo(&shown)) << "the options choose";
        EXPECT_EQ(control<QRadioButton>(shown, "optMapProvider(0)")->isChecked(), c.web);
        EXPECT_EQ(control<QRadioButton>(shown, "optMapProvider(1)")->isChecked(), !c.web);
        EXPECT_EQ(pageShown(shown), c.web ? 0 : 1);
        // Both pages show what is stored, whichever is chosen.
        EXPECT_EQ(box(shown, "txtGoogleURL")->text(), "https://maps.example.org/route");
        EXPECT_EQ(box(shown, "txtGeocoderURL")->text(), "https://nominatim.example.org");
        EXPECT_EQ(box(shown, "txtRouterURL")->text(), "");
        EXPECT_EQ(box(shown, "txtTileURL")->text(), "https://tiles.example.org/{z}/{x}/{y}.png");
        EXPECT_EQ(box(shown, "txtRouteContact")->text(), "concierge@hotel.example");
        EXPECT_FALSE(shown.findChild<QLineEdit*>("txtMapPoint(0)")) << "no MapPoint page";
        choose(shown, 1);
        EXPECT_EQ(pageShown(shown), 1);
        choose(shown, 0);
        EXPECT_EQ(pageShown(shown), 0);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// An administrator sets the route service up in the window: the boxes are stored trimmed with
// the choice, the certificate file comes from the file dialog, and the map buttons and sheets
// follow at once; choosing the web map page again keeps the services' addresses.
TEST_F(ConfigMapsTest, TheRouteServiceIsSetUpInTheWindowAndFollowedAtOnce) {
    ASSERT_TRUE(certs) << "the test certificates could not be made";
    setSetting(setting::MapProvider, "Google");
    installEngine();
    App().Options.MapPointInstalled = false;
    {
        frmConfigOpt w;
        EXPECT_EQ(pageShown(w), 0);
        choose(w, 1);
        box(w, "txtGeocoderURL")->setText("  https://nominatim.example.org ");
        box(w, "txtRouterURL")->setText("http://10.0.0.5:5000/osrm");
        box(w, "txtTileURL")->setText("https://tiles.example.org/{z}/{x}/{y}.png?key=abc");
        box(w, "txtRouteContact")->setText("Grand Hotel concierge desk, desk@grand.example");
        ui->openFileAnswers.push_back(certs->ca);
        control<QPushButton>(w, "cmdRouteCAFile")->click();
        EXPECT_EQ(box(w, "txtRouteCAFile")->text(), certs->ca);
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(stored(setting::MapProvider), "Routes");
    EXPECT_EQ(stored(setting::RouteGeocoderURL), "https://nominatim.example.org");
    EXPECT_EQ(stored(setting::RouteRouterURL), "http://10.0.0.5:5000/osrm");
    EXPECT_EQ(stored(setting::RouteTileURL), "https://tiles.example.org/{z}/{x}/{y}.png?key=abc");
    EXPECT_EQ(stored(setting::RouteContact), "Grand Hotel concierge desk, desk@grand.example");
    EXPECT_EQ(stored(setting::RouteCAFile), certs->ca);
    EXPECT_EQ(stored(setting::MapURL), "https://maps.example.org/route");
    EXPECT_TRUE(App().Options.MapPointInstalled) << "routes are set up without a restart";
    expectMapPointKeysKept();

    // The web map page again: the services stay set up for a later choice.
    {
        frmConfigOpt w;
        EXPECT_EQ(pageShown(w), 1);
        choose(w, 0);
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(stored(setting::MapProvider), "Google");
    EXPECT_EQ(stored(setting::RouteRouterURL), "http://10.0.0.5:5000/osrm");

    // The services' addresses emptied: routes are no longer set up, at once.
    {
        frmConfigOpt w;
        box(w, "txtGeocoderURL")->clear();
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(stored(setting::RouteGeocoderURL), "");
    EXPECT_FALSE(App().Options.MapPointInstalled);
    expectMapPointKeysKept();
}

// Each box is checked before anything of the window is stored: a misfit is refused with its
// message, the mapping tab and the box's page shown and the focus on the box.
TEST_F(ConfigMapsTest, TheRouteSettingsAreCheckedBeforeAnythingIsStored) {
    ASSERT_TRUE(certs) << "the test certificates could not be made";
    const QString notPem = home.path() + "/not-a-certificate.pem";
    {
        QFile f(notPem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text\n");
    }
    const QString address = "must be a web address with a host name";
    const QString tiles = "must be a web address with a host name that holds {z}, {x} and {y}";
    const QString both = "The route service needs the addresses of both the address search service and the route service.";
    struct Case {
        const char* what;
        int provider;
        std::vector<std::pair<const char*, QString>> typed;
        const char* refusedBox; // nullptr: stored
        QString message;        // a part of the message
    };
    const Case cases[] = {
        {"a host with a port and a path", 1, {{"txtGeocoderURL", "http://10.0.0.5:8080/nominatim"}}, nullptr, ""},
        {"an IPv6 address", 1, {{"txtRouterURL", "https://[::1]:8443"}}, nullptr, ""},
        {"the scheme in capitals", 1, {{"txtRouterURL", "HTTPS://router.example.org/"}}, nullptr, ""},
        {"the web map page without the services", 0, {{"txtGeocoderURL", ""}, {"txtRouterURL", ""}}, nullptr, ""},
        {"no tiles and no certificates", 1, {{"txtTileURL", ""}, {"txtRouteCAFile", ""}}, nullptr, ""},
        {"no scheme", 1, {{"txtGeocoderURL", "nominatim.example.org"}}, "txtGeocoderURL", address},
        {"another scheme", 1, {{"txtGeocoderURL", "ftp://nominatim.example.org"}}, "txtGeocoderURL", address},
        {"a path to a file", 0, {{"txtGeocoderURL", "file:///etc/passwd"}}, "txtGeocoderURL", address},
        {"a user name", 1, {{"txtGeocoderURL", "https://desk:secret@nominatim.example.org"}}, "txtGeocoderURL", address},
        {"a query", 1, {{"txtRouterURL", "https://router.example.org/?profile=foot"}}, "txtRouterURL", address},
        {"a fragment", 1, {{"txtRouterURL", "https://router.example.org/#x"}}, "txtRouterURL", address},
        {"no host", 1, {{"txtRouterURL", "https:///route"}}, "txtRouterURL", address},
        {"a blank in the host", 1, {{"txtRouterURL", "https://router example.org"}}, "txtRouterURL", address},
        {"a port out of range", 1, {{"txtRouterURL", "https://router.example.org:70000"}}, "txtRouterURL", address},
        {"tiles without {y}", 1, {{"txtTileURL", "https://tiles.example.org/{z}/{x}.png"}}, "txtTileURL", tiles},
        {"tiles in capitals", 1, {{"txtTileURL", "https://tiles.example.org/{Z}/{X}/{Y}.png"}}, "txtTileURL", tiles},
        {"tiles from a file", 1, {{"txtTileURL", "file:///tiles/{z}/{x}/{y}.png"}}, "txtTileURL", tiles},
        {"tiles with a user name", 1, {{"txtTileURL", "https://me@tiles.example.org/{z}/{x}/{y}.png"}}, "txtTileURL", tiles},
        {"a certificate file that is not there", 1, {{"txtRouteCAFile", home.path() + "/missing.pem"}}, "txtRouteCAFile",
         "cannot be found"},
        {"a file without a certificate", 1, {{"txtRouteCAFile", notPem}}, "txtRouteCAFile", "holds no certificate in PEM form"},
        {"a folder", 1, {{"txtRouteCAFile", home.path()}}, "txtRouteCAFile", "cannot be found"},
        {"the route service without the address search", 1, {{"txtGeocoderURL", "  "}}, "txtGeocoderURL", both},
        {"the route service without the router", 1, {{"txtRouterURL", ""}}, "txtRouterURL", both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSetting(setting::MapProvider, "Google");
        for (const RouteBox& b : kRouteBoxes) removeSetting(b.key);
        setSetting(setting::RouteGeocoderURL, "https://before.example.org");
        setSetting(setting::RouteRouterURL, "https://router.example.org");
        setSetting(setting::OnHoldName, "Before");
        frmConfigOpt w;
        w.show();
        QApplication::setActiveWindow(&w);
        control<QLineEdit>(w, "txtOnHold")->setText("After");
        choose(w, c.provider);
        box(w, "txtRouteCAFile")->setText(certs->ca);
        for (const auto& [name, text] : c.typed) box(w, name)->setText(text);
        // The web map's page on show whatever was chosen: a refusal brings the box's page forward.
        control<QTabWidget>(w, "tcMapProviders")->setCurrentIndex(0);
        ui->messages.clear();
        w.cmdSaveOptions_Click();
        if (!c.refusedBox) {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
            EXPECT_EQ(stored(setting::OnHoldName), "After");
            EXPECT_EQ(stored(setting::MapProvider), c.provider == 1 ? "Routes" : "Google");
            for (const auto& [name, text] : c.typed)
                for (const RouteBox& b : kRouteBoxes)
                    EXPECT_TRUE(QByteArray(b.box) != name || stored(b.key) == text.trimmed()) << name;
            continue;
        }
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->messages[0].text.contains(c.message)) << ui->messages[0].text.toStdString();
        EXPECT_EQ(ui->messages[0].title, "Mapping Options");
        EXPECT_EQ(w.tabNumber(), kMappingTab);
        EXPECT_EQ(pageShown(w), 1) << "the route service's page";
        EXPECT_EQ(QApplication::focusWidget(), box(w, c.refusedBox));
        EXPECT_EQ(stored(setting::OnHoldName), "Before") << "nothing of the window is stored";
        EXPECT_EQ(stored(setting::MapProvider), "Google");
        EXPECT_EQ(stored(setting::RouteGeocoderURL), "https://before.example.org");
    }
    expectMapPointKeysKept();

    // The route service found stored without its addresses does not hold up a save of another
    // tab; a change of the service's addresses there is refused.
    setSetting(setting::MapProvider, "Routes");
    removeSetting(setting::RouteRouterURL);
    frmConfigOpt w;
    control<QLineEdit>(w, "txtOnHold")->setText("Later");
    ui->messages.clear();
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(setting::OnHoldName), "Later");
    box(w, "txtGeocoderURL")->setText("https://nominatim.example.org");
    w.cmdSaveOptions_Click();
    EXPECT_EQ(ui->texts(), QStringList{both + "  Please enter them, or choose the web map page."});
    EXPECT_EQ(stored(setting::RouteGeocoderURL), "https://before.example.org");
}

// Two administrators with the window open at once: each save stores only the route settings
// its own window changed, so neither undoes the other's; a save that changed nothing writes
// nothing.
TEST_F(ConfigMapsTest, TwoWindowsOpenAtOnceKeepEachOthersRouteSettings) {
    setSetting(setting::MapProvider, "Google");
    setSetting(setting::RouteGeocoderURL, "https://nominatim.example.org");
    setSetting(setting::RouteRouterURL, "https://router.example.org");
    frmConfigOpt first;
    frmConfigOpt second;
    box(first, "txtRouteContact")->setText("desk@grand.example");
    box(first, "txtRouterURL")->setText("https://osrm.grand.example");
    first.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    choose(second, 1);
    box(second, "txtTileURL")->setText("https://tiles.example.org/{z}/{x}/{y}.png");
    second.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(setting::MapProvider), "Routes");
    EXPECT_EQ(stored(setting::RouteContact), "desk@grand.example") << "the first window's change stays";
    EXPECT_EQ(stored(setting::RouteRouterURL), "https://osrm.grand.example");
    EXPECT_EQ(stored(setting::RouteTileURL), "https://tiles.example.org/{z}/{x}/{y}.png");

    // The first window saves again without a change: the second's choice and tiles stay.
    first.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(setting::MapProvider), "Routes");
    EXPECT_EQ(stored(setting::RouteTileURL), "https://tiles.example.org/{z}/{x}/{y}.png");
    // A stored provider that both read as the route service is left as it stands.
    setSetting(setting::MapProvider, "MapPoint");
    frmConfigOpt third;
    third.cmdSaveOptions_Click();
    EXPECT_EQ(stored(setting::MapProvider), "MapPoint");
}

TEST_F(ConfigMapsTest, TheBoxesTakeNoMoreThanTheirColumn) {
    frmConfigOpt w;
    for (const char* name : {"txtGoogleURL", "txtGeocoderURL", "txtRouterURL", "txtTileURL", "txtRouteContact", "txtRouteCAFile"})
        EXPECT_EQ(test::PasteIntoEmptied(box(w, name), QString(260, 'u')).size(), 250) << name;
}

TEST_F(ConfigMapsTest, GetMapPointSettingsReadsBothKeysANullAsEmpty) {
    storeOption(opt::MapPointDataPath, QVariant());
    const auto keys = GetMapPointSettings();
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ((*keys)[0], "MapPoint.Application.13\\CLSID");
    EXPECT_EQ((*keys)[1], "");
    App().MainConnection.reset();
    EXPECT_FALSE(GetMapPointSettings().has_value()) << "a failed read gives nothing";
    EXPECT_TRUE(ui->messages.empty()) << "and shows nothing";
}

TEST_F(ConfigMapsTest, UpdateMapNameStoresTheFiveTextsAsTyped) {
    ASSERT_TRUE(UpdateMapName("O'Hare Grand", " 10 Runway Rd ", "Chicago", "IL", "60666"));
    EXPECT_EQ(storedOption(opt::MapName).toString(), "O'Hare Grand");
    EXPECT_EQ(storedOption(opt::MapAddress).toString(), " 10 Runway Rd ") << "not trimmed";
    EXPECT_EQ(storedOption(opt::MapCity).toString(), "Chicago");
    EXPECT_EQ(storedOption(opt::MapState).toString(), "IL");
    EXPECT_EQ(storedOption(opt::MapPostalCode).toString(), "60666");
    EXPECT_EQ(GetMapName(), "O'Hare Grand") << "shown again as typed";
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ConfigMapsTest, UpdateMapNameFailingMidwayStoresNothing) {
    setOption(opt::MapName, "Old Inn");
    setOption(opt::MapCity, "Boston");
    if (TestDb::engine() == db::Engine::SQLite) {
        execute("CREATE TRIGGER RefuseRow BEFORE UPDATE ON GlobalString WHEN NEW.StringName = 'MapState' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE FUNCTION RefuseRow() RETURNS trigger AS $$ BEGIN IF NEW.StringName = 'MapState' "
                "THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        execute("CREATE TRIGGER RefuseRow BEFORE UPDATE ON GlobalString FOR EACH ROW EXECUTE FUNCTION RefuseRow()");
    }
    EXPECT_FALSE(UpdateMapName("O'Hare Grand", "10 Runway Rd", "Chicago", "IL", "60666"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  UpdateMapName of Module modDatabase"));
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    EXPECT_EQ(storedOption(opt::MapName).toString(), "Old Inn") << "the rows before the failing one are undone";
    EXPECT_EQ(storedOption(opt::MapCity).toString(), "Boston");
    EXPECT_EQ(storedOption(opt::MapPostalCode).toString(), "");
}

} // namespace
