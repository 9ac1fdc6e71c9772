// A limousine entry and the dispatch program (the stand-in): the dispatch icon only for the
// dispatch's category while the program is there, a booking that stores the confirmation and
// completes the entry, a save that fails sending nothing, the Cancel box's cancellation, and a
// program that does not end in time.
#include "OdsStandIn.h"
#include "app/OptionKeys.h"
#include "app/SettingKeys.h"
#include "common/frmCalendar.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/OdsExchange.h"
#include "interfaces/frmOdsCodes.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryWindowFixture.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

using namespace brv;

namespace {

class OdsEntryTest : public test::EntryWindowFixture {
protected:
    std::unique_ptr<test::OdsStandIn> dispatch;
    qint32 limo = 0;

    void SetUp() override {
        EntryWindowFixture::SetUp();
        dispatch = std::make_unique<test::OdsStandIn>(*ui);
        setSetting(setting::PropertyID, "77");
        test::LogbookSeed seed(conn);
        limo = seed.category("Limo");
        test::InterfaceSeed dispatchRows(conn);
        dispatchRows.billCode({1, "9001", "House"});
        const QStringList shorts{"pickup", "bcode", "odsconf"}, labels{"Pickup:", "Billing:", "Confirmation:"};
        for (int i = 0; i < shorts.size(); ++i) {
            const qint32 design = seed.designField(limo, labels[i], {{"SequenceNo", i}});
            dispatchRows.mapping({i + 1, labels[i], shorts[i], design, limo, i < 2});
        }
    }
    void TearDown() override {
        dispatch.reset();
        EntryWindowFixture::TearDown();
    }

    std::unique_ptr<frmLogbook> entry(const QString& category = "Limo") {
        auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        w->txtRoomNumber->setText("1207");
        w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        w->cboTypes->setCurrentIndex(w->cboTypes->findText(category));
        w->panel().cboTypes_Click();
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Main door");
        w->txtTextBox[1]->setNote("1");
        return w;
    }
    // A new entry's window, shown and booked with the dispatch confirming.
    std::unique_ptr<frmLogbook> bookedEntry() {
        dispatch->mode("ok");
        auto w = entry();
        w->show();
        w->booking().imgODS_DblClick();
        return w;
    }
    QString column(qint32 id, const QString& name) {
        return scalar("SELECT " + name + " FROM LogBook WHERE LogID = ?", {id}).toString();
    }
};

TEST_F(OdsEntryTest, TheIconIsOfferedForTheDispatchCategoryWhileItsProgramIsThere) {
    auto dining = entry("Dining");
    EXPECT_TRUE(dining->imgODS->isHidden());
    auto w = entry();
    EXPECT_FALSE(w->imgODS->isHidden());
    QFile::remove(dispatch->programFolder + "/OdsLimo.exe");
    auto without = entry();
    EXPECT_TRUE(without->imgODS->isHidden());
}

TEST_F(OdsEntryTest, ABookingStoresTheConfirmationAndCompletesTheEntry) {
    auto w = bookedEntry();
    const qint32 id = w->lblLogBookID->text().toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(dispatch->request().contains("logid:" + QByteArray::number(id) + "\r\n"));
    EXPECT_TRUE(dispatch->request().endsWith("odsconf:\r\nrestype:new\r\n"));
    EXPECT_TRUE(w->isVisible()) << "shown again after the program";
    EXPECT_EQ(ui->messages.back().title, "Reservation Complete") << ui->texts().join("|").toStdString();
    EXPECT_EQ(column(id, "Complete").toInt(), 1);
    EXPECT_TRUE(column(id, "NoteField").contains("Confirmation: 884422"));
    // One set of the panel's lines: the set saved before the program ran took the number.
    for (const char* caption : {"Pickup:", "Billing:", "Confirmation:"})
        EXPECT_EQ(column(id, "NoteField").count(caption), 1) << caption << " in " << column(id, "NoteField").toStdString();

    // Ticking Cancel sends the cancellation of the confirmed booking, and the entry is stored cancelled.
    w->chkCancelled->click();
    EXPECT_TRUE(dispatch->request().contains("odsconf:884422\r\n"));
    EXPECT_TRUE(dispatch->request().endsWith("restype:cancel\r\n"));
    EXPECT_EQ(column(id, "Cancelled").toInt(), 1);
    EXPECT_FALSE(w->hasUnsavedChanges()) << "the same confirmation again changes nothing";

    // Cleared again, the dispatch reinstates the booking: the entry is stored not cancelled
    // before the box that says so, whatever ends that box.
    bool reinstatedAtTheBox = false;
    ui->whileBoxShows = [&](const test::ShownMessage& m) {
        if (m.title == "Reservation Complete") reinstatedAtTheBox = column(id, "Cancelled").toInt() == 0;
    };
    w->chkCancelled->click();
    ui->whileBoxShows = nullptr;
    EXPECT_TRUE(reinstatedAtTheBox);
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason = ?",
                     {id, "ODS Limo reservation #884422 was reinstated."}).toInt(), 1);
}

