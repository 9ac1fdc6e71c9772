// The partner's requests, the reading of its replies and the offered times of a search: what
// goes out for each set of IDs, how replies become results, and how error pages are shown.
#include "PartnerStandIn.h"
#include "interfaces/OTSearchResult.h"
#include "interfaces/PartnerPages.h"
#include "interfaces/PartnerTransport.h"
#include "platform/VbError.h"
#include "support/ScriptedUi.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

using namespace brv;
using brv::test::PartnerStandIn;

namespace {

// The description meta tag marks this as an error page; the word in its content is what counts,
// not the body text. The non-breaking space in the paragraph must come out as a plain space when
// the page is shown.
const QByteArray kErrorPage = "<html><head><meta name=\"description\" content=\"Error\"></head>"
                              "<body><p>Sorry&nbsp;no tables</p></body></html>";

// Each value has the form "restaurant,date time,points" and goes between double quotes unescaped,
// so it must not hold a double quote itself. The order given is the order on the page, which the
// grouping test depends on.
QByteArray offers(const QList<QByteArray>& values) {
    QByteArray page = "<html><form>";
    for (const QByteArray& v : values) page += "<input type=radio name=\"ReserveDetails\" value=\"" + v + "\">";
    return page + "</form></html>";
}

// Plain HTTP keeps these tests quick; the transport's own tests cover HTTPS.
class PartnerRequestsTest : public ::testing::Test {
protected:
    test::ScopedUi ui;
    PartnerStandIn site{nullptr};

