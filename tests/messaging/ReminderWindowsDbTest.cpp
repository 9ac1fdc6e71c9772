// The reminder windows: the entry reminder's presets and queueing; the record reminder's
// prefill by kind, time combos, checks in order and the guest's refusal.
#include "MessagingFixture.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "messaging/Reminders.h"
#include "messaging/frmEvtMessager.h"
#include "messaging/frmSetMessager.h"
#include "platform/Launcher.h"
#include "requests/frmEvtMessager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimeEdit>

using namespace brv;

// Drives both reminder windows without a user: a test sets Clock, fills the controls, picks
// recipients with choose() and calls the click handlers itself. Refusals are then read from
// ui->messages and queued reminders from MsgTimer. contact() supplies the record that most record
// reminder checks start from. The windows take their starting date, time and text when they are
// built, so the clock and user flags have to be set first.
class ReminderWindows : public test::MessagingFixture {
protected:
    static void choose(QListWidget* list, const QString& name) {
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        // Emitting the signal runs the window's own double-click handling. A failed ASSERT above
        // leaves only this helper, and the calling test goes on.
        emit list->itemDoubleClicked(items[0]);
    }
    static RecordReminderRequest contact() {
        RecordReminderRequest r;
        r.kind = RecordReminderRequest::Kind::Contact;
        // The values go by position: the first comes out as Primary Name and the seventh as Postal
        // Code, so a change of order changes the prefill.
        r.values = {"Chez Paul", "Bistro", "1 Main St", "Elm", "Springfield", "IL", "62701"};
        r.notes = "Ask for Paul";
        r.contactData = {{"Phone", "555-1234"}, {"Fax", "555-9999"}};
        return r;
    }
};

TEST_F(ReminderWindows, EntryReminderPresetsAndQueue) {
    // "no date" cannot be read as a date, so the picker falls back to the clock's day; the dated
    // window at the end shows a real date being taken.
    frmSetMessager w({57, "no date"});
    EXPECT_EQ(w.datepickMain->date(), QDate(2026, 12, 13));
    w.cmdNow_Click(2);  // 11:00 at 09:30: today
    EXPECT_EQ(w.datepickMain->date(), QDate(2026, 12, 13));
    EXPECT_EQ(w.lblTime->text(), "11:00 AM");
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(14, 0)));
    w.cmdNow_Click(2);  // at 14:00: tomorrow
    EXPECT_EQ(w.datepickMain->date(), QDate(2026, 12, 14));
    // 15:00 is still ahead at 14:00, yet the picker is not pulled back to today.
    w.cmdNow_Click(3);  // 15:00 on tomorrow's date stays
    EXPECT_EQ(w.datepickMain->date(), QDate(2026, 12, 14));

    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().text, "Please select the message recipient(s).  Thank you.");
    // Bob is reached twice, through the everyone entry and by name, and the copies are not merged:
    // the count below is 2.
    choose(w.lstConcierges, "*All BV Users");
    choose(w.lstConcierges, "Bob Kent");
    w.cmdSave_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bob Kent' AND LogbookID = 57 AND "
                     "MsgDateTime = '2026/12/14 15:00'")
                  .toInt(),
              2);
    // The entry reminder writes no text pieces; its rows carry the entry's number, 57, in
    // LogbookID.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText").toInt(), 0);

    frmSetMessager dated({57, "2026/12/20"});
    EXPECT_EQ(dated.datepickMain->date(), QDate(2026, 12, 20));
}

