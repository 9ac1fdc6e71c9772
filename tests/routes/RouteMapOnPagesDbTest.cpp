// The route's picture at its size on every page that prints it, on Letter and on A4 paper:
// the route sheet's map under directions that reach down to seven inches (past that it takes
// a page of its own), and the contact sheets' maps, each inside the page's margins.
#include "app/OptionKeys.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/RoutePrints.h"
#include "routes/RouteMap.h"
#include "routes/RouteText.h"
#include "support/PrintFixture.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

constexpr int kLetter = 1, kA4 = 9;

class RouteMapOnPagesTest : public test::PrintFixture {
protected:
    int steps = 3;

    // An engine whose directions have `steps` steps, with the picture at its size.
    void SetUp() override {
        PrintFixture::SetUp();
        SetRouteProvider([this](const RoutePlace&, const RoutePlace&) {
            RouterAnswer route;
            route.kind = RouterAnswer::Kind::Routed;
            for (int i = 0; i < steps; ++i) route.steps.push_back({100, 20, "turn", "left", QString("Road %1").arg(i), "", 0});
            route.distance = 100.0 * steps;
            route.duration = 20.0 * steps;
            QImage map(kRouteMapSize, QImage::Format_RGB32);
            map.fill(Qt::darkGreen);
            return RouteAnswer{RouteAnswer::Outcome::Routed, RouteDirectionsText(route), map};
        });
    }

    // The page of the map and the map's place.
    std::pair<const Page*, QRectF> mapOf(const PageModel& m) {
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Picture) return {&p, i.rect};
        ADD_FAILURE() << "no map";
        return {nullptr, {}};
    }

    static void expectInside(const Page& page, const QRectF& map, double rightMargin) {
        EXPECT_LE(map.right(), page.size.width() - rightMargin) << "inside the right margin";
        EXPECT_LE(map.bottom(), page.size.height() - page.marginBottom) << "above the bottom margin";
    }
};

TEST_F(RouteMapOnPagesTest, TheRouteSheetsMapFitsUnderSevenInchesOfDirections) {
    RouteSheetPrint sheet;
    sheet.start = {"Grand Hotel", "Vasilissis Sofias 2", "Athens", "", "10674"};
    sheet.end = {"Museum", "Leoforos Syngrou 100", "Athens", "", "11741"};
    for (int paper : {kLetter, kA4}) {
        SCOPED_TRACE(paper == kLetter ? "Letter" : "A4");
        App().Options.ReportPaperSize = paper;
        // The map's page and place for directions of n steps.
        const auto layOut = [&](int n) {
            steps = n;
            std::pair<int, QRectF> found{0, {}};
            EXPECT_TRUE(request(rpt::obj::PrintMapPointMap, sheet, [&](PrintWindowBase& w) {
                const auto [p, rect] = mapOf(w.doc());
                if (!p) return;
                found = {p->number, rect};
                if (p->number == 1) expectInside(*p, rect, 1440);
            }));
            return found;
        };
        // The most steps that keep the map on the first page: the directions then end just
        // above seven inches, and the map lies lowest.
        int n = 10;
        while (layOut(n).first == 1) n += 10;
        while (n > 1 && layOut(n).first != 1) --n;
        const auto [pageNumber, lowest] = layOut(n);
        ASSERT_EQ(pageNumber, 1);
        EXPECT_GT(lowest.top(), 9000) << "the directions reached near seven inches";
        EXPECT_EQ(lowest.size(), QSizeF(0.9 * kRouteMapSize.width() * kTwipsPerPixel, kRouteMapSize.height() * kTwipsPerPixel));
        // One step more and the map goes to a page of its own, where it fits too.
        EXPECT_EQ(layOut(n + 1).first, 2);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RouteMapOnPagesTest, TheContactSheetsMapsFitTheLetterhead) {
    setOption(opt::MapName, QString("Grand Hotel"));
    setOption(opt::MapAddress, QString("Vasilissis Sofias 2"));
    App().Options.MapPointInstalled = true;
    App().Options.LetterheadMargins = {1.2, 1, 1.5, 1};
    ContactSheetPrint contact;
    contact.name = "Museum";
    contact.address = "Leoforos Syngrou 100";
    contact.city = "Athens";
    contact.postalCode = "11741";
    contact.guestList = "Closed on Mondays.";
    for (int paper : {kLetter, kA4}) {
        SCOPED_TRACE(paper == kLetter ? "Letter" : "A4");
        App().Options.ReportPaperSize = paper;
        App().Options.LetterheadPaperSize = paper;
        const struct {
            Report<ContactSheetPrint> report;
            double scale;
        } sheets[] = {{rpt::lh::PrintContactD, 0.88}, {rpt::lh::PrintContactExtras, 0.95}};
        for (const auto& s : sheets) {
            SCOPED_TRACE(s.report.name);
            EXPECT_TRUE(request(s.report, contact, [&](PrintWindowBase& w) {
                const auto [p, rect] = mapOf(w.doc());
                ASSERT_TRUE(p);
                EXPECT_EQ(p->number, 1);
                EXPECT_DOUBLE_EQ(rect.width(), s.scale * kRouteMapSize.width() * kTwipsPerPixel);
                expectInside(*p, rect, 1440);
            }));
        }
    }
}

} // namespace