    // Concierge 15 and the last argument, 4, are fixed here and reappear as cid=15 and g=4 in the
    // expected targets. Tests may drop the returned pointer straight after a search, so the
    // results must still be able to confirm without the caller holding the service.
    std::shared_ptr<OTService> service(qint32 hotelID, qint32 partnerID) {
        auto s = std::make_shared<OTService>();
        s->Initialize(QString("http://localhost:%1").arg(site.port), 15, hotelID, partnerID, 4);
        return s;
    }
    // The last request's path and its parameters as sent, in order.
    QString lastTarget() { return site.requests().last()["target"].toString(); }
};

// A zero hotel or partner ID is left out of the target altogether instead of being sent as 0. The
// parameter names differ by request: the single search uses h and p where the other two use hid
// and pid, and it sends no g. Date and time are joined by a space before encoding, which gives
// 5%2F1%2F2009+7%3A00+PM.
TEST_F(PartnerRequestsTest, EachRequestSendsItsParametersForZeroAndSetIDs) {
    ASSERT_GT(site.port, 0);
    site.reply(200, "<html></html>");
    const struct {
        qint32 hotel, partner;
        QString multi, single, cancel;
    } cases[] = {
        {0, 0, "/cs_multi.asp?cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2&g=4",
         "/cs_single.asp?rid=12&cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2", "/cs_cancel.asp?cid=15&rid=A+1"},
        {3, 0, "/cs_multi.asp?cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2&g=4&hid=3",
         "/cs_single.asp?rid=12&cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2&h=3", "/cs_cancel.asp?cid=15&rid=A+1&hid=3"},
        {3, 8, "/cs_multi.asp?cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2&g=4&hid=3&pid=8",
         "/cs_single.asp?rid=12&cid=15&d=5%2F1%2F2009+7%3A00+PM&s=2&h=3&p=8",
         "/cs_cancel.asp?cid=15&rid=A+1&hid=3&pid=8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("hotel %1 partner %2").arg(c.hotel).arg(c.partner).toStdString());
        auto s = service(c.hotel, c.partner);
        // A page without offers is an ordinary empty result, so it must raise no message; the
        // check after the loop covers this for every case.
        EXPECT_TRUE(s->MultiSearch("5/1/2009", "7:00 PM", 2).empty());
        EXPECT_EQ(lastTarget(), c.multi);
        s->SingleSearch(12, "5/1/2009", "7:00 PM", 2);
        EXPECT_EQ(lastTarget(), c.single);
        EXPECT_TRUE(s->Cancel("A 1")); // an ordinary page is a done cancellation
        EXPECT_EQ(lastTarget(), c.cancel);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PartnerRequestsTest, ASearchReplyGroupsAdjacentOffersOfARestaurant) {
    // The searched time, 7:00 PM, decides the slot: earlier offers go to slot 1, an exact match to
    // slot 2, later ones to slot 3. The first two offers form one result with 6:30 in slot 1 and
    // 7:45 in slot 3, whatever their order. Restaurant 9 breaks the run, so restaurant 7 then gets
    // a second result. There 7:30 fills slot 3 first and 8:00 replaces it, points included.
    site.reply(200, offers({"7,5/1/2009 7:45 PM,50", "7,5/1/2009 6:30 PM,100", "9,5/1/2009 7:00 PM,0",
                            "7,5/1/2009 7:00 PM,20", "7,5/1/2009 7:30 PM,10", "7,5/1/2009 8:00 PM,30"}));
    const auto results = service(0, 0)->MultiSearch("5/1/2009", "7:00 PM", 4);
    ASSERT_EQ(results.size(), 3u);
    const struct {
        qint32 id;
        QString t1, t2, t3;
        qint32 p1, p2, p3;
    } expected[] = {{7, "6:30 PM", "", "7:45 PM", 100, 0, 50},
                    {9, "", "7:00 PM", "", 0, 0, 0},
                    {7, "", "7:00 PM", "8:00 PM", 0, 20, 30}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& r = results[i];
        EXPECT_EQ(r.RestaurantID(), expected[i].id);
        EXPECT_EQ(r.ReserveDate(), "5/1/2009");
        EXPECT_EQ(r.PartySize(), 4);
        EXPECT_EQ(r.ReserveTime1(), expected[i].t1);
        EXPECT_EQ(r.ReserveTime2(), expected[i].t2);
        EXPECT_EQ(r.ReserveTime3(), expected[i].t3);
        EXPECT_EQ(r.BonusPoints1(), expected[i].p1);
        EXPECT_EQ(r.BonusPoints2(), expected[i].p2);
        EXPECT_EQ(r.BonusPoints3(), expected[i].p3);
        // The joined text is empty only if all three parts are, so one check covers them.
        EXPECT_EQ(r.Neighborhood() + r.Cuisine() + r.Price(), "");
    }
}

TEST_F(PartnerRequestsTest, MalformedOffersAreSkippedAndTheNameIsFoundInAnyCase) {
    // The first input has a value on each side of its name; the one after the name is read, and
    // its "x" is no restaurant number, so no result for 1 appears. An offer lacking its points, or
    // with points that are not a number, is dropped too.
    site.reply(200, "<input value=\"1,5/1/2009 7:00 PM,5\" name=reservedetails value=\"x,5/1/2009 7:00 PM,5\">"
                    "<input name=ReserveDetails value=\"3,5/1/2009 7:00 PM\">"
                    "<input name=ReserveDetails value=\"3,5/1/2009,5\">"
                    "<input name=ReserveDetails value=\"3,5/1/2009 later,5\">"
                    "<input name=RESERVEDETAILS value=\"4,5/1/2009 7:00 PM,abc\">"
                    "<input name=ReserveDetails value=\"5,5/1/2009 7:00 PM,5\"></html>");
    // The search asks for restaurant 5, yet the offer of restaurant 3 is kept: replies are not
    // filtered by the requested ID.
    const auto results = service(0, 0)->SingleSearch(5, "5/1/2009", "7:00 PM", 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].RestaurantID(), 3); // a result whose only time could not be read stays empty
    EXPECT_EQ(results[0].ReserveTime2(), "");
    EXPECT_EQ(results[1].RestaurantID(), 5);
    EXPECT_EQ(results[1].ReserveTime2(), "7:00 PM");
}

TEST_F(PartnerRequestsTest, AnErrorPageIsShownAsPlainTextAndGivesNothing) {
    site.reply(200, kErrorPage);
    auto s = service(0, 0);
    // Each of the three calls reports the error page once and returns its own empty value: no
    // results, false, or an empty number. ParseConfirm is handed the page directly, so no request
    // is sent for it.
    EXPECT_TRUE(s->MultiSearch("5/1/2009", "7:00 PM", 2).empty());
    EXPECT_FALSE(s->Cancel("77"));
    EXPECT_EQ(s->ParseConfirm(kErrorPage), "");
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[0].text, "\r\nSorry no tables");
    EXPECT_EQ(ui->messages[0].title, "Error");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbCritical);

    // No reply at all: the cancellation is not done.
    site.reply(500, "");
    ui->messages.clear();
    EXPECT_FALSE(s->Cancel("77"));
    EXPECT_EQ(ui->texts(), QStringList{"Server returned error response 500."});
}

