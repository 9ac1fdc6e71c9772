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
#include "support/TestCards.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <map>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMaskedVisa;
// Ends a value in the note. The report reads a value up to this pair, so a bare "\n" stays inside
// the value and a value without the pair prints as "** Damaged Data".
const QString CRLFGuestArrivals = "\r\n";

// Expected dates use the long format of the machine's own locale, so the tests hold under whatever
// language the system runs in, as long as the report formats its dates the same way.
QString longDateGuestArrivals(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }


// A listed guest: the entry's columns as stored, and its list row from them.
struct Guest {
    // The defaults describe an entry that qualifies for a page, so a test changes only the one
    // thing it is about. "Dining" has to match the category made in SetUp.
    QString last = "Smith", first = "John", category = "Dining";
    // Written as the report expects to read it: caption, one blank, value, line end. With the
    // fields of SetUp this gives two value rows, Restaurant and Time; Bed & Breakfast is absent
    // and gets no row.
    QString note = "Restaurant Chez Nous" + CRLFGuestArrivals + "Time 20:00" + CRLFGuestArrivals;
    bool complete = true, pending = false, onHold = false, cancelled = false;
    // Stored in 24-hour form and printed as "07:30 pm" unless time segments are on or times are
    // left out.
    QString referTime = "19:30";
    QString enteredBy = "Jane Doe";
    // The arrival is stored as year/month/day text. notified and guestId start empty, which means
    // a guest who has not been told yet.
    QString room = "1205", arrival = "2026/12/20", notified, guestId;
};

// The guest-form texts the confirmations print.
const std::vector<int> kFormTexts = {2, 4, 5, 6, 7, 8, 17, 18, 30};

// Tests build a Guest, store it with add(), wrap the returned rows with rows() and hand them to
// print(), whose check reads the laid-out document. tables(), guests() and parasAfterTable()
// flatten that document into strings, so a failed comparison shows the whole text.
class GuestArrivalsTest : public test::PrintFixture {
protected:
    // The LogTypeID of "Dining", set in SetUp and needed again wherever a test attaches a text to
    // the category.
    qint32 dining = 0;

    // The base SetUp runs first because the seeds below need its connection. The logged-on user
    // has the same name as the default enteredBy, so only a case with another enteredBy can show
    // whose name the signature takes.
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        App().User.CurrentConcierge = "Jane Doe";
        test::SeedGuestFormTexts(*conn, kFormTexts);
        test::LogbookSeed seed(conn);
        // The fields are seeded in the order the report looks for them in a note. The ampersand
        // caption must print as it stands, and the Card field is marked so that its value stays
        // off the page.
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
        // The same Guest values go into the table here and into the returned row below. Keep the
        // two in step, because the report works on the row but fetches the rest of the note from
        // the database by logId.
        const qint32 id = seed.entry({{"LastName", g.last}, {"FirstName", g.first}, {"EntryType", g.category},
                                      {"ReferDate", "2008/05/05"}, {"ReferTime", g.referTime},
                                      {"ArrivalDate", g.arrival}, {"NoteField", g.note.left(255)},
                                      {"EnteredBy", g.enteredBy}, {"Complete", g.complete}, {"Pending", g.pending},
                                      {"OnHold", g.onHold}, {"Cancelled", g.cancelled}, {"RoomNumber", g.room},
                                      {"Notified", g.notified}, {"GuestID", g.guestId}});
        // A piece is stored only while characters remain. A note of exactly 255 has none, since
        // 255 < 255 fails; one of 286 gets piece 1 with the last 31 characters.
        for (int piece = 1; 255 * piece < g.note.size(); ++piece) seed.notePiece(id, piece, g.note.mid(255 * piece, 255));
        GuestArrivalRow r;
        r.logId = id;
        r.lastName = g.last;
        r.firstName = g.first;
        r.roomNumber = g.room;
        r.category = g.category;
        r.referDate = "2008/05/05";
        r.referTime = g.referTime;
        r.arrivalDate = g.arrival;
        r.notified = g.notified;
        r.guestId = g.guestId;
        // Only the first 255 characters, so a value further back can be found only if the report
        // joins the stored pieces to this text.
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
    // Leaves the other members of the request at their defaults. Tests that need marked, archive
    // or currentRowOnly set them on the returned value before printing.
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
            // Only the first two columns are read. An empty row becomes "|", which is why the
            // expected lists below are full of them.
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
            // The counter goes up only on a table, because && does not reach the increment for
            // other blocks. The second table ends the walk, so with several confirmations only the
            // first one's paragraphs come back.
            if (b.kind == FlowBlock::Table && ++tablesSeen > 1) break;
            if (tablesSeen != 1 || b.kind != FlowBlock::Paragraph) continue;
            QString text;
            // Bold runs are wrapped in asterisks, so the comparison covers the weight as well: a
            // bold label before plain text reads "*Additional Information:  *Jackets are
            // required." An empty paragraph gives an empty string and still counts.
            for (const FlowRun& run : b.runs) text += run.font.bold ? "*" + run.text + "*" : run.text;
            out << text;
        }
        return out;
    }
    // The guest named on each confirmation, in order.
    static QStringList guests(const PageModel& m) {
        QStringList out;
        // The third row holds "Confirmation for:|John Smith", and section() keeps what follows the
        // first bar. value() returns an empty string for a missing row, so a short table fails the
        // comparison instead of ending the program.
        for (const QStringList& t : tables(m)) out << t.value(2).section('|', 1);
        return out;
    }
    // The value's row 7: "For This Date" with the time word and the time.
    static QString dateRow(const QString& time) {
        // Must stay the date that add() stores as 2008/05/05. An empty time also drops the word
        // "at": the row then runs from the date straight to "is Confirmed as:".
        const QString date = longDateGuestArrivals(QDate(2008, 5, 5));
        return "For This Date:|" + date + (time.isEmpty() ? "" : " at " + time) +
               " is Confirmed as:";
    }
};

} // namespace

