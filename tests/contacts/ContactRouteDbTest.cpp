// The contact window's map image with the route service chosen: the route sheet from the
// hotel to the contact, made by a fake engine through the real print window; the Proximity and
// Directions boxes the route fills, which count as the user's edits and reach the contact's
// row only when the user saves; and the message while the route service is not set up.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/ContactStore.h"
#include "contacts/frmContactForm.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "printing/PrintWindowUi.h"
#include "requests/frmContactForm.h"
#include "support/PrintCapture.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace brv;

namespace {

const QString kNotSetUp = "Routes and route maps are not set up.  Please ask your administrator to set the route "
                          "service on the Mapping Options tab of the Configuration Options.";
// The engine's directions: the steps, then the summary section with the distance.
const QString kDirections = "Time  Distance  Directions\r\n0:00  0.0 mi  Depart from 12 Main St\r\n"
                            "0:04  1.1 mi  Turn left onto Elm St\r\nSUMMARY\r\nSummary:\r\n2.5 miles, 6 minutes (4.0 km by car)";
const QString kSteps = "Time  Distance  Directions\r\n0:00  0.0 mi  Depart from 12 Main St\r\n0:04  1.1 mi  Turn left onto Elm St\r";

// The directions paragraph under the address table.
QString directionsPrinted(const PageModel& doc) {
    bool afterTable = false;
    for (const FlowBlock& b : doc.flow()) {
        if (b.kind == FlowBlock::Table) afterTable = true;
        if (b.kind != FlowBlock::Paragraph || !afterTable) continue;
        QString text;
        for (const FlowRun& run : b.runs) text += run.text;
        return text;
    }
    return {};
}

} // namespace

class ContactRouteTest : public test::ContactsFixture {
protected:
    QTemporaryDir folder;
    std::vector<std::pair<QString, QString>> searched; // what the engine was asked, start and end
    qint32 roma = 0;

    void SetUp() override {
        ContactsFixture::SetUp();
        App().User.IsAuthorized = true;
        App().DatabaseReady = true;
        App().DatabaseFolder = folder.path() + "/";
        App().WorkFolder = folder.path() + "/";
        App().WorkstationName = "DESK2";
        setOption(opt::MapName, QString("Grand Hotel"));
        setOption(opt::MapAddress, QString("12 Main St"));
        setOption(opt::MapCity, QString("Springfield"));
        setOption(opt::MapState, QString("IL"));
        setOption(opt::MapPostalCode, QString("62701"));
        setSetting(setting::MapProvider, "Routes");
        ContactRecord c = contact("Cafe Roma", "Dining", "Springfield");
        c.Address = " 5 Oak Ave ";
        c.State = "IL";
        roma = add(c);
    }
    void installEngine() {
        SetRouteProvider([this](const RoutePlace& start, const RoutePlace& end) {
            searched.push_back({RouteSearchText(start, false), RouteSearchText(end, false)});
            QImage map(200, 100, QImage::Format_RGB32);
            map.fill(Qt::darkGreen);
            return RouteAnswer{RouteAnswer::Outcome::Routed, kDirections, map};
        });
    }
    void storeBoxes(const QString& proximity, const QString& directions) {
        auto c = GetTheContact(roma);
        ASSERT_TRUE(c);
        c->Proximity = proximity;
        c->Directions = directions;
        ASSERT_EQ(UpdateContact(*c, App().User).outcome, db::SaveOutcome::Saved);
    }
    std::unique_ptr<frmContactForm> open() { return std::make_unique<frmContactForm>(ContactFormRequest{roma, {}}); }
    // Double-clicks the map image; `check` sees the print window's document while it is shown.
    bool clickMap(frmContactForm& f, const std::function<void(const PageModel&)>& check) {
        bool shown = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            if (w) check(w->doc());
            shown = true;
            return 0;
        });
        f.imgMap_DblClick();
        if (!shown) ui->modalHandlers.pop_back();
        return shown;
    }
};

