// The main window's idle log-off falling due while a booking from the entry window waits for a
// slow partner: the log-off waits for the booking, the booking goes to the partner once and is
// stored in its entry, and the log-off comes after it.
#include "PartnerBookingFixture.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "common/frmCalendar.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace brv;
using namespace brv::test;

namespace {

const char* const kBookingRows[] = {"Restaurant:", "Party Size:", "Time:", "Confirmation #:"};

class IdleLogoffDuringBooking : public MainWindowFixture {
protected:
    PartnerStandIn site{nullptr};

    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_GT(site.port, 0);
        const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        execute("UPDATE Concierge SET OTConciergeID = 15 WHERE ConciergeID = ?", {sam});
        setSetting(setting::PartnerConciergeHost, QString("http://localhost:%1").arg(site.port));
        setOption(opt::OTHotelID, 5.0);
        setOption(opt::OTPartnerID, 29);
        setOption(opt::OTAreaID, 4.0);
        ContactSeed(conn).contact("Alpha Bistro", {{"OTRestaurantID", 7}});
        LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining Out");
        for (int i = 0; i < 4; ++i) seed.designField(dining, kBookingRows[i], {{"SequenceNo", i}});
        setOption(opt::OTName, QString(kBookingRows[0]));
        setOption(opt::OTNumber, QString(kBookingRows[1]));
        setOption(opt::OTTime, QString(kBookingRows[2]));
        setOption(opt::OTConfirmation, QString(kBookingRows[3]));
        load();
        logOn(sam);
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
    }

    // The entry window over the main window, a new entry of "Dining Out" with its booking rows.
    frmLogbook* entryWindow() {
        auto* w = new frmLogbook(window.get(), LogbookOpenRequest{});
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining Out"));
        w->panel().cboTypes_Click();
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Alpha Bistro");
        w->txtTextBox[1]->setNote("4");
        w->txtTextBox[2]->setNote("7:00 pm");
        w->show();
        return w;
    }
};

} // namespace

// The minute timer runs as the desk runs it; the test clock passes the idle minutes while the
// partner takes two seconds over the booking.
TEST_F(IdleLogoffDuringBooking, TheLogoffWaitsForTheBookingAndComesOnceItIsStored) {
    window->show();
    QPointer<frmLogbook> entry = entryWindow();
    bool storedAtTheWarning = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
        booking->show();
        site.reply(200, PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
        booking->cmdSearch_Click();
        booking->grdSchedule_Click(1, 5);
        site.reply(200, PartnerConfirmation("R-77"), 2.0);
        // Once the booking has gone, nobody touches the desk for twelve minutes.
        QTimer::singleShot(300, [] { Clock::set(App().LastActivityTime.addSecs(12 * 60)); });
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        booking->cmdSave_Click();
        return booking ? booking->result() : int(QDialog::Rejected);
    });
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmWarning");
        storedAtTheWarning = scalar("SELECT COUNT(*) FROM LogBook WHERE OpenTableID = 'R-77'").toInt() == 1;
        return int(QDialog::Accepted);
    });
    queueCancelledLogon();
    entry->booking().imgOpenTable_DblClick();
    QElapsedTimer waited;
    waited.start();
    while (!App().User.CurrentConcierge.isEmpty() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window->tmrTimer->stop();

    EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmLogon", "frmOpenTable", "frmWarning", "frmLogon"}));
    EXPECT_TRUE(storedAtTheWarning) << "the booking was stored in its entry before the log-off began";
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty()) << "the log-off came after the booking";
    int confirms = 0;
    for (const QJsonObject& q : site.requests()) confirms += q["target"].toString() == "/cs_confirm.asp";
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-77."});
    // The saved entry held nothing unsaved: the log-off closed it.
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isVisible());
    delete entry.data();
}
