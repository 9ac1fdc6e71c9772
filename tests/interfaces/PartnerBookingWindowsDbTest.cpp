// The partner client for the logged-on concierge, the partner restaurants of the contacts, the
// booking window and the cancellation window, against the partner stand-in.
#include "PartnerBookingFixture.h"
#include "common/frmCalendar.h"
#include "contacts/ContactStore.h"
#include "interfaces/OTSettings.h"
#include "interfaces/frmOTCancel.h"
#include "interfaces/frmOpenTable.h"
#include "platform/FlexGrid.h"
#include "requests/frmOTCancel.h"
#include "security/frmCCQuery.h"
#include "staff/StaffMaintenance.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QEventLoop>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>

using namespace brv;

namespace {

// The refusal expected when the host, the hotel, the partner or the area number is missing. The
// tests compare the whole text, so a word changed in the client's message has to be changed here
// too.
const QString kConfigMessage = "Missing one or more OpenTable configuration elements. Please use the Configuration Options "
                               "panel and ensure all elements have a value.";
const QString kConciergeMessage = "Missing Open Table ID for logged in user. Please use the Concierge Staff panel to set "
                                  "the proper value.";
// Expected when the chosen time belongs to a restaurant number that no contact bears, both at the
// click in the grid and again at the Save.
const QString kNotAContact = "This restaurant is not configured as a Contact. Please configure an existing Contact to have "
                             "this restaurant ID and try the search again.";

} // namespace