TEST_P(ContactRouteTest, TheRouteFillsTheBoxesAsEditsAndPrintsTheSheet) {
    installEngine();
    struct Case {
        const char* what;
        QString proximity, directions;       // as stored and shown
        QString shownProximity, shownDirections; // after the route
        QString printed;                      // under "Directions:"
        bool changed;
    };
    const QString steps = QString(kSteps).remove('\r').trimmed();
    const Case cases[] = {
        {"both blank", "", "", "2.5 miles, 6 minutes", steps, kSteps, true},
        {"blanks only", "  ", "   ", "2.5 miles, 6 minutes", steps, kSteps, true},
        {"directions a route made before", "Near the park", "Time  Distance  Directions\r\n0:00  0.2 mi  old directions",
         "Near the park", steps, kSteps, true},
        {"the user's own directions beginning with Time", "Near the park", "Times Square exit, then two blocks north",
         "Near the park", "Times Square exit, then two blocks north", "Times Square exit, then two blocks north", false},
        {"the user's own directions", "", "Ask the doorman for the shortcut", "2.5 miles, 6 minutes",
         "Ask the doorman for the shortcut", "Ask the doorman for the shortcut", true},
        {"both the user's own", "Near the park", "Ask the doorman", "Near the park", "Ask the doorman", "Ask the doorman", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeBoxes(c.proximity, c.directions);
        const auto before = GetTheContact(roma);
        ASSERT_TRUE(before);
        searched.clear();
        auto f = open();
        ASSERT_FALSE(f->RecordChanged);
        ASSERT_TRUE(clickMap(*f, [&](const PageModel& doc) {
            EXPECT_EQ(test::LabelRows(doc), (QStringList{"Starting Address:|Ending Address:", "Grand Hotel|Cafe Roma",
                                                         "12 Main St| 5 Oak Ave ", "Springfield, IL  62701|Springfield, IL  ",
                                                         "|"}));
            EXPECT_EQ(directionsPrinted(doc), "Directions:  \n" + c.printed + "\n\n");
            EXPECT_EQ(test::Pictures(doc.pages().at(0)).size(), 1u) << "the route's map";
        }));
        ASSERT_EQ(searched.size(), 1u);
        EXPECT_EQ(searched[0].first, "12 Main St, Springfield, IL, 62701");
        EXPECT_EQ(searched[0].second, "5 Oak Ave, Springfield, IL, ") << "the address only, its parts trimmed";
        EXPECT_EQ(f->txtProximity->text(), c.shownProximity);
        EXPECT_EQ(f->txtDirections->toPlainText().trimmed(), c.shownDirections);
        EXPECT_EQ(f->RecordChanged, c.changed);
        // Nothing reaches the contact's row until the user saves.
        const auto row = GetTheContact(roma);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Proximity, before->Proximity);
        EXPECT_EQ(row->Directions, before->Directions);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(ui->opened.empty()) << "no web map page";

    // Saved, the route's summary and directions are the contact's.
    storeBoxes("", "");
    auto f = open();
    ASSERT_TRUE(clickMap(*f, [](const PageModel&) {}));
    f->cmdSave_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const auto row = GetTheContact(roma);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Proximity, "2.5 miles, 6 minutes");
    EXPECT_EQ(QString(row->Directions).remove('\r').trimmed(), steps);
}

// A route that could not be made shows its message and no print window: no blank sheet to
// print, nor to write over the last good "Point to Point.pdf".
TEST_P(ContactRouteTest, ARouteThatFailsOpensNoPreviewAndLeavesTheLastPdfAsItWas) {
    QImage map(200, 100, QImage::Format_RGB32);
    map.fill(Qt::darkGreen);
    RouteAnswer answer{RouteAnswer::Outcome::Routed, kDirections, map};
    SetRouteProvider([&answer](const RoutePlace&, const RoutePlace&) { return answer; });
    auto f = open();
    const QString pdf = App().WorkFolder + "Point to Point.pdf";
    const auto createPdf = [&] {
        bool shown = false;
        ui->modalHandlers.push_back([&shown](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            if (w) w->cmdPDF_Click(0);
            shown = true;
            return 0;
        });
        f->imgMap_DblClick();
        if (!shown) ui->modalHandlers.pop_back();
        return shown;
    };
    ASSERT_TRUE(createPdf());
    QFile good(pdf);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly)) << ui->texts().join("|").toStdString();
    const QByteArray written = good.readAll();
    good.close();
    ASSERT_TRUE(test::PdfLines(pdf).join('\n').contains("Depart from 12 Main St"));

    answer = RouteAnswer{RouteAnswer::Outcome::Failed, {}, {}, "The router did not answer within 15 seconds."};
    const QString proximity = f->txtProximity->text(), directions = f->txtDirections->toPlainText();
    ui->messages.clear();
    EXPECT_FALSE(createPdf());
    EXPECT_EQ(ui->texts(), QStringList{"The route could not be made: The router did not answer within 15 seconds."});
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), written) << "the last good sheet stays";
    EXPECT_EQ(f->txtProximity->text(), proximity) << "the boxes are left as they were";
    EXPECT_EQ(f->txtDirections->toPlainText(), directions);
}

TEST_P(ContactRouteTest, WhileTheRouteServiceIsNotSetUpTheMapImageSaysSo) {
    auto f = open();
    EXPECT_FALSE(f->imgMap->isHidden()) << "shown without a web map page, to say who sets routes up";
    // No engine, and an engine a site has not given its services.
    for (const bool engine : {false, true}) {
        SCOPED_TRACE(engine);
        if (engine)
            SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; }, [] { return false; });
        ui->messages.clear();
        EXPECT_FALSE(clickMap(*f, [](const PageModel&) {})) << "no empty sheet";
        EXPECT_EQ(ui->texts(), QStringList{kNotSetUp});
        EXPECT_TRUE(ui->opened.empty());
        EXPECT_TRUE(f->txtProximity->text().isEmpty());
        EXPECT_FALSE(f->RecordChanged);
    }
    // The web map page chosen: without its address and without routes there is no image; with
    // the address it opens the page, whatever the route service.
    setSetting(setting::MapProvider, "Google");
    EXPECT_TRUE(open()->imgMap->isHidden());
    setSetting(setting::MapURL, "https://maps.example.org/route");
    ui->messages.clear();
    f->imgMap_DblClick();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_TRUE(ui->opened[0].startsWith("https://maps.example.org/route?from="));
}

INSTANTIATE_TEST_SUITE_P(Contacts, ContactRouteTest, ::testing::Bool(), test::SharedName);