// Lines typed below the panel's block in its own form (a second car) are the user's: the dispatch
// is sent the panel's values, and its confirmation joins the block alone.
TEST_F(OdsEntryTest, TheDispatchSendsAndFillsThePanelsBlockAloneNotTheLinesTypedBelowIt) {
    dispatch->mode("ok");
    auto w = entry();
    w->show();
    w->cmdSave_Click(2);
    const QString typed = "Second car for the luggage:\r\nPickup: Side door\r\nConfirmation: none yet\r\n";
    w->txtDescription->setNote(w->txtDescription->note() + typed);
    w->booking().imgODS_DblClick();
    const qint32 id = w->lblLogBookID->text().toInt();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(dispatch->request().contains("pickup:Main door\r\n")) << dispatch->request().toStdString();
    EXPECT_TRUE(dispatch->request().contains("odsconf:\r\n")) << dispatch->request().toStdString();
    const QString stored = GetTheLogEntry(id, "Current")->NoteText;
    EXPECT_EQ(stored.count("Pickup: Main door\r\nBilling: 1\r\nConfirmation: 884422\r\n"), 1) << stored.toStdString();
    EXPECT_EQ(stored.count(typed), 1) << stored.toStdString();
    EXPECT_EQ(stored.count("Confirmation:"), 2) << stored.toStdString();
}

TEST_F(OdsEntryTest, F10ShowsTheBillingCodesToLookUp) {
    setSetting(setting::OdsLimoInterface, true);
    auto w = entry();
    QString shown;
    int page = -1, rows = -1;
    ui->modalHandlers.push_back([&](QDialog* d) {
        shown = d->objectName();
        auto* codes = qobject_cast<frmOdsCodes*>(d);
        if (codes) {
            page = codes->tabMain->currentIndex();
            rows = codes->lvOdsBillingCodes->topLevelItemCount();
        }
        return 0;
    });
    w->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(shown, "frmOdsCodes");
    EXPECT_EQ(page, 0) << "the list, not the editor";
    EXPECT_EQ(rows, 1);
}

TEST_F(OdsEntryTest, AnEntryOpenedModallyStaysOpenAroundTheDispatchProgram) {
    dispatch->mode("ok");
    auto w = entry();
    // The booking runs inside the window's modal run; the run ends only when the window does.
    QTimer::singleShot(0, w.get(), [&] {
        w->booking().imgODS_DblClick();
        QTimer::singleShot(0, w.get(), [&] { w->done(5); });
    });
    EXPECT_EQ(w->exec(), 5);
    EXPECT_EQ(column(w->lblLogBookID->text().toInt(), "Complete").toInt(), 1);
}

TEST_F(OdsEntryTest, NothingIsSentWhenTheSaveFailsOrTheDispatchRefuses) {
    dispatch->mode("ok");
    auto w = entry();
    setOption(opt::UseGuestIDMand, true);  // the entry has no guest ID: it cannot be saved
    w->booking().imgODS_DblClick();
    EXPECT_TRUE(ui->programs.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 0);

    // An answer for another entry: the Cancel box goes back and nothing is stored cancelled.
    setOption(opt::UseGuestIDMand, false);
    dispatch->mode("ok");
    w->booking().imgODS_DblClick();
    const qint32 id = w->lblLogBookID->text().toInt();
    dispatch->mode("other");
    w->chkCancelled->click();
    EXPECT_FALSE(w->chkCancelled->isChecked());
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
}

// A program that hangs is waited for no longer than the limit: the user is told, and its
// answer (written before it hung) is not taken, for a booking or a cancellation.
TEST_F(OdsEntryTest, AProgramThatHangsIsLeftAtTheLimitAndTheEntryStaysAsItWas) {
    auto w = bookedEntry();
    const qint32 id = w->lblLogBookID->text().toInt();
    ASSERT_GT(id, 0);
    const QString booked = column(id, "NoteField");

    SetOdsWaitLimitMs(400);
    const auto waitFor = [&](const std::function<void()>& act) {
        ui->messages.clear();
        QElapsedTimer clock;
        clock.start();
        act();
        EXPECT_LT(clock.elapsed(), 10000) << "the desk waited on";
        EXPECT_TRUE(w->isVisible()) << "shown again after the wait";
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages.back().title, "No Answer from ODS");
        EXPECT_TRUE(ui->messages.back().text.contains("within 1 second,")) << ui->messages.back().text.toStdString();
        EXPECT_TRUE(ui->messages.back().text.contains("left as it was"));
    };
    // A new booking's answer would complete a fresh entry: it stays open and without a number.
    auto fresh = entry();
    fresh->show();
    dispatch->mode("hang");
    waitFor([&] { fresh->booking().imgODS_DblClick(); });
    const qint32 freshId = fresh->lblLogBookID->text().toInt();
    ASSERT_GT(freshId, 0) << "saved before the exchange, as always";
    EXPECT_EQ(column(freshId, "Complete").toInt(), 0);
    EXPECT_FALSE(column(freshId, "NoteField").contains("884422"));
    EXPECT_TRUE(fresh->txtTextBox[2]->note().isEmpty());

    // The cancellation of the confirmed booking: the Cancel box goes back.
    waitFor([&] { w->chkCancelled->click(); });
    EXPECT_FALSE(w->chkCancelled->isChecked());
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
    EXPECT_EQ(column(id, "NoteField"), booked);
}

} // namespace

