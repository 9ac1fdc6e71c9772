// Showing stored cards in clear: who may open the card windows, the reason and password
// checks, the rows and audit lines of every attempt, and no number without its row.
#include "DeskTables.h"
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "security/CardViews.h"
#include "security/SecurityLogViews.h"
#include "security/frmChangePWCC.h"
#include "security/frmShowEncCC.h"
#include "security/frmShowEncCCP.h"
#include "support/Controls.h"
#include "support/TestCards.h"

#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

using brv::test::kVisa;
const QString kReasonPrompt = "Please enter the Reason why you wish to see the actual Credit Card Number.  Thank you.";

class CardViewTest : public SecurityFixture {
protected:
    qint32 ann = 0;

    void SetUp() override {
        SecurityFixture::SetUp();
        ann = addStaff({"ANN", "Ann Lee", "AL", "Logon7x", "A", {}, {}, false, "Cards7x"});
        // Rights 18 and 19 of the logbook: the card of an entry or item, and profile cards.
        setLogbookRights("11111111111111111110");
        App().User.CurrentConciergeID = ann;
        App().User.CurrentConcierge = "Ann Lee";
        App().User.CurrentUserProfile = "ANN";
    }
    void setLogbookRights(const QString& logbook) {
        execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {ann});
        conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", ann}, {"Logbook", logbook}});
    }
    std::shared_ptr<CardViewRequest> card(const QString& source = "L", qint32 id = 42) {
        auto request = std::make_shared<CardViewRequest>();
        request->source = source;
        request->recordID = id;
        request->encipheredCard = EncryptCC(kVisa, id).value();
        return request;
    }
    // One press of "Decrypt CC Number" with the reason and password typed.
    void decrypt(frmShowEncCC& w, const QString& reason, const QString& password) {
        control<QLineEdit>(w, "txtActualCCN(0)")->setText(reason);
        control<QLineEdit>(w, "txtActualCCN(1)")->setText(password);
        w.cmdShowCCN_Click();
    }
    struct ViewRow {
        int logbookID;
        int viewed;
        QString source, reason;
        bool operator==(const ViewRow&) const = default;
    };
    std::vector<ViewRow> logbookRows() {
        std::vector<ViewRow> rows;
        for (const auto& r : conn->select("SELECT * FROM LogbookCCV ORDER BY LogbookCCVID")) {
            rows.push_back({r.int32("LogbookID"), r.int32("Viewed"), r.text("MsgSource"), r.text("Reason")});
            EXPECT_EQ(r.text("Concierge"), "Ann Lee");
            EXPECT_EQ(r.text("Workstation"), "DESK-1");
            EXPECT_EQ(r.text("LogDateTime"), "2026/12/13 09:30");
        }
        return rows;
    }
    int profileRows() { return scalar("SELECT COUNT(*) FROM ProfileCCV").toInt(); }
};

} // namespace

TEST_F(CardViewTest, BlankReasonOrPasswordIsRefused) {
    frmShowEncCC w(nullptr, card());
    decrypt(w, "   ", "Cards7x");
    decrypt(w, "Guest asked", "  ");
    EXPECT_EQ(ui->texts(), (QStringList{kReasonPrompt, kEnterCardPassword}));
    EXPECT_TRUE(logbookRows().empty());
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardViewTest, OwnLogonNameOpensThePasswordChangeAndRecordsNothing) {
    frmShowEncCC w(nullptr, card());
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_NE(qobject_cast<frmChangePWCC*>(d), nullptr);
        return int(QDialog::Rejected);
    });
    decrypt(w, "Guest asked", " ann ");
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmChangePWCC"});
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(1)")->text(), "");
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), "");
    EXPECT_TRUE(logbookRows().empty());
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardViewTest, WrongThenRightPassword) {
    const auto request = card();
    frmShowEncCC w(nullptr, request);
    decrypt(w, "Guest's request", "Wrong1x");
    EXPECT_EQ(ui->texts(), QStringList{kCardPasswordMismatch});
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(1)")->text(), "Wrong1x");
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), "");
    EXPECT_TRUE(control<QPushButton>(w, "cmdShowCCN")->isEnabled());
    EXPECT_EQ(App().LastActivityTime, Clock::now());

    decrypt(w, "Guest's request", "cards7x");
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), kVisa);
    EXPECT_FALSE(control<QPushButton>(w, "cmdShowCCN")->isEnabled()) << "another look takes another opening";
    EXPECT_EQ(request->clearCard, kVisa);
    EXPECT_EQ(request->encipheredCard, "");
    EXPECT_EQ(logbookRows(),
              (std::vector<ViewRow>{{42, 0, "L", "~~ Invalid Password"}, {42, 1, "L", "Guest's request"}}));
    EXPECT_EQ(events(), (QStringList{"User: Ann Lee Failed to view a credit card for the Logbook entry (42)" + when(),
                                     "User: Ann Lee Viewed a credit card for the Logbook entry (42)" + when()}));
}

