// The restaurant partner's client against a local stand-in of the partner's site (HTTPS with a
// certificate authority made for the run, or plain HTTP): what goes out, what comes back, and
// what the user is told when the site cannot be reached, is not trusted or does not answer.
#include "interfaces/PartnerTransport.h"
#include "platform/UiService.h"
#include "PartnerStandIn.h"
#include "support/ScriptedUi.h"
#include "support/TestCertificates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace brv;
using brv::test::PartnerStandIn;
using brv::test::TestCertificates;

namespace {

class PartnerTransportTest : public test::WithTestCertificates<> {
protected:
    test::ScopedUi ui;
    QStringList statuses;

    void SetUp() override { ASSERT_TRUE(certs) << "the test certificates could not be made"; }

    // A client of the stand-in under "localhost", trusting the run's authority.
    std::unique_ptr<OTService> client(const QString& host, const QString& caFile) {
        auto s = std::make_unique<OTService>();
        s->Initialize(host, 15, 0, 0, 4, caFile);
        s->StatusChanged = [this](const QString& t) { statuses << t; };
        return s;
    }
    static PartnerParams pairs() { return {{"cid", "15"}, {"s", "2"}}; }
    static QByteArray PartnerConfirmationPage(const QByteArray& number) {
        return "<input type=hidden name=\"reservationID\" value=\"" + number + "\">";
    }
};

TEST_F(PartnerTransportTest, GetAndPostSendTheRequestLineHeaderAndBody) {
    PartnerStandIn site(certs.get());
    ASSERT_GT(site.port, 0);
    site.reply(200, "<html>ok \xE9</html>");
    auto s = client(QString("localhost:%1").arg(site.port), certs->ca);
    s->HTTPRequest("", "get", "/cs_multi.asp", pairs());
    EXPECT_EQ(s->LastResponseHTML(), QString::fromUtf8("<html>ok é</html>"));
    s->HTTPRequest("", "POST", "/cs_confirm.asp", pairs());
    s->HTTPRequest("", "GET", "/one.asp", {{"rid", ""}});
    const auto got = site.requests();
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0]["method"].toString(), "GET");
    EXPECT_EQ(got[0]["target"].toString(), "/cs_multi.asp?cid=15&s=2");
    EXPECT_EQ(got[0]["body"].toString(), "");
    EXPECT_FALSE(got[0]["headers"].toObject().contains("content-type"));
    EXPECT_EQ(got[1]["method"].toString(), "POST");
    EXPECT_EQ(got[1]["target"].toString(), "/cs_confirm.asp");
    EXPECT_EQ(got[1]["body"].toString(), "cid=15&s=2");
    EXPECT_EQ(got[1]["headers"].toObject()["content-type"].toString(), "application/x-www-form-urlencoded");
    EXPECT_EQ(got[2]["target"].toString(), "/one.asp?rid=");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('|').toStdString();
}

TEST_F(PartnerTransportTest, ValuesAreEncodedInTheWesternCodePage) {
    const struct {
        QString value, encoded;
    } cases[] = {{"Ab 9", "Ab+9"}, {"a&b", "a%26b"}, {"5/1/2009 7:00 PM", "5%2F1%2F2009+7%3A00+PM"},
                 {QString::fromUtf8("Café"), "Caf%E9"}, {QString::fromUtf8("€"), "%80"}, {"", ""},
                 {"-_.~", "%2D%5F%2E%7E"}, {QString::fromUtf8("日"), "%3F"}};
    for (const auto& c : cases) EXPECT_EQ(URLEncode(c.value), c.encoded) << c.value.toStdString();

    PartnerStandIn site(certs.get());
    site.reply(200, "x");
    auto s = client(QString("localhost:%1").arg(site.port), certs->ca);
    s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"Notes", QString::fromUtf8("Crème & ça")}});
    const auto got = site.requests();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["body"].toString(), "Notes=Cr%E8me+%26+%E7a");
}