TEST_F(ReminderWindows, PrefillByKindAndHiddenNotes) {
    const QString full = ReminderPrefill(contact(), false);
    EXPECT_TRUE(full.startsWith("Please Note the following Contact information:\r\n\r\nPrimary Name:   Chez Paul\r\n"));
    EXPECT_TRUE(full.contains("Postal Code:   62701\r\nAdditional Information or Notes:   Ask for Paul\r\n\r\n"
                              "Contact Information:\r\nPhone = 555-1234\r\nFax = 555-9999\r\n"));
    EXPECT_FALSE(ReminderPrefill(contact(), true).contains("Ask for Paul"));
    // The kind is left at its default, which gives the event layout. The seventh value is empty,
    // and its label "Type of Event:" still appears.
    RecordReminderRequest event;
    event.values = {"Gala", "Hall", "555", "2026/12/20", "2026/12/21", "8 pm", "", "10", "20"};
    event.notes = "Black tie";
    EXPECT_TRUE(ReminderPrefill(event, false).contains("Type of Event:   \r\nLow Price:"));
    // Without contactData the text ends at the notes, with no Contact Information block.
    EXPECT_TRUE(ReminderPrefill(event, false).endsWith("High Price:   20\r\nNotes:   Black tie"));

    // HideCN hides the notes from a restricted user only.
    setOption(opt::HideCN, true);
    // Set before the window is built, because the prefill is already in the box when the
    // constructor returns.
    App().User.IsRestricted = true;
    frmEvtMessager restricted(contact());
    EXPECT_FALSE(restricted.txtMessageText->toPlainText().contains("Ask for Paul"));
    App().User.IsRestricted = false;
    frmEvtMessager plain(contact());
    EXPECT_TRUE(plain.txtMessageText->toPlainText().contains("Ask for Paul"));
}

TEST_F(ReminderWindows, RecordReminderTimesAndChecks) {
    // Five past midnight has to read 12 05 AM, not 00 05.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(0, 5)));
    {
        frmEvtMessager w(contact());
        EXPECT_EQ(w.cboTime[0]->currentText() + w.cboTime[1]->currentText() + w.cboTime[2]->currentText(), "1205AM");
    }
    // The boxes show the clock's minute, which their list lacks, as the message stores it.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(17, 37)));
    frmEvtMessager w(contact());
    EXPECT_EQ(w.lblTime->text(), "05:37 PM");
    EXPECT_EQ(w.cboTime[1]->currentText(), "37");
    choose(w.lstConcierges, "Bob Kent");

    // A recipient is already chosen, so the save gets as far as the text check, where blanks alone
    // count as no text.
    w.txtMessageText->setPlainText("   ");
    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().text, "Please enter the text of your message.\r\nThank you.");
    w.txtMessageText->setPlainText("Call Paul");
    w.txtSelect0->setText("not a date");
    // The key is handled even when the date cannot be read, but the typed text stays as it was.
    EXPECT_TRUE(w.txtSelect0_KeyDown(Qt::Key_Down));
    EXPECT_EQ(w.txtSelect0->text(), "not a date");
    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().text, "Please enter a valid Date for message to be delivered.  Thank you.");
    w.txtSelect0->setText(ShortDateText(QDate(2026, 12, 15)));
    // Down steps one day back, from the 15th to the 14th, which is the date the saved row shows.
    w.txtSelect0_KeyDown(Qt::Key_Down);
    // None of the refused saves above left a row behind, so the next query finds just the one from
    // the good save.
    EXPECT_TRUE(scalar("SELECT COUNT(*) FROM MsgTimer").toInt() == 0);
    w.cmdSave_Click();
    EXPECT_EQ(scalar("SELECT MsgDateTime FROM MsgTimer").toString(), "2026/12/14 17:37");
    EXPECT_EQ(w.result(), QDialog::Accepted);

    frmEvtMessager combos(contact());
    choose(combos.lstConcierges, "Bob Kent");
    combos.cboTime[1]->setCurrentIndex(3);
    combos.cboTime_Click();
    EXPECT_EQ(combos.lblTime->text(), "05:30 PM");
    // Index -1 empties the hour box. cboTime_Click is not called afterwards, so the save itself
    // has to notice the missing hour.
    combos.cboTime[0]->setCurrentIndex(-1);
    combos.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().text, "Please enter a valid Time for message to be delivered.  Thank you.");
}

TEST_F(ReminderWindows, GuestIsRefused) {
    // The guest is logged on with the id 0, which no member of staff has.
    logOn(0, "Guest Viewer");
    ASSERT_TRUE(Launcher::has(win::frmEvtMessager));
    const auto result = Launcher::showModal(win::frmEvtMessager, {nullptr, QVariant::fromValue(contact())});
    ASSERT_TRUE(result);
    EXPECT_EQ(ui->messages.back().text,
              "As a Guest or Restricted User you do not have the ability to use messaging.  Thank you.");
    // The refusal comes before the window opens: a result is returned and the message shown, but
    // no modal was run.
    EXPECT_TRUE(ui->modalsShown.empty());
}
