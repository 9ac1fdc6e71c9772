// The itinerary of a group's entry set on letterhead, run through the letterhead printer on
// the entry set window's request: one heading, a table per template of a known category in
// date and time order with its values (a line break inside one kept), nothing without a
// printable template, a damaged template in the family's box, the logo on every page and
// again on page 1 of an RTF re-run; and the details window's letterhead sheet request.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "groups/GroupSeed.h"
#include "groups/frmGroupsD.h"
#include "logbook/LogbookSeed.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "support/Controls.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <functional>

using namespace brv;

namespace {

// Ends a caption's line in a template text. A bare line feed inside a value is no end, so the
// cases can tell the two apart.
const QString CRLF = "\r\n";

// Uses the system's locale, so expected texts match on a machine with any date format.
QString longDate(int y, int m, int d) { return QLocale::system().toString(QDate(y, m, d), QLocale::LongFormat); }

// SetUp prepares the letterhead options, two categories and one group. The tests then add
// templates with log(), build the request with group() and pass a check to print(), which applies
// it to the print window while that is open.
class GroupItineraryTest : public test::PrintFixture {
protected:
    qint32 groupId = 0;

    void SetUp() override {
        // Must come first: the lines after it already use the connection.
        PrintFixture::SetUp();
        App().User.IsAuthorized = true;
        App().Options.LetterheadPaperSize = 1;
        // The third value is the top margin in inches; the logo test expects the title at 1.5
        // inches because of it.
        App().Options.LetterheadMargins = {1.2, 1, 1.5, 1};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        test::SeedGuestFormTexts(*conn, {0, 4, 5, 6, 7});
        test::LogbookSeed seed(conn);
        const qint32 dinner = seed.category("Dinner");
        seed.designField(dinner, "Restaurant", {{"SequenceNo", 0}});
        seed.designField(dinner, "Party & Guests", {{"SequenceNo", 1}});
        // Spa has no fields, so its template text has no captions to be read against. Its table
        // prints just the type, the date and the closing empty row, even when the text holds
        // something.
        seed.category("Spa");
        groupId = test::GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    }

    void log(const QString& category, const QString& date, const QString& time, const QString& text) {
        // The category goes in as plain text, so a test can store a template whose category does
        // not exist.
        test::GroupSeed(conn).log(groupId, category + " " + time, category, text, {{"ReferDate", date}, {"ReferTime", time}});
    }
    // The entry set window's request: the group as the details window shows it.
    GroupLogRequest group(const QString& arrival) const {
        // The dates travel as text in the system's short format, so the routine has to read them
        // back before it can print the long form. The empty last member means no meetings.
        return {groupId, "Acme", arrival, QLocale::system().toString(QDate(2026, 12, 12), QLocale::ShortFormat), {}};
    }
    void print(const GroupLogRequest& r, const std::function<void(PrintWindowBase&)>& check) {
        // The check runs inside the request, so its captured variables must live until this call
        // returns.
        EXPECT_TRUE(request(rpt::lh::PrintGroupItinerary, r, check, "Group Itinerary"));
    }
};

} // namespace

