// An exchange with the dispatch program, a stand-in script in a program folder of the test's
// own: the request's bytes and protection, the window out of sight while it runs, and each kind
// of answer (the entry's number, another entry's, no number, none at all, a stale one, no program).
#include "OdsStandIn.h"
#include "app/LogoffHold.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/OdsExchange.h"
#include "security/SecuritySeed.h"
#include "support/DeskFixture.h"

#include <QFile>
#include <QTimer>
#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

class OdsTransmitTest : public DeskFixture {
protected:
    std::unique_ptr<test::OdsStandIn> dispatch;
    QString programFolder, dataFolder;
    QStringList windowSteps;
    qint32 concierge = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        dispatch = std::make_unique<test::OdsStandIn>(*ui);
        programFolder = dispatch->programFolder;
        dataFolder = dispatch->dataFolder;
        setSetting(setting::PropertyID, "77");
        concierge = test::SecuritySeed(conn).member("Anna Berg", "AB");
        execute("UPDATE Concierge SET EmailAddress = 'anna@hotel.test', Telephone = '555-0100' WHERE ConciergeID = ?",
                {concierge});
        test::InterfaceSeed dispatchRows(conn);
        dispatchRows.billCode({1, "9001", "House"});
        const QStringList shorts{"pickup", "bcode", "odsconf"}, labels{"Pickup:", "Billing:", "Confirmation:"};
        for (int i = 0; i < shorts.size(); ++i) {
            const qint64 design = conn->insert("DEDesign", "DesignID", {{"LogTypeID", 3}, {"SequenceNo", i}, {"LabelText", labels[i]}});
            dispatchRows.mapping({i + 1, labels[i], shorts[i], qint32(design), 3, i == 0});
        }
    }
    void TearDown() override {
        dispatch.reset();
        DeskFixture::TearDown();
    }

    void mode(const QByteArray& m) { dispatch->mode(m); }
    OdsEntry entry() const {
        OdsEntry e;
        e.firstName = "Zoë";
        e.lastName = "Smith";
        e.room = "1207";
        e.refDateText = "14/12/2026";
        e.refDate = QDate(2026, 12, 14);
        e.logId = "5031";
        e.userName = "Anna Berg";
        e.conciergeId = concierge;
        e.labels[0] = "Pickup:";
        e.values[0] = "Main door";
        e.labels[1] = "Billing:";
        e.values[1] = "1";
        e.labels[4] = "Confirmation:";
        return e;
    }
    OdsTransmission send(OdsSendKind kind = OdsSendKind::Booking) {
        return TransmitToODS(entry(), kind, [this](bool shown) { windowSteps << (shown ? "shown" : "hidden"); });
    }
};

TEST_F(OdsTransmitTest, TheProgramGetsTheRequestAndItsNumberComesBack) {
    mode("ok");
    // The desk's events run while it waits for the program: its windows stay painted.
    bool eventsRan = false;
    QTimer::singleShot(0, [&] { eventsRan = true; });
    OdsTransmission t = send();
    EXPECT_TRUE(eventsRan);
    EXPECT_TRUE(t.done);
    EXPECT_EQ(t.confirmation, "884422");
    EXPECT_EQ(t.confirmationRow, 4);
    EXPECT_EQ(windowSteps, QStringList({"hidden", "shown"}));
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].arguments, QStringList({dataFolder + "OdsIN.txt"}));
    EXPECT_EQ(ui->programs[0].waitText, "Waiting for the ODS Limo program to answer (at most 2 minutes)...");

    EXPECT_EQ(dispatch->request(), QByteArray("fname:Zo\xEB\r\nlname:Smith\r\nroom:1207\r\nrefdate:12/14/2026\r\nlogid:5031\r\n"
                                            "propid:77\r\nconcname:Anna Berg\r\nconcdesk:\r\nconcemail:anna@hotel.test\r\nconcphone:555-0100\r\n"
                                            "pickup:Main door\r\nbcode:9001\r\nodsconf:\r\nrestype:new\r\n"));
    EXPECT_EQ(QFile::permissions(dataFolder + "OdsIN.txt") & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // The completion is told by the window once it has kept the number, the log-off held off
    // until then.
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(LogoffHold::any());
    t.hold.reset();
    EXPECT_FALSE(LogoffHold::any());
    ASSERT_TRUE(t.tellComplete);
    t.tellComplete();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Reservation Complete");
}

TEST_F(OdsTransmitTest, AnswersThatDoNotCompleteTheEntry) {
    for (const QByteArray& m : {QByteArray("other"), QByteArray("text"), QByteArray("none")}) {
        // An answer of the same entry left from before must not count as this exchange's.
        QFile stale(dataFolder + "OdsRet.txt");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("logid:5031\r\nconf:111\r\n");
        stale.close();
        mode(m);
        const OdsTransmission t = send();
        EXPECT_FALSE(t.done) << m.toStdString();
        EXPECT_TRUE(t.checked) << m.toStdString();
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OdsTransmitTest, AMissingProgramOrAnIncompleteEntryIsSaid) {
    QFile::remove(programFolder + "/OdsLimo.exe");
    EXPECT_FALSE(send().done);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("in procedure TransmitToODS of Form frmLogbook"));
    EXPECT_EQ(windowSteps, QStringList({"hidden", "shown"}));

    windowSteps.clear();
    OdsEntry e = entry();
    e.values[0].clear();
    EXPECT_FALSE(TransmitToODS(e, OdsSendKind::Booking, {}).checked);
    EXPECT_EQ(ui->messages.back().title, "Incomplete Form");
    EXPECT_EQ(ui->programs.size(), 1u);  // nothing ran
    EXPECT_FALSE(QFile::exists(dataFolder + "OdsIN.txt"));
}

} // namespace