TEST_F(PartnerTransportTest, AReplyIsReadInPiecesWithAStatusForEach) {
    PartnerStandIn site(certs.get());
    site.reply(200, QByteArray(2500, 'x'));
    auto s = client(QString("localhost:%1").arg(site.port), certs->ca);
    s->HTTPRequest("", "GET", "/cs_multi.asp", pairs());
    EXPECT_EQ(s->LastResponseHTML().size(), 2500);
    const QStringList expected{"Initializing connection ...",
                               QString("Connecting to localhost:%1 ...").arg(site.port),
                               "Connected",
                               "Sending request ...",
                               "Request sent, waiting for reply...",
                               "Receiving response (1024 bytes)...",
                               "Receiving response (2048 bytes)...",
                               "Receiving response (2500 bytes)...",
                               "Disconnecting ...",
                               ""};
    EXPECT_EQ(statuses, expected);
}

TEST_F(PartnerTransportTest, AnErrorStatusIsToldAndLeavesNoReply) {
    PartnerStandIn site(certs.get());
    site.reply(404, "<html>not here</html>");
    auto s = client(QString("localhost:%1").arg(site.port), certs->ca);
    s->HTTPRequest("", "GET", "/cs_multi.asp", pairs());
    EXPECT_EQ(s->LastResponseHTML(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Server returned error response 404.");
    EXPECT_EQ(statuses.count("Disconnecting ..."), 2);
}

// Each failure is told with its code, and a failure after a success leaves no old reply.
TEST_F(PartnerTransportTest, FailuresAreToldWithTheirCodeAndNothingIsSentToAnUntrustedPeer) {
    PartnerStandIn site(certs.get());
    PartnerStandIn slow(certs.get());
    slow.reply(200, "late", 3);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int refusedPort = closed.serverPort();
    closed.close();
    // Takes the connection and never answers: the secure handshake never ends.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const struct {
        QString name, host, caFile;
        int timeoutMs;
        QString message;
    } cases[] = {
        {"refused port", QString("localhost:%1").arg(refusedPort), certs->ca, 30000, "Error 12029: Cannot Connect"},
        {"untrusted certificate", "", certs->otherCa, 30000,
         "Error 12045: Invalid Ca"},
        {"wrong host", QString("127.0.0.1:%1").arg(site.port), certs->ca, 30000, "Error 12038: Sec Cert Cn Invalid"},
        {"time-out", QString("localhost:%1").arg(slow.port), certs->ca, 500, "Error 12002: Timeout"},
        {"handshake never ends", QString("localhost:%1").arg(silent.serverPort()), certs->ca, 500,
         "Error 12002: Timeout"},
        {"unknown host", "no-such-host.invalid", certs->ca, 30000, "Error 12007: Name Not Resolved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ui->messages.clear();
        site.reply(200, "earlier reply");
        auto s = client(QString("localhost:%1").arg(site.port), c.caFile);
        s->setTimeoutMs(c.timeoutMs);
        if (c.caFile == certs->ca) {
            s->HTTPRequest("", "GET", "/cs_multi.asp", pairs());
            ASSERT_EQ(s->LastResponseHTML(), "earlier reply");
        }
        s->HTTPRequest(c.host, "GET", "/cs_multi.asp", pairs());
        EXPECT_EQ(s->LastResponseHTML(), "");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
        EXPECT_EQ(ui->messages[0].title, "Communications Failure");
        EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
        // Only a request that may have reached the partner leaves its answer missing: nothing of
        // it left before the handshake ended.
        EXPECT_EQ(s->answerMissing(), c.name == "time-out");
    }
    // Only the successful requests reached the site: none to the untrusted or wrong peer.
    EXPECT_EQ(site.requests().size(), 5);
}

// A host the settings take is one the client can address: an international name goes in its
// ASCII form (here to a name no server holds), a blank beside the colon is no host at all.
TEST_F(PartnerTransportTest, AnInternationalNameIsAddressedInItsAsciiForm) {
    const struct {
        QString host, message;
    } cases[] = {{QString::fromUtf8("bücher.invalid"), "Error 12007: Name Not Resolved"},
                 {QString::fromUtf8("http://bücher.invalid:8080"), "Error 12007: Name Not Resolved"},
                 {"localhost: 443", "Error 12005: Invalid Url"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        ui->messages.clear();
        auto s = client(c.host, certs->ca);
        s->HTTPRequest("", "GET", "/cs_multi.asp", pairs());
        EXPECT_EQ(ui->texts(), QStringList{c.message});
    }
}

// A host written so that the client would address another machine (a part led by a zero read
// as octal, a short or single-number form), typed in ASCII or by a full-width input method, is
// refused, and nothing reaches the address it would have given (127.0.0.8 for each here).
TEST_F(PartnerTransportTest, AHostReadAsAnotherAddressIsRefusedAndNothingReachesThatAddress) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress("127.0.0.8")));
    const QString written[] = {QString::fromUtf8("http://１２７．０．０．０１０:%1"),
                               QString::fromUtf8("１２７．０．０．０１０:%1"),
                               QString::fromUtf8("http://127。0。0。010:%1"),
                               "http://127.0.0.010:%1",
                               "http://127.0.8:%1",
                               "http://2130706440:%1",
                               QString::fromUtf8("http://０ｘ７ｆ．０．０．０ｘ８:%1")};
    for (const QString& w : written) {
        const QString host = w.arg(other.serverPort());
        SCOPED_TRACE(host.toStdString());
        ui->messages.clear();
        auto s = client(host, certs->ca);
        s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}, {"Phone", "555 0100"}});
        EXPECT_EQ(ui->texts(), QStringList{"Error 12005: Invalid Url"});
        EXPECT_FALSE(s->answerMissing());
    }
    EXPECT_FALSE(other.waitForNewConnection(200)) << "a request reached 127.0.0.8";
}

