// What the entry window does with the partner and with what another workstation did meanwhile:
// a cancellation another desk made (or a booking it replaced) is said and never sent again; a
// booking whose stored state cannot be read is not sent; a partner's date the desk cannot read
// never empties the entry's own.
#include "DiningEntryFixture.h"
#include "interfaces/frmOTCancel.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"

#include <QCheckBox>
#include <QJsonObject>

using namespace brv;
using namespace brv::test;

namespace {

class BookingAnswersTest : public DiningEntryFixture {
protected:
    int sent(const QString& target) {
        int n = 0;
        for (const QJsonObject& q : site.requests()) n += q["target"].toString() == target;
        return n;
    }
    // A stored entry booked with the number.
    qint32 bookedEntry(const QByteArray& number) {
        auto w = entry();
        bookWhenShown(number);
        w->booking().imgOpenTable_DblClick();
        const qint32 id = w->logId();
        w->state().DataChanged = false;
        return id;
    }
    // The partner cancels, as the cancellation window runs once shown.
    void cancelWhenShown() {
        site.reply(200, "<html>Your reservation is cancelled</html>");
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* cancel = static_cast<frmOTCancel*>(d);
            cancel->Form_Activate();
            return cancel->cancelled() ? 1 : 0;
        });
    }
    int cancelledLines(qint32 id, const QString& number) {
        return scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason = ?",
                      {id, "Open Table reservation #" + number + " was cancelled."})
            .toInt();
    }
};

} // namespace

// Desk B cancels the booking; desk C, whose window was opened before, then marks the entry
// cancelled and saves: C is told, the partner is not asked again, and the history tells the
// cancellation once; C's save then meets B's as any save beside another desk's does. The same when
// another desk replaced the booking with another number meanwhile.
TEST_F(BookingAnswersTest, ACancellationAnotherDeskMadeIsSaidAndNeverSentAgain) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        const qint32 id = bookedEntry("R-1");
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        auto c = openStored(id);
        if (replaced) {
            execute("UPDATE LogBook SET OpenTableID = 'R-2', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
        } else {
            auto b = openStored(id);
            cancelWhenShown();
            b->chkCancelled->click();
            b->cmdSave_Click(0);
            ASSERT_EQ(column(id, "COALESCE(OpenTableID, '')"), "") << ui->texts().join("|").toStdString();
            b->state().DataChanged = false;
        }
        const int cancels = sent("/cs_cancel.asp");
        ui->messages.clear();
        ui->answers.push_back(vb::vbNo); // the reload question: the typed changes stay
        c->chkCancelled->click();
        c->cmdSave_Click(0);
        EXPECT_EQ(sent("/cs_cancel.asp"), cancels) << "nothing sent for it";
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages[0].title, "Reservation Not Cancelled");
        EXPECT_TRUE(ui->messages[0].text.contains(replaced ? "replaced by the reservation #R-2" : "was cancelled at another workstation"))
            << ui->messages[0].text.toStdString();
        EXPECT_EQ(cancelledLines(id, "R-1"), replaced ? 0 : 1);
        EXPECT_EQ(column(id, "COALESCE(OpenTableID, '')"), replaced ? "R-2" : "");
        c->state().DataChanged = false;
    }
}

// The stored booking cannot be read as the user books: nothing is asked of the partner, the words
// say so (never the data layer's box), and the entry is as it was.
TEST_F(BookingAnswersTest, ABookingWhoseStoredStateCannotBeReadIsNotSent) {
    const qint32 id = storedEntry();
    ASSERT_GT(id, 0);
    auto w = openStored(id);
    w->panel().imgShowForm_Click();
    site.reply(200, PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
    ui->modalHandlers.push_back([this](QDialog* d) {
        auto* booking = static_cast<frmOpenTable*>(d);
        booking->cmdSearch_Click();
        booking->grdSchedule_Click(1, 6);
        execute("ALTER TABLE LogBook RENAME TO LogBookAway");
        site.reply(200, PartnerConfirmation("R-3"));
        booking->cmdSave_Click();
        execute("ALTER TABLE LogBookAway RENAME TO LogBook");
        return booking->result();
    });
    ui->messages.clear();
    w->booking().imgOpenTable_DblClick();
    EXPECT_EQ(sent("/cs_confirm.asp"), 0);
    ASSERT_EQ(ui->messages.size(), 1u) << ui->texts().join("|").toStdString();
    EXPECT_EQ(ui->messages[0].title, "Not Booked");
    EXPECT_EQ(column(id, "OpenTableID"), "0") << "no booking";
    w->state().DataChanged = false;
}

// The partner's offer gives a date the desk cannot read ("19"): the booking is stored with the
// entry's own reference date, the user is told, and the next save goes through.
TEST_F(BookingAnswersTest, APartnersDateTheDeskCannotReadKeepsTheEntrysDate) {
    auto w = entry();
    site.reply(200, PartnerOffers({"7,19 8:00 PM,100"}));
    ui->modalHandlers.push_back([this](QDialog* d) {
        auto* booking = static_cast<frmOpenTable*>(d);
        booking->cmdSearch_Click();
        booking->grdSchedule_Click(1, 6);
        site.reply(200, PartnerConfirmation("R-4"));
        booking->cmdSave_Click();
        return booking->result();
    });
    w->booking().imgOpenTable_DblClick();
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(column(id, "OpenTableID"), "R-4");
    EXPECT_EQ(column(id, "ReferDate"), "2026/12/20") << "the entry's own date";
    EXPECT_TRUE(ui->texts().join("|").contains("gave the reservation's date as \"19\"")) << ui->texts().join("|").toStdString();
    EXPECT_EQ(row(*w, Time)->note(), "8:00 PM");
    ui->messages.clear();
    w->txtRoomNumber->setText("412");
    w->cmdSave_Click(0);
    EXPECT_EQ(column(id, "RoomNumber"), "412") << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
}