// The cases go through one run together, so the test also shows that skipped rows leave no empty
// page and that the order of the list is kept. Four of the nine print: complete, pending, the name
// holding CXL, and the apostrophe category.
TEST_F(GuestArrivalsTest, OnlyCompleteAndPendingEntriesOfAKnownCategoryGetAPage) {
    // The apostrophe is there for the category lookup, which has to find a name containing SQL's
    // quote character. The category has no design fields, and its entry still gets a page.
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
        // The case name becomes the first name, so a wrong list of guests tells at once which case
        // went wrong.
        g.first = c.name;
        c.change(g);
        list.push_back(add(g));
        // Built after change() has run, because two of the cases also alter the last name.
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
        // Empties the record of printed jobs, so the check at the end of a pass sees only what
        // that pass sent to the printer.
        printed.clear();
        // The indexes follow the order of the cases above: 2 is incomplete, 3 on hold, 5
        // cancelled. Inserting a case before them shifts these numbers.
        const GuestArrivalsPrint none = rows({list[2], list[3], list[5]});
        // A direct run shows no window for a check to look at, so it goes to RequestPrint without
        // the helper.
        if (direct) RequestPrint(rpt::obj::PrintGuestArrivals, none, nullptr, "Guest Arrivals");
        else print(none, [](PrintWindowBase& w) { EXPECT_EQ(w.doc().pageCount(), 0); });
        EXPECT_TRUE(printed.empty());
    }
    // Passing over a row is silent: neither an unknown category nor a list with nothing to print
    // brings up a message box.
    EXPECT_TRUE(ui->messages.empty());
}

