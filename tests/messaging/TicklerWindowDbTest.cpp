// The dated status messages window: weekdays from the dates, open ends, the checks, editing a
// listed message, the template, a failed save that keeps what was typed, a stored message
// longer than the limit, and Tabs in a message.
#include "MessagingFixture.h"
#include "app/ErrorBoxes.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "messaging/frmTickler.h"
#include "platform/FlexGrid.h"
#include "support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

using namespace brv;

class TicklerWindow : public test::MessagingFixture {
protected:
    static void fill(frmTickler& w, const QString& from, const QString& through, const QString& text) {
        w.txtSelect[0]->setText(from);
        w.txtSelect[1]->setText(through);
        w.txtTMessage->setPlainText(text);
    }
};

TEST_F(TicklerWindow, SavesDerivedDaysAndPerpetualDates) {
    frmTickler w("L17", "Chez Paul");
    EXPECT_EQ(w.lblOwner->text(), "Logbook Category - Chez Paul");
    EXPECT_EQ(w.txtSample[0]->toPlainText(), "Chez Paul is CLOSED this date.");
    fill(w, "2024/03/01", "2024/03/03", "Closed\r\nfor the weekend");
    w.cmdSave_Click();
    fill(w, "2024/03/01", "", "Open end");
    w.cmdSave_Click();
    fill(w, "2024/03/01", "2024/03/07", "A week");
    w.cmdSave_Click();
    ASSERT_EQ(w.grdTickler->rows(), 4);
    const auto rows = GetTicklers(TicklerOwner::fromKey("L17"));
    EXPECT_EQ(rows[0].days, "SunFriSat");
    EXPECT_EQ(rows[0].message, "Closedfor the weekend");
    EXPECT_EQ(rows[1].throughDate, "9999/12/31");
    EXPECT_EQ(rows[1].days, "SunMonTueWedThuFriSat");
    EXPECT_EQ(rows[2].days, "SunMonTueWedThuFriSat");
    EXPECT_TRUE(w.txtTMessage->toPlainText().isEmpty());
}

TEST_F(TicklerWindow, ChecksInOrder) {
    frmTickler w("C3", "Bistro");
    struct Case {
        QString from, through, text;
        bool byHand;
        QString message;
    } cases[] = {
        {"", "", "x", false, "Please enter a valid Starting Date for this Message.  Thank you."},
        {"2024/03/01", "", "x", true, "You must select at least one Day of the Week to display the Message."},
        {"2024/03/01", "", "  ", false, "Please enter the Message to be presented.  Thank you."},
        {"2024/03/01", "soon", "x", false, "Please enter a valid Through Date for this Message.  Thank you."},
        {"2024/03/02", "2024/03/01", "x", false,
         "The Through Date must be Equal to or Later than the Starting Date.  Thank you."},
    };
    for (const auto& c : cases) {
        w.ClearTickler();
        fill(w, c.from, c.through, c.text);
        w.chkSelect->setChecked(c.byHand);
        w.cmdSave_Click();
        EXPECT_EQ(ui->messages.back().text, c.message);
    }
    EXPECT_TRUE(GetTicklers(TicklerOwner::fromKey("C3")).empty());
    w.ClearTickler();
    fill(w, "2024/03/02", "2024/03/02", "same day");
    w.cmdSave_Click();
    EXPECT_EQ(GetTicklers(TicklerOwner::fromKey("C3")).size(), 1u);
}

