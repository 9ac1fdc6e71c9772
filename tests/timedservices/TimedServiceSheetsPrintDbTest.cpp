// The day's location and provider sheets printed on letterhead from the request the sheets page
// hands over: a sheet per location under its own heading on every page, a sheet per provider
// who works that day, the rows of bookings of ten to fifty minutes and of the meal break
// shaded, the letterhead paper on every page, and the sheets printed directly.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/TimedServicePrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"
#include "timedservices/TimedServiceSeed.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

using namespace brv;

namespace {

// Seeds one day of bookings, requests location and provider sheets for it and checks the resulting
// documents. SetUp creates three rooms and three providers and gives all of the bookings to one
// provider; the ids it keeps in the fixture are what the tests pass to sheetsFor as subjects. The
// first two tests read the preview window's document twice over, as flow blocks for tables,
// headings and breaks, and as pages for paper and margins. The last test turns the preview off and
// reads the pages gathered in printed.
const QDate kDayTimedServiceSheetsPrint(2026, 12, 16);
const QColor kShaded(255, 255, 192);

// Formats with the system locale, so the expected heading follows the machine's language instead
// of being a fixed text.
QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }

class TimedServiceSheetsPrintTest : public test::PrintFixture {
protected:
    // Room 3 and Lee get no bookings and Off has no working day, which gives the empty sheet, the
    // meal-only sheet and the left-out sheet.
    qint32 room1 = 0, room2 = 0, room3 = 0, kim = 0, lee = 0, off = 0;

    void SetUp() override {
        PrintFixture::SetUp();
        // The report paper differs from the letterhead paper, so a page with size 1 can't have
        // taken the report setting. In the same way the letter font isn't the tables' Arial, and
        // none of the letterhead margins is the half inch expected at the top.
        App().Options.ReportPaperSize = 5;
        App().Options.LetterheadPaperSize = 1;
        App().Options.LetterFontName = "Georgia";
        App().Options.LetterFontSize = "11";
        App().Options.LetterheadMargins = {1, 1, 1.5, 1};
        test::AppSeed app(conn);
        const qint32 spa = app.other("TService", "Spa");
        room1 = app.other("TSVenue", "Room 1");
        room2 = app.other("TSVenue", "Room 2");
        room3 = app.other("TSVenue", "Room 3");
        test::TimedServiceSeed seed(conn);
        kim = seed.provider("Kim");
        lee = seed.provider("Lee");
        off = seed.provider("Off", {{"WorkSchedule", "0000000"}});
        const qint32 massage = seed.service("Massage", spa, room1);
        // Bookings of 10, 30, 40 and 50 minutes in room 1, one of an hour in room 2.
        auto book = [&](const QString& time, int minutes, const QString& first, const QString& last, qint32 room,
                        const test::FieldsOf<TimedServiceTable>& more = {}) {
            // These fields replace the defaults of seed.booking, and those in more are added
            // behind them. Without a Price in more a booking keeps 50.
            test::FieldsOf<TimedServiceTable> fields = {{"CategoryID", spa}, {"Duration", minutes}, {"FirstName", first}, {"LastName", last}};
            fields.insert(fields.end(), more.begin(), more.end());
            // The date literal must name the same day as kDayTimedServiceSheetsPrint, or the
            // sheets would come out without bookings.
            return seed.booking(massage, kim, room, "2026/12/16", time, fields);
        };
        // At one line per ten-minute row, Ann's 10 minutes leave room for the guest alone and
        // Bea's 30 for three lines, so her price is cut off. Cy's 40 reach the price, and Dunn's
        // 50 also reach the note.
        book("09:00 AM", 10, "Ann", "Able", room1);
        book("09:30 AM", 30, "Bea", "Best", room1);
        book("10:30 AM", 40, "Cy", "Cole", room1, {{"Price", 10}, {"Gratuity", 2}});
        const qint32 dunn = book("02:00 PM", 50, "Di", "Dunn", room1, {{"Price", 10}, {"Gratuity", 2}});
        InsertEvConText(dunn, "Y", "Window seat");
        book("03:00 PM", 60, "Ed", "Eyre", room2);
        // Shares provider, room and start time with Ann Able's booking, so only the date keeps it
        // off the sheets.
        seed.booking(massage, kim, room1, "2026/12/17", "09:00 AM");  // another day
    }

    static TimedServiceSheetsPrint sheetsFor(bool providers, std::vector<TimedServiceSheetsPrint::Subject> subjects) {
        return {providers, kDayTimedServiceSheetsPrint, std::move(subjects)};
    }