// Each case states only how it differs from the base table: its number of rows and the rows with
// other text. A fresh entry is stored and printed alone per case, so the document holds a single
// table.
TEST_F(GuestArrivalsTest, ThePageTableHoldsTheEntryAndTheValuesReadFromTheWholeNote) {
    const QString arrival = longDateGuestArrivals(QDate(2026, 12, 20));
    // Eight fixed rows, then the values from row 9, then one empty closing row. The length is
    // therefore 9 plus the values: 11 for the default note's two, 10 for one, 9 when none is
    // printed.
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
    // The inner lambda captures the text by value. The argument is often a temporary that is gone
    // by the time the case runs, so a reference would dangle.
    const auto values = [](const QString& lines) { return [lines](Guest& g) { g.note = lines; }; };
    // In the case stored the other way round, Restaurant is found on the note's second line and
    // the search for Time goes on behind it, finding nothing. Row 10 stays empty, yet the table
    // keeps its 11 rows because both captions occur in the note.
    const Case cases[] = {
        {"as stored", [](Guest&) {}, none, {}, 11},
        // The rows carry the names as the entries store them: a name holding brackets prints whole.
        {"a name with brackets", [](Guest& g) { g.last = "Smith (VIP)"; }, none, {{3, "Confirmation for:|John Smith (VIP)"}}, 11},
        {"no reference time", [](Guest& g) { g.referTime = " "; }, none, {{7, dateRow("")}}, 11},
        {"times left out", [](Guest&) {}, [this] { setSetting(setting::NoReferTime, true); }, {{7, dateRow("")}}, 11},
        {"the time as listed", [](Guest& g) { g.referTime = "Noon"; }, [this] { setOption(opt::TimeSegments, true); },
         {{7, dateRow("Noon")}}, 11},
        {"a caption with an ampersand", values("Bed & Breakfast Included" + CRLFGuestArrivals), none,
         {{9, "Bed & Breakfast|Included"}, {10, "|"}}, 10},
        {"stored the other way round: the later field's row stays empty",
         values("Time 20:00" + CRLFGuestArrivals + "Restaurant Chez Nous" + CRLFGuestArrivals), none, {{10, "|"}}, 11},
        {"a caption word in the free text first", values("Ask the Time of the show" + CRLFGuestArrivals + "Time 20:00" + CRLFGuestArrivals), none,
         {{9, "Time|20:00"}, {10, "|"}}, 10},
        {"no line end behind a value: damaged, the run goes on",
         values("Restaurant Chez Nous" + CRLFGuestArrivals + "Time 20:00"), none, {{10, "Time|** Damaged Data"}}, 11},
        {"a do-not-print field is left out", values("Card " + kVisa + CRLFGuestArrivals), none, {{9, "|"}}, 9},
        {"a value in the rest of the note",
         values(QString(250, '.') + CRLFGuestArrivals + "Restaurant Chez Nous" + CRLFGuestArrivals + "Time 20:00" + CRLFGuestArrivals), none, {}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Options live on from one case to the next, so both are reset before the case sets its
        // own. Setting them back after options() would undo what the case asks for.
        setSetting(setting::NoReferTime, false);
        setOption(opt::TimeSegments, false);
        c.options();
        Guest g;
        c.change(g);
        print(rows({add(g)}), [&](PrintWindowBase& w) {
            const std::vector<QStringList> t = tables(w.doc());
            ASSERT_EQ(t.size(), 1u);
            // The base is cut or padded to the case's length before the replacements go in, as
            // they need their rows to exist. For the do-not-print case rows 10 and 11 fall away,
            // and row 9 then becomes "|".
            QStringList expected = base;
            while (expected.size() < c.count) expected << "|";
            while (expected.size() > c.count) expected.removeLast();
            // Cases count rows from 1, the list from 0.
            for (const auto& [row, text] : c.rows) expected[row - 1] = text;
            EXPECT_EQ(t[0], expected);
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalsTest, TheCategorysTextAndTheSignatureFollowTheTable) {
    // The job title is looked up by the name in enteredBy. The other signer has no row in this
    // table and so gets the fallback line "Concierge Services".
    execute("INSERT INTO Concierge (Concierge, JobTitle) VALUES (?, ?)", {"Ann Lee", "Head Concierge"});
    // Shows up only under the team's signature, as its last line; a named signer has the job title
    // there.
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
        // Removes the text a previous case stored, so the result does not depend on the order of
        // the cases. Type W is the category's additional information.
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
    // The prefix tells these labels from the ones SetUp seeded, so a label taken from the wrong
    // language fails the comparison instead of passing by chance.
    test::SeedGuestFormTexts(*conn, kFormTexts, 12, "L12 ");
    // The footer has to exist for its absence on the pages to prove anything.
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
        // The number stands in the page heading, not in the flow, so it is read from each page.
        // The run counts on across confirmations: 1, 2, 3.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(m.pages()[size_t(p)].headingLines(2).value(0), "Page: " + QString::number(p + 1));
        EXPECT_EQ(guests(m), (QStringList{"Anna Smith", "Brian Smith", "Carl Smith"}));
        EXPECT_EQ(tables(m)[0].value(2), "L12 Confirmation for:|Anna Smith");
        // Goes through the runs of the whole flow, so a footer on a later confirmation would be
        // caught too.
        for (const FlowBlock& b : m.flow())
            for (const FlowRun& run : b.runs) EXPECT_FALSE(run.text.contains("Footer")) << run.text.toStdString();
    });
    EXPECT_TRUE(ui->messages.empty());
}

// First come two settings under which nothing may be marked, then a run in which one update is
// refused, one finds no row and one succeeds. The callback has to match what is really stored,
// because the list shows marks from it.
TEST_F(GuestArrivalsTest, EachPrintedEntryIsMarkedAndTheListHearsOnlyOfStoredMarks) {
    const QString mark = "Confirmation Printed";
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian", "Carl"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    // The fourth row gets no page and must therefore stay unmarked even in the run that marks.
    Guest incomplete;
    incomplete.complete = false;
    list.push_back(add(incomplete));
    // Reads the table itself, not the row, since the rows are copies taken before the run.
    auto notified = [&](qint32 id) { return scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {id}).toString(); };
    // Either condition alone is enough to stop the marking: the option switched off, or a mark
    // text that consists only of blanks.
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
        // heard is captured by reference and has to outlive the print call. It is declared inside
        // the loop, so each setting starts with an empty list.
        v.marked = [&](qint32 id, const QString&) { heard.push_back(id); };
        print(v, [](PrintWindowBase&) {});
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(notified(list[0].logId), "");
    }

    // The second entry's update fails: its box shows, the others are marked and reported.
    setOption(opt::BulkPrint, true);
    setOption(opt::BulkPrintNotify, mark);
    // The number is written into the SQL text because a trigger definition takes no bound
    // parameters. The same condition serves both database engines.
    const QString refused = "NEW.LogID = " + QString::number(list[1].logId);
    if (test::TestDb::engine() == db::Engine::SQLite) {
        // ABORT undoes only the refused statement, so the mark already stored for the first entry
        // remains.
        execute("CREATE TRIGGER refuse_mark BEFORE UPDATE ON LogBook WHEN " + refused +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        // PostgreSQL triggers call a function, so the refusal has to be created separately. OR
        // REPLACE lets this run although another test here creates a function of the same name.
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
    // Three pages although one entry is gone from the table: the page is made from the row handed
    // over, and a failed mark does not take a page back.
    print(v, [](PrintWindowBase& w) { EXPECT_EQ(w.doc().pageCount(), 3); });
    // Only the first entry is reported. The second was refused, and for the third the update found
    // no row, which counts as not stored.
    EXPECT_EQ(heard, (std::vector<std::pair<qint32, QString>>{{list[0].logId, mark}}));
    EXPECT_EQ(notified(list[0].logId), mark);
    EXPECT_EQ(notified(list[1].logId), "");
    EXPECT_EQ(notified(list[3].logId), "") << "not printed, not marked";
    // Exactly one box, for the refused update. The update that touches no row is not an error and
    // stays silent.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  UpdateBulkNotify of Module modDatabase"));
}

TEST_F(GuestArrivalsTest, CardNumbersAreMaskedOnlyUnderProtection) {
    // The number with blanks between its groups. Under protection it has to give the same masked
    // text as the number written without them; without protection the blanks print as entered.
    const QString grouped = "4111 1111 1111 1111";
    for (bool protection : {false, true}) {
        SCOPED_TRACE(protection ? "protection on" : "protection off");
        protectCards(protection);
        Guest g;
        // Puts the number into the name as well, because masking has to cover the guest's row and
        // not only the values from the note.
        g.first = kVisa;
        g.note = "Restaurant paid with " + grouped + CRLFGuestArrivals + "Time 20:00" + CRLFGuestArrivals;
        print(rows({add(g)}), [&](PrintWindowBase& w) {
            const QStringList t = tables(w.doc()).at(0);
            EXPECT_EQ(t.value(2), "Confirmation for:|" + (protection ? kMaskedVisa : kVisa) + " Smith");
            // Index 8 is row 9, the first value row. Only the number is replaced; the words before
            // it stay.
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
    // Shows that the direct flag bypasses the preview entirely instead of opening and closing it.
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
    // A form feed separates the pages in the extracted text. SkipEmptyParts drops the empty piece
    // that a form feed at the very end would leave.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    // Stops here when pages are missing, because the loop below indexes three of them.
    ASSERT_GE(pages.size(), 3) << text.toStdString();
    const char* names[] = {"Anna", "Brian", "Carl"};
    for (int i = 0; i < 3; ++i) {
        const QString page = pages[i];
        for (const QString& pattern : {QString("Page: %1\\s*$").arg(i + 1), QString("Confirmation for:\\s+%1 Smith\\s*$").arg(names[i]),
                                       QString("Restaurant\\s+Chez Nous\\s*$"), QString("^\\s*Sincerely,\\s*$")}) {
            // With the multiline option ^ and $ match at each line of the page, so a pattern has
            // to fill the end of its line. The \s* before $ tolerates blanks left at the end by
            // the extraction.
            const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
            EXPECT_TRUE(re.match(page).hasMatch()) << pattern.toStdString() << "\n" << page.toStdString();
        }
    }
}

// ---- The letters on letterhead ---------------------------------------------------------------

namespace {

// Reuses the guests and the category of the plain report but asks for the letterhead object, whose
// table starts with the guest's name in its first row. Hence addressees() reads row 1 where
// guests() reads row 3.
class GuestArrivalLettersTest : public GuestArrivalsTest {
protected:
    void SetUp() override {
        GuestArrivalsTest::SetUp();
        std::vector<int> texts = kFormTexts;
        texts.push_back(3);
        // The letters need text 3 besides the ones the plain report uses, so the list is seeded
        // again with it added.
        test::SeedGuestFormTexts(*conn, texts);
        App().Options.LetterheadPaperSize = 1;
        // In inches. The third value is the top margin: the letterhead style has to start at 1.5 *
        // 1440 = 2160 twips.
        App().Options.LetterheadMargins = {1, 0.9, 1.5, 1};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        // Style 2 is the letterhead style and 0 the envelope style. Tests that compare the two set
        // this again for each pass.
        App().Options.ConfirmationStyleSetting = 2;
    }
    void letters(const GuestArrivalsPrint& value, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::lh::PrintGuestArrivals, value, check, "Guest Arrivals"));
    }
    // The guest each letter is for, in order.
    static QStringList addressees(const PageModel& m) {
        QStringList out;
        for (const QStringList& t : tables(m)) out << t.value(0).section('|', 1);
        return out;
    }
    // The entries' notification as stored now, as the list hands it over on the next run.
    void refreshNotified(std::vector<GuestArrivalRow>& list) {
        // The rows are copies from before the first run. Without reading the marks again, a second
        // run would see everybody as not yet told and print the whole list again.
        for (GuestArrivalRow& r : list)
            r.notified = scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {r.logId}).toString();
    }
    void saveLogo() {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        // Qt reads GIF but does not write it, so the picture is stored as PNG under the expected
        // file name. The folder is joined without a separator and has to bring its own.
        ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    }
};

} // namespace

// Runs every case in both styles against one expected table. Here the values start at row 9 and no
// empty row closes the table, so its length is 8 plus the values: 10 for two, and 8 when none is
// found.
TEST_F(GuestArrivalLettersTest, TheLettersTableFollowsTheStyleAndTheValuesOfTheWholeNote) {
    const QString arrival = longDateGuestArrivals(QDate(2026, 12, 20));
    // The envelope style's rows; the letterhead style's request block stands one row lower.
    const QStringList envelope = {"Confirmation for:|John Smith", "Arriving:|" + arrival, "|", "|", "Your Request:|Dining",
                                  dateRow("07:30 pm"), "|", "|", "Restaurant|Chez Nous", "Time|20:00"};
    struct Case {
        const char* name;
        std::function<void(Guest&)> change;
        std::function<void()> options;
        std::vector<std::pair<int, QString>> rows; // envelope rows (from 1) -> "label|value"
        int count;
    };
    const auto none = [] {};
    const auto values = [](const QString& lines) { return [lines](Guest& g) { g.note = lines; }; };
    // A room that is not a number. It prints as listed, except when the option for numeric rooms
    // is on as well; then the whole row stays empty, caption included.
    const auto ph2 = [](Guest& g) { g.room = "PH2"; };
    const Case cases[] = {
        {"as stored", [](Guest&) {}, none, {}, 10},
        {"no arrival", [](Guest& g) { g.arrival = " "; }, none, {{2, "|"}}, 10},
        {"the room", [](Guest&) {}, [this] { setOption(opt::PrintRoom, true); }, {{3, "Room Number:|1205"}}, 10},
        {"PH2, numeric rooms only", ph2, [this] { setOption(opt::PrintRoom, true); setOption(opt::PrintRmNO, true); }, {}, 10},
        {"PH2 as listed", ph2, [this] { setOption(opt::PrintRoom, true); }, {{3, "Room Number:|PH2"}}, 10},
        {"a time segment as listed", [](Guest& g) { g.referTime = "Noon"; }, [this] { setOption(opt::TimeSegments, true); },
         {{6, dateRow("Noon")}}, 10},
        {"no reference time", [](Guest& g) { g.referTime = " "; }, none, {{6, dateRow("")}}, 10},
        {"times left out", [](Guest&) {}, [this] { setSetting(setting::NoReferTime, true); }, {{6, dateRow("")}}, 10},
        {"a caption with an ampersand", values("Bed & Breakfast Included" + CRLFGuestArrivals), none, {{9, "Bed & Breakfast|Included"}}, 9},
        {"no line end behind a value: damaged, the letter goes on",
         values("Restaurant Chez Nous" + CRLFGuestArrivals + "Time 20:00"), none, {{10, "Time|** Damaged Data"}}, 10},
        {"no value found: the table ends with two empty rows", values("Nothing to read" + CRLFGuestArrivals), none, {}, 8},
        {"a value in the rest of the note",
         values(QString(250, '.') + CRLFGuestArrivals + "Restaurant Chez Nous" + CRLFGuestArrivals + "Time 20:00" + CRLFGuestArrivals), none, {}, 10},
        {"card numbers masked under protection",
         [](Guest& g) {
             g.first = kVisa;
             g.note = "Restaurant paid with " + kVisa + CRLFGuestArrivals;
         },
         [this] { protectCards(true); },
         {{1, "Confirmation for:|" + kMaskedVisa + " Smith"}, {9, "Restaurant|paid with " + kMaskedVisa}}, 9},
    };
    for (int style : {0, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (style == 0 ? ", envelope" : ", letterhead"));
            App().Options.ConfirmationStyleSetting = qint16(style);
            // The protection is reset too: the last case switches it on, and the next style starts
            // over with the same cases.
            protectCards(false);
            setSetting(setting::NoReferTime, false);
            setOption(opt::TimeSegments, false);
            setOption(opt::PrintRoom, false);
            setOption(opt::PrintRmNO, false);
            c.options();
            Guest g;
            c.change(g);
            QStringList expected = envelope;
            while (expected.size() < c.count) expected << "|";
            while (expected.size() > c.count) expected.removeLast();
            for (const auto& [row, text] : c.rows) expected[row - 1] = text;
            // Comes after the replacements, because their row numbers count envelope rows. The
            // extra empty row goes in as the fifth and moves "Your Request" from row 5 to row 6.
            if (style == 2) expected.insert(4, "|");
            letters(rows({add(g)}), [&](PrintWindowBase& w) {
                const std::vector<QStringList> t = tables(w.doc());
                ASSERT_EQ(t.size(), 1u);
                EXPECT_EQ(t[0], expected);
                const TableData* table = test::FirstTable(w.doc());
                // 6.6 inches, scaled down to the envelope's line of 6.5.
                EXPECT_NEAR(table->colWidths.at(1) / table->colWidths.at(0), 4.9 / 1.7, 1e-9);
                // The caption column is 1.7 inches, 2448 twips, in the letterhead style. For the
                // envelope both columns shrink by 6.5 / 6.6, which gives about 2410.9 and leaves
                // their ratio as it was.
                EXPECT_NEAR(table->colWidths.at(0), style == 0 ? 1.7 * 1440 * 6.5 / 6.6 : 1.7 * 1440, 1e-6);
                EXPECT_EQ(table->cell(0, 1).bold, true);
                EXPECT_EQ(table->border, TableBorder::None);
                for (int r = 0; r < 4; ++r) EXPECT_EQ(table->cell(r, 0).align, style == 0 && r < 3 ? 7 : 0) << r;
                // The envelope style starts at a fixed 2.3 inches, 3312 twips, whatever top margin
                // is set; only the letterhead style follows the option.
                EXPECT_EQ(w.doc().pages().at(0).marginTop, style == 0 ? 2.3 * 1440 : 1.5 * 1440);
                // isVisibleTo() asks whether the button would show along with its window, so the
                // answer does not depend on whether the window itself is on screen.
                EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            });
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalLettersTest, StatusMarksAndTheNotificationDecideWhichEntriesGetALetter) {
    // The list's colours are no longer what decides: the same colour for every status, or
    // none stored at all, changes nothing and stops nothing.
    setOption(opt::ColorIncomplete, QString("1"));
    // Text that is no colour at all must neither raise a message nor change which entries get a
    // letter.
    setOption(opt::ColorOnHold, QString("not a colour"));
    std::vector<GuestArrivalRow> list;
    const struct {
        const char* first;
        std::function<void(Guest&)> change;
    } guests[] = {
        {"Complete", [](Guest&) {}},
        {"Pending", [](Guest& g) { g.complete = false; g.pending = true; }},
        {"Incomplete", [](Guest& g) { g.complete = false; }},
        {"OnHold", [](Guest& g) { g.onHold = true; }},
        {"Cancelled", [](Guest& g) { g.cancelled = true; g.last += "  (CXL)"; }},
        {"Notified", [](Guest& g) { g.notified = "Called"; }},
        {"GuestID", [](Guest& g) { g.guestId = "G7"; }},
        {"Gone", [](Guest& g) { g.category = "Gone"; }},
    };
    for (const auto& g : guests) {
        Guest guest;
        guest.first = g.first;
        g.change(guest);
        list.push_back(add(guest));
    }
    // The indexes are positions in the guests table above: 0 complete, 3 on hold, 4 cancelled, 5
    // notified. Keep them in step when adding a guest.
    const auto pick = [&](std::initializer_list<int> indexes) {
        std::vector<GuestArrivalRow> picked;
        for (int i : indexes) picked.push_back(list[size_t(i)]);
        return picked;
    };
    struct Case {
        const char* name;
        bool unNotifiedOnly, currentRowOnly;
        std::vector<GuestArrivalRow> rows;
        QStringList letters;
    };
    // The filter for guests not yet told applies to a run over the list but not to a single row
    // asked for by hand. The status marks apply to both, so a cancelled or on-hold row gives no
    // letter even when asked for alone.
    const Case cases[] = {
        {"the whole list", false, false, list, {"Complete Smith", "Pending Smith", "Notified Smith", "GuestID Smith"}},
        // A guest ID is no notification.
        {"the whole list, only those not told", true, false, list, {"Complete Smith", "Pending Smith", "GuestID Smith"}},
        {"one row told already is printed again", true, true, pick({5}), {"Notified Smith"}},
        {"one cancelled row", false, true, pick({4}), {}},
        {"one on-hold row", false, true, pick({3}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOption(opt::UnNotifiedOnly, c.unNotifiedOnly);
        GuestArrivalsPrint value = rows(c.rows);
        value.currentRowOnly = c.currentRowOnly;
        letters(value, [&](PrintWindowBase& w) {
            EXPECT_EQ(addressees(w.doc()), c.letters);
            // One page per letter, and none at all when nothing qualifies.
            EXPECT_EQ(w.doc().pageCount(), c.letters.size());
        });
    }
    // The row asked for without preview goes to the printer at once.
    App().Print.PrintDirectFlag = true;
    GuestArrivalsPrint one = rows(pick({0}));
    one.currentRowOnly = true;
    RequestPrint(rpt::lh::PrintGuestArrivals, one, nullptr, "Guest Arrivals");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), 1u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalLettersTest, EachLetterIsMarkedAsLaidOutAndASecondRunPassesOverTheMarked) {
    const QString mark = "Confirmation Printed";
    setOption(opt::BulkPrint, true);
    setOption(opt::BulkPrintNotify, mark);
    // Together with the marking this makes runs repeatable: what one run marked, the next passes
    // over.
    setOption(opt::UnNotifiedOnly, true);
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian", "Carl"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    // Brian's mark cannot be stored: his box shows, the list hears nothing of him, the run goes on.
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
    std::vector<std::pair<qint32, QString>> heard;
    GuestArrivalsPrint first = rows(list);
    first.marked = [&](qint32 id, const QString& text) { heard.emplace_back(id, text); };
    letters(first, [](PrintWindowBase& w) { EXPECT_EQ(addressees(w.doc()), (QStringList{"Anna Smith", "Brian Smith", "Carl Smith"})); });
    // The third guest is marked although the second one's update failed just before, so a refused
    // mark does not end the run.
    EXPECT_EQ(heard, (std::vector<std::pair<qint32, QString>>{{list[0].logId, mark}, {list[2].logId, mark}}));
    // Counted before the second run, which meets the same trigger again when it prints the second
    // guest.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  UpdateBulkNotify of Module modDatabase"));
    // The next run hands over what is stored now: only Brian is still to be told.
    refreshNotified(list);
    letters(rows(list), [](PrintWindowBase& w) { EXPECT_EQ(addressees(w.doc()), QStringList{"Brian Smith"}); });
}

TEST_F(GuestArrivalLettersTest, ALetterOverAPageGoesOnWithoutTheLogoAndTheNextStartsAPageWithIt) {
    saveLogo();
    App().Options.UseLHLogoFlag = true;
    QStringList lines;
    for (int i = 1; i <= 80; ++i) lines << QString("course %1").arg(i);
    Guest longOne;
    longOne.first = "Anna";
    // The lines are joined with a bare "\n", so the 80 of them form a single value that ends at
    // the closing pair. At 803 characters the note also spans the entry and three further pieces.
    longOne.note = "Restaurant " + lines.join("\n") + CRLFGuestArrivals;
    Guest next;
    next.first = "Brian";
    for (int style : {0, 2}) {
        SCOPED_TRACE(style);
        App().Options.ConfirmationStyleSetting = qint16(style);
        letters(rows({add(longOne), add(next)}), [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            const int brian = test::PageOfText(m, "Brian Smith");
            // Page 3 or later for the second guest means the first letter took at least two pages.
            // Without that the test would say nothing about continuation pages.
            ASSERT_GE(brian, 3) << "Anna's letter ran over a page";
            // The last line of the long value stands on the page just before the next letter, so
            // nothing is cut off and no empty page comes between the two.
            EXPECT_EQ(test::PageOfText(m, "course 80"), brian - 1);
            for (const Page& page : m.pages()) {
                const bool starts = page.number == 1 || page.number == brian;
                const auto logo = test::Pictures(page);
                // An assertion that stops the check, because the picture is accessed right after
                // it. Continuation pages must have none.
                ASSERT_EQ(logo.size(), starts ? 1u : 0u) << "page " << page.number;
                if (starts) {
                    // The placement of 0.5 and 0.2 inches gives 720 and 288 twips; the 40 by 20
                    // pixels of the logo come out at 15 twips each, 600 by 300.
                    EXPECT_EQ(logo[0]->rect, QRectF(720, 288, 600, 300));
                }
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalLettersTest, TheLetterClosesWithTheCategorysTextTheFooterAndTheSignature) {
    execute("INSERT INTO Concierge (Concierge, JobTitle) VALUES (?, ?)", {"Ann Lee", "Head Concierge"});
    setOption(opt::ConfirmationText1, QString("Grand Hotel"));
    test::AppSeed seed(conn);
    seed.text(dining, "W", 1, "Jackets are required.");
    // The footer's type is S followed by the language number: S0 here, S12 in the language test
    // above. Unlike the bulk run on plain paper, the letters do print it.
    seed.text(0, "S0", 1, "We look forward to your stay.");
    // The part common to the three cases. The signature follows in separate plain paragraphs,
    // whereas the plain-paper report sets it as one bold one.
    const QStringList text = {"", "", "*Additional Information:  *Jackets are required.",
                              "We look forward to your stay.", ""};
    const struct {
        const char* name;
        bool team, spacing;
        QString enteredBy;
        QStringList paragraphs;
    } cases[] = {
        {"the signer with a title", false, false, "Ann Lee", text + QStringList{"Sincerely, ", "", "Ann Lee\nHead Concierge"}},
        {"without a title", false, false, "Jane Doe", text + QStringList{"Sincerely, ", "", "Jane Doe\nConcierge Services"}},
        {"the team, room to sign", true, true, "Ann Lee",
         text + QStringList{"Sincerely, ", "", "", "", "", "The Concierge Team\nGrand Hotel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOption(opt::PrintTeam, c.team);
        setOption(opt::SignatureSpacing, c.spacing);
        Guest g;
        g.enteredBy = c.enteredBy;
        letters(rows({add(g)}), [&](PrintWindowBase& w) { EXPECT_EQ(parasAfterTable(w.doc()), c.paragraphs); });
    }
    // Without the category's text and the footer one empty line stands before the valediction.
    execute("DELETE FROM EvConText WHERE EvConType IN ('W', 'S0')");
    // The last case left both options on, and the expected text below is that of a named signer
    // without extra room.
    setOption(opt::PrintTeam, false);
    setOption(opt::SignatureSpacing, false);
    letters(rows({add(Guest{})}), [](PrintWindowBase& w) {
        EXPECT_EQ(parasAfterTable(w.doc()), (QStringList{"", "Sincerely, ", "", "Jane Doe\nConcierge Services"}));
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestArrivalLettersTest, TheRestOfTheNoteComesFromTheLogbookTheListShows) {
    // An archived entry whose values stand in the rest of its note; the current logbook holds
    // an entry of the same number with another rest.
    const QString head = QString(250, '.') + CRLFGuestArrivals;
    // The stored entry keeps the default note with its own Restaurant value, while the row is
    // given a different beginning. The expected values therefore also show that the first part of
    // the note is taken from the row.
    GuestArrivalRow row = add(Guest{});
    row.note = head;
    test::LogbookSeed seed(conn);
    seed.notePiece(row.logId, 1, "Restaurant Current Place" + CRLFGuestArrivals);
    seed.archived(row.logId, {{"LastName", "Smith"}, {"FirstName", "John"}, {"EntryType", "Dining"}, {"NoteField", head}});
    // The last argument puts the piece into the archive. Both logbooks now hold a piece 1 under
    // the same number, and only the request's archive flag tells which one belongs to the row.
    seed.notePiece(row.logId, 1, "Restaurant Archived Place" + CRLFGuestArrivals, true);
    for (bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "archive" : "current");
        GuestArrivalsPrint value = rows({row});
        value.archive = archive;
        letters(value, [&](PrintWindowBase& w) {
            // Index 9 is the tenth row: the first value row is the ninth in the envelope style and
            // one lower in the letterhead style that SetUp chose.
            EXPECT_EQ(tables(w.doc()).at(0).value(9), archive ? "Restaurant|Archived Place" : "Restaurant|Current Place");
        });
    }
}

TEST_F(GuestArrivalLettersTest, TheLettersReadAsTheyPrintInTheirPdf) {
    std::vector<GuestArrivalRow> list;
    for (const char* name : {"Anna", "Brian"}) {
        Guest g;
        g.first = name;
        list.push_back(add(g));
    }
    const QString text = printPdf(rpt::lh::PrintGuestArrivals, rows(list), "Guest Arrivals");
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    // Each letter is checked on its own page, so a second letter that began on the first one's
    // page would fail here. The second page also checks that the signer's name has a line to
    // itself.
    test::ExpectLinesMatch(pages[0], {"Confirmation for:\\s+Anna Smith\\s*$", "Restaurant\\s+Chez Nous\\s*$", "^\\s*Sincerely,\\s*$"});
    test::ExpectLinesMatch(pages[1], {"Confirmation for:\\s+Brian Smith\\s*$", "^\\s*Jane Doe\\s*$"});
}