TEST_F(TicklerWindow, EditFromTheListAndDelete) {
    InsertTickler(TicklerOwner::fromKey("C3"), "2024/03/01", kPerpetual, "0101010", "MWF");
    frmTickler w("C3", "Bistro");
    w.grdTickler_DblClick(0);  // the header does nothing
    EXPECT_EQ(w.lblTicklerID->text(), "0");
    w.grdTickler_DblClick(1);
    EXPECT_EQ(w.txtSelect[1]->text(), "");
    EXPECT_TRUE(w.chkSelect->isChecked());
    EXPECT_EQ(w.lblWorkSchedule->text(), "0101010");
    w.txtTMessage->setPlainText("MWF only");
    w.cmdSave_Click();
    const auto rows = GetTicklers(TicklerOwner::fromKey("C3"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message, "MWF only");
    EXPECT_EQ(rows[0].throughDate, "9999/12/31");
    EXPECT_EQ(rows[0].days, "MonWedFri");

    w.cmdDelete_Click();
    EXPECT_EQ(ui->messages.back().text, "Please select the Message you wish to delete.  Thank you.");
    w.grdTickler_DblClick(1);
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_TRUE(GetTicklers(TicklerOwner::fromKey("C3")).empty());
    EXPECT_EQ(w.grdTickler->rows(), 1);
}

TEST_F(TicklerWindow, TemplateRules) {
    frmTickler w("L1", "Chez Paul");
    EXPECT_TRUE(w.txtSample[5]->isHidden());
    w.txtTemplate->setPlainText("is closed on Mondays");
    w.cmdSaveT_Click();
    EXPECT_EQ(TicklerTemplate(), "~~~ is closed on Mondays");
    EXPECT_EQ(w.txtSample[5]->toPlainText(), "Chez Paul is closed on Mondays");
    frmTickler again("L2", "Bistro");
    EXPECT_FALSE(again.txtSample[5]->isHidden());
    EXPECT_EQ(again.txtSample[5]->toPlainText(), "Bistro is closed on Mondays");
    again.txtSample_DblClick(5);
    EXPECT_EQ(again.txtTMessage->toPlainText(), "Bistro is closed on Mondays");
}

TEST_F(TicklerWindow, FailedSaveKeepsTheTypedFields) {
    frmTickler w("C3", "Bistro");
    execute("DROP TABLE TicklerNotes");
    fill(w, "2024/03/01", "", "Keep me");
    w.cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages.back().text.contains("InsertTickler"));
    EXPECT_EQ(w.txtTMessage->toPlainText(), "Keep me");
    EXPECT_EQ(w.txtSelect[0]->text(), "2024/03/01");
}

// A message stored longer than the 250 characters the column holds (an older database may hold
// one; the data layer refuses to write it) is shown whole when picked from the list, typing
// cannot make it grow, and a save of the other fields keeps it as stored. A message changed
// past the limit is refused, the row as it was. A sample picked is the user's text: it is held
// to the limit.
TEST_F(TicklerWindow, AStoredLongerMessageIsShownWholeAndAPickedSampleIsLimited) {
    InsertTickler(TicklerOwner::fromKey("C3"), "2024/03/01", kPerpetual, "0101010", "MWF");
    const QString stored = "MWF" + QString(297, 'm');
    execute("UPDATE TicklerNotes SET TMessage = TMessage || ?", {QString(297, 'm')});
    frmTickler w("C3", "Bistro");
    w.grdTickler_DblClick(1);
    EXPECT_EQ(w.txtTMessage->toPlainText(), stored);
    QTextCursor end = w.txtTMessage->textCursor();
    end.movePosition(QTextCursor::End);
    w.txtTMessage->setTextCursor(end);
    test::TypeKeys(w.txtTMessage, "more");
    EXPECT_EQ(w.txtTMessage->toPlainText(), stored);
    w.txtSelect[0]->setText("2024/03/04");
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    auto rows = GetTicklers(TicklerOwner::fromKey("C3"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message, stored);
    EXPECT_EQ(rows[0].startingDate, "2024/03/04");

    // Changed but still too long (a character taken from its middle): refused in plain words
    // before anything is written, the box as it was.
    w.grdTickler_DblClick(1);
    w.txtTMessage->setPlainText(stored.left(150) + stored.mid(151));
    w.cmdSave_Click();
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_EQ(ui->messages.back().text, TooLongForColumnText("Message Text to Display", 299, 250));
    EXPECT_EQ(GetTicklers(TicklerOwner::fromKey("C3"))[0].message, stored);
    EXPECT_EQ(w.txtTMessage->toPlainText(), stored.left(150) + stored.mid(151));

    w.txtTemplate->setPlainText("is closed " + QString(300, 'x'));
    w.cmdSaveT_Click();
    w.ClearTickler();
    w.txtSample_DblClick(5);
    EXPECT_EQ(w.txtTMessage->toPlainText(), ("Bistro is closed " + QString(300, 'x')).left(250));
}

// A Tab pressed in the message moves on to the next control and never reaches the text; a Tab
// pasted stays in the message, and the list's later cells (the key) stay where the desk put
// them, so that a message that pastes "text, Tab, Tab, another message's key" opens and saves
// as itself and never as that other message.
TEST_F(TicklerWindow, ATabInAMessageNeverMovesTheListsKey) {
    const TicklerOwner owner = TicklerOwner::fromKey("C3");
    ASSERT_TRUE(InsertTickler(owner, "2024/03/01", kPerpetual, "1111111", "Another message"));
    const qint32 other = GetTicklers(owner)[0].id;
    frmTickler w("C3", "Bistro");
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtSelect[0]->setText("2024/03/05");
    w.txtTMessage->setFocus();
    test::TypeKeys(w.txtTMessage, "Closed");
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(w.txtTMessage, &tab);
    EXPECT_FALSE(w.txtTMessage->hasFocus());
    w.txtTMessage->setFocus();
    test::TypeKeys(w.txtTMessage, " all day");
    EXPECT_EQ(w.txtTMessage->toPlainText(), "Closed all day");
    w.cmdSave_Click();

    w.ClearTickler();
    w.txtSelect[0]->setText("2024/03/06");
    test::PasteIntoEmptied(w.txtTMessage, "Closed\t\t" + QString::number(other));
    w.cmdSave_Click();
    ASSERT_EQ(GetTicklers(owner).size(), 3u);

    // Each listed message opens as itself, and a changed date lands on it alone.
    for (int row = 1; row < w.grdTickler->rows(); ++row) {
        w.grdTickler_DblClick(row);
        const qint32 opened = w.lblTicklerID->text().toInt();
        const auto before = GetTicklers(owner);
        const auto it = std::find_if(before.begin(), before.end(), [&](const TicklerRow& r) { return r.id == opened; });
        ASSERT_NE(it, before.end()) << row;
        EXPECT_EQ(w.txtTMessage->toPlainText(), it->message) << row;
        w.txtSelect[0]->setText("2024/04/0" + QString::number(row));
        w.cmdSave_Click();
        for (const TicklerRow& r : GetTicklers(owner)) {
            const auto was = std::find_if(before.begin(), before.end(), [&](const TicklerRow& b) { return b.id == r.id; });
            ASSERT_NE(was, before.end());
            const QString expected = r.id == opened ? "2024/04/0" + QString::number(row) : was->startingDate;
            EXPECT_EQ(r.startingDate, expected) << row << " message " << r.id;
            EXPECT_EQ(r.message, was->message);
        }
    }
    const auto rows = GetTicklers(owner);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const TicklerRow& r) {
        return r.message == "Closed\t\t" + QString::number(other);
    }));
}