// A partner (or a proxy before it) that sends a request back to its own address would have it
// again and again, and a chain of redirects naming a new address each time (another query)
// would go on as long: the desk follows neither far, the form going out once at a loop and five
// times at the most along a chain, and ends the request with the same words.
TEST_F(PartnerTransportTest, ARedirectLoopOrChainEndsTheRequest) {
    for (const bool chain : {false, true}) {
        for (const bool secure : {true, false}) {
            PartnerStandIn site(secure ? certs.get() : nullptr);
            ASSERT_GT(site.port, 0);
            const QString base = QString(secure ? "https://localhost:%1" : "http://localhost:%1").arg(site.port);
            SCOPED_TRACE((chain ? "chain at " : "loop at ") + base.toStdString());
            if (chain) site.chain();
            else site.loop();
            ui->messages.clear();
            auto s = client(secure ? base.mid(8) : base, secure ? certs->ca : QString());
            s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}});
            EXPECT_EQ(s->LastResponseHTML(), "");
            // A chain's last address was never asked: the words say what happened.
            EXPECT_EQ(ui->texts(),
                      QStringList{chain ? QString("The Open Table site sent the desk on once more (%1/cs_confirm.asp) after "
                                                  "the request had already gone out 5 times, which it did not follow.")
                                              .arg(base)
                                        : QString("The Open Table site sent the desk back to an address it had already "
                                                  "asked (%1/cs_confirm.asp), which it did not follow.")
                                              .arg(base)});
            EXPECT_TRUE(s->answerMissing()) << "the partner had the request";
            EXPECT_TRUE(s->redirectRefused());
            const QList<QJsonObject> got = site.requests();
            ASSERT_EQ(got.size(), chain ? 5 : 1);
            for (qsizetype i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i]["target"].toString(),
                          i == 0 ? QString("/cs_confirm.asp") : QString("/cs_confirm.asp?x=%1").arg(i));
                EXPECT_EQ(got[i]["body"].toString(), "FirstName=Ann");
            }
        }
    }
}