    // A table's cells of one column and whether each row is shaded, data rows only.
    static QStringList column(const TableData& t, int c) {
        // Row 0 is the header, so entry 0 of the result is table row 1.
        QStringList out;
        for (int r = 1; r < t.rows; ++r) out << t.cell(r, c).text;
        return out;
    }
    static QStringList shadedTexts(const TableData& t) {
        // Shading is read from the second column alone; each entry joins the row's time and text,
        // so one comparison covers which rows are shaded and what they say.
        QStringList out;
        for (int r = 1; r < t.rows; ++r)
            if (t.cell(r, 1).backColor == kShaded) out << t.cell(r, 0).text + " " + t.cell(r, 1).text;
        return out;
    }
    // The paragraphs that stand right before each table.
    static std::vector<QStringList> headings(const PageModel& doc) {
        std::vector<QStringList> out;
        QStringList since;
        for (const FlowBlock& b : doc.flow()) {
            if (b.kind == FlowBlock::Table) {
                out.push_back(since);
                since.clear();
            } else if (b.kind == FlowBlock::PageBreak) {
                // Text between the last table and the break belongs to the old sheet; dropping it
                // leaves just the paragraphs of the new sheet as its heading.
                since.clear();
            } else {
                QString text;
                for (const FlowRun& r : b.runs) text += r.text;
                since << text;
            }
        }
        return out;
    }
    static int pageBreaks(const PageModel& doc) {
        // Counts explicit breaks only; a sheet that runs over onto another page adds none.
        return int(std::count_if(doc.flow().begin(), doc.flow().end(),
                                 [](const FlowBlock& b) { return b.kind == FlowBlock::PageBreak; }));
    }
};

} // namespace

TEST_F(TimedServiceSheetsPrintTest, EveryLocationHasItsSheetUnderItsOwnHeadingOnEveryPage) {
    const QColor free = QGuiApplication::palette().color(QPalette::Base);
    ASSERT_TRUE(request(rpt::lh::PrintLocationSheets,
                        sheetsFor(false, {{room1, "Room 1"}, {room2, "Room 2"}, {room3, "Room 3"}}),
                        [&](PrintWindowBase& w) {
        const auto tables = test::FlowTables(w.doc());
        // A failed ASSERT leaves the callback but not the test, so it protects the indexing below
        // while the later requests still run.
        ASSERT_EQ(tables.size(), 3u);
        EXPECT_EQ(pageBreaks(w.doc()), 2) << "a new page between sheets only";
        for (const TableData* t : tables) {
            // Eight hours of six rows make 48, plus the header. Row r stands for 09:00 plus (r -
            // 1) times ten minutes, so row 48 is 470 minutes later, 04:50 PM.
            ASSERT_EQ(t->rows, 49) << "09:00 AM to 04:50 PM under the header row";
            EXPECT_EQ(test::TableRow(*t, 0), (QStringList{"Time", "Service Informatiion"}));
            EXPECT_EQ(t->cell(0, 0).bold, true);
            EXPECT_EQ(t->cell(1, 0).text, "09:00 AM");
            EXPECT_EQ(t->cell(48, 0).text, "04:50 PM");
            EXPECT_EQ(t->border, TableBorder::Ruled);
            EXPECT_EQ(t->font.name, "Arial");
            EXPECT_EQ(t->colWidths, (std::vector<double>{0.8 * 1440, 5.7 * 1440}));
        }
        // A booking shows as many of its lines as its ten-minute rows reach: the guest, the
        // category and service, provider and location, the price, the note.
        const QStringList room1Shaded = {
            "09:00 AM Ann Able",
            "09:30 AM Bea Best", "09:40 AM Spa: Massage", "09:50 AM Kim: Room 1",
            "10:30 AM Cy Cole", "10:40 AM Spa: Massage", "10:50 AM Kim: Room 1",
            "11:00 AM Price:  10.00,   Gratuity = 2.00",
            "02:00 PM Di Dunn", "02:10 PM Spa: Massage", "02:20 PM Kim: Room 1",
            "02:30 PM Price:  10.00,   Gratuity = 2.00", "02:40 PM Window seat"};
        EXPECT_EQ(shadedTexts(*tables[0]), room1Shaded);
        // Ed Eyre's hour in room 2 takes 60 / 10 = 6 rows. He has no note, so the count shows that
        // shading follows the duration and not the number of lines.
        EXPECT_EQ(shadedTexts(*tables[1]).size(), 6);
        EXPECT_TRUE(shadedTexts(*tables[2]).isEmpty()) << "a location without bookings: bare time rows";
        // Row 2 is 09:10 AM, just after Ann's ten minutes and before Bea's start, so it must be
        // unshaded and empty.
        EXPECT_EQ(tables[0]->cell(2, 1).backColor, free);
        EXPECT_EQ(tables[0]->cell(2, 1).text, "");

        // Each page names the location whose sheet it holds, on letterhead paper with the
        // sheets' half-inch top margin; the sheets follow the list.
        QStringList named;
        for (const Page& page : w.doc().pages()) {
            const QStringList body = test::BodyTexts(page);
            ASSERT_GE(body.size(), 2) << page.number;
            EXPECT_EQ(body[0], longDate(kDayTimedServiceSheetsPrint)) << page.number;
            // A name is added only when it differs from the previous page's, so a sheet of several
            // pages counts once, while a sheet out of order would still show up in the list.
            if (named.isEmpty() || named.back() != body[1]) named << body[1];
            EXPECT_EQ(page.paperSize, 1) << page.number;
            EXPECT_EQ(page.marginTop, 720) << page.number;
            EXPECT_TRUE(test::Pictures(page).empty()) << page.number;
        }
        EXPECT_EQ(named, (QStringList{"Room 1", "Room 2", "Room 3"}));
        EXPECT_TRUE(w.doc().softFailures().empty());
    }));

    // No location at all: one page with the heading alone.
    ASSERT_TRUE(request(rpt::lh::PrintLocationSheets, sheetsFor(false, {}), [&](PrintWindowBase& w) {
        EXPECT_TRUE(test::FlowTables(w.doc()).empty());
        ASSERT_EQ(w.doc().pageCount(), 1);
        EXPECT_EQ(test::BodyTexts(w.doc().pages()[0]).value(0), longDate(kDayTimedServiceSheetsPrint));
    }));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
    EXPECT_TRUE(printed.empty());
}

