// A guest's itinerary on plain paper, run through the report printer on the value the
// itinerary window hands over: the title block once, a table per entry of a known category
// with its concierge (or the team's empty row), date and time and data-entry values, the
// closing blocks also when no entry prints, the language's texts, card numbers and RTF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "logbook/LogbookSeed.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileSeed.h"
#include "requests/ItineraryPrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <functional>
#include <map>

using namespace brv;

namespace {

const QString CRLF = "\r\n";
const QString kVisa = "4111111111111111";
const QString kMaskedVisa = "xxxxxxxxxxxx1111";

QString longDate(int y, int m, int d) { return QLocale::system().toString(QDate(y, m, d), QLocale::LongFormat); }

// The guest-form texts the itinerary prints.
const std::vector<int> kFormTexts = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29};

class GuestItineraryTest : public test::PrintFixture {
protected:
    qint32 dinner = 0;

    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        test::SeedGuestFormTexts(*conn, kFormTexts);
        test::LogbookSeed seed(conn);
        dinner = seed.category("Dinner");
        seed.designField(dinner, "Restaurant", {{"SequenceNo", 0}});
        seed.designField(dinner, "Party & Guests", {{"SequenceNo", 1}});
    }

    // An entry of the guest's itinerary, stored with its whole note, as the window lists it.
    ItineraryRow row(const QString& category, const QString& referTime, const QString& note,
                     const QString& concierge = "Jane Doe") {
        const qint32 id = test::LogbookSeed(conn).entry(
            {{"LastName", "Smith"}, {"EntryType", category}, {"EnteredBy", concierge}, {"NoteField", note.left(255)}});
        if (note.size() > 255) test::LogbookSeed(conn).notePiece(id, 1, note.mid(255));
        ItineraryRow r;
        r.referDate = "2026/06/02";
        r.referTime = referTime;
        r.category = category;
        r.arrivalDate = "2026/06/01";
        r.logId = id;
        r.note = note.left(255);
        r.room = "1204";
        return r;
    }
    static GuestItineraryPrint itinerary(std::vector<ItineraryRow> rows) {
        GuestItineraryPrint v;
        v.rows = std::move(rows);
        v.guest = "John Smith";
        v.letterhead = false;
        return v;
    }

    void print(const GuestItineraryPrint& v, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::obj::PrintGuestItinerary, v, check, "Guest Itinerary"));
    }

    // The document's flow: paragraphs as their text, a table as "[" its rows "label|value" "]".
    static QStringList flow(const PageModel& m) {
        QStringList out;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind == FlowBlock::Table) {
                out << "[" + test::LabelRows(b.table.get()).join(" / ") + "]";
            } else if (b.kind == FlowBlock::Paragraph) {
                QString text;
                for (const FlowRun& run : b.runs) text += run.text;
                out << text;
            }
        }
        return out;
    }
};

const QString kNote = "Restaurant Chez Nous" + CRLF + "Party & Guests 4" + CRLF;

} // namespace