class PartnerBookingWindowsTest : public test::PartnerBookingFixture {
protected:
    // The window and the test share this request: a confirmed booking comes back in its booking
    // member, so a test that checks the outcome keeps the pointer. No restaurant number is set, so
    // the window has to find Alpha Bistro by its name.
    std::shared_ptr<OpenTableRequest> request(const QString& time = "07:30 PM") {
        auto r = std::make_shared<OpenTableRequest>();
        r->firstName = "Ada";
        r->lastName = "Lind";
        r->referenceDate = ShortDateText(QDate(2026, 12, 20));
        r->restaurant = "Alpha Bistro";
        r->partySize = "4";
        r->time = time;
        r->phone = "555 0100";
        r->notes = "window";
        return r;
    }
    // A search that offers 7:00 PM at Alpha Bistro, chosen in the grid.
    void chooseOfferedTime(frmOpenTable& w) {
        // The answer is laid ready before the search, which does not return until it has been
        // dealt with. The offer starts with the restaurant number, 7 for Alpha Bistro. The callers
        // ask for 07:00 PM, and for that request 7:00 PM stands in row 1, column 5; a request for
        // another time may put it elsewhere.
        site.reply(200, test::PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
        w.cmdSearch_Click();
        w.grdSchedule_Click(1, 5);
    }
};

TEST_F(PartnerBookingWindowsTest, TheClientIsRefusedUntilHostHotelAndUserAreSet) {
    // An empty list of messages also means that a client is expected. With neither hotel nor user
    // set, one box is expected and not two: the settings are judged first, and the user's ID is
    // not complained of until they are complete.
    const struct {
        const char* what;
        bool host;
        double hotel;
        qint32 partner;
        double area;
        QVariant concierge;
        QStringList messages;
    } cases[] = {
        {"no host", false, 5, 29, 4, 15, {kConfigMessage}},
        {"no area", true, 5, 29, 0, 15, {kConfigMessage}},
        {"no partner", true, 5, 0, 4, 15, {kConfigMessage}},
        {"no hotel nor user", true, 0, 29, 4, 0, {kConfigMessage}},
        {"no user ID", true, 5, 29, 4, 0, {kConciergeMessage}},
        {"no user ID recorded", true, 5, 29, 4, QVariant(), {kConciergeMessage}},
        {"all set", true, 5, 29, 4, 15, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // configure() takes the concierge's ID as a plain number and so cannot write NULL. It
        // writes 0 here, and the statement below puts in the case's own value, NULL for the ID
        // that was not recorded.
        configure(c.host ? host() : QString(), c.hotel, c.partner, c.area, 0);
        execute("UPDATE Concierge SET OTConciergeID = ? WHERE Initials = 'AN'", {c.concierge});
        ui->messages.clear();
        const auto service = GetOpenTableService(App().User);
        EXPECT_EQ(ui->texts(), c.messages);
        EXPECT_EQ(service == nullptr, !c.messages.isEmpty());
        if (service) {
            // The four numbers all differ, so two of them swapped on the way from the settings to
            // the client would show.
            EXPECT_EQ(service->ConciergeID(), 15);
            EXPECT_EQ(service->HotelID(), 5);
            EXPECT_EQ(service->PartnerID(), 29);
            EXPECT_EQ(service->AreaID(), 4);
        }
    }
    // A user without a staff row: the lookup's own box comes first.
    configure();
    // The settings are complete again, so both boxes come from the user alone: first the failed
    // lookup, which names its function, then the same refusal as for an ID of 0.
    App().User.CurrentInitials = "ZZ";
    ui->messages.clear();
    EXPECT_EQ(GetOpenTableService(App().User), nullptr);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetOpenTableConciergeID")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(ui->messages[1].text, kConciergeMessage);
}

TEST_F(PartnerBookingWindowsTest, PartnerRestaurantsAreTheContactsWithAPartnerNumber) {
    // The list of restaurants is read with the host alone set, without the hotel's numbers. Alpha
    // Bistro has no host of its own and takes this one; Zeta Grill keeps the host and port written
    // in its contact.
    setSetting(setting::PartnerConciergeHost, "partner.example");
    execute("UPDATE Contact SET OTHost = 'other.example:8443' WHERE ContactID = ?", {zeta});
    const auto restaurants = GetOpenTables();
    // Three contacts were seeded. Plain Cafe has the partner number 0, which counts as none, and
    // is left out.
    ASSERT_EQ(restaurants.size(), 2u);
    EXPECT_EQ(restaurants[0].Contact, "Alpha Bistro");
    EXPECT_EQ(restaurants[0].ContactID, alpha);
    EXPECT_EQ(restaurants[0].OTRestaurantID, 7);
    EXPECT_EQ(restaurants[0].OTCuisine + restaurants[0].OTNeighborhood + restaurants[0].OTPrice, "FrenchHarbour$$");
    EXPECT_EQ(restaurants[0].OTHost, "partner.example");
    // Columns without a value read as empty texts.
    EXPECT_EQ(restaurants[1].Contact, "Zeta Grill");
    EXPECT_EQ(restaurants[1].OTCuisine + restaurants[1].OTNeighborhood + restaurants[1].OTPrice, "");
    EXPECT_EQ(restaurants[1].OTHost, "other.example:8443");

    EXPECT_EQ(GetOpenTableID(alpha), 7);
    // A contact that does not exist and one whose number is NULL both read as 0, the same as not
    // linked, and neither brings up a box.
    EXPECT_EQ(GetOpenTableID(alpha + zeta + 100), 0);
    execute("UPDATE Contact SET OTRestaurantID = NULL WHERE ContactID = ?", {zeta});
    EXPECT_EQ(GetOpenTableID(zeta), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PartnerBookingWindowsTest, TheEntrysRowsPreselectTheSearch) {
    configure();
    // The hotel's own phone for reservations, shown where the entry gives none: the phone row may
    // be absent, empty or hold just a space. Even a single character such as \"1\" counts as a
    // phone and is kept.
    setSetting(setting::OTResPhone, "555 9999");
    const struct {
        // No value stands for an entry without that row, which is not the same as a row with an
        // empty text. An absent party and a party of 0 both give 2. The restaurant is matched with
        // its case, so \"alpha bistro\" chooses nothing.
        std::optional<QString> time, party, phone, restaurant;
        // The start time is shown on a quarter of an hour. 07:30 PM and 11:45 AM stay as they are,
        // 12:05 AM becomes 12:15 AM, minutes past 45 show the start of their own hour (09:46 PM
        // gives 09:00 PM), and no time gives 12:00 AM.
        QString startTime, partySize, shownPhone, chosen;
    } cases[] = {
        {"07:50 PM", "4", "555 0100", "Alpha Bistro", "07:00 PM", "4", "555 0100", "Alpha Bistro"},
        {"12:05 AM", "20", " ", "alpha bistro", "12:15 AM", "20", "555 9999", ""},
        {"07:30 PM", std::nullopt, std::nullopt, std::nullopt, "07:30 PM", "2", "555 9999", ""},
        {"11:45 AM", "0", "", "Zeta Grill", "11:45 AM", "2", "555 9999", "Zeta Grill"},
        {"09:46 PM", "3", "1", "Unknown", "09:00 PM", "3", "1", ""},
        {"01:00 PM", "7", "2", "Alpha Bistro", "01:00 PM", "7", "2", "Alpha Bistro"},
        {std::nullopt, "2", "2", "Alpha Bistro", "12:00 AM", "2", "2", "Alpha Bistro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.value_or("no time row").toStdString());
        auto r = request();
        r->time = c.time;
        r->partySize = c.party;
        r->phone = c.phone;
        r->restaurant = c.restaurant;
        frmOpenTable w(r);
        ASSERT_TRUE(w.ready());
        EXPECT_EQ(test::control<QLabel>(w, "lblStartTime")->text(), c.startTime);
        EXPECT_EQ(test::control<QComboBox>(w, "cboPartySize")->currentText(), c.partySize);
        EXPECT_EQ(test::control<QLineEdit>(w, "txtPhone")->text(), c.shownPhone);
        EXPECT_EQ(test::control<QComboBox>(w, "cboRestaurant")->currentText(), c.chosen);
        EXPECT_EQ(test::control<QLineEdit>(w, "txtSelect(0)")->text(), ShortDateText(QDate(2026, 12, 20)));
        // Even a fully filled request cannot be booked yet: the button waits for an offered time
        // chosen from a search.
        EXPECT_FALSE(test::control<QPushButton>(w, "cmdSave")->isEnabled());
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Two linked restaurants of one name (two branches, or two long names the partner's list cut
// alike): the list tells them apart, and the entry's restaurant is chosen by its partner
// number, so that the search asks for the entry's own.
TEST_F(PartnerBookingWindowsTest, TheEntrysRestaurantIsChosenByItsPartnerNumber) {
    configure();
    test::ContactSeed contacts(conn);
    contacts.contact("Chez Nous", {{"OTRestaurantID", 31}, {"OTNeighborhood", "Harbour"}});
    contacts.contact("Chez Nous", {{"OTRestaurantID", 32}, {"OTNeighborhood", "Old Town"}});
    contacts.contact("Chez Nous", {{"OTRestaurantID", 33}, {"OTNeighborhood", "Old Town"}});
    // The number 32 comes first and is not the first Chez Nous in the list, so a window that took
    // the first row of that name would fail at once.
    for (const qint32 id : {32, 33, 31}) {
        auto r = request();
        r->restaurant = "Chez Nous";
        r->restaurantId = id;
        frmOpenTable w(r);
        ASSERT_TRUE(w.ready());
        auto* box = test::control<QComboBox>(w, "cboRestaurant");
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        // Row 0 is Alpha Bistro, so the three of one name start at row 1. A neighborhood that one
        // of them alone has is enough to tell it apart, as Harbour does for 31; 32 and 33 share
        // Old Town and show their numbers instead.
        EXPECT_EQ(texts.mid(1, 3), QStringList({"Chez Nous (Harbour)", "Chez Nous (#32)", "Chez Nous (#33)"}));
        site.reply(200, test::PartnerOffers({QStringLiteral("%1,12/20/2026 7:00 PM,100").arg(id).toUtf8()}));
        w.cmdSearch_Click();
        EXPECT_TRUE(site.requests().last()["target"].toString().contains(QStringLiteral("rid=%1").arg(id)))
            << site.requests().last()["target"].toString().toStdString();
    }
    // Without a number the entry's name chooses only a row that alone bears it.
    auto r = request();
    r->restaurant = "Chez Nous";
    frmOpenTable w(r);
    EXPECT_EQ(test::control<QComboBox>(w, "cboRestaurant")->currentIndex(), -1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(PartnerBookingWindowsTest, OnlyAnOfferedTimeOfAContactIsBookedAndHandedBack) {
    configure();
    auto r = request("07:00 PM");
    frmOpenTable w(r);
    ASSERT_TRUE(w.ready());
    auto* grid = test::control<FlexGrid>(w, "grdSchedule");
    auto* book = test::control<QPushButton>(w, "cmdSave");
    test::control<QComboBox>(w, "cboRestaurant")->setCurrentIndex(-1); // every restaurant
    site.reply(200, test::PartnerOffers({"7,12/20/2026 7:00 PM,100", "8,12/20/2026 7:15 PM,0"}));
    w.cmdSearch_Click();
    // With no restaurant chosen the search goes to the page for many restaurants, under the
    // concierge's ID 15.
    EXPECT_TRUE(site.requests().last()["target"].toString().startsWith("/cs_multi.asp?cid=15&d="));
    // A heading row and one row for each restaurant offered. Number 8 belongs to no contact, so
    // its row can show no name but the number, and its time is greyed.
    ASSERT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(1, 0), "Alpha Bistro");
    EXPECT_EQ(grid->textMatrix(1, 1), "Harbour");
    EXPECT_EQ(grid->textMatrix(1, 5), "7:00 PM");
    EXPECT_EQ(grid->textMatrix(2, 0), "OpenTable #8");
    EXPECT_EQ(grid->textMatrix(2, 6), "7:15 PM");
    EXPECT_NE(grid->cellForeColor(2, 6), grid->cellForeColor(1, 5)); // greyed

    // Clicks: only a time cell holding a contact's time offers the booking.
    const struct {
        // The good cell comes last on purpose: it leaves the booking button enabled, which the
        // keyboard step below starts from. The others are the greyed time, a time column without
        // an offer, the name column, the heading row and no row at all.
        int row, col;
        bool offered;
        QStringList messages;
    } clicks[] = {{2, 6, false, {kNotAContact}}, {1, 4, false, {}}, {1, 0, false, {}}, {0, 5, false, {}},
                  {-1, 5, false, {}},            {1, 5, true, {}}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        ui->messages.clear();
        w.grdSchedule_Click(c.row, c.col);
        EXPECT_EQ(book->isEnabled(), c.offered);
        EXPECT_EQ(ui->texts(), c.messages);
    }

    // The selection moved by keyboard after the click is checked again: nothing is posted.
    const auto sent = site.requests().size();
    // Setting the row and column moves the selection without the click handler, so the button
    // still stands enabled from the last click. The Save therefore has to judge the cell itself:
    // the greyed time brings the message, the empty cell disables the button, and the count of
    // requests stays the same.
    grid->setRow(2);
    grid->setCol(6);
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(ui->texts(), QStringList{kNotAContact});
    grid->setRow(1);
    grid->setCol(4);
    w.cmdSave_Click();
    EXPECT_EQ(site.requests().size(), sent);
    EXPECT_FALSE(book->isEnabled());

    // Not confirmed: the window stays with its results.
    w.grdSchedule_Click(1, 5);
    // The page was received but lacks the reservationID field the number is read from, so it
    // counts as not confirmed. The results stay in the grid, and the next Save succeeds without a
    // new search or click.
    site.reply(200, "<html>thank you</html>");
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Unable to confirm reservation at this time."});
    EXPECT_FALSE(r->booking);
    EXPECT_EQ(grid->rows(), 3);

    site.reply(200, test::PartnerConfirmation("R-77"));
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-77."});
    EXPECT_EQ(w.result(), 1);
    EXPECT_EQ(w.GetConfirmationID(), "R-77");
    ASSERT_TRUE(r->booking);
    EXPECT_EQ(r->booking->number, "R-77");
    EXPECT_EQ(r->booking->contactId, alpha);
    EXPECT_EQ(r->booking->restaurantId, 7);
    EXPECT_EQ(r->booking->restaurantName, "Alpha Bistro");
    // The time handed back is the one offered in the grid, \"7:00 PM\", and not the \"07:00 PM\"
    // the entry asked for. The party comes back as a number, though the request held it as text.
    EXPECT_EQ(r->booking->time, "7:00 PM");
    EXPECT_EQ(r->booking->partySize, 4);
    EXPECT_EQ(r->booking->notes, "window");
    EXPECT_EQ(r->booking->date, ShortDateText(QDate(2026, 12, 20)));
    EXPECT_TRUE(site.requests().last()["body"].toString().contains("FirstName=Ada&LastName=Lind&Phone=555+0100"));
}

// A booking whose confirmation never came may be held at the partner all the same: the user
// is told to check before booking again, and the window offers no second booking at once.
TEST_F(PartnerBookingWindowsTest, ABookingThatTimesOutMayHaveBeenMade) {
    configure();
    auto r = request("07:00 PM");
    frmOpenTable w(r);
    ASSERT_TRUE(w.ready());
    auto* book = test::control<QPushButton>(w, "cmdSave");
    site.reply(200, test::PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
    w.cmdSearch_Click();
    w.grdSchedule_Click(1, 5);
    ASSERT_TRUE(book->isEnabled());
    // Shortened after the search, so that the search itself runs under the usual limit. The
    // confirmation comes after 3 seconds, far past these 0.4.
    w.client()->setTimeoutMs(400);
    site.reply(200, test::PartnerConfirmation("R-77"), 3);
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(site.requests().last()["target"].toString(), "/cs_confirm.asp");
    ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join("|").toStdString();
    EXPECT_EQ(ui->messages[0].text, "Error 12002: Timeout");
    EXPECT_EQ(ui->messages[1].text, "No answer came from Open Table, so the reservation may have been made all the same."
                                    "\r\n\r\nPlease check with Open Table whether it holds this reservation before you "
                                    "book again.");
    EXPECT_EQ(ui->messages[1].icon(), vb::vbExclamation);
    EXPECT_FALSE(r->booking);
    // Disabled until a time is clicked again. The grid keeps its results, so the later steps
    // choose the same cell without another search.
    EXPECT_FALSE(book->isEnabled());

    // The partner takes the form and drops the connection before its answer: the booking went
    // once, and the concierge is told it may have been made.
    w.client()->setTimeoutMs(OTService::kDefaultTimeoutMs);
    // Counts the booking forms alone, leaving out searches. The form that timed out above is among
    // them, so the next step compares with the count before it: one more means that the dropped
    // connection did not make the client send the form again.
    const auto confirms = [this] {
        int n = 0;
        for (const auto& q : site.requests()) n += q["target"].toString() == "/cs_confirm.asp";
        return n;
    };
    const int sentBefore = confirms();
    site.reply(200, test::PartnerConfirmation("R-78"), 0, QString(), "close");
    w.grdSchedule_Click(1, 5);
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(confirms(), sentBefore + 1);
    ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join("|").toStdString();
    EXPECT_EQ(ui->messages[0].text, "Error 12030: Connection Aborted");
    EXPECT_TRUE(ui->messages[1].text.startsWith("No answer came from Open Table, so the reservation may have been made"));
    EXPECT_FALSE(r->booking);

    // A reply that holds no confirmation is a plain refusal, as before.
    site.reply(200, "<html>thank you</html>");
    w.grdSchedule_Click(1, 5);
    ui->messages.clear();
    w.cmdSave_Click();
    // One box and no warning: here an answer did arrive, so the outcome is not in doubt.
    EXPECT_EQ(ui->texts(), QStringList{"Unable to confirm reservation at this time."});
}

// A partner that trickles its confirmation, sends the form on and on to addresses that differ
// only in their query, or answers more than the desk takes: the booking ends within four times
// its time limit or after five forms at the most, and the concierge is told the reservation may
// have been made, in words that say what happened.
TEST_F(PartnerBookingWindowsTest, ABookingThatTricklesOrIsSentOnAndOnEndsAndMayHaveBeenMade) {
    // The common end of the three warnings. Each case puts its own cause before it, so a warning
    // that names the wrong cause fails.
    const QString mayHaveBeenMade = ", so the reservation may have been made all the same.\r\n\r\nPlease check with Open "
                                    "Table whether it holds this reservation before you book again.";
    enum Answer { Trickled, SentOn, TooLarge };
    const struct {
        const char* what;
        Answer answer;
        int forms;
        QStringList messages;
    } cases[] = {
        {"a trickled answer", Trickled, 1, {"Error 12002: Timeout", "No answer came from Open Table" + mayHaveBeenMade}},
        {"an answer past the cap", TooLarge, 1,
         {"Error 12030: Connection Aborted", "Open Table's answer was too large for the desk to take" + mayHaveBeenMade}},
        {"a chain of redirects", SentOn, 5,
         {QString("The Open Table site sent the desk on once more (%1/cs_confirm.asp) after the request had already gone "
                  "out 5 times, which it did not follow.")
              .arg(host()),
          "Open Table sent the desk on to an address it did not follow" + mayHaveBeenMade}},
    };
    // Each case opens a new window, since a booking in doubt leaves the button disabled in the old
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        configure();
        auto r = request("07:00 PM");
        frmOpenTable w(r);
        ASSERT_TRUE(w.ready());
        chooseOfferedTime(w);
        // With a byte every 0.3 seconds the line is never silent for this whole second, so a limit
        // on silence alone would not end the trickle. The bound on the whole exchange, four times
        // the limit or 4 seconds, has to do it.
        w.client()->setTimeoutMs(1000);
        // Some 20 seconds of answer, a byte each 0.3 seconds.
        if (c.answer == Trickled) site.trickle(200, test::PartnerConfirmation("R-81"), 0.3);
        else if (c.answer == TooLarge) site.large(200, test::PartnerConfirmation("R-82"), OTService::kMostAnswerBytes + 1, false);
        else site.chain();
        // Counted after the search, so that the difference below holds just the forms this Save
        // sent.
        const qsizetype before = site.requests().size();
        ui->messages.clear();
        QElapsedTimer took;
        took.start();
        w.cmdSave_Click();
        EXPECT_LT(took.elapsed(), 4000 + 2000) << "four times the limit, and a margin";
        EXPECT_EQ(ui->texts(), c.messages);
        EXPECT_EQ(site.requests().size() - before, c.forms);
        // Every redirect has to be followed with the full form and not with an empty request,
        // which is why any of the five may have made the booking. The comma and slashes of the
        // offer arrive encoded, as %2C and %2F.
        for (const QJsonObject& q : site.requests().mid(before))
            EXPECT_TRUE(q["body"].toString().startsWith("ReserveDetails=7%2C12%2F20%2F2026")) << "the form each time";
        EXPECT_FALSE(r->booking);
        EXPECT_FALSE(test::control<QPushButton>(w, "cmdSave")->isEnabled()) << "no second booking at once";
    }
}

// A prompt a timer opens while a booking waits (the messages waiting, the idle warning) stands
// longer than the time limit: the booking goes on meanwhile, and its confirmation is taken.
TEST_F(PartnerBookingWindowsTest, ABookingGoesOnWhileAPromptStands) {
    configure();
    auto r = request("07:00 PM");
    frmOpenTable w(r);
    ASSERT_TRUE(w.ready());
    chooseOfferedTime(w);
    w.client()->setTimeoutMs(1000);
    site.reply(200, test::PartnerConfirmation("R-80"));
    // Once the form has gone, a prompt comes up and stands for 2.5 seconds in its own loop.
    const qsizetype before = site.requests().size();
    bool prompted = false;
    // The window's own handler is kept and called first, so the status is still shown while the
    // test listens in.
    const auto showStatus = w.client()->StatusChanged;
    w.client()->StatusChanged = [&](const QString& text) {
        showStatus(text);
        if (text != "Request sent, waiting for reply..." || prompted) return;
        prompted = true;
        // Opened from the event loop and not inside the status call, as a timer's prompt would be.
        // Its loop runs nested in the booking's wait for 2.5 seconds, well past the limit of 1
        // second.
        QTimer::singleShot(0, [] {
            QEventLoop prompt;
            QTimer::singleShot(2500, &prompt, &QEventLoop::quit);
            prompt.exec();
        });
    };
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-80."});
    ASSERT_TRUE(r->booking);
    EXPECT_EQ(r->booking->number, "R-80");
    // One form in all: the long prompt neither lost the answer nor led to a second booking.
    EXPECT_EQ(site.requests().size(), before + 1);
}

// A partner that takes the connection but never completes the secure handshake has had
// nothing of the booking: the plain failure, without the warning that it may have been made.
TEST_F(PartnerBookingWindowsTest, ABookingWhoseHandshakeNeverEndsIsAPlainFailure) {
    configure();
    auto r = request("07:00 PM");
    frmOpenTable w(r);
    ASSERT_TRUE(w.ready());
    chooseOfferedTime(w);
    // It listens but neither reads nor answers, so the connection is made and the handshake gets
    // no reply.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    w.client()->Initialize(QString("localhost:%1").arg(silent.serverPort()), 15, 5, 29, 4);
    w.client()->setTimeoutMs(500);
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_EQ(ui->texts(), (QStringList{"Error 12002: Timeout", "Unable to confirm reservation at this time."}));
    EXPECT_FALSE(r->booking);
    EXPECT_TRUE(test::control<QPushButton>(w, "cmdSave")->isEnabled()) << "nothing was booked: the time may be booked again";
}

TEST_F(PartnerBookingWindowsTest, WhileARequestRunsNothingCanBePressedAndCloseIsRefused) {
    configure();
    frmOpenTable w(request());
    ASSERT_TRUE(w.ready());
    w.show();
    // The answer takes 0.6 seconds and the check below runs after 0.2, while cmdSearch_Click is
    // still waiting in its event loop.
    site.reply(200, test::PartnerOffers({"7,12/20/2026 7:30 PM,0"}), 0.6);
    bool checked = false;
    QTimer::singleShot(200, &w, [&] {
        checked = true;
        for (const char* name : {"cmdSearch", "cmdSave", "cmdExit"})
            EXPECT_FALSE(test::control<QPushButton>(w, name)->isEnabled()) << name;
        // Called directly, past the disabled button, so the handler itself has to refuse. The
        // single request counted at the end proves that it did.
        w.cmdSearch_Click(); // a second search is not posted
        EXPECT_FALSE(w.close());
        w.cmdExit_Click();
        EXPECT_TRUE(w.isVisible());
    });
    w.cmdSearch_Click();
    // Without this the test would pass even if the check had not run during the search.
    EXPECT_TRUE(checked);
    EXPECT_EQ(site.requests().size(), 1);
    EXPECT_TRUE(test::control<QPushButton>(w, "cmdExit")->isEnabled());
    EXPECT_TRUE(test::control<QPushButton>(w, "cmdSearch")->isEnabled());
    w.cmdExit_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.GetConfirmationID(), "");
}

TEST_F(PartnerBookingWindowsTest, TheCancellationRunsOncePerShowingAndAlwaysOffersOK) {
    // The last three are the window's result, the requests sent and the boxes shown. Without a
    // client nothing is sent, and the caption stays as it was at the opening; OK is offered all
    // the same.
    const struct {
        const char* what;
        bool configured;
        int status;
        QByteArray reply;
        QString caption;
        int result, sent, messages;
    } cases[] = {
        {"cancelled", true, 200, "<html>Your reservation is cancelled</html>", "The reservation has been cancelled.", 1, 1, 0},
        {"error page", true, 200, test::kPartnerErrorPage,
         "An error occured while trying to cancel the Open Table \r\nreservation.  You may want to follow up with Open "
         "Table or the restaurant manually.",
         0, 1, 1},
        {"no reply", true, 500, "", "An error occured while trying to cancel the Open Table \r\nreservation.  You may "
                                    "want to follow up with Open Table or the restaurant manually.",
         0, 1, 1},
        {"no client", false, 200, "", "Cancelling reservation #1234", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.configured) configure();
        else setSetting(setting::PartnerConciergeHost, "");
        site.reply(c.status, c.reply);
        const auto before = site.requests().size();
        ui->messages.clear();
        // The opener hears the partner's answer before OK is offered, and only when one came.
        std::vector<bool> answers;
        // Stands in for the user while the window is open. The second activation must not send a
        // second cancellation, which the count of requests after the window has closed confirms.
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = static_cast<frmOTCancel*>(d);
            w->Form_Activate();
            w->Form_Activate(); // activated again after the box it showed
            EXPECT_EQ(test::control<QLabel>(*w, "lblCaption")->text(), c.caption);
            EXPECT_FALSE(test::control<QPushButton>(*w, "cmdOK")->isHidden());
            w->cmdOK_Click();
            return w->result();
        });
        const OTCancelRequest request{"1234", [&](bool cancelled) {
                                          answers.push_back(cancelled);
                                          EXPECT_TRUE(ui->messages.empty()) << "no box before the outcome is stored";
                                      }};
        // The fallback of -1 keeps a window that did not open apart from one that closed with 0,
        // the result of a failed cancellation.
        EXPECT_EQ(OpenModal(win::frmOTCancel, nullptr, request).value_or(-1), c.result);
        // One answer if a request went out, true for a cancelled reservation and false for a
        // failure. With no client the opener hears nothing, so it cannot mistake that for a
        // refusal by the partner.
        EXPECT_EQ(answers, c.sent ? std::vector<bool>{c.result == 1} : std::vector<bool>{});
        EXPECT_EQ(int(site.requests().size() - before), c.sent);
        if (c.sent) {
            EXPECT_EQ(site.requests().last()["target"].toString(), "/cs_cancel.asp?cid=15&rid=1234&hid=5&pid=29");
        }
        EXPECT_EQ(int(ui->messages.size()), c.messages);
    }

    // A second showing cancels the number it is given, from the start.
    configure();
    // The page need not say that the reservation is cancelled: this one does not and still counts
    // as success, while the error page above is a failure although it came with status 200.
    site.reply(200, "<html>ok</html>");
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* w = static_cast<frmOTCancel*>(d);
        EXPECT_EQ(test::control<QLabel>(*w, "lblCaption")->text(), "Cancelling reservation #5678");
        w->Form_Activate();
        w->cmdOK_Click();
        return w->result();
    });
    // No function is given to hear the answer, which the window has to allow.
    EXPECT_EQ(OpenModal(win::frmOTCancel, nullptr, OTCancelRequest{"5678", {}}).value_or(-1), 1);
    EXPECT_EQ(site.requests().last()["target"].toString(), "/cs_cancel.asp?cid=15&rid=5678&hid=5&pid=29");
}

TEST_F(PartnerBookingWindowsTest, WithCardProtectionACardNumberIsAskedAboutBeforeItIsSent) {
    configure();
    // Turned on before the booking, so the number in the notes has to be asked about before the
    // form goes out. The search before it raises no question: the one handler below is added after
    // the search and meets the Save's.
    protectCards(true);
    auto r = request("07:00 PM");
    r->notes = "guarantee 4111111111111111";
    frmOpenTable w(r);
    ASSERT_TRUE(w.ready());
    site.reply(200, test::PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
    w.cmdSearch_Click();
    w.grdSchedule_Click(1, 5);
    site.reply(200, test::PartnerConfirmation("R-78"));
    QStringList asked;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* q = qobject_cast<frmCCQuery*>(d);
        EXPECT_NE(q, nullptr);
        // EXPECT_NE does not end the handler, so this return keeps a window of another kind from
        // being used through a null pointer.
        if (!q) return 0;
        asked << q->lblCaption[3]->text();
        q->cmdResponse_Click(0); // take it out
        return q->result();
    });
    w.cmdSave_Click();
    EXPECT_EQ(asked, QStringList{"NOTES"});
    ASSERT_TRUE(r->booking);
    const QString body = site.requests().last()["body"].toString();
    EXPECT_FALSE(body.contains("4111111111111111")) << body.toStdString();
    EXPECT_TRUE(body.contains("Notes=guarantee")) << body.toStdString();
    // The number is gone from the form sent and also from the booking handed back, so it does not
    // return to the entry by that way.
    EXPECT_FALSE(r->booking->notes.contains("4111111111111111"));
}
