// The route service as a site meets it: the services named on the configuration window's
// Mapping Options tab (a local stand-in of the geocoder, the router and the tile server), a
// contact with an address, and its directions sheet and point-to-point report printed with
// directions, the trip's summary and the map, read back from their PDFs; the contact's
// Proximity and Directions boxes filled by the route and nothing written to the contact until
// the user saves.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "config/frmConfigOpt.h"
#include "contacts/ContactSeed.h"
#include "contacts/frmContactForm.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/frmContactForm.h"
#include "routes/RouteStandIn.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"
#include "support/TestCertificates.h"

#include <QDialog>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

class RouteServiceOnPaperTest : public DeskFixture {
protected:
    static inline std::unique_ptr<TestCertificates> certs;
    static void SetUpTestSuite() {
        certs = std::make_unique<TestCertificates>();
        QString failure;
        if (!certs->make(&failure)) certs.reset();
    }
    static void TearDownTestSuite() { certs.reset(); }

    void SetUp() override {
        DeskFixture::SetUp();
        ASSERT_TRUE(certs) << "the test certificates could not be made";
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
        App().DatabaseReady = true;
        App().DatabaseFolder = home.path() + "/Shared/";
        App().WorkFolder = home.path() + "/";
        QDir().mkpath(App().DatabaseFolder);
        setOption(opt::ResendInterval, qint16(30));
        // The hotel's address as the map page saves it.
        setOption(opt::MapName, QString("The Grand Hotel"));
        setOption(opt::MapAddress, QString("Vasilissis Sofias 2"));
        setOption(opt::MapCity, QString("Athens"));
        setOption(opt::MapState, QString());
        setOption(opt::MapPostalCode, QString("10674"));
        setSetting(setting::MapProvider, "Google");
        taverna = ContactSeed(conn).contact(QString::fromUtf8("Ταβέρνα του Ψυρρή"),
                                            {{"Address", QString::fromUtf8("Ερμού 12")},
                                             {"City", QString::fromUtf8("Αθήνα")},
                                             {"PostalCode", "10563"}});
    }

    // The print window a request opens: its document written to a PDF named after it.
    QString printedPdf(const std::function<void()>& request, const QString& name) {
        const QString pdf = QDir(home.path()).filePath(name + ".pdf");
        bool shown = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            QString error;
            if (w) shown = WritePdf(w->doc().pages(), pdf, &error);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            return 0;
        });
        request();
        if (!shown) ui->modalHandlers.pop_back();
        return shown ? pdf : QString();
    }

    static int imagesIn(const QString& pdf) {
        int images = 0;
        for (const QString& line : RunTool("pdfimages", {"-list", pdf}).split('\n'))
            if (line.contains(" image ")) ++images;
        return images;
    }

    qint32 taverna = 0;
};

} // namespace

TEST_F(RouteServiceOnPaperTest, ServicesSetInTheWindowGiveDirectionsSummaryAndMapOnPaper) {
    RouteStandIn services(certs.get());
    ASSERT_GT(services.port, 0);

    {
        frmConfigOpt config;
        control<QRadioButton>(config, "optMapProvider(1)")->click();
        control<QLineEdit>(config, "txtGeocoderURL")->setText(services.geocoderUrl());
        control<QLineEdit>(config, "txtRouterURL")->setText(services.routerUrl());
        control<QLineEdit>(config, "txtTileURL")->setText(services.tileUrl());
        control<QLineEdit>(config, "txtRouteContact")->setText("concierge@grandhotel.example");
        control<QLineEdit>(config, "txtRouteCAFile")->setText(certs->ca);
        config.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    ASSERT_TRUE(App().Options.MapPointInstalled) << "routes are set up at once";

    frmContactForm contact(ContactFormRequest{taverna, {}});
    ASSERT_TRUE(contact.txtProximity->text().isEmpty());

    // The directions sheet: the route's directions and its map under the address table.
    const QString sheet = printedPdf([&] { contact.imgPrint_DblClick(1); }, "directions");
    ASSERT_FALSE(sheet.isEmpty()) << ui->texts().join("|").toStdString();
    const QString sheetText = PdfLines(sheet).join('\n');
    EXPECT_TRUE(sheetText.contains(QString::fromUtf8("Directions to: Ταβέρνα του Ψυρρή"))) << sheetText.toStdString();
    EXPECT_TRUE(sheetText.contains("Depart on Vasilissis Sofias")) << sheetText.toStdString();
    EXPECT_TRUE(sheetText.contains(QRegularExpression(R"(Total: \d+\.\d miles, \d+ minutes? \()"))) << sheetText.toStdString();
    EXPECT_EQ(imagesIn(sheet), 1);

    // The boxes took the summary and the steps as edits of the window; the row is unchanged.
    const QString proximity = contact.txtProximity->text();
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d miles, \d+ minutes?$)").match(proximity).hasMatch()) << proximity.toStdString();
    EXPECT_TRUE(contact.txtDirections->toPlainText().startsWith("Time  Distance  Directions"));
    const auto stored = conn->selectOne("SELECT Proximity FROM Contact WHERE ContactID = ?", {taverna});
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->text("Proximity").isEmpty()) << "nothing is saved until the user saves";

    // The point-to-point report from the contact's map image: both addresses, the directions
    // with the trip's summary, and the map.
    const QString report = printedPdf([&] { contact.imgMap_DblClick(); }, "point-to-point");
    ASSERT_FALSE(report.isEmpty()) << ui->texts().join("|").toStdString();
    const QString reportText = PdfLines(report).join('\n');
    for (const char* text : {"Point to Point Directions", "Starting Address:", "Ending Address:", "The Grand Hotel",
                             "Vasilissis Sofias 2", "Directions:", "Turn right onto Panepistimiou", "Total: "})
        EXPECT_TRUE(reportText.contains(QString::fromUtf8(text))) << text << "\n" << reportText.toStdString();
    EXPECT_TRUE(reportText.contains(proximity)) << "the summary the Proximity box took is on paper";
    EXPECT_EQ(imagesIn(report), 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Only addresses went to the services.
    for (const QJsonObject& r : services.requests()) {
        const QString asked = QString::fromUtf8(QJsonDocument(r).toJson());
        EXPECT_FALSE(asked.contains(QString::fromUtf8("Ψυρρή")) || asked.contains("Grand Hotel")) << asked.toStdString();
    }
}
