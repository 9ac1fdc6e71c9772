// The itinerary e-mail's subject and body from rows, lookups and options.
#include "itineraries/ItineraryMail.h"
#include "platform/Vb.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace brv {
namespace {

const QString CRLF = "\r\n";

// The weekday comes from vb::format and the date from the system locale's short format, so the
// expected text follows the machine the tests run on and no date is spelled out in an expectation.
QString day(const QDate& d) { return vb::format(d, "dddd") + ", " + QLocale::system().toString(d, QLocale::ShortFormat); }

// Note and arrival come last with defaults, so a case names them only when they matter. An empty
// arrival must be passed explicitly; left out, it is 2026/06/01, the date behind the expected
// "Arriving:" line.
ItineraryRow row(qint32 logId, const QString& category, const QString& date, const QString& note = {},
                 const QString& arrival = "2026/06/01") {
    ItineraryRow r;
    r.logId = logId;
    r.category = category;
    r.referDate = date;
    r.arrivalDate = arrival;
    r.note = note;
    return r;
}

// The ids tie these maps together: "dinner" gives category 4, which has a design, and "tour" gives
// 5, which has only a confirmation text. Concierges and overflow are keyed by log id, so rows 1
// and 2 get Ann and Bob. Category keys are lower case while the rows say "Dinner" and "Tour".
ItineraryMailLookups lookups() {
    ItineraryMailLookups l;
    l.labels = {"Itinerary for:", "", "", "", "is Confirmed as:", "Arriving:", "Your Request:", "For This Date:",
                "Additional Information:", "Signature:", "Date:", "Please sign."};
    l.confirmationText1 = "Hotel Rose";
    l.recipient = "guest@example.com";
    l.categoryIds = {{"dinner", 4}, {"tour", 5}};
    std::array<QString, kDesignFields> design;
    // Captions not set below hold a single blank rather than an empty string, and the expected
    // bodies show no line for them.
    design.fill(" ");
    design[0] = "Table:";
    // The design doubles the ampersand while the note says "R&D:" with one. The caption must still
    // be found in the note, and the mail prints it with a single ampersand.
    design[1] = "R&&D:";
    design[2] = "Guests:";
    l.design = {{4, design}};
    l.confirmations = {{5, "Meet in the lobby."}};
    l.concierges = {{1, "Ann"}, {2, "Bob"}};
    // This continues the note of log id 1. Table and R&D come from the row's own note and Guests
    // from here, and the body lists all three under one request.
    l.overflow = {{1, "Guests: 4\r\n"}};
    return l;
}

TEST(ItineraryMailTest, AWholeItinerary) {
    const std::vector<ItineraryRow> rows{row(1, "Dinner", "2026/06/02", "Table: 12\r\nR&D: yes\r\n"), row(2, "Tour", "2026/06/03")};
    const ItineraryMail mail = ComposeItineraryMail(rows, {"John Smith", false, false, ""}, lookups());
    EXPECT_EQ(mail.subject, "Your Itinerary - Hotel Rose");
    EXPECT_EQ(mail.to, "guest@example.com");
    EXPECT_EQ(mail.body, CRLF + CRLF + "Itinerary for:  John Smith" + CRLF + "Arriving:  " + day({2026, 6, 1}) + CRLF + CRLF +
                             "Your Request:  Dinner" + CRLF + "Completed by Concierge:  Ann" + CRLF + "For This Date:  " +
                             day({2026, 6, 2}) + " is Confirmed as:" + CRLF + "Table:  12" + CRLF + "R&D:  yes" + CRLF +
                             "Guests:  4" + CRLF + CRLF + CRLF + "Your Request:  Tour" + CRLF +
                             "Completed by Concierge:  Bob" + CRLF + "For This Date:  " + day({2026, 6, 3}) +
                             " is Confirmed as:" + CRLF + CRLF + "Additional Information:" + CRLF + "Meet in the lobby." +
                             CRLF + CRLF);
}

TEST(ItineraryMailTest, CasesOfTheBody) {
    // A null change leaves the lookups as they are. The fragments in holds must occur in the body
    // and those in lacks must not. An empty starts skips the check of the beginning.
    const struct {
        const char* name;
        std::vector<ItineraryRow> rows;
        ItineraryMailOptions options;
        std::function<void(ItineraryMailLookups&)> change;
        QStringList holds, lacks;
        QString starts;
    } cases[] = {
        {"no rows", {}, {"John Smith", false, false, ""}, nullptr, {}, {"Itinerary for:"}, CRLF + CRLF},
        {"no rows, signature", {}, {"John Smith", false, true, ""}, nullptr,
         {CRLF + CRLF + "Please sign." + CRLF + CRLF + CRLF + "Signature:  ___________________________" + CRLF + CRLF + CRLF +
          "Date:  ____________" + CRLF},
         {},
         CRLF + CRLF + "Please sign."},
        {"missing category, arrival from row 1",
         {row(3, "Old Category", "2026/06/02", "", "2026/05/30"), row(2, "Tour", "2026/06/03")},
         {"John Smith", false, false, ""}, nullptr,
         {"Arriving:  " + day({2026, 5, 30}) + CRLF}, {"Old Category"},
         CRLF + CRLF + "Itinerary for:  John Smith" + CRLF + "Arriving:"},
        {"no arrival", {row(2, "Tour", "2026/06/03", "", "")}, {"John Smith", false, false, ""}, nullptr, {}, {"Arriving:"},
         CRLF + CRLF + "Itinerary for:  John Smith" + CRLF + CRLF + "Your Request:  Tour"},
        {"PrintTeam", {row(1, "Dinner", "2026/06/02")}, {"John Smith", false, false, ""},
         [](ItineraryMailLookups& l) { l.printTeam = true; }, {}, {"Completed by Concierge:"}, {}},
        {"@~~ label", {row(2, "Tour", "2026/06/03")}, {"John Smith", false, false, ""},
         [](ItineraryMailLookups& l) { l.labels[0] = ""; }, {CRLF + CRLF + "  John Smith" + CRLF}, {}, {}},
        {"header and footer", {row(2, "Tour", "2026/06/03")}, {"John Smith", true, false, ""},
         [](ItineraryMailLookups& l) {
             // The second option is on in this case, so both texts appear, the header ahead of the
             // first request. The next case sets the same texts with the option off and expects
             // neither.
             l.header = "Welcome!";
             l.footer = "Goodbye.";
         },
         {CRLF + CRLF + CRLF + "Welcome!" + CRLF + CRLF + "Your Request:", CRLF + "Goodbye." + CRLF + CRLF}, {}, {}},
        {"header and footer box off", {row(2, "Tour", "2026/06/03")}, {"John Smith", false, false, ""},
         [](ItineraryMailLookups& l) {
             l.header = "Welcome!";
             l.footer = "Goodbye.";
         },
         {}, {"Welcome!", "Goodbye."}, {}},
        {"closing text", {}, {"John Smith", false, false, "  Enjoy\r\nyour stay  "}, nullptr, {},
         {}, CRLF + CRLF + CRLF + CRLF + "Enjoy\nyour stay" + CRLF},
        {"caption without a line end", {row(1, "Dinner", "2026/06/02", "Table: 12\r\nR&D: yes")}, {"John Smith", false, false, ""},
         [](ItineraryMailLookups& l) { l.overflow.clear(); }, {"Table:  12" + CRLF + "R&D:  ** Damaged Data" + CRLF + CRLF},
         {"Guests:"}, {}},
        {"captions in order", {row(1, "Dinner", "2026/06/02", "Guests: 2\r\nTable: 12\r\n")}, {"John Smith", false, false, ""},
         [](ItineraryMailLookups& l) { l.overflow.clear(); }, {"Table:  12" + CRLF}, {"Guests:"}, {}},
    };
    // The last two cases pin how captions are read. "R&D: yes" without a closing line end gives
    // "** Damaged Data". With "Guests: 2" ahead of "Table: 12" in the note, Table is found and
    // Guests is dropped, because the design names Table first.
    for (const auto& c : cases) {
        // Each case starts from fresh lookups, so a change such as clearing the overflow cannot
        // reach the next case. The null test matters because calling an empty std::function
        // throws.
        ItineraryMailLookups l = lookups();
        if (c.change) c.change(l);
        const QString body = ComposeItineraryMail(c.rows, c.options, l).body;
        // The body of no rows and no options is its two line ends alone.
        const bool whole = c.name == std::string("no rows");
        if (!c.starts.isEmpty()) {
            EXPECT_TRUE(whole ? body == c.starts : body.startsWith(c.starts)) << c.name << ": " << body.toStdString();
        }
        for (const QString& h : c.holds) EXPECT_TRUE(body.contains(h)) << c.name << ": " << body.toStdString();
        for (const QString& h : c.lacks) EXPECT_FALSE(body.contains(h)) << c.name << ": " << body.toStdString();
    }
}

} // namespace
} // namespace brv