// A partner that trickles its answer, never silent for as long as the time limit, holds the
// request no longer than four times that limit: it ends as a time-out, with the form sent once.
TEST_F(PartnerTransportTest, AWholeRequestEndsWithinFourTimesItsTimeLimitHoweverThePartnerTrickles) {
    PartnerStandIn site(nullptr);
    ASSERT_GT(site.port, 0);
    // Some 20 seconds of answer, a byte each 0.3 seconds.
    site.trickle(200, "<input type=hidden name=\"reservationID\" value=\"R-90\"></html>", 0.3);
    auto s = client(QString("http://localhost:%1").arg(site.port), QString());
    s->setTimeoutMs(1000);
    QElapsedTimer took;
    took.start();
    s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}});
    EXPECT_LT(took.elapsed(), 4000 + 2000) << "four times the limit, and a margin";
    EXPECT_EQ(s->LastResponseHTML(), "");
    EXPECT_EQ(ui->texts(), QStringList{"Error 12002: Timeout"});
    EXPECT_TRUE(s->answerMissing()) << "the form went";
    EXPECT_FALSE(s->redirectRefused());
    EXPECT_EQ(site.requests().size(), 1);
}

// The partner's pages are a few kilobytes. An answer larger than the desk takes, announced or
// not, ends the request as one that broke off (a booking's form having gone, it may have been
// made), within the request's time however large the answer; one under the cap comes whole.
TEST_F(PartnerTransportTest, AnAnswerPastTheCapBreaksOffWithinTheTimeLimit) {
    PartnerStandIn site(nullptr);
    ASSERT_GT(site.port, 0);
    const struct {
        const char* what;
        qint64 bytes;
        bool announced;
    } cases[] = {{"64 MB announced", qint64(64) << 20, true},
                 {"64 MB in chunks", qint64(64) << 20, false},
                 {"one byte past the cap", OTService::kMostAnswerBytes + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site.large(200, PartnerConfirmationPage("R-90"), c.bytes, c.announced);
        auto s = client(QString("http://localhost:%1").arg(site.port), QString());
        s->setTimeoutMs(1000);
        ui->messages.clear();
        statuses.clear();
        QElapsedTimer took;
        took.start();
        s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}});
        EXPECT_LT(took.elapsed(), 4000) << "within four times the limit, the hand-over included";
        EXPECT_EQ(s->LastResponseHTML(), "");
        EXPECT_EQ(ui->texts(), QStringList{"Error 12030: Connection Aborted"});
        EXPECT_TRUE(s->answerMissing()) << "the form went";
        for (const QString& status : statuses)
            if (status.startsWith("Receiving response (")) {
                EXPECT_LE(status.mid(20).section(' ', 0, 0).toLongLong(), OTService::kMostAnswerBytes) << status.toStdString();
            }
    }
    // At the cap the answer is taken whole, with a status for each piece of 1024 bytes.
    site.large(200, PartnerConfirmationPage("R-91"), OTService::kMostAnswerBytes, false);
    auto s = client(QString("http://localhost:%1").arg(site.port), QString());
    ui->messages.clear();
    statuses.clear();
    s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}});
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('|').toStdString();
    EXPECT_EQ(s->LastResponseHTML().size(), OTService::kMostAnswerBytes);
    EXPECT_TRUE(s->LastResponseHTML().startsWith(QString(PartnerConfirmationPage("R-91"))));
    EXPECT_EQ(statuses.filter("Receiving response (").size(), OTService::kMostAnswerBytes / 1024);
}