// Another desk's dispatch stores its confirmation on the entry while this desk's dispatch program
// runs for it: that confirmation is never replaced in the entry's block without a word, and this
// desk's confirmation stays findable.
TEST_F(OdsEntryTest, AnotherDesksConfirmationIsNeverReplacedUnseen) {
    qint32 id = 0;
    {
        auto first = entry();
        first->cmdSave_Click(0);
        id = first->lblLogBookID->text().toInt();
        first->state().DataChanged = false;
    }
    ASSERT_GT(id, 0);
    LogbookOpenRequest opened;
    opened.logId = id;
    auto w = std::make_unique<frmLogbook>(nullptr, opened);
    w->panel().imgShowForm_Click();
    w->show();
    dispatch->mode("slow");
    // The other desk's dispatch lands as its own save stores it: the number in the block's row,
    // the block a line longer, a new stamp and the number's line in the history.
    const QString line = "Confirmation: 111111\r\n";
    QTimer::singleShot(300, [&] {
        QString note = GetTheLogEntry(id, "Current")->NoteText;
        note.replace("Billing: 1\r\n", "Billing: 1\r\n" + line);
        execute("UPDATE LogBook SET NoteField = ?, DEBlockLength = DEBlockLength + ?, RowVersion = RowVersion + 1, Complete = 1 "
                "WHERE LogID = ?",
                {note, qint32(line.size()), id});
        execute("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, 'BB', '2026/12/13 09:31', "
                "'ODS Limo reservation #111111 was confirmed.')",
                {id});
    });
    ui->answers.push_back(vb::vbNo); // the reload question, should one come
    w->booking().imgODS_DblClick();
    ASSERT_TRUE(dispatch->request().contains("logid:" + QByteArray::number(id) + "\r\n"));
    const QString stored = GetTheLogEntry(id, "Current")->NoteText;
    const bool told = ui->texts().join("|").contains("111111");
    EXPECT_TRUE(stored.contains(line) || told) << stored.toStdString() << "\n" << ui->texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE Reason LIKE '%#884422 %'").toInt(), 1)
        << "this desk's number in a history";
    // This desk's confirmation stands on a copy of the entry, which the window shows, and the box says so.
    const qint32 copy = scalar("SELECT LogID FROM LogBook WHERE LogID <> ?", {id}).toInt();
    ASSERT_GT(copy, 0);
    EXPECT_TRUE(GetTheLogEntry(copy, "Current")->NoteText.contains("Confirmation: 884422\r\n"));
    EXPECT_EQ(w->lblLogBookID->text().toInt(), copy);
    EXPECT_TRUE(ui->texts().join("|").contains("Another workstation stored the ODS reservation #111111 on this entry meanwhile"))
        << ui->texts().join("|").toStdString();
    ui->answers.clear(); // no reload question came: the window went on with the copy
    w->state().DataChanged = false;
}

// The dispatch's booking stands; an administrator then renames "Pickup:" "Pickup Point:" at another
// workstation (the dispatch's mapping follows it) while the entry's window stays open. Ticking Cancel
// sends the cancellation with the pickup as the panel holds it, never a request that leaves out a
// field the window laid out under the caption the design gave up.
TEST_F(OdsEntryTest, ACancellationAfterARenameOfAMappedRowSendsItsValue) {
    auto w = bookedEntry();
    const qint32 id = w->lblLogBookID->text().toInt();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    ASSERT_TRUE(dispatch->request().contains("pickup:Main door\r\n"));
    DataEntryDesign design = GetDEEditDefinition(limo);
    design[0].label = "Pickup Point:";
    ASSERT_TRUE(UpdateDEDefinition(limo, "Limo", design, App().User));
    ui->messages.clear();
    // The design save rewrote the entry's pickup line: the window's own save after the answer meets
    // the reload question, the cancellation already stored on the entry's row.
    ui->answers.push_back(vb::vbNo);
    w->chkCancelled->click();
    EXPECT_TRUE(dispatch->request().endsWith("restype:cancel\r\n")) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(dispatch->request().contains("pickup:Main door\r\n")) << dispatch->request().toStdString();
    EXPECT_TRUE(ui->answers.empty()) << "the reload question came";
    EXPECT_EQ(column(id, "Cancelled").toInt(), 1) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(column(id, "NoteField").contains("Pickup Point: Main door")) << column(id, "NoteField").toStdString();
    w->state().DataChanged = false;
}