TEST_F(TimedServiceSheetsPrintTest, ProvidersWhoWorkThatDayHaveASheetWithTheirMealBreak) {
    // Off stands between the two working providers, so a skipped sheet that still left a break or
    // a heading behind would be noticed.
    ASSERT_TRUE(request(rpt::lh::PrintProviderSheets, sheetsFor(true, {{kim, "Kim"}, {off, "Off"}, {lee, "Lee"}}),
                        [&](PrintWindowBase& w) {
        const auto tables = test::FlowTables(w.doc());
        ASSERT_EQ(tables.size(), 2u) << "the provider off that day has no sheet";
        EXPECT_EQ(pageBreaks(w.doc()), 1);
        const auto heads = headings(w.doc());
        EXPECT_EQ(heads[0], (QStringList{longDate(kDayTimedServiceSheetsPrint), "Kim"}));
        EXPECT_EQ(heads[1], (QStringList{longDate(kDayTimedServiceSheetsPrint), "Lee"}));
        const QStringList meal = {"12:00 PM Meal Break", "12:10 PM Meal Break", "12:20 PM Meal Break",
                                  "12:30 PM Meal Break", "12:40 PM Meal Break", "12:50 PM Meal Break",
                                  "01:00 PM Meal Break"};  // both ends of the break
        EXPECT_EQ(shadedTexts(*tables[1]), meal) << "working, without a booking";
        const QStringList kimShaded = shadedTexts(*tables[0]);
        // Room 1 gives 1 + 3 + 4 + 5 = 13 rows, the hour in room 2 gives 6 and the meal break 7,
        // 26 in all; no booking overlaps the meal.
        EXPECT_EQ(kimShaded.size(), 13 + 6 + 7);
        EXPECT_TRUE(kimShaded.contains("03:00 PM Ed Eyre")) << "every booking of the provider, wherever it is";
        EXPECT_EQ(column(*tables[0], 0).value(0), "09:00 AM");
        for (const Page& page : w.doc().pages()) {
            EXPECT_EQ(page.paperSize, 1) << page.number;
            EXPECT_EQ(page.marginTop, 720) << page.number;
        }
    }));

    // Nobody works that day: one empty page.
    ASSERT_TRUE(request(rpt::lh::PrintProviderSheets, sheetsFor(true, {{off, "Off"}}), [&](PrintWindowBase& w) {
        // Unlike the location request without subjects, which keeps its date heading, this one
        // leaves no flow blocks at all, yet the document still counts one page.
        EXPECT_EQ(w.doc().pageCount(), 1);
        EXPECT_TRUE(w.doc().flow().empty());
    }));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(TimedServiceSheetsPrintTest, SheetsPrintedDirectlyGoToThePrinterWithoutThePreview) {
    // Must be set before the requests, since the flag decides between preview and printer.
    App().Options.NoPrintPreviewFlag = true;
    RequestPrint(rpt::lh::PrintLocationSheets, sheetsFor(false, {{room1, "Room 1"}, {room3, "Room 3"}}), nullptr,
                 "Location Sheets");
    RequestPrint(rpt::lh::PrintProviderSheets, sheetsFor(true, {{kim, "Kim"}}), nullptr, "Provider Sheets");
    EXPECT_TRUE(ui->modalsShown.empty());
    // One entry per request, in the order of the calls, each holding that job's pages.
    ASSERT_EQ(printed.size(), 2u);
    for (const auto& pages : printed) {
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.front().paperSize, 1) << "the letterhead paper from the first page on";
    }
    // The last page of the location job carries the last subject's name as its second text, after
    // the date, so both rooms went out as a single job.
    EXPECT_EQ(test::BodyTexts(printed[0].back()).value(1), "Room 3");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}
