// The sign-up sheet printed on letterhead from the sheet the reservation window hands over:
// its lines by the attendee limit, the names booked on the list of its name for its date in
// booking order, its heading on every page, the limits and the failed read that end it in a
// box, and a ruled sheet read back from its PDF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/ReservationPrints.h"
#include "reservations/ReservationSeed.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QLocale>

using namespace brv;

namespace {

const QDate kThursday(2026, 12, 24);
const QString kText = "I take part at my own risk.";

QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }

class SignUpSheetPrintTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        setLetterheadOptions();
        // A logo file the sheet never prints.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
        test::ReservationSeed seed(conn);
        // Tennis is offered on Thursdays only; its bookings in the order they were made.
        const qint32 tennis = seed.list("Tennis", {{"DayOfWeek", "Thu"}});
        const char* times[] = {"10:00 AM", "09:00 AM", "09:30 AM"};
        int i = 0;
        for (const char* name : {"Cy Young", "Ann Lee", "Bob O'Hara"})
            seed.booking(tennis, "2026/12/24", name, {{"ListItem", "Court A"}, {"AvailableHere", times[i++]}});
        seed.booking(tennis, "2026/12/23", "Day Before");
        seed.booking(seed.list("Golf"), "2026/12/24", "Other List");
    }

    static SignUpSheetPrint sheet(const QString& attendees, const QDate& date = kThursday) {
        return {"Tennis", kText, date, attendees};
    }

    // The names column of every line of the sheet's table.
    static QStringList names(const TableData& t) {
        QStringList out;
        for (int r = 1; r < t.rows; ++r) out << t.cell(r, 1).text;
        return out;
    }
};

} // namespace

TEST_F(SignUpSheetPrintTest, LinesFollowTheLimitAndHoldTheNamesBookedForTheDayInBookingOrder) {
    const QStringList booked = {"Cy Young", "Ann Lee", "Bob O'Hara"};
    struct Case {
        QString attendees;
        QDate date;
        int lines;
        QStringList names;  // the first lines' names; the rest are empty
    };
    const Case cases[] = {
        {"", kThursday, 20, booked},
        {"0", kThursday, 0, {}},
        {"-3", kThursday, 0, {}},  // below zero: the header row alone, as 0
        {"2", kThursday, 2, {"Cy Young", "Ann Lee"}},
        {" 5 ", kThursday, 5, booked},
        {"1,0", kThursday, 10, booked},  // the comma groups digits
        {"4", kThursday.addDays(1), 4, {}},  // Friday: the list is not offered
        {"4", QDate(), 4, {}},               // no date: nobody booked
    };
    for (const Case& c : cases) {
        const std::string what = c.attendees.toStdString() + " " + c.date.toString().toStdString();
        ASSERT_TRUE(request(rpt::lh::PrintSignUpSheet, sheet(c.attendees, c.date), [&](PrintWindowBase& w) {
            const auto tables = test::FlowTables(w.doc());
            ASSERT_EQ(tables.size(), 1u) << what;
            const TableData& t = *tables[0];
            ASSERT_EQ(t.rows, c.lines + 1) << what;
            ASSERT_EQ(t.cols, 4) << what;
            EXPECT_EQ(test::TableRow(t, 0), (QStringList{"#", "Registered Guest", "Room #", "Signature"})) << what;
            QStringList expected = c.names;
            while (expected.size() < c.lines) expected << QString();
            EXPECT_EQ(names(t), expected) << what;
            for (int r = 1; r < t.rows; ++r) {
                EXPECT_EQ(t.cell(r, 0).text, QString::number(r)) << what;
                EXPECT_TRUE(t.cell(r, 2).text.isEmpty() && t.cell(r, 3).text.isEmpty()) << what;
            }
            EXPECT_TRUE(w.doc().shown()) << what;
            EXPECT_TRUE(w.doc().softFailures().empty()) << what;
        })) << what;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(SignUpSheetPrintTest, ARuledTableUnderTheHeadingOfEveryPageAndItsPdf) {
    // 45 lines of 0.3 in run over a page: the heading stands on each, without the logo.
    ASSERT_TRUE(request(rpt::lh::PrintSignUpSheet, sheet("45"), [&](PrintWindowBase& w) {
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        EXPECT_EQ(t.border, TableBorder::Ruled);
        EXPECT_EQ(t.rowHeight, 0.3 * 1440);
        const std::vector<double> widths = {0.4 * 1440, 2.5 * 1440, 0.8 * 1440, 2.5 * 1440};
        EXPECT_EQ(t.colWidths, widths);
        EXPECT_EQ(t.left, 1.2 * 1440) << "inside the letterhead margins";
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(t.cell(0, c).bold, true);
            EXPECT_EQ(t.cell(1, c).align, 6);
        }
        const auto& pages = w.doc().pages();
        ASSERT_GE(pages.size(), 2u);
        for (const Page& page : pages) {
            const QStringList body = test::BodyTexts(page);
            ASSERT_GE(body.size(), 3) << page.number;
            EXPECT_EQ(body.mid(0, 3), (QStringList{"Tennis", longDate(kThursday), kText})) << page.number;
            EXPECT_TRUE(test::Pictures(page).empty()) << page.number;
            EXPECT_EQ(page.marginTop, 720) << page.number;
            EXPECT_EQ(page.paperSize, 1) << page.number;
        }
        w.cmdPDF_Click(0);
    }, "SignUpSheet"));
    const QStringList lines = test::PdfLines(QDir(App().WorkFolder).filePath("SignUpSheet.pdf"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Tennis", longDate(kThursday), kText}));
    EXPECT_EQ(lines[3], "# Registered Guest Room # Signature");
    EXPECT_EQ(lines.mid(4, 4), (QStringList{"1 Cy Young", "2 Ann Lee", "3 Bob O'Hara", "4"}));
    EXPECT_TRUE(printed.empty());
}

TEST_F(SignUpSheetPrintTest, ALimitThatIsNoWholeNumberOrTooLargeEndsTheSheetInItsBox) {
    struct Case {
        QString attendees;
        QString box;
    };
    const QString at = "\nOccurred at:  PrintSignUpSheet of Form frmPrintLH\nDescription:";
    const Case cases[] = {
        {",", "Error: 13" + at + "Type mismatch"},
        {"1-2", "Error: 13" + at + "Type mismatch"},
        {"32767", "Error: 6" + at + "Overflow"},  // one row more than the counter holds
        {"40000", "Error: 6" + at + "Overflow"},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        ASSERT_TRUE(request(rpt::lh::PrintSignUpSheet, sheet(c.attendees), [&](PrintWindowBase& w) {
            EXPECT_FALSE(w.doc().shown()) << c.attendees.toStdString();
            EXPECT_TRUE(test::FlowTables(w.doc()).empty()) << c.attendees.toStdString();
        }));
        ASSERT_EQ(ui->messages.size(), 1u) << c.attendees.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.box);
    }

    // Names that cannot be read: their box, and no sheet without them.
    ui->messages.clear();
    execute("DROP TABLE Reservation");
    App().Options.NoPrintPreviewFlag = true;
    RequestPrint(rpt::lh::PrintSignUpSheet, sheet(""), nullptr, "SignUpSheet");
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(printed.empty());
}