TEST_F(GroupItineraryTest, OneHeadingThenATableForEachPrintableTemplateInDateAndTimeOrder) {
    const QString arrival = QLocale::system().toString(QDate(2026, 12, 10), QLocale::ShortFormat);
    const QString tenth = longDate(2026, 12, 10) + " is Confirmed as:", eleventh = longDate(2026, 12, 11) + " is Confirmed as:";
    struct Case {
        const char* name;
        std::function<void()> templates;
        QString arrival;
        // An empty list means that no document is made at all, and the checks below expect zero
        // pages then.
        QStringList titles;
        // One list per table, a row written as label, bar and value. The closing "|" is an empty
        // row.
        std::vector<QStringList> tables;
        // The full text of the message box, or empty when none may appear.
        QString box;
    };
    const Case cases[] = {
        {"three templates on two days, one of a removed category",
         [&] {
             // With protection on, a card number inside a value prints with all but its last four
             // digits replaced by x.
             protectCards(true);
             // The templates are stored out of order: the 19:00 dinner comes first here but prints
             // last. The expected order is the 10th, then the 11th at 12:00 and at 19:00.
             log("Dinner", "2026/12/11", "19:00", "Restaurant Chez Nous" + CRLF + "Party & Guests 4" + CRLF);
             log("Spa", "2026/12/10", "10:00", "");
             // This is the earliest of the four, so if the unknown category were not skipped it
             // would lead the tables.
             log("Removed", "2026/12/10", "09:00", "Restaurant Gone" + CRLF);
             log("Dinner", "2026/12/11", "12:00",
                 "Restaurant Deli, card 4111111111111111" + CRLF + "Party & Guests Ten\nor twelve" + CRLF);
         },
         arrival,
         {"Itinerary for: Acme", "Arriving: " + longDate(2026, 12, 10)},
         {{"Your Request:|Spa", "For This Date:|" + tenth, "|"},
          {"Your Request:|Dinner", "For This Date:|" + eleventh, "Restaurant|Deli, card xxxxxxxxxxxx1111",
           "Party & Guests|Ten\nor twelve", "|"},
          {"Your Request:|Dinner", "For This Date:|" + eleventh, "Restaurant|Chez Nous", "Party & Guests|4", "|"}},
         {}},
        {"a blank arrival: an empty line under the title",
         [&] { log("Spa", "2026/12/10", "10:00", "Party & Guests 4" + CRLF); },
         "  ",
         {"Itinerary for: Acme", ""},
         {{"Your Request:|Spa", "For This Date:|" + tenth, "|"}},
         {}},
        {"nothing printable: no document", [&] { log("Removed", "2026/12/10", "10:00", ""); }, arrival, {}, {}, {}},
        {"a caption without its line end",
         [&] {
             // A good template comes before the damaged one: its table stays in the document while
             // the second one raises the error box.
             log("Spa", "2026/12/10", "10:00", "");
             log("Dinner", "2026/12/11", "19:00", "Restaurant Chez Nous");
         },
         arrival, {"Itinerary for: Acme", "Arriving: " + longDate(2026, 12, 10)}, {{"Your Request:|Spa", "For This Date:|" + tenth, "|"}},
         "Error: 5\nOccurred at:  PrintGroupItinerary of Form frmPrintLH\nDescription:Invalid procedure call or argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one group, so templates, card protection and messages are reset or an
        // earlier case would show up in the next.
        execute("DELETE FROM GroupLog");
        protectCards(false);
        ui->messages.clear();
        c.templates();
        print(group(c.arrival), [&](PrintWindowBase& w) {
            EXPECT_EQ(w.doc().pageCount(), c.titles.isEmpty() ? 0 : 1);
            EXPECT_EQ(test::FlowTitles(w.doc()), c.titles);
            const auto tables = test::FlowTables(w.doc());
            ASSERT_EQ(tables.size(), c.tables.size());
            for (size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(test::LabelRows(tables[i]), c.tables[i]) << i;
            // The document counts as ended only after a complete run: not when nothing was
            // printable, and not when an error stopped it midway.
            EXPECT_EQ(w.doc().docEnded(), c.box.isEmpty() && !c.titles.isEmpty());
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
        // Compared after the window has closed, so a box raised at any point of the request is
        // caught.
        EXPECT_EQ(ui->texts().join('\n'), c.box);
    }
}

TEST_F(GroupItineraryTest, TheLogoIsOnEveryPageAndAgainOnTheFirstOfAnRtfRerun) {
    App().Options.UseLHLogoFlag = true;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // Qt cannot write GIF files, and save() would go by the suffix, so the format is named
    // explicitly.
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    // Sixteen tables are more than one page holds. The day is padded to two digits because the
    // date is stored as text.
    for (int day = 1; day <= 16; ++day)
        log("Dinner", QString("2026/12/%1").arg(day, 2, 10, QChar('0')), "19:00", "Restaurant Chez Nous" + CRLF);
    // Gives the top of the first text item on a page, or -1 when it has none, which fails the
    // comparisons below.
    const auto firstTextTop = [](const Page& page) {
        for (const PageItem& i : page.items)
            if (i.kind == PageItem::Text) return i.rect.top();
        return -1.0;
    };
    print(group("12/10/2026"), [&](PrintWindowBase& w) {
        double titleTop = 0;
        // The first pass checks the preview, then presses the RTF button, which builds the
        // document again. The second pass makes the same checks on that new document.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "preview" : "RTF");
            ASSERT_GE(w.doc().pageCount(), 2);
            // The title at the top margin, in both runs: page 1 is a first page again.
            if (run == 0) titleTop = firstTextTop(w.doc().pages()[0]);
            EXPECT_EQ(firstTextTop(w.doc().pages()[0]), titleTop);
            // Positions are in twips, 1440 to the inch, so the margin of 1.5 inches is 2160.
            EXPECT_EQ(titleTop, 1.5 * 1440);
            for (const Page& page : w.doc().pages()) EXPECT_EQ(test::Pictures(page).size(), 1u) << page.number;
            // Later pages start below the logo (20 pixels, 0.1 in and its top, to a tenth of an
            // inch), after an empty line.
            EXPECT_GT(firstTextTop(w.doc().pages()[1]), 0.5 * 1440);
            EXPECT_LT(firstTextTop(w.doc().pages()[1]), 1.5 * 1440);
            // The flag must be down again after a run. Left set, the next run would treat page 1
            // as a later page and start it below the logo instead of at the margin.
            EXPECT_FALSE(w.FirstPageDone);
            if (run == 0) w.cmdRTF_Click();
        }
    });
    EXPECT_TRUE(QFile::exists(QDir(App().WorkFolder).filePath("Export.rtf")));
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + QDir(App().WorkFolder).filePath("Export.rtf")});
}

TEST_F(GroupItineraryTest, TheDetailsWindowAsksForItsLetterheadSheet) {
    GroupDetailsPrint printed;
    // Takes the place of the real letterhead window and picks up the requested value at the moment
    // the window is created.
    Launcher::add(win::frmPrintLH, [&](const WindowRequest& r) -> QWidget* {
        printed = RequestedValue(rpt::lh::PrintGroupDetails);
        return new QDialog(r.owner);
    });
    // Answers the modal dialog at once, otherwise the test would wait for a user.
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    frmGroupsD d({groupId, {}});
    auto* letterhead = test::control<QToolButton>(&d, "imgPrint(0)");
    // The window is never shown, so visibility would be false in any case. isHidden() tells
    // whether the button itself was hidden.
    ASSERT_FALSE(letterhead->isHidden()) << "offered: the printing area registers its routine";
    d.imgPrint_DblClick(0);
    EXPECT_EQ(App().Print.ReportName, rpt::lh::PrintGroupDetails.text());
    EXPECT_EQ(App().Print.ReportCaption, "Group Details");
    EXPECT_TRUE(printed.letterhead);
    // The group's name is the first of the fields handed over.
    EXPECT_EQ(printed.fields.value(0), "Acme");
}