TEST_F(GuestItineraryTest, EachEntryOfAKnownCategoryIsATableUnderOneTitle) {
    const QString date = longDate(2026, 6, 2);
    const QString title = "Itinerary for:  John Smith";
    const QString arriving = "Arriving:  " + longDate(2026, 6, 1);
    const QString table = "[Your Request:|Dinner / Completed by Concierge:|Jane Doe / For This Date:|" + date +
                          " - 07:30 pm is Confirmed as: / Restaurant|Chez Nous / Party & Guests|4]";
    struct Case {
        const char* name;
        std::function<std::vector<ItineraryRow>()> rows;
        std::function<void()> options;
        QStringList flow;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"one entry", [&] { return std::vector{row("Dinner", "19:30", kNote)}; }, none, {title, arriving, table}},
        // The arrival and room are the first row's, whichever row prints first.
        {"an unknown category first, a room printed",
         [&] {
             ItineraryRow gone = row("Gone", "", kNote);
             gone.room = "12A";
             return std::vector{gone, row("Dinner", "19:30", kNote)};
         },
         [this] {
             setOption(opt::PrintRoomItin, true);
             setOption(opt::PrintRoom, true);
         },
         {title, arriving, "Room Number: 12A", table}},
        {"only numeric rooms", [&] { ItineraryRow r = row("Dinner", "19:30", kNote); r.room = "12A"; return std::vector{r}; },
         [this] {
             setOption(opt::PrintRoomItin, true);
             setOption(opt::PrintRoom, true);
             setOption(opt::PrintRmNO, true);
         },
         {title, arriving, table}},
        {"two entries, two empty lines between",
         [&] { return std::vector{row("Dinner", "19:30", kNote), row("Dinner", "19:30", kNote)}; }, none,
         {title, arriving, table, "", "", table}},
        {"a time of blanks, the team signs, values out of order",
         [&] { return std::vector{row("Dinner", "  ", "Party & Guests 4" + CRLF + "Restaurant Chez Nous" + CRLF)}; },
         [this] { setOption(opt::PrintTeam, true); },
         {title, arriving,
          "[Your Request:|Dinner / | / For This Date:|" + date + " is Confirmed as: / Restaurant|Chez Nous / |]"}},
        {"a value in the rest of the note, the category's text",
         [&] { return std::vector{row("Dinner", "19:30", QString(254, '.') + CRLF + kNote)}; },
         [this] { test::AppSeed(conn).text(dinner, "W", 1, "Jackets required."); },
         {title, arriving, table, "", "Additional Information:  ", "Jackets required."}},
        {"the spouse", [&] { return std::vector{row("Dinner", "19:30", kNote)}; },
         [this] {
             setSetting(setting::PrintSpouseName, true);
             test::ProfileSeed(conn).indicator(7, "Spouse Name", "Mary");
         },
         {title, "Spouse Name: Mary", arriving, table}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto* o : {&opt::PrintRoomItin, &opt::PrintRoom, &opt::PrintRmNO, &opt::PrintTeam}) setOption(*o, false);
        setSetting(setting::PrintSpouseName, false);
        execute("DELETE FROM EvConText WHERE EvConType = 'W'");
        c.options();
        GuestItineraryPrint v = itinerary(c.rows());
        v.profileId = 7;
        print(v, [&](PrintWindowBase& w) {
            EXPECT_EQ(flow(w.doc()), c.flow);
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestItineraryTest, TheClosingBlocksPrintAlsoWhenNoEntryDoes) {
    App().Options.CurrentLanguageID = 12;
    test::AppSeed seed(conn);
    seed.text(0, "H12", 1, "Welcome to the hotel.");
    seed.text(0, "F12", 1, "Enjoy your stay.");
    test::SeedGuestFormTexts(*conn, kFormTexts, 12, "L12 ");
    const QString sign = "L12 Signature:  " + QString(27, '_'), date = "L12 Date:" + QString(7, ' ') + QString(12, '_');
    struct Case {
        const char* name;
        bool entry, signature, headFoot;
        QString closing;
        QStringList flow;
    };
    const Case cases[] = {
        {"nothing to print: no document", false, false, false, "   ", {}},
        {"no entry: the closing blocks alone", false, true, true, " See you soon,\r\nThe desk ",
         {"L12 Please sign.", sign, date, "See you soon,\nThe desk", "", "", "Enjoy your stay."}},
        {"an entry under the header",
         true, false, true, "",
         {"L12 Itinerary for:  John Smith", "L12 Arriving:  " + longDate(2026, 6, 1), "", "Welcome to the hotel.", "", "",
          "[L12 Your Request:|Dinner / L12 Completed by Concierge:|Jane Doe / L12 For This Date:|" + longDate(2026, 6, 2) +
              " L12 is Confirmed as: / Restaurant|Chez Nous / Party & Guests|4]",
          "", "", "Enjoy your stay."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestItineraryPrint v = itinerary(c.entry ? std::vector{row("Dinner", "", kNote)} : std::vector<ItineraryRow>{});
        v.languageId = 12;
        v.signature = c.signature;
        v.useHeadFoot = c.headFoot;
        v.closingText = c.closing;
        print(v, [&](PrintWindowBase& w) {
            EXPECT_EQ(flow(w.doc()), c.flow);
            EXPECT_EQ(w.doc().pageCount(), c.flow.isEmpty() ? 0 : 1);
            for (const FlowBlock& b : w.doc().flow()) {
                if (b.kind == FlowBlock::Paragraph && !b.runs.empty() && b.runs[0].text.contains("_")) {
                    EXPECT_EQ(b.spaceBefore, 720) << "half an inch before";
                }
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestItineraryTest, CardNumbersAreMaskedOnlyUnderProtectionAndCreateRtfMakesItAgain) {
    for (bool protection : {false, true}) {
        SCOPED_TRACE(protection ? "protection on" : "protection off");
        App().Options.CardProtectionOn = protection;
        GuestItineraryPrint v = itinerary({row("Dinner", "", "Restaurant paid with " + kVisa + CRLF)});
        v.closingText = "Card " + kVisa;
        print(v, [&](PrintWindowBase& w) {
            const QStringList f = flow(w.doc());
            const QString shown = protection ? kMaskedVisa : kVisa;
            EXPECT_TRUE(f.value(2).contains("Restaurant|paid with " + shown + "]")) << f.value(2).toStdString();
            EXPECT_EQ(f.last(), "Card " + shown);
            if (!protection) return;
            w.cmdRTF_Click();
            EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
        });
    }
    QFile rtf(QDir(App().WorkFolder).filePath("Export.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1"));
    EXPECT_TRUE(content.contains("Chez") || content.contains("paid with")) << content.left(400).toStdString();
    EXPECT_FALSE(content.contains(kVisa.toLatin1()));
    EXPECT_TRUE(ui->messages.empty());
}