// The partner's error page is told in plain text, a screenful of it at most, however large the
// page and whatever it holds (here every other character an "&" that no ";" ends).
TEST_F(PartnerTransportTest, AnErrorPageOfAnySizeIsToldInAScreenful) {
    PartnerStandIn site(nullptr);
    ASSERT_GT(site.port, 0);
    const QByteArray head = "<html><head><meta name=\"description\" content=\"Error\"></head><body><p>Sorry: ";
    QByteArray page = head;
    while (page.size() < 512 * 1024) page += "&x";
    site.reply(200, page + "</p></body></html>");
    auto s = client(QString("http://localhost:%1").arg(site.port), QString());
    EXPECT_FALSE(s->Cancel("R-1"));
    ASSERT_EQ(ui->messages.size(), 1u);
    const QString told = ui->messages[0].text;
    EXPECT_EQ(ui->messages[0].title, "Error");
    EXPECT_LE(told.size(), kMostBoxCharacters);
    EXPECT_TRUE(told.startsWith("\r\nSorry: &x&x")) << told.left(40).toStdString();
    EXPECT_TRUE(told.endsWith(" characters more, is not shown.)")) << told.right(80).toStdString();
}

TEST_F(PartnerTransportTest, AnHttpHostSpeaksPlainHttp) {
    PartnerStandIn plain(nullptr);
    plain.reply(200, "plain reply");
    auto s = client(QString("http://localhost:%1").arg(plain.port), QString());
    s->HTTPRequest("", "GET", "/cs_cancel.asp", pairs());
    EXPECT_EQ(s->LastResponseHTML(), "plain reply");
    ASSERT_EQ(plain.requests().size(), 1);
    EXPECT_EQ(plain.requests()[0]["target"].toString(), "/cs_cancel.asp?cid=15&s=2");

    // The same stand-in under an HTTPS host: the handshake fails, nothing more is sent.
    auto secure = client(QString("localhost:%1").arg(plain.port), certs->ca);
    secure->HTTPRequest("", "GET", "/cs_cancel.asp", pairs());
    EXPECT_EQ(secure->LastResponseHTML(), "");
    EXPECT_EQ(ui->messages.size(), 1u);
}

// The site may send the desk on only on its own host, and never from HTTPS to plain HTTP: a
// booking's guest goes to no host the site did not name, and the user is told why no answer
// came (one that may have left a booking at the partner).
TEST_F(PartnerTransportTest, ARedirectIsFollowedOnlyOnTheSitesOwnHost) {
    PartnerStandIn plain(nullptr);
    PartnerStandIn secure(certs.get());
    ASSERT_GT(plain.port, 0);
    ASSERT_GT(secure.port, 0);
    const QString plainHost = QString("http://localhost:%1").arg(plain.port);
    const struct {
        const char* name;
        PartnerStandIn* site;
        QString host, caFile, to, reply, message;
    } cases[] = {
        {"on its own host", &plain, plainHost, "", plainHost, "booked", ""},
        {"to another host", &plain, plainHost, "", QString("http://127.0.0.1:%1").arg(plain.port), "",
         "The Open Table site sent the desk to another host (127.0.0.1), which it did not follow."},
        {"from HTTPS to HTTP", &secure, QString("localhost:%1").arg(secure.port), certs->ca, plainHost, "",
         QString("The Open Table site sent the desk from its secure address to one without encryption "
                 "(http://localhost:%1), which it did not follow.")
             .arg(plain.port)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        const qsizetype before = plain.requests().size();
        c.site->reply(200, "booked", 0, c.to);
        auto s = client(c.host, c.caFile);
        s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}, {"LastName", "Smith"}});
        EXPECT_EQ(s->LastResponseHTML(), c.reply);
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty() && !ui->messages.empty()) {
            EXPECT_EQ(ui->messages[0].title, "Communications Failure");
        }
        EXPECT_EQ(s->answerMissing(), !c.message.isEmpty()) << "the partner had the request";
        // Only a redirect on its own host reached the plain site again, with the guest's details;
        // nothing came under another name.
        const QList<QJsonObject> got = plain.requests();
        int again = 0;
        for (qsizetype i = before; i < got.size(); ++i) {
            EXPECT_TRUE(got[i]["headers"].toObject()["host"].toString().startsWith("localhost:"));
            if (got[i]["target"].toString() != "/again/cs_confirm.asp") continue;
            ++again;
            EXPECT_EQ(got[i]["body"].toString(), "FirstName=Ann&LastName=Smith");
        }
        EXPECT_EQ(again, c.reply.isEmpty() ? 0 : 1);
        if (c.site == &secure) {
            EXPECT_EQ(got.size(), before) << "nothing went in the clear";
        }
    }
}