TEST_F(PartnerRequestsTest, ConfirmPostsTheBookingFormAndReadsTheNumber) {
    site.reply(200, offers({"12,5/1/2009 7:00 PM,100"}));
    const auto results = service(0, 0)->MultiSearch("5/1/2009", "7:00 PM", 2);
    ASSERT_EQ(results.size(), 1u);
    site.reply(200, "<input type=hidden name=\"reservationID\" value=\"R-123\"></html>");
    // The first argument is the slot, not the party size: the offer at 7:00 PM matches the
    // searched time and so sits in slot 2. PartySize=2 in the body comes from the search.
    EXPECT_EQ(results[0].Confirm(2, "Ann", QString::fromUtf8("Lé"), "555 1", "window & quiet", 0, 0), "R-123");
    const auto sent = site.requests().last();
    EXPECT_EQ(sent["method"].toString(), "POST");
    EXPECT_EQ(sent["target"].toString(), "/cs_confirm.asp");
    // The offer's value goes back exactly as received. The é is sent as the single byte E9, not as
    // two UTF-8 bytes, and the & in the notes is encoded so that it cannot start a new field.
    // Unlike in the searches, a zero PartnerID is sent.
    EXPECT_EQ(sent["body"].toString(),
              "ReserveDetails=12%2C5%2F1%2F2009+7%3A00+PM%2C100&FirstName=Ann&LastName=L%E9&Phone=555+1"
              "&Notes=window+%26+quiet&PartnerID=0&ConciergeID=15&RestaurantID=12&PartySize=2&Business=0"
              "&FirstTime=0&process=process&submit2=Reserve");

    // A reply without a reservation number gives an empty string, not an exception.
    site.reply(200, "<html>thank you</html>");
    EXPECT_EQ(results[0].Confirm(2, "Ann", "Lee", "", "", 0, 0), "");
    const int before = int(site.requests().size());
    // Slots 1 and 3 are valid but hold no offer, while 4 is out of range; all three must raise
    // error 1001 before any request goes out.
    for (qint16 n : {qint16(1), qint16(3), qint16(4)}) {
        try {
            results[0].Confirm(n, "Ann", "Lee", "", "", 0, 0);
            ADD_FAILURE() << "slot " << n << " booked";
        } catch (const ProcError& e) {
            EXPECT_EQ(e.number(), 1001);
        }
    }
    EXPECT_EQ(int(site.requests().size()), before); // nothing sent for an empty slot
    try {
        results[0].ReserveTime(4);
        ADD_FAILURE() << "slot 4 read";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.description(), "Invalid time, must be 1,2,3");
    }
}

// Text outside a paragraph is dropped, and each paragraph with visible text starts with a line
// break. An & is read up to the next semicolon: a known entity is decoded, anything else shrinks
// to a bare &. So "one & two; three" loses "two", while "Tom & Jerry", having no semicolon, stays
// whole.
TEST(PartnerPages, HTMLToTextShowsTheVisibleLines) {
    const struct {
        const char* page;
        const char* text;
    } cases[] = {
        {"<p>Sorry&nbsp;no tables</p>", "\r\nSorry no tables"},
        {"<p>a &lt;b&gt; c</p>", "\r\na <b> c"},
        {"<p>x<!-- hidden <b>y</b> -->z</p>", "\r\nxz"},
        {"<p>one &copy; two</p>", "\r\none & two"},
        {"<p>one & two; three</p>", "\r\none & three"},
        {"<p>Tom & Jerry</p>", "\r\nTom & Jerry"},
        {"<p>x; a & b &lt; c</p>", "\r\nx; a & c"},
        {"<p>a & b & c; d &gt; e</p>", "\r\na & d > e"},
        {"<p> a  b </p><p>\r\n </p><p>c</p>", "\r\na  b\r\nc"},
        {"<p>shown</p>not shown", "\r\nshown"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLToText(QString::fromUtf8(c.page)), QString::fromUtf8(c.text)) << c.page;
}

TEST(PartnerPages, TrimAndErrorPageReading) {
    EXPECT_EQ(TrimComplete(" \t\r\n "), "");
    // Control characters are trimmed along with blanks, but inner double spaces stay. The space
    // after \x01 also ends the escape; without it the "a" would be read as another hex digit.
    EXPECT_EQ(TrimComplete("\x01 a  b \r\n"), "a  b");
    EXPECT_EQ(TrimComplete(""), "");
    // Letter case is ignored, and when a page has two description tags the last one decides. A tag
    // that is never closed does not count.
    const struct {
        const char* page;
        bool error;
    } cases[] = {
        {"<META NAME=\"Description\" CONTENT=\"ERROR\">", true},
        {"<meta name=\"description\" content=\"error\"><meta name=\"description\" content=\"ok\">", false},
        {"<meta name=\"keywords\" content=\"error\">", false},
        {"<meta name=\"description\" content=\"error\"", false},
        {"<p>error</p>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsErrorPage(c.page), c.error) << c.page;
    qsizetype from = 0;
    EXPECT_EQ(GetFieldValue("<input value=\"a\" name=reservationID value=\"b\">", from, "reservationID"), "b");
    // The position is set back to 0 so that this page is read from its start, whatever the
    // previous call left there. A field without a value reads as empty.
    EXPECT_EQ(GetFieldValue("<input name=reservationID>", from = 0, "reservationID"), "");
}

} // namespace
