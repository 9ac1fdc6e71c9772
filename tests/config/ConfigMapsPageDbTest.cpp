// The map tab of the configuration window (the page chosen by the provider, the MapPoint keys
// and the web-map address) and the map settings of the general data module.
#include "app/AppState.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "app/modDatabaseCommon.h"
#include "config/frmConfigOptMaps.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace brv;
using namespace brv::test;

namespace {

class ConfigMapsTest : public DeskFixture {
protected:
    QDialog dlg;
    ConfigMapsPage* page = nullptr;

    void SetUp() override {
        DeskFixture::SetUp();
        setOption(opt::MapPointKey, "MapPoint.Application.13\\CLSID");
        setOption(opt::MapPointDataPath, "Software\\Microsoft\\MapPoint\\13.0\\USA");
        setSetting(setting::MapURL, "https://maps.example.org/route");
        page = new ConfigMapsPage(&dlg);
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(dlg, name); }
    // The database refuses every change of the option text of that row from now on.
    void refuseUpdatesOf(const char* row) {
        if (TestDb::engine() == db::Engine::SQLite) {
            execute(QStringLiteral("CREATE TRIGGER RefuseRow BEFORE UPDATE ON GlobalString WHEN NEW.StringName = '%1' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QLatin1String(row)));
        } else {
            execute(QStringLiteral("CREATE FUNCTION RefuseRow() RETURNS trigger AS $$ BEGIN IF NEW.StringName = '%1' "
                                   "THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(QLatin1String(row)));
            execute("CREATE TRIGGER RefuseRow BEFORE UPDATE ON GlobalString FOR EACH ROW EXECUTE FUNCTION RefuseRow()");
        }
    }
};

TEST_F(ConfigMapsTest, TheProviderChoosesThePageAndWhatItShows) {
    struct Case {
        QVariant provider; // invalid: no setting stored
        bool web;
    };
    const Case cases[] = {{"Google", true}, {"GOOGLE", true}, {"google", true},  {"", false},
                          {QVariant(), false}, {"MapPoint", false}, {" Google", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider.toString().toStdString());
        if (c.provider.isValid()) setSetting(setting::MapProvider, c.provider.toString());
        else removeSetting(setting::MapProvider);
        QDialog shown;
        ConfigMapsPage* p = new ConfigMapsPage(&shown);
        p->load();
        auto* pages = control<QTabWidget>(shown, "tcMapProviders");
        EXPECT_FALSE(pages->tabBar()->isVisibleTo(&shown)) << "no page headers";
        EXPECT_EQ(pages->currentIndex(), c.web ? 1 : 0);
        EXPECT_EQ(control<QLineEdit>(shown, "txtGoogleURL")->text(), c.web ? "https://maps.example.org/route" : "");
        EXPECT_EQ(control<QLineEdit>(shown, "txtMapPoint(0)")->text(), c.web ? "" : "MapPoint.Application.13\\CLSID");
        EXPECT_EQ(control<QLineEdit>(shown, "txtMapPoint(1)")->text(),
                  c.web ? "" : "Software\\Microsoft\\MapPoint\\13.0\\USA");
        EXPECT_EQ(p->mapPointLoaded(), !c.web) << "the save writes the keys only when they were shown";
        EXPECT_EQ(control<QLineEdit>(shown, "txtMapPoint(2)")->text(), "MapPoint.Application.13\\CLSID");
        EXPECT_EQ(control<QLineEdit>(shown, "txtMapPoint(3)")->text(), "Software\\Microsoft\\MapPoint\\13.0\\USA");
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ConfigMapsTest, TheKeysComeBackAsTypedAndAnEmptyAddressKeepsTheStoredOne) {
    page->load();
    ASSERT_TRUE(page->mapPointLoaded());
    box("txtMapPoint(0)")->setText("MapPoint.Application.17\\CLSID");
    box("txtMapPoint(1)")->setText("Software\\Microsoft\\MapPoint\\17.0\\EUR");
    EXPECT_EQ(page->mapPointKeys(),
              (std::array<QString, 2>{"MapPoint.Application.17\\CLSID", "Software\\Microsoft\\MapPoint\\17.0\\EUR"}));

    db::Connection& c = RequireMainConnection();
    for (const char* empty : {"", "   "}) {
        box("txtGoogleURL")->setText(empty);
        db::inTransaction(c, [&] { page->store(); });
        EXPECT_EQ(storedSetting(setting::MapURL).toString(), "https://maps.example.org/route") << '"' << empty << '"';
    }
    box("txtGoogleURL")->setText("  https://maps.example.org/new  ");
    db::inTransaction(c, [&] { page->store(); });
    EXPECT_EQ(storedSetting(setting::MapURL).toString(), "https://maps.example.org/new");
    EXPECT_TRUE(ui->messages.empty());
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
    refuseUpdatesOf("MapState");
    EXPECT_FALSE(UpdateMapName("O'Hare Grand", "10 Runway Rd", "Chicago", "IL", "60666"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  UpdateMapName of Module modDatabase"));
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    EXPECT_EQ(storedOption(opt::MapName).toString(), "Old Inn") << "the rows before the failing one are undone";
    EXPECT_EQ(storedOption(opt::MapCity).toString(), "Boston");
    EXPECT_EQ(storedOption(opt::MapPostalCode).toString(), "");
}

} // namespace