// A stored message longer than the column that holds a line break compares with the box as the
// box shows it: a save of its dates alone keeps it as stored, with no box.
TEST_F(TicklerWindow, AStoredLongerMessageWithALineBreakIsKeptWhenOnlyItsDatesChange) {
    InsertTickler(TicklerOwner::fromKey("C3"), "2024/03/01", kPerpetual, "0101010", "MWF");
    const QString stored = "Closed\r\nall day " + QString(290, 'm');
    {
        const test::WidthChecksOff olderDatabase;
        execute("UPDATE TicklerNotes SET TMessage = ?", {stored});
    }
    frmTickler w("C3", "Bistro");
    w.grdTickler_DblClick(1);
    w.txtSelect[0]->setText("2024/03/04");
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const auto rows = GetTicklers(TicklerOwner::fromKey("C3"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message, stored);
    EXPECT_EQ(rows[0].startingDate, "2024/03/04");
}

// A message another desk deleted since it was picked: the plain words, nothing written, the
// window keeps what was typed for another try, and its list no longer shows the message; the
// next Save stores the typed text as a new message.
TEST_F(TicklerWindow, ASaveOverAMessageDeletedElsewhereSaysSoAndKeepsWhatWasTyped) {
    InsertTickler(TicklerOwner::fromKey("C3"), "2024/03/01", kPerpetual, "0101010", "MWF");
    InsertTickler(TicklerOwner::fromKey("C3"), "2024/04/01", kPerpetual, "1000000", "Mondays");
    frmTickler w("C3", "Bistro");
    ASSERT_EQ(w.grdTickler->rows(), 3);
    w.grdTickler_DblClick(1);
    w.txtTMessage->setPlainText("MWF and Sundays");
    w.txtSelect[0]->setText("2024/03/04");
    execute("DELETE FROM TicklerNotes WHERE TMessage = 'MWF'");  // another desk
    ui->messages.clear();
    w.cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    ASSERT_EQ(GetTicklers(TicklerOwner::fromKey("C3")).size(), 1u);
    EXPECT_EQ(w.txtTMessage->toPlainText(), "MWF and Sundays");
    EXPECT_EQ(w.txtSelect[0]->text(), "2024/03/04");
    ASSERT_EQ(w.grdTickler->rows(), 2);
    EXPECT_EQ(w.grdTickler->textMatrix(1, 3), "Mondays");
    EXPECT_EQ(w.lblTicklerID->text(), "0");
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    QStringList messages;
    for (const auto& row : GetTicklers(TicklerOwner::fromKey("C3"))) messages << row.message;
    EXPECT_EQ(messages, QStringList({"MWF and Sundays", "Mondays"}));
}