// The partner (or a proxy before it) takes the whole booking form and then breaks the
// connection off before its answer is whole: the form reached it once, never again on the
// transport's own account, and the desk knows a reservation may have been made.
TEST_F(PartnerTransportTest, ABookingFormReachesThePartnerOnceWhateverTheConnectionDoes) {
    constexpr int kTries = 20;
    for (const bool secure : {true, false}) {
        PartnerStandIn site(secure ? certs.get() : nullptr);
        ASSERT_GT(site.port, 0);
        const QString host = QString(secure ? "localhost:%1" : "http://localhost:%1").arg(site.port);
        for (const char* drop : {"close", "reset", "status"}) {
            SCOPED_TRACE(QString("%1 %2").arg(host, drop).toStdString());
            site.reply(200, "booked", 0, QString(), drop);
            const qsizetype before = site.requests().size();
            for (int i = 0; i < kTries; ++i) {
                ui->messages.clear();
                auto s = client(host, secure ? certs->ca : QString());
                s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"FirstName", "Ann"}, {"Try", QString::number(i)}});
                EXPECT_EQ(s->LastResponseHTML(), "");
                EXPECT_TRUE(s->answerMissing());
                EXPECT_EQ(ui->texts(), QStringList{"Error 12030: Connection Aborted"});
            }
            const QList<QJsonObject> got = site.requests().mid(before);
            ASSERT_EQ(got.size(), kTries);
            for (int i = 0; i < kTries; ++i)
                EXPECT_EQ(got[i]["body"].toString(), QString("FirstName=Ann&Try=%1").arg(i));
        }
    }
}

// A booking the partner sends on, with its form, on its own host: each address receives the
// form once.
TEST_F(PartnerTransportTest, ARedirectedBookingReachesEachAddressOnce) {
    constexpr int kTries = 40;
    for (const bool secure : {true, false}) {
        PartnerStandIn site(secure ? certs.get() : nullptr);
        ASSERT_GT(site.port, 0);
        const QString base = QString(secure ? "https://localhost:%1" : "http://localhost:%1").arg(site.port);
        SCOPED_TRACE(base.toStdString());
        site.reply(200, "booked", 0, base);
        for (int i = 0; i < kTries; ++i) {
            auto s = client(secure ? base.mid(8) : base, secure ? certs->ca : QString());
            s->HTTPRequest("", "POST", "/cs_confirm.asp", {{"Try", QString::number(i)}});
            EXPECT_EQ(s->LastResponseHTML(), "booked");
        }
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('|').toStdString();
        std::map<QString, int> received;
        for (const QJsonObject& r : site.requests()) ++received[r["target"].toString() + ' ' + r["body"].toString()];
        ASSERT_EQ(received.size(), std::size_t(2 * kTries));
        for (int i = 0; i < kTries; ++i) {
            EXPECT_EQ(received[QString("/cs_confirm.asp Try=%1").arg(i)], 1) << i;
            EXPECT_EQ(received[QString("/again/cs_confirm.asp Try=%1").arg(i)], 1) << i;
        }
    }
}

TEST(PartnerTexts, FailureCodesAndCodePage) {
    EXPECT_EQ(WinINetErrorText(12029), "Cannot Connect");
    EXPECT_EQ(WinINetErrorText(12035), "");
    EXPECT_EQ(FromWindows1252("\x80\xE9\x81"), QString::fromUtf8("€é\u0081"));
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("€é日")), QByteArray("\x80\xE9?"));
}

} // namespace
