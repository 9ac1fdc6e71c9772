// The route service set up on the configuration window's Mapping Options tab is followed at
// once, without a restart, by what reads whether routes are set up: the contact window's map
// image, its directions sheet's refusal while the hotel's map name is missing, and the map the
// directions sheet prints.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "config/frmConfigOpt.h"
#include "contacts/ContactSeed.h"
#include "contacts/frmContactForm.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "printing/PrintWindowUi.h"
#include "requests/frmContactForm.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

namespace {

class RouteSetUpTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
        App().DatabaseReady = true;
        App().DatabaseFolder = home.path() + "/Shared/";
        App().WorkFolder = home.path() + "/";
        QDir().mkpath(App().DatabaseFolder);
        setOption(opt::ResendInterval, qint16(30));
        setOption(opt::MapAddress, QString("12 Main St"));
        setOption(opt::MapCity, QString("Springfield"));
        setOption(opt::MapState, QString("IL"));
        setOption(opt::MapPostalCode, QString("62701"));
        setSetting(setting::MapProvider, "Google");
        // An engine as the desk's own: it can route while both services' addresses are stored.
        SetRouteProvider(
            [](const RoutePlace&, const RoutePlace&) {
                QImage map(200, 100, QImage::Format_RGB32);
                map.fill(Qt::darkGreen);
                return RouteAnswer{RouteAnswer::Outcome::Routed, "Time\r\nDepart\r\nSUMMARY\r\nSummary:\r\n2 miles (3 km)", map};
            },
            [] { return !GetSetting(setting::RouteGeocoderURL).isEmpty() && !GetSetting(setting::RouteRouterURL).isEmpty(); });
        // As at start: routes are not set up.
        App().Options.MapPointInstalled = IsMapPointInstalled();
        cafe = ContactSeed(conn).contact("Cafe Roma", {{"Address", "5 Oak Ave"}, {"City", "Springfield"}, {"State", "IL"}});
    }
    qint32 cafe = 0;
    std::unique_ptr<frmContactForm> openContact() { return std::make_unique<frmContactForm>(ContactFormRequest{cafe, {}}); }
    // The directions sheet asked for: whether its print window came, and the pictures it drew.
    std::optional<size_t> directionsSheetPictures(frmContactForm& f) {
        std::optional<size_t> pictures;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            if (w) pictures = w->doc().pageCount() > 0 ? test::Pictures(w->doc().pages().at(0)).size() : 0;
            return 0;
        });
        f.imgPrint_DblClick(1);
        if (!pictures) ui->modalHandlers.pop_back();
        return pictures;
    }
};

} // namespace

TEST_F(RouteSetUpTest, ARouteServiceSavedOnTheTabIsFollowedAtOnce) {
    ASSERT_FALSE(App().Options.MapPointInstalled);
    {
        auto f = openContact();
        EXPECT_TRUE(f->imgMap->isHidden()) << "no web map page and no routes";
        // Without routes the directions sheet prints without a map and without asking for the
        // hotel's map name.
        EXPECT_EQ(directionsSheetPictures(*f), std::optional<size_t>(0));
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }

    frmConfigOpt config;
    control<QRadioButton>(config, "optMapProvider(1)")->click();
    control<QLineEdit>(config, "txtGeocoderURL")->setText("https://nominatim.example.org");
    control<QLineEdit>(config, "txtRouterURL")->setText("https://router.example.org");
    config.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(App().Options.MapPointInstalled);

    auto f = openContact();
    EXPECT_FALSE(f->imgMap->isHidden());
    // Routes set up but no map name for the hotel: the sheet asks for it first.
    EXPECT_EQ(directionsSheetPictures(*f), std::nullopt);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Please enter your mapping information by selecting"));
    setOption(opt::MapName, QString("Grand Hotel"));
    ui->messages.clear();
    EXPECT_EQ(directionsSheetPictures(*f), std::optional<size_t>(1)) << "the route's map";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}
