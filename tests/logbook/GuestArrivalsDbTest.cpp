// The bulk guest confirmations of the logbook list on plain paper, run through the report
// printer on the rows the list hands over: which rows get a page (by their status marks and
// category), the page's table with the data-entry values read from the whole note, the
// category's text and the signature, the language of the labels, the page numbers, the
// marking as notified with one update failing, card numbers, direct printing and the PDF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "logbook/GuestArrivalsUi.h"
#include "logbook/LogbookSeed.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <functional>
#include <map>

using namespace brv;

namespace {

const QString kVisa = "4111111111111111";
const QString kMaskedVisa = "xxxxxxxxxxxx1111";
const QString CRLF = "\r\n";

QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }


// A listed guest: the entry's columns as stored, and its list row from them.
struct Guest {
    QString last = "Smith", first = "John", category = "Dining";
    QString note = "Restaurant Chez Nous" + CRLF + "Time 20:00" + CRLF;
    bool complete = true, pending = false, onHold = false, cancelled = false;
    QString referTime = "19:30";
    QString enteredBy = "Jane Doe";
};

// The guest-form texts the confirmations print.
const std::vector<int> kFormTexts = {2, 4, 5, 6, 7, 8, 17, 18, 30};

class GuestArrivalsTest : public test::PrintFixture {
protected:
    qint32 dining = 0;

    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        App().User.CurrentConcierge = "Jane Doe";
        test::SeedGuestFormTexts(*conn, kFormTexts);
        test::LogbookSeed seed(conn);
        dining = seed.category("Dining");
        seed.designField(dining, "Restaurant", {{"SequenceNo", 0}});
        seed.designField(dining, "Time", {{"SequenceNo", 1}});
        seed.designField(dining, "Bed & Breakfast", {{"SequenceNo", 2}});
        seed.designField(dining, "Card", {{"SequenceNo", 3}, {"DoNotPrint", true}});
        setOption(opt::Valediction, QString("Sincerely"));
    }

    // Stores the guest's entry (its note's first 255 characters, the rest in text rows) and
    // gives its list row.
    GuestArrivalRow add(const Guest& g) {
        test::LogbookSeed seed(conn);
        const qint32 id = seed.entry({{"LastName", g.last}, {"FirstName", g.first}, {"EntryType", g.category},
                                      {"ReferDate", "2008/05/05"}, {"ReferTime", g.referTime},
                                      {"ArrivalDate", "2026/12/20"}, {"NoteField", g.note.left(255)},
                                      {"EnteredBy", g.enteredBy}, {"Complete", g.complete}, {"Pending", g.pending},
                                      {"OnHold", g.onHold}, {"Cancelled", g.cancelled}});
        if (g.note.size() > 255) seed.notePiece(id, 1, g.note.mid(255));
        GuestArrivalRow r;
        r.logId = id;
        r.lastName = g.last;
        r.firstName = g.first;
        r.category = g.category;
        r.referDate = "2008/05/05";
        r.referTime = g.referTime;
        r.arrivalDate = "2026/12/20";
        r.note = g.note.left(255);
        r.enteredBy = g.enteredBy;
        r.complete = g.complete;
        r.pending = g.pending;
        r.onHold = g.onHold;
        r.cancelled = g.cancelled;
        return r;
    }

    // Runs the report on the rows; the check sees the print window while it is shown.
    void print(const GuestArrivalsPrint& value, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::obj::PrintGuestArrivals, value, check, "Guest Arrivals"));
    }
    static GuestArrivalsPrint rows(std::vector<GuestArrivalRow> list) {
        GuestArrivalsPrint v;
        v.rows = std::move(list);
        return v;
    }

    // The document's tables, each as "label|value" rows.
    static std::vector<QStringList> tables(const PageModel& m) {
        std::vector<QStringList> out;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind != FlowBlock::Table) continue;
            QStringList rows;
            for (int r = 0; r < b.table->rows; ++r) rows << b.table->cell(r, 0).text + "|" + b.table->cell(r, 1).text;
            out.push_back(rows);
        }
        return out;
    }
    // The paragraphs after the first table, up to the next one.
    static QStringList parasAfterTable(const PageModel& m) {
        QStringList out;
        int tablesSeen = 0;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind == FlowBlock::Table && ++tablesSeen > 1) break;
            if (tablesSeen != 1 || b.kind != FlowBlock::Paragraph) continue;
            QString text;
            for (const FlowRun& run : b.runs) text += run.font.bold ? "*" + run.text + "*" : run.text;
            out << text;
        }
        return out;
    }
    // The guest named on each confirmation, in order.
    static QStringList guests(const PageModel& m) {
        QStringList out;
        for (const QStringList& t : tables(m)) out << t.value(2).section('|', 1);
        return out;
    }
    // The value's row 7: "For This Date" with the time word and the time.
    static QString dateRow(const QString& time) {
        const QString date = longDate(QDate(2008, 5, 5));
        return "For This Date:|" + date + (time.isEmpty() ? "" : " at  (for Time following Date) " + time) +
               " is Confirmed as:";
    }
};

} // namespace