TEST_F(CardViewTest, LostAndFoundItemsAreRecordedWithTheirSource) {
    frmShowEncCC w(nullptr, card("F", 9));
    decrypt(w, "Owner called", "Cards7x");
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), kVisa);
    EXPECT_EQ(logbookRows(), (std::vector<ViewRow>{{9, 1, "F", "Owner called"}}));
}

TEST_F(CardViewTest, NoNumberIsShownWhenTheAttemptCannotBeRecorded) {
    execute("DROP TABLE LogbookCCV");
    const auto request = card();
    frmShowEncCC w(nullptr, request);
    decrypt(w, "Guest asked", "Cards7x");
    EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), "");
    EXPECT_FALSE(request->clearCard);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertLogbookCCV of Module modDatabase"));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardViewTest, WhoMayOpenTheCardWindows) {
    // Opened through the launcher, the window hands the number back.
    const auto request = card();
    ui->modalHandlers.push_back([this](QDialog* d) {
        decrypt(*qobject_cast<frmShowEncCC*>(d), "Guest asked", "Cards7x");
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(OpenModal(win::frmShowEncCC, nullptr, request));
    EXPECT_EQ(request->clearCard, kVisa);

    const QString noCards = "You are not authorized to Decrypt Credit Card Numbers.";
    const QString noProfileCards = "You are not authorized to Decrypt Profile Credit Card Numbers.";
    struct Case {
        const char* what;
        QString logbookRights;
        bool authorized, restricted;
        qint32 recordID;
        QString cardMessage, profileMessage; // "" opens the window
    } cases[] = {
        {"rights 18 and 19", "11111111111111111110", false, false, 42, "", ""},
        {"right 18 only", "11111111111111111100", false, false, 42, "", noProfileCards},
        {"neither", "11111111111111111000", false, false, 42, noCards, noProfileCards},
        {"an administrator without them", "00000000000000000000", true, false, 42, "", ""},
        {"restricted, with them", "11111111111111111110", true, true, 42, noCards, noProfileCards},
        {"an entry not saved yet", "11111111111111111110", false, false, 0, kCardRecordNotSaved, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLogbookRights(c.logbookRights);
        App().User.IsAuthorized = c.authorized;
        App().User.IsRestricted = c.restricted;
        ui->messages.clear();
        ui->modalsShown.clear();
        if (c.cardMessage.isEmpty()) ui->modalHandlers.push_back([](QDialog*) { return 0; });
        if (c.profileMessage.isEmpty()) ui->modalHandlers.push_back([](QDialog*) { return 0; });
        const auto entry = card("L", c.recordID);
        const auto opened = OpenModal(win::frmShowEncCC, nullptr, entry);
        EXPECT_EQ(opened.has_value(), c.cardMessage.isEmpty());
        const auto profile = std::make_shared<ProfileCardViewRequest>();
        const auto openedP = OpenModal(win::frmShowEncCCP, nullptr, profile);
        EXPECT_EQ(openedP.has_value(), c.profileMessage.isEmpty());
        QStringList expected;
        if (!c.cardMessage.isEmpty()) expected << c.cardMessage;
        if (!c.profileMessage.isEmpty()) expected << c.profileMessage;
        EXPECT_EQ(ui->texts(), expected);
        // A window made some other way refuses in the same way, and records nothing.
        if (!c.cardMessage.isEmpty()) {
            ui->messages.clear();
            frmShowEncCC w(nullptr, entry);
            decrypt(w, "Guest asked", "Cards7x");
            EXPECT_EQ(ui->texts(), QStringList{c.cardMessage});
            EXPECT_EQ(control<QLineEdit>(w, "txtActualCCN(2)")->text(), "");
        }
    }
    EXPECT_EQ(logbookRows().size(), 1u);
}

TEST_F(CardViewTest, EveryCardOfAProfileIsRecordedAndShown) {
    const qint32 profileID = 300;
    auto request = std::make_shared<ProfileCardViewRequest>();
    request->profileID = profileID;
    request->reason = "In Logbook Entriy - Create or Update";
    const QString numbers[] = {kVisa, "5555555555554444", "378282246310005"};
    for (int i = 0; i < 3; ++i)
        request->cards.push_back({71 + i,
                                  EncryptCC(numbers[i], profileID).value(),
                                  EncryptCC("12/2" + QString::number(7 + i), profileID).value(),
                                  {},
                                  {}});

    frmShowEncCCP w(nullptr, request);
    control<QLineEdit>(w, "txtActualCCN(1)")->setText("nope");
    w.cmdShowCCN_Click();
    EXPECT_EQ(ui->texts(), QStringList{kCardPasswordMismatch});
    EXPECT_FALSE(request->cards[0].clearNumber);
    control<QLineEdit>(w, "txtActualCCN(1)")->setText("Cards7x");
    w.cmdShowCCN_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(request->cards[size_t(i)].clearNumber, numbers[i]);
        EXPECT_EQ(request->cards[size_t(i)].clearExpiry, "12/2" + QString::number(7 + i));
    }
    QStringList rows;
    for (const auto& r : conn->select("SELECT * FROM ProfileCCV ORDER BY ProfileCCVID"))
        rows << QString("%1 %2 %3 %4")
                    .arg(r.int32("ProfileID"))
                    .arg(r.int32("ProfileCCID"))
                    .arg(r.int32("Viewed"))
                    .arg(r.text("Reason"));
    EXPECT_EQ(rows, (QStringList{"300 71 0 ~~ Invalid Password", "300 72 0 ~~ Invalid Password",
                                 "300 73 0 ~~ Invalid Password", "300 71 1 In Logbook Entriy - Create or Update",
                                 "300 72 1 In Logbook Entriy - Create or Update",
                                 "300 73 1 In Logbook Entriy - Create or Update"}));
    const QString failed = "User: Ann Lee Failed to view a credit card for the Profile entry (300)" + when();
    const QString viewed = "User: Ann Lee Viewed a credit card for the Profile entry (300)" + when();
    EXPECT_EQ(events(), (QStringList{failed, failed, failed, viewed, viewed, viewed}));
}

TEST_F(CardViewTest, ProfileCardsAreNotShownWithoutTheirRows) {
    execute("DROP TABLE ProfileCCV");
    auto request = std::make_shared<ProfileCardViewRequest>();
    request->profileID = 300;
    request->cards.push_back({71, EncryptCC(kVisa, 300).value(), EncryptCC("12/27", 300).value(), {}, {}});
    request->cards.push_back({72, EncryptCC(kVisa, 300).value(), EncryptCC("12/28", 300).value(), {}, {}});
    frmShowEncCCP w(nullptr, request);
    control<QLineEdit>(w, "txtActualCCN(1)")->setText("Cards7x");
    w.cmdShowCCN_Click();
    for (const auto& c : request->cards) {
        EXPECT_FALSE(c.clearNumber);
        EXPECT_FALSE(c.clearExpiry);
    }
    ASSERT_EQ(ui->messages.size(), 1u) << "one box, not one a card";
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertProfileCCV of Module modDatabase"));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardViewTest, OlderDatabasesKeepTheirCardViewsUnderTheNewNames) {
    TestDb empty;
    auto c = empty.connect();
    const bool pg = TestDb::engine() == db::Engine::PostgreSQL;
    if (pg) db::prepareEngine(*c);
    const QString key = pg ? "GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "PRIMARY KEY AUTOINCREMENT";
    c->execute(QString("CREATE TABLE LogbookCCV (LogbookCCVID INTEGER %1, LogbookID INTEGER, ViewedBy TEXT, "
                       "ViewDateTime TEXT, Workstation TEXT, Reason TEXT, MsgSource TEXT)")
                   .arg(key));
    c->execute(QString("CREATE TABLE ProfileCCV (ProfileCCVID INTEGER %1, ProfileID INTEGER, ProfileCCID INTEGER, "
                       "ViewedBy TEXT, ViewDateTime TEXT, Workstation TEXT, Reason TEXT)")
                   .arg(key));
    // Rows of the older tables, before the upgrade: raw.
    c->execute("INSERT INTO LogbookCCV (LogbookID, ViewedBy, ViewDateTime, MsgSource) VALUES (5, 'Old Hand', "
               "'2020/01/02 10:00', 'L')");
    c->execute("INSERT INTO ProfileCCV (ProfileID, ViewedBy, ViewDateTime) VALUES (6, 'Old Hand', '2020/01/03 10:00')");
    const QStringList done = CreateDeskDatabase(*c, DeskTableList());
    for (const char* table : {"LogbookCCV", "ProfileCCV"}) {
        EXPECT_TRUE(done.contains(QString("Renamed column %1.ViewedBy to Concierge").arg(table)));
        EXPECT_TRUE(done.contains(QString("Renamed column %1.ViewDateTime to LogDateTime").arg(table)));
        EXPECT_EQ(c->scalar(QString("SELECT Concierge FROM %1").arg(table)).toString(), "Old Hand");
        EXPECT_EQ(c->scalar(QString("SELECT Viewed FROM %1").arg(table)).toInt(), 0);
    }
    EXPECT_EQ(c->scalar("SELECT LogDateTime FROM LogbookCCV").toString(), "2020/01/02 10:00");
    EXPECT_TRUE(c->tableExists("Suspicious"));
    EXPECT_FALSE(CreateDeskDatabase(*c, DeskTableList()).join("\n").contains("Renamed"));
}

TEST_F(CardViewTest, TheViewingHistoryOfOneStoredCard) {
    auto view = [&](qint32 profile, qint32 card, bool viewed, const char* when, const char* reason) {
        conn->insert("ProfileCCV", "ProfileCCVID",
                     {{"ProfileID", profile},
                      {"ProfileCCID", card},
                      {"Viewed", viewed ? 1 : 0},
                      {"LogDateTime", when},
                      {"Concierge", "Kim"},
                      {"Workstation", "WS-K"},
                      {"Reason", reason}});
    };
    view(300, 71, true, "2026/12/01 10:00", "first");
    view(300, 71, false, "2026/12/05 10:00", "~~ Invalid Password");
    view(300, 72, true, "2026/12/06 10:00", "another card");
    view(301, 71, true, "2026/12/07 10:00", "another profile");
    const auto history = GetCCVHistory(300, 71);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].LogDateTime, "2026/12/05 10:00");
    EXPECT_FALSE(history[0].Viewed);
    EXPECT_EQ(history[1].Reason, "first");
    EXPECT_TRUE(history[1].Viewed);
    EXPECT_EQ(history[1].Concierge, "Kim");
    EXPECT_EQ(history[1].Workstation, "WS-K");
    EXPECT_TRUE(events().isEmpty());
}