TEST_F(GuestArrivalsTest, OnlyCompleteAndPendingEntriesOfAKnownCategoryGetAPage) {
    test::LogbookSeed(conn).category("Children's Programs");
    const struct {
        const char* name;
        std::function<void(Guest&)> change;
        bool prints;
    } cases[] = {
        {"complete", [](Guest&) {}, true},
        {"pending", [](Guest& g) { g.complete = false; g.pending = true; }, true},
        {"incomplete", [](Guest& g) { g.complete = false; }, false},
        {"on hold", [](Guest& g) { g.onHold = true; }, false},
        {"pending on hold", [](Guest& g) { g.complete = false; g.pending = g.onHold = true; }, false},
        {"cancelled", [](Guest& g) { g.cancelled = true; g.last += "  (CXL)"; }, false},
        // The marks decide, not the name: a guest whose name holds the letters is confirmed.
        {"CXL in the name", [](Guest& g) { g.last = "MCXLane"; }, true},
        {"a category no longer there", [](Guest& g) { g.category = "Gone"; }, false},
        {"a category with an apostrophe", [](Guest& g) { g.category = "Children's Programs"; }, true},
    };
    std::vector<GuestArrivalRow> list;
    QStringList expected;
    for (const auto& c : cases) {
        Guest g;
        g.first = c.name;
        c.change(g);
        list.push_back(add(g));
        if (c.prints) expected << QString(c.name) + " " + g.last;
    }
    print(rows(list), [&](PrintWindowBase& w) {
        EXPECT_EQ(guests(w.doc()), expected);
        EXPECT_EQ(w.doc().pageCount(), expected.size());
    });
    // Nothing qualifies: no document, in the preview or at the printer.
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "preview");
        App().Print.PrintDirectFlag = direct;
        printed.clear();
        const GuestArrivalsPrint none = rows({list[2], list[3], list[5]});
        if (direct) RequestPrint(rpt::obj::PrintGuestArrivals, none, nullptr, "Guest Arrivals");
        else print(none, [](PrintWindowBase& w) { EXPECT_EQ(w.doc().pageCount(), 0); });
        EXPECT_TRUE(printed.empty());
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, ThePageTableHoldsTheEntryAndTheValuesReadFromTheWholeNote) {
    const QString arrival = longDate(QDate(2026, 12, 20));
    const QStringList base = {"|", "|", "Confirmation for:|John Smith", "Arriving:|" + arrival, "|",
                              "Your Request:|Dining", dateRow("07:30 pm"), "|", "Restaurant|Chez Nous",
                              "Time|20:00", "|"};
    struct Case {
        const char* name;
        std::function<void(Guest&)> change;
        std::function<void()> options;
        std::vector<std::pair<int, QString>> rows; // row (from 1) -> "label|value"
        int count;
    };
    const auto none = [] {};
    const auto values = [](const QString& lines) { return [lines](Guest& g) { g.note = lines; }; };
    const Case cases[] = {
        {"as stored", [](Guest&) {}, none, {}, 11},
        {"a profile's mark goes, its type stays", [](Guest& g) { g.last = "Smith (P)"; }, none, {}, 11},
        {"a profile type", [](Guest& g) { g.last = "Smith (VIP)"; }, none, {{3, "Confirmation for:|John Smith (VIP)"}}, 11},
        {"no reference time", [](Guest& g) { g.referTime = " "; }, none, {{7, dateRow("")}}, 11},
        {"times left out", [](Guest&) {}, [this] { setSetting(setting::NoReferTime, true); }, {{7, dateRow("")}}, 11},
        {"the time as listed", [](Guest& g) { g.referTime = "Noon"; }, [this] { setOption(opt::TimeSegments, true); },
         {{7, dateRow("Noon")}}, 11},
        {"a caption with an ampersand", values("Bed & Breakfast Included" + CRLF), none,
         {{9, "Bed & Breakfast|Included"}, {10, "|"}}, 10},
        {"stored the other way round: the later field's row stays empty",
         values("Time 20:00" + CRLF + "Restaurant Chez Nous" + CRLF), none, {{10, "|"}}, 11},
        {"a caption word in the free text first", values("Ask the Time of the show" + CRLF + "Time 20:00" + CRLF), none,
         {{9, "Time|of the show"}, {10, "|"}}, 10},
        {"no line end behind a value: damaged, the run goes on",
         values("Restaurant Chez Nous" + CRLF + "Time 20:00"), none, {{10, "Time|** Damaged Data"}}, 11},
        {"a do-not-print field is left out", values("Card " + kVisa + CRLF), none, {{9, "|"}}, 9},
        {"a value in the rest of the note",
         values(QString(250, '.') + CRLF + "Restaurant Chez Nous" + CRLF + "Time 20:00" + CRLF), none, {}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSetting(setting::NoReferTime, false);
        setOption(opt::TimeSegments, false);
        c.options();
        Guest g;
        c.change(g);
        print(rows({add(g)}), [&](PrintWindowBase& w) {
            const std::vector<QStringList> t = tables(w.doc());
            ASSERT_EQ(t.size(), 1u);
            QStringList expected = base;
            while (expected.size() < c.count) expected << "|";
            while (expected.size() > c.count) expected.removeLast();
            for (const auto& [row, text] : c.rows) expected[row - 1] = text;
            EXPECT_EQ(t[0], expected);
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, TheCategorysTextAndTheSignatureFollowTheTable) {
    execute("INSERT INTO Concierge (Concierge, JobTitle) VALUES (?, ?)", {"Ann Lee", "Head Concierge"});
    setOption(opt::ConfirmationText1, QString("Grand Hotel"));
    const struct {
        const char* name;
        bool text, team;
        QString enteredBy;
        QStringList paragraphs;
    } cases[] = {
        {"no text, no job title", false, false, "Jane Doe", {"", "", "*Sincerely, \nJane Doe\nConcierge Services*"}},
        {"the text, a job title", true, false, "Ann Lee",
         {"", "", "*Additional Information:  *Jackets are required.", "", "*Sincerely, \nAnn Lee\nHead Concierge*"}},
        {"the team signs", false, true, "Ann Lee", {"", "", "*Sincerely, \nThe Concierge Team\nGrand Hotel*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM EvConText WHERE EvConType = 'W'");
        if (c.text) test::AppSeed(conn).text(dining, "W", 1, "Jackets are required.");
        setOption(opt::PrintTeam, c.team);
        Guest g;
        g.enteredBy = c.enteredBy;
        print(rows({add(g)}), [&](PrintWindowBase& w) { EXPECT_EQ(parasAfterTable(w.doc()), c.paragraphs); });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, ThreeConfirmationsAreThreeNumberedPagesInTheLanguageInForce) {
    // Language 12 has labels of its own and a footer for single confirmations, which the
    // bulk run does not print.
    App().Options.CurrentLanguageID = 12;
    test::AppSeed seed(conn);
    test::SeedGuestFormTexts(*conn, kFormTexts, 12, "L12 ");
    seed.text(0, "S12", 1, "Footer of single confirmations");
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian", "Carl"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    print(rows(list), [&](PrintWindowBase& w) {
        const PageModel& m = w.doc();
        ASSERT_EQ(m.pageCount(), 3);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(m.pages()[size_t(p)].headingLines(2).value(0), "Page: " + QString::number(p + 1));
        EXPECT_EQ(guests(m), (QStringList{"Anna Smith", "Brian Smith", "Carl Smith"}));
        EXPECT_EQ(tables(m)[0].value(2), "L12 Confirmation for:|Anna Smith");
        for (const FlowBlock& b : m.flow())
            for (const FlowRun& run : b.runs) EXPECT_FALSE(run.text.contains("Footer")) << run.text.toStdString();
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, EachPrintedEntryIsMarkedAndTheListHearsOnlyOfStoredMarks) {
    const QString mark = "Confirmation Printed";
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian", "Carl"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    Guest incomplete;
    incomplete.complete = false;
    list.push_back(add(incomplete));
    auto notified = [&](qint32 id) { return scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {id}).toString(); };
    const struct {
        const char* name;
        bool bulkPrint;
        QString text;
    } off[] = {{"bulk print off", false, mark}, {"no text", true, "   "}};
    for (const auto& c : off) {
        SCOPED_TRACE(c.name);
        setOption(opt::BulkPrint, c.bulkPrint);
        setOption(opt::BulkPrintNotify, c.text);
        GuestArrivalsPrint v = rows(list);
        std::vector<qint32> heard;
        v.marked = [&](qint32 id, const QString&) { heard.push_back(id); };
        print(v, [](PrintWindowBase&) {});
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(notified(list[0].logId), "");
    }

    // The second entry's update fails: its box shows, the others are marked and reported.
    setOption(opt::BulkPrint, true);
    setOption(opt::BulkPrintNotify, mark);
    const QString refused = "NEW.LogID = " + QString::number(list[1].logId);
    if (test::TestDb::engine() == db::Engine::SQLite) {
        execute("CREATE TRIGGER refuse_mark BEFORE UPDATE ON LogBook WHEN " + refused +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute("CREATE TRIGGER refuse_mark BEFORE UPDATE ON LogBook FOR EACH ROW WHEN (" + refused +
                ") EXECUTE FUNCTION refuse_row()");
    }
    // The third was deleted after it was listed: nothing to mark.
    execute("DELETE FROM LogBook WHERE LogID = ?", {list[2].logId});
    GuestArrivalsPrint v = rows(list);
    std::vector<std::pair<qint32, QString>> heard;
    v.marked = [&](qint32 id, const QString& text) { heard.emplace_back(id, text); };
    print(v, [](PrintWindowBase& w) { EXPECT_EQ(w.doc().pageCount(), 3); });
    EXPECT_EQ(heard, (std::vector<std::pair<qint32, QString>>{{list[0].logId, mark}}));
    EXPECT_EQ(notified(list[0].logId), mark);
    EXPECT_EQ(notified(list[1].logId), "");
    EXPECT_EQ(notified(list[3].logId), "") << "not printed, not marked";
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  UpdateBulkNotify of Module modDatabase"));
}

TEST_F(GuestArrivalsTest, CardNumbersAreMaskedOnlyUnderProtection) {
    const QString grouped = "4111 1111 1111 1111";
    for (bool protection : {false, true}) {
        SCOPED_TRACE(protection ? "protection on" : "protection off");
        App().Options.CardProtectionOn = protection;
        Guest g;
        g.first = kVisa;
        g.note = "Restaurant paid with " + grouped + CRLF + "Time 20:00" + CRLF;
        print(rows({add(g)}), [&](PrintWindowBase& w) {
            const QStringList t = tables(w.doc()).at(0);
            EXPECT_EQ(t.value(2), "Confirmation for:|" + (protection ? kMaskedVisa : kVisa) + " Smith");
            EXPECT_EQ(t.value(8), "Restaurant|paid with " + (protection ? kMaskedVisa : grouped));
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, ADirectPrintOfOneRowPrintsItOnceWithoutShowingTheWindow) {
    App().Print.PrintDirectFlag = true;
    Guest g;
    RequestPrint(rpt::obj::PrintGuestArrivals, rows({add(g)}), nullptr, "Guest Arrivals");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), 1u);
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, AThreePageRunReadsAsItPrintsInItsPdf) {
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian", "Carl"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    const QString text = printPdf(rpt::obj::PrintGuestArrivals, rows(list), "Guest Arrivals");
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3) << text.toStdString();
    const char* names[] = {"Anna", "Brian", "Carl"};
    for (int i = 0; i < 3; ++i) {
        const QString page = pages[i];
        for (const QString& pattern : {QString("Page: %1\\s*$").arg(i + 1), QString("Confirmation for:\\s+%1 Smith\\s*$").arg(names[i]),
                                       QString("Restaurant\\s+Chez Nous\\s*$"), QString("^\\s*Sincerely,\\s*$")}) {
            const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
            EXPECT_TRUE(re.match(page).hasMatch()) << pattern.toStdString() << "\n" << page.toStdString();
        }
    }
}
