// The logbook entry window's commands on a whole entry: stepping through the opener's list,
// deleting, both clones with their card decision, and notes on archived entries.
#include "EntryWindowFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "common/frmShowRecord.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/frmCalendar.h"
#include "common/frmInputBox.h"
#include "common/modCommon.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactSeed.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryRecordLinksUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookArchive.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mail/MailAccount.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileSeed.h"
#include "requests/LogbookPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmContactDoc.h"
#include "requests/frmGetContact.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmSetMessager.h"
#include "security/SecuritySeed.h"
#include "security/modCryption.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/PrintCapture.h"
#include "support/TestCards.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMaskedVisa;
// Asks for the hidden flag rather than isVisible(), because most tests never show the window
// itself, and a child of an unshown window is not visible even when it would appear with it.
bool shown(const QWidget* w) { return !w->isHidden(); }

} // namespace

// Fixture for the tests below. It puts a small main-window grid and a status line behind the entry
// window, so that a test can see what a command does to the opener's list, the database and the
// audit file. Much of the state is global (App(), the registered lists, the ui recorder), which is
// why answers and dialog handlers are queued before the call that will ask for them.
class LogbookCommandsTest : public test::EntryWindowFixture {
protected:
    // Registered by address as the main window's logbook grid, so it must outlive each entry
    // window that a test opens.
    FlexGrid list;
    // The last text the commands sent to the main window's status pane.
    QString statusText;
    // LogTypeID of the Transport category. The tests use its first three rows as company, pick-up
    // time and card number, so a further design field with SequenceNo 3 becomes row 3.
    qint32 transport = 0;

    // The base set-up must run first: the temporary home folder, the connection and the signed-in
    // user are all used by the lines after it.
    void SetUp() override {
        EntryWindowFixture::SetUp();
        // The path ends in a slash because securityLog() appends the file name to it directly.
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        // The column holds the hash, while the tests type the plain "card7" through
        // typePassword(). The row changed is the one with the initials AN, which also appear in
        // the stamps of the notes written here.
        execute("UPDATE Concierge SET CCViewPW = ? WHERE Initials = 'AN'", {HashPassword("card7")});
        transport = addTransport();
        // The grid needs at least 11 columns, since addListRow() writes the LogID to column 10 and
        // the delete command looks for it there.
        list.setCols(18);
        list.setRows(1);
        // Row 0 is the heading, so the first entry stands in row 1 and an empty list has one row.
        list.setFixedRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        // The lambda keeps a pointer to this fixture, and the grid above is a member of it, so
        // TearDown resets the registrations before the fixture goes.
        MainWindowLists::setStatusPane([this](const QString& t) { statusText = t; });
        App().Handover.CurrentListIndex = 2;
    }
    void TearDown() override {
        MainWindowLists::reset();
        DeskFixture::TearDown();
    }

    // Stores an entry through the program's own insert and returns its LogID, or 0 when the insert
    // failed. The reference date is the same for all, 24 December 2026, and the checks on dates
    // further down rely on it. A profileId of 0 means no linked profile.
    qint32 stored(const QString& last, const QString& category = "Dining", const QString& note = "Window table",
                  qint32 profileId = 0) {
        LogbookEntry e;
        e.LastName = last;
        e.FirstName = "John";
        e.EntryType = category;
        e.ReferDate = "2026/12/24";
        e.NoteText = note;
        e.OpenTableID = "0";
        e.ProfileID = profileId;
        return InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    }
    // Puts a card on an entry that is already stored. The encryption takes the entry's LogID as
    // well as the number, so the id must exist first, and the text can be read back only with that
    // same id.
    void giveCard(qint32 id) {
        execute("UPDATE LogBook SET EncCC = ? WHERE LogID = ?", {EncryptCC(kVisa, id).value(), id});
    }
    // Opens the window on ids[at] and hands it the whole list for the stepping arrows. The index
    // must lie within the list. The opener matters to deleting: an entry opened from a profile
    // leaves the main list alone.
    std::unique_ptr<frmLogbook> openListed(const QList<qint32>& ids, int at, Opener opener = Opener::None) {
        LogbookOpenRequest r;
        r.logId = ids.at(at);
        r.stepIds = ids;
        r.stepIndex = at;
        r.opener = opener;
        return std::make_unique<frmLogbook>(nullptr, r);
    }
    // Appends a row and writes the LogID to column 10. The old row count is the new row's index:
    // with just the heading, rows() is 1 and the entry lands in row 1.
    void addListRow(qint32 logId) {
        const int r = list.rows();
        list.setRows(r + 1);
        list.setTextMatrix(r, 10, QString::number(logId));
    }
    // Reads the whole audit file. A file that does not exist gives an empty text, so comparing
    // with "" proves that no audit line has been written so far.
    QString securityLog() {
        QFile f(App().DatabaseFolder + "TheBVS.mdb");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Counts the current logbook; archived entries are in another table and do not show here.
    int entries() { return scalar("SELECT COUNT(*) FROM LogBook").toInt(); }
    // Answers the card password box with a text (Cancel for an empty one).
    void typePassword(const QString& text) {
        // The handler runs later, when the command opens its next dialog, so the text is captured
        // by value. Handlers are used up in the order queued, which must match the order in which
        // the dialogs open.
        ui->modalHandlers.push_back([text](QDialog* d) {
            auto* box = qobject_cast<frmInputBox*>(d);
            EXPECT_EQ(box->windowTitle(), "Enter Credit Card Password");
            EXPECT_EQ(box->txtText->echoMode(), QLineEdit::Password);
            box->txtText->setText(text);
            // An empty text plays the Cancel button, so this helper cannot express an empty
            // password confirmed with OK.
            if (text.isEmpty()) box->cmdCancel_Click();
            else box->cmdOK_Click();
            // The dialog's result: 0 as for a rejected dialog, 1 as for an accepted one.
            return text.isEmpty() ? 0 : 1;
        });
    }
};

// ---- Stepping -----------------------------------------------------------------------------

TEST_F(LogbookCommandsTest, StepsMoveThroughTheOpenersListAndStopAtItsEnds) {
    // The order of this list is the order of the steps, so the three names tell which row the
    // window has reached.
    const QList<qint32> ids = {stored("Able"), stored("Baker"), stored("Cole")};
    // Starts on the middle entry, where both directions are open and both arrows must show.
    auto w = openListed(ids, 1);
    EXPECT_TRUE(shown(w->imgNext[0]) && shown(w->imgNext[1]));
    // Arrow 0 goes forward and arrow 1 back: index 1 becomes 2, which is Cole, the last row, so
    // the forward arrow disappears.
    w->imgNext_DblClick(0);
    EXPECT_EQ(w->txtLastName->text(), "Cole");
    EXPECT_EQ(w->lblLogBookID->text(), QString::number(ids[2]));
    EXPECT_FALSE(shown(w->imgNext[0]));
    w->imgNext_DblClick(0); // the last row: the same entry again
    EXPECT_EQ(w->txtLastName->text(), "Cole");
    // Two steps back, from index 2 over 1 to 0. Now the back arrow is gone and the forward one has
    // returned.
    w->imgNext_DblClick(1);
    w->imgNext_DblClick(1);
    EXPECT_EQ(w->txtLastName->text(), "Able");
    EXPECT_FALSE(shown(w->imgNext[1]));
    EXPECT_TRUE(shown(w->imgNext[0]));
    // Loading an entry fills the same boxes a user types in. The flag must be down again
    // afterwards, or the next step would ask about changes nobody made.
    EXPECT_FALSE(w->state().DataChanged);
    // A step that arrives while one runs is ignored.
    w->state().StepBusy = true;
    w->imgNext_DblClick(0);
    EXPECT_EQ(w->txtLastName->text(), "Able");
    // The test raised the flag itself, so no running step will lower it.
    w->state().StepBusy = false;

    // In a list of one entry both ends are reached at once, so neither arrow is offered and a step
    // does nothing.
    auto one = openListed({ids[0]}, 0);
    one->imgNext_DblClick(0);
    EXPECT_FALSE(shown(one->imgNext[0]) || shown(one->imgNext[1]));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookCommandsTest, StepAsksAboutChangesAndAFailedSaveKeepsTheEntry) {
    const QList<qint32> ids = {stored("Able"), stored("Baker")};
    auto w = openListed(ids, 0);
    // A mark left in the panel's memory of the last category. The step must clear it, so that
    // nothing kept from one entry is applied to the next.
    w->panel().LastEntryType = "Dining";
    w->txtRoomNumber->setText("101");
    // Raised by hand, so that the question does not depend on which signals a text set by code
    // sends.
    w->state().DataChanged = true;
    // Queued before the step, because the question is asked and answered inside the call.
    ui->answers.push_back(vb::vbNo);
    w->imgNext_DblClick(0);
    EXPECT_EQ(w->txtLastName->text(), "Baker");
    EXPECT_EQ(w->panel().LastEntryType, "");
    // Answering No steps on and drops the typed room: the first entry's column is still empty.
    EXPECT_EQ(scalar("SELECT RoomNumber FROM LogBook WHERE LogID = ?", {ids[0]}).toString(), "");

    // The window now stands on Baker, so this room belongs to ids[1], and the step back must save
    // it there before it loads Able.
    w->txtRoomNumber->setText("202");
    w->state().DEDataChanged = true; // panel edits alone are asked about as well
    ui->answers.push_back(vb::vbYes);
    w->imgNext_DblClick(1);
    EXPECT_EQ(w->txtLastName->text(), "Able");
    EXPECT_EQ(scalar("SELECT RoomNumber FROM LogBook WHERE LogID = ?", {ids[1]}).toString(), "202");

    // A reference date that cannot be read makes the save fail. The step must then stay on Able
    // with the change flag still up, because going on would lose what was typed.
    w->txtSelect[0]->setText("not a date");
    w->state().DataChanged = true;
    ui->answers.push_back(vb::vbYes);
    w->imgNext_DblClick(0);
    EXPECT_EQ(w->txtLastName->text(), "Able");
    EXPECT_EQ(w->lblLogBookID->text(), QString::number(ids[0]));
    EXPECT_TRUE(w->state().DataChanged);
    EXPECT_EQ(ui->messages.back().text, "Please enter a valid Reference Date for this Logbook Entry.  Thank you.");
}

TEST_F(LogbookCommandsTest, ProfilePaneStaysOnlyForTheSameProfile) {
    // Two entries share profile 7 and the third has none, so the first step keeps the profile and
    // the second changes it.
    const QList<qint32> ids = {stored("Able", "Dining", "a", 7), stored("Baker", "Dining", "b", 7), stored("Cole")};
    auto w = openListed(ids, 0);
    // Sets the window up as if the profile pane were open for profile 7: the label names the
    // profile on show, and frame 1 is visible in place of frame 0.
    w->lblPicProfileID->setText("7");
    w->picFrame[0]->hide();
    w->picFrame[1]->show();
    w->imgNext_DblClick(0);
    EXPECT_TRUE(shown(w->picFrame[1]));
    // From profile 7 to an entry with profile 0. The pane would now show another guest's details,
    // so the window goes back to frame 0.
    w->imgNext_DblClick(0);
    EXPECT_FALSE(shown(w->picFrame[1]));
    EXPECT_TRUE(shown(w->picFrame[0]));
}

// ---- Deleting -----------------------------------------------------------------------------

TEST_F(LogbookCommandsTest, DeleteRemovesTheEntryItsRowAndWritesTheAuditLine) {
    // The three entries take rows 1, 2 and 3 of the list, in this order.
    const qint32 a = stored("Smith"), b = stored("Other"), c = stored("Third");
    for (qint32 id : {a, b, c}) addListRow(id);
    // Row 3 is the third entry while the first one is deleted. A delete that simply removed the
    // current row would take the wrong one; it has to find the row by the LogID in column 10.
    list.setRow(3); // the current row is another entry's
    {
        // The refused delete has its own window in its own scope, so it is gone before the second
        // window opens on the same entry.
        auto w = openListed({a}, 0);
        ui->answers.push_back(vb::vbNo);
        w->store().cmdDelete_Click();
        EXPECT_EQ(entries(), 3);
        EXPECT_FALSE(w->closed());
        EXPECT_EQ(ui->messages.back().text,
                  "Press <Yes> to confirm that you\rwish to delete this Entry?\rPress <No> to cancel the request.");
    }
    // Answering No must leave no trace in the audit file either.
    EXPECT_EQ(securityLog(), "");
    auto w = openListed({a}, 0);
    ui->answers.push_back(vb::vbYes);
    w->store().cmdDelete_Click();
    EXPECT_TRUE(w->closed());
    EXPECT_EQ(entries(), 2);
    // Four rows less one: the heading, then the two other entries, moved up to rows 1 and 2.
    EXPECT_EQ(list.rows(), 3);
    EXPECT_EQ(list.textMatrix(1, 10), QString::number(b));
    EXPECT_EQ(list.textMatrix(2, 10), QString::number(c));
    // The count in the status line follows the list: three rows less the heading are 2 entries.
    EXPECT_EQ(statusText, " 2 Entries were selected.");
    EXPECT_FALSE(list.highLight());
    // The line is checked in two pieces because the date and time between them are those of the
    // run. The short date is built with the program's own function, so the check holds under any
    // regional format.
    EXPECT_TRUE(securityLog().contains("User: Anna Deleted the Logbook Entry for: John Smith for the Reference Date: " +
                                       ShortDateText(QDate(2026, 12, 24)) +
                                       " for the Logbook Category: Dining on: ") &&
                securityLog().contains(" at PC Named: DESK1"))
        << securityLog().toStdString();

    // The profile window's entry leaves the main list alone.
    auto p = openListed({b}, 0, Opener::Profile);
    // The entry leaves the database (two become one), but the main list keeps its three rows,
    // since it was not the opener.
    ui->answers.push_back(vb::vbYes);
    p->store().cmdDelete_Click();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(list.rows(), 3);
}

TEST_F(LogbookCommandsTest, AFailedOrUnstoredDeleteKeepsEverything) {
    const qint32 a = stored("Smith");
    addListRow(a);
    // With the LogText table gone the delete cannot be completed. The entry, its list row and the
    // window must all stay, and no audit line may claim a deletion.
    execute("DROP TABLE LogText");
    auto w = openListed({a}, 0);
    ui->answers.push_back(vb::vbYes);
    w->store().cmdDelete_Click();
    EXPECT_FALSE(w->closed());
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(list.rows(), 2);
    EXPECT_EQ(ui->messages.back().text, "The Logbook Entry could not be deleted.  It is kept as it was.");
    EXPECT_EQ(securityLog(), "");

    // An entry that was never saved has nothing to delete: the window closes after Yes, while the
    // database, the list and the audit file stay as they were.
    auto fresh = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    ui->answers.push_back(vb::vbYes);
    fresh->store().cmdDelete_Click();
    EXPECT_TRUE(fresh->closed());
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(list.rows(), 2);
    EXPECT_EQ(securityLog(), "");
}

// ---- Cloning ------------------------------------------------------------------------------

TEST_F(LogbookCommandsTest, CloneThisEntryStartsANewEntryWithTheDataEntryLinesOnly) {
    // Two data-entry lines followed by free text with its stamp. Just the two lines may reach the
    // clone, as the free text belongs to the old request.
    const QString note = DataEntryLine("Company", "Blue Cars") + DataEntryLine("Pick-up Time", "18:00") +
                         "Please be early (AN 2026/12/01 10:00)";
    const qint32 id = stored("Smith", "Transport", note);
    // Values that must not be carried over; without them the checks for an empty room and a clear
    // Pending mark would prove nothing.
    execute("UPDATE LogBook SET RoomNumber = '12', Pending = 1 WHERE LogID = ?", {id});
    addListRow(id);
    auto w = openListed({id}, 0);
    w->clones().cmdCloneEntry_Click();
    // LogID 0 marks an unsaved entry, so the next save inserts a new row instead of overwriting
    // the original.
    EXPECT_EQ(w->lblLogBookID->text(), "0");
    EXPECT_EQ(w->txtLastName->text(), "Smith");
    EXPECT_EQ(w->cboTypes->currentText(), "Transport");
    EXPECT_EQ(w->txtRoomNumber->text(), "");
    EXPECT_EQ(w->txtSelect[0]->text(), "");
    EXPECT_FALSE(w->chkPending->isChecked());
    EXPECT_EQ(w->txtLogEntry->note(), "");
    // The kept lines go to the box for new text, while the history box is emptied: for the new
    // entry they are not stored yet.
    EXPECT_EQ(w->txtDescription->note(), DataEntryLine("Company", "Blue Cars") + DataEntryLine("Pick-up Time", "18:00"));
    EXPECT_FALSE(w->txtDescription->note().contains("Please be early"));
    // The clone belongs to no list, so the main grid is cut down to its heading and the arrows are
    // hidden.
    EXPECT_EQ(list.rows(), 1);
    EXPECT_FALSE(shown(w->imgNext[0]) || shown(w->imgNext[1]));
    // The clone counts as changed from the start, so leaving the window asks before it is lost.
    EXPECT_TRUE(w->state().DataChanged);
    EXPECT_TRUE(ui->messages.empty()); // no card, no question

    // A note without any data-entry line gives the clone an empty text, not a copy of the note.
    auto plain = openListed({stored("Jones", "Dining", "Just a note")}, 0);
    plain->clones().cmdCloneEntry_Click();
    EXPECT_EQ(plain->txtDescription->note(), "");

    // The clone is stored as a new entry.
    w->txtSelect[0]->setText(ShortDateText(Clock::today()));
    // The clone came with an empty reference date, and a save needs a valid one, so today's date
    // is filled in first.
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_NE(w->logId(), id);
    // The original, the plain entry and the stored clone. Cloning the plain one added nothing, as
    // it was not saved.
    EXPECT_EQ(entries(), 3);
}

TEST_F(LogbookCommandsTest, CardGoesWithTheCloneOnlyWithTheRightAndPassword) {
    // The card is in two places: masked in the note's data-entry line and, through giveCard(),
    // encrypted in its own column. The clone must take both or neither.
    const QString note = DataEntryLine("Company", "Blue Cars") + DataEntryLine("Credit Card Number", kMaskedVisa) +
                         " (AN 2026/12/01 10:00)";
    const qint32 id = stored("Smith", "Transport", note);
    giveCard(id);
    // One path through the card question. The answers and passwords are queued in full before the
    // command runs, and the result says what must have become of the card.
    struct Case {
        const char* name;
        bool right;
        std::vector<int> answers;
        std::vector<QString> passwords;
        const char* result; // "card", "none" or "cancel"
    };
    // With the right to cards the password decides: "skip", in either case and with or without
    // quotes, clones without the card, and a wrong password leads to a Yes/No question about
    // another try. "Wrong then right" therefore uses "nope", Yes and "card7" in turn. Without the
    // right no password is asked, just whether to clone without the card.
    const std::vector<Case> cases = {
        {"right password", true, {}, {"card7"}, "card"},
        {"skip", true, {}, {"skip"}, "none"},
        {"quoted skip", true, {}, {"'SKIP'"}, "none"},
        {"cancel", true, {}, {""}, "cancel"},
        {"wrong then no", true, {vb::vbNo}, {"nope"}, "cancel"},
        {"wrong then right", true, {vb::vbYes}, {"nope", "card7"}, "card"},
        {"no right, yes", false, {vb::vbYes}, {}, "none"},
        {"no right, no", false, {vb::vbNo}, {}, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().User.IsAuthorized = c.right;
        App().User.IsRestricted = false;
        // Each case opens the original afresh. The clones saved by earlier cases are separate rows
        // and do not alter it.
        auto w = openListed({id}, 0);
        ui->messages.clear();
        for (int a : c.answers) ui->answers.push_back(a);
        for (const QString& p : c.passwords) typePassword(p);
        w->clones().cmdCloneEntry_Click();
        // Both queues must be used up. A leftover handler or answer means that the command asked
        // less than the case expects, and it would also spill into the next case.
        EXPECT_TRUE(ui->modalHandlers.empty());
        EXPECT_TRUE(ui->answers.empty());
        const QString result = c.result;
        // A cancelled clone leaves the window on the original entry. Its card label still holds
        // the encrypted text, which is longer than the 16 digits of a number.
        if (result == "cancel") {
            EXPECT_EQ(w->lblLogBookID->text(), QString::number(id));
            EXPECT_EQ(w->lblShowEncCC->text().size() > 16, true);
            continue;
        }
        EXPECT_EQ(w->lblLogBookID->text(), "0");
        // Until the clone is saved its label holds the plain number, because there is no LogID yet
        // to encrypt it with.
        EXPECT_EQ(w->lblShowEncCC->text(), result == "card" ? kVisa : QString());
        // The masked line goes with the card: a clone without the card must not look as if it had
        // one.
        EXPECT_EQ(w->txtDescription->note().contains(kMaskedVisa), result == "card");
        if (!c.right) {
            EXPECT_EQ(ui->messages.front().title, "Unable to Clone Credit Card");
        }
        // The clone's save stores the card only when it went along.
        App().User.IsAuthorized = true;
        w->txtSelect[0]->setText(ShortDateText(Clock::today()));
        ASSERT_TRUE(w->store().SaveLogEntry());
        const qint32 clone = w->logId();
        // This local text hides the fixture's stored() for the rest of the loop body.
        const QString stored = scalar("SELECT EncCC FROM LogBook WHERE LogID = ?", {clone}).toString();
        EXPECT_EQ(stored.isEmpty(), result != "card");
        if (result == "card") {
            // Decrypting with the clone's own id shows that the save encrypted the number anew. A
            // copy of the original's column would be tied to the old id.
            EXPECT_EQ(DecryptCC(stored, clone).value_or(""), kVisa);
        }
    }
}

TEST_F(LogbookCommandsTest, CloneLastEntryPutsEachKeptValueInItsOwnRow) {
    // A new, empty window: this command repeats what the same window has just saved, unlike the
    // clone of an entry that was opened from the list.
    auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    w->txtLastName->setText("Smith");
    w->cboTypes->setCurrentIndex(w->cboTypes->findText("Transport"));
    // The click handler is called by hand after the choice, so that the category's rows are laid
    // out before the panel opens.
    w->panel().cboTypes_Click();
    w->panel().imgShowForm_Click();
    w->txtTextBox[0]->setNote("Blue Cars");
    w->txtTextBox[1]->setNote("18:00");
    w->txtTextBox[2]->setNote(kMaskedVisa);
    // Button 2 takes the panel's rows into the entry's note; button 1 below stores the entry and
    // leaves the window ready for the next one.
    w->cmdSave_Click(2);
    w->lblShowEncCC->setText(kVisa);
    w->cmdSave_Click(1);
    // The id of the saved entry is read from lblKey, as the window has already gone on to a new
    // entry by now.
    const qint32 first = w->lblKey->text().toInt();
    ASSERT_GT(first, 0);
    // Without a stored card the clone would have no reason to ask for the password, and the
    // dialogs queued below would not be used.
    ASSERT_FALSE(scalar("SELECT EncCC FROM LogBook WHERE LogID = ?", {first}).toString().isEmpty());

    w->cboTypes->setCurrentIndex(w->cboTypes->findText("Transport"));
    w->panel().cboTypes_Click();
    w->panel().imgShowForm_Click();
    // The button is offered once the same category is chosen again, because the kept values fit
    // only that category's rows.
    ASSERT_TRUE(shown(w->cmdClone));
    w->txtTextBox[1]->setNote("kept");
    w->panel().LastDEValues[1].clear(); // an empty kept value leaves the row as it is
    typePassword("SKIP");
    w->clones().cmdClone_Click();
    // Row 0 gets its kept value, row 1 keeps its own text since its kept value was cleared, and
    // row 2 stays empty. Each value goes by row number; if empty ones were closed up, the card
    // would slide into the time's row.
    EXPECT_EQ(w->txtTextBox[0]->note(), "Blue Cars");
    EXPECT_EQ(w->txtTextBox[1]->note(), "kept");
    EXPECT_EQ(w->txtTextBox[2]->note(), ""); // the masked card row goes without the card
    EXPECT_EQ(w->lblShowEncCC->text(), "");

    // The command runs a second time in the same window. The values kept from the last entry have
    // survived the first run, and the password now brings both the masked row and the full number.
    typePassword("card7");
    w->clones().cmdClone_Click();
    EXPECT_EQ(w->txtTextBox[2]->note(), kMaskedVisa);
    EXPECT_EQ(w->lblShowEncCC->text(), kVisa);
}

// ---- Notes on archived entries ------------------------------------------------------------

TEST_F(LogbookCommandsTest, ArchiveNotesAreStoredAsTypedBehindTheirMarkers) {
    // A note of one blank counts as empty, which decides the form of the first marker.
    const qint32 empty = stored("Empty", "Dining", " ");
    const qint32 full = stored("Full", "Dining", "Guest's table (AN 2026/12/01 10:00)");
    for (qint32 id : {empty, full})  // the archive pass's copy of each entry, kept raw
        execute("INSERT INTO LogbookArch (LogID, LastName, FirstName, EntryType, ReferDate, NoteField, EnteredBy) "
                "SELECT LogID, LastName, FirstName, EntryType, ReferDate, NoteField, EnteredBy FROM LogBook WHERE LogID = ?",
                {id});
    // The stamp is taken once, before the notes are saved. The comparisons below rely on the clock
    // giving the same stamp text for the whole test.
    const QString stamp = " (AN " + vb::stampText(Clock::now()) + ")";
    // Opens an entry from the archive, where the history stays as it is and a note can only be
    // added behind it.
    auto archived = [](qint32 id) {
        LogbookOpenRequest r;
        r.logId = id;
        r.archive = true;
        return std::make_unique<frmLogbook>(nullptr, r);
    };
    // Reads the column itself rather than the window, so that a wrong text in the database cannot
    // hide behind a right one on the screen.
    auto note = [this](qint32 id) { return scalar("SELECT NoteField FROM LogbookArch WHERE LogID = ?", {id}).toString(); };

    auto w = archived(empty);
    ASSERT_TRUE(shown(w->cmdSaveAText));
    // With nothing typed the command asks for a note and stores nothing.
    w->store().cmdSaveAText_Click();
    EXPECT_EQ(ui->messages.back().text, "Please enter the Archive Note you wish to add.  Thank you.");
    w->txtDescription->setNote("Paid | O'Brien ''ok''");
    w->store().cmdSaveAText_Click();
    // The first note in an empty history gets the short marker with two tildes and no blank before
    // it. The "|" is stored as "!", while single and doubled quotes come back exactly as typed.
    EXPECT_EQ(note(empty), "~~Post-Archive Note~~ Paid ! O'Brien ''ok''" + stamp);
    EXPECT_EQ(w->txtLogEntry->note(), note(empty));
    EXPECT_EQ(w->txtDescription->note(), "");
    w->txtDescription->setNote("Second's");
    w->store().cmdSaveAText_Click();
    // The second note follows an existing text, so it gets the long marker: a blank, three tildes
    // on both sides, and a blank.
    EXPECT_EQ(note(empty), "~~Post-Archive Note~~ Paid ! O'Brien ''ok''" + stamp + " ~~~Post-Archive Note~~~ Second's" + stamp);

    auto f = archived(full);
    // Three tildes separate the notes of an entry, so a typed text that contains them is refused;
    // stored, it would read as the start of another note.
    f->txtDescription->setNote("Bad ~~~ text");
    f->store().cmdSaveAText_Click();
    EXPECT_TRUE(ui->messages.back().text.startsWith("The character string '~~~' is not allowed"));
    // Close offers the typed note.
    f->txtDescription->setNote("Refunded");
    f->state().DataChanged = true;
    // Closing with a typed note asks about it, and Yes stores it in the same way as the button
    // does.
    ui->answers.push_back(vb::vbYes);
    f->cmdExit_Click();
    EXPECT_TRUE(f->closed());
    EXPECT_EQ(note(full), "Guest's table (AN 2026/12/01 10:00) ~~~Post-Archive Note~~~ Refunded" + stamp);
}

TEST_F(LogbookCommandsTest, AnArchiveNoteThatFailedPartWayIsStoredOnceWhenTriedAgain) {
    // Chosen so that the added note crosses from the entry's own column, which holds 255
    // characters, into the piece table: 240 characters and the 25 of the long marker already make
    // 265.
    const qint32 id = stored("Long", "Dining", QString(240, 'h'));
    // The archive pass's copy of the entry, kept raw.
    execute("INSERT INTO LogbookArch (LogID, LastName, EntryType, ReferDate, NoteField) "
            "SELECT LogID, LastName, EntryType, ReferDate, NoteField FROM LogBook WHERE LogID = ?",
            {id});
    LogbookOpenRequest r;
    r.logId = id;
    r.archive = true;
    auto w = std::make_unique<frmLogbook>(nullptr, r);
    // The text before any attempt, to compare with after the failure.
    const QString history = w->txtLogEntry->note();
    // Puts the stored note together as a reader would: the entry's own column first, then its
    // pieces by Sequence. Looking at one of the two tables alone would miss a note that was stored
    // by half.
    auto archived = [&] {
        QString text = scalar("SELECT NoteField FROM LogbookArch WHERE LogID = ?", {id}).toString();
        for (const auto& row : conn->select("SELECT NoteField FROM LogTextArch WHERE LogID = ? ORDER BY Sequence", {id}))
            text += row.text("NoteField");
        return text;
    };

    // The note's second part cannot be written: nothing of it is kept, and the window still
    // shows the stored history with the typed note in its box.
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    // The trigger makes each insert of a piece fail while the table can still be read. SQLite
    // takes the refusal inside the trigger; PostgreSQL needs a function for it.
    if (sqlite) {
        execute("CREATE TRIGGER refuse_piece BEFORE INSERT ON LogTextArch BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE OR REPLACE FUNCTION refuse_piece() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute("CREATE TRIGGER refuse_piece BEFORE INSERT ON LogTextArch FOR EACH ROW EXECUTE FUNCTION refuse_piece()");
    }
    w->txtDescription->setNote("Refund sent");
    w->store().cmdSaveAText_Click();
    // One failure gives one message, and the text checked next names the step that failed, the
    // writing of a piece.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertLogTextA of Module modDatabase"))
        << ui->messages[0].text.toStdString();
    // The first part would have fitted into the entry's own column, yet it must not stay there:
    // both writes count together or not at all.
    EXPECT_EQ(archived(), history);
    EXPECT_EQ(w->txtLogEntry->note(), history);
    // The typed note stays in its box, so the user can try again without typing it a second time.
    EXPECT_EQ(w->txtDescription->note(), "Refund sent");

    // Tried again once the pieces can be written: the note is stored once.
    execute(sqlite ? "DROP TRIGGER refuse_piece" : "DROP TRIGGER refuse_piece ON LogTextArch");
    // The same window saves again with nothing retyped. Had the failed attempt left its first part
    // in the database or in the window's history, the note would now stand there twice.
    w->store().cmdSaveAText_Click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(archived().count("Refund sent"), 1);
    EXPECT_EQ(archived(), w->txtLogEntry->note());
    EXPECT_EQ(w->txtDescription->note(), "");
}

// Keys pressed in an archived entry's history (a long line of it deleted) do not make the note then
// added read back with an older text: the stored note reads as the window shows it.
TEST_F(LogbookCommandsTest, AnArchiveNoteReadsBackAsTheWindowShowsTheHistory) {
    // The line has 260 characters: 8 for the label, 250 letters and the line end. With the 15
    // before it the text passes 255, so "Window side" begins in a second piece, and that is the
    // part an old copy could leave behind.
    const QString remark = "Remark: " + QString(250, 'r') + "\r\n";
    const qint32 id = stored("Long", "Dining", "Table for two\r\n" + remark + "Window side (BB 2026/12/01 10:00)");
    ASSERT_GT(id, 0);
    // The real archive pass moves the entry, dated before the given day, so its pieces are split
    // and numbered as the program does it and not by a raw copy.
    ASSERT_EQ(PurgeLogBook(QDate(2027, 1, 1)), 0);
    LogbookOpenRequest r;
    r.logId = id;
    r.archive = true;
    auto w = std::make_unique<frmLogbook>(nullptr, r);
    NoteBox* history = w->txtLogEntry;
    // The remark's line selected with its line end and deleted.
    QTextCursor line(history->document());
    // The second paragraph is the remark, so the cursor stands at its start.
    line.movePosition(QTextCursor::NextBlock);
    history->setTextCursor(line);
    // Real key events, pressed and released, go through the box's own handling. The test does not
    // say whether the box accepts the deletion; it asks that the window and the stored note agree
    // afterwards.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Down, Qt::ShiftModifier}, std::pair{Qt::Key_Delete, Qt::NoModifier}})
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(history, &event);
        }
    w->txtDescription->setNote("Refund sent");
    w->store().cmdSaveAText_Click();
    // The window's text after the save is the measure for what the database must give back.
    const QString shown = history->note();
    ASSERT_TRUE(shown.contains("Refund sent"));
    // The flag is lowered and the window destroyed, so the text read next comes from the database
    // alone.
    w->state().DataChanged = false;
    w.reset();
    const QString back = GetTheLogEntry(id, "Archive")->NoteText;
    EXPECT_EQ(back, shown) << back.toStdString();
    // Twice would mean that a piece of the longer, older text is still read behind the new one.
    EXPECT_EQ(back.count("Window side"), 1) << back.toStdString();
}

// ---- Print commands -------------------------------------------------------------------------

TEST_F(LogbookCommandsTest, PrintIconsSetTheRequestByRightSavedStateAndBoxes) {
    {
        // The report printer's prints are offered, and so is the letterhead confirmation (style 0).
        auto w = openListed({stored("Smith")}, 0);
        EXPECT_TRUE(shown(w->imgPrint[0]) && shown(w->imgPrint[2]) && shown(w->imgPrint[3]));
        EXPECT_TRUE(shown(w->imgPrint[1]));
    }
    // Printers that draw nothing: this test looks at the request that reaches the print window,
    // not at the page.
    for (const Report<EntryPrint>* report : {&rpt::obj::PrintLogbookEntry, &rpt::lh::PrintGuestConfirmation,
                                             &rpt::obj::PrintConfirmationReport, &rpt::obj::PrintGuestServiceRequest,
                                             &rpt::obj::PrintVendorServiceRequest})
        RegisterReport(*report, [](PrintWindowBase&, const EntryPrint&) {});
    // What a print window finds at the moment it is opened. It has to be copied then, because the
    // command resets the global flags before it returns.
    struct Printed {
        QString window, report, caption;
        bool direct, logo;
        QWidget* source;
        EntryPrint entry;
    };
    std::vector<Printed> printed;
    for (const char* window : {"frmPrintObj", "frmPrintLH"}) {
        const QString name = window;
        // Takes the place of both print windows with an empty dialog that records the request.
        Launcher::add(name, [&printed, name](const WindowRequest& r) {
            const PrintRequest& p = App().Print;
            printed.push_back({name, p.ReportName, p.ReportCaption, p.PrintDirectFlag, App().Options.UseLHLogoFlag,
                               p.PrintSourceForm.data(), p.Value.value<EntryPrint>()});
            return new QDialog(r.owner);
        });
    }
    // A leftover from an earlier print. The command must clear it, or the report would read its
    // values from the wrong window.
    App().Print.PrintSourceForm = &list; // an earlier print's window
    // Style 2 sends the confirmation to the letterhead report; with style 1 it is an ordinary
    // report.
    App().Options.ConfirmationStyleSetting = 2;
    // With the Logbook ID to be printed, the details of an unsaved entry are refused, as it has no
    // number yet. The vendor request in the next-but-one case still prints unsaved.
    setOption(opt::PrintLogID, true);
    struct Case {
        const char* name;
        int index;
        const char* rights; // "" an administrator
        bool saved, noPreview, logo;
        const char* message;
        const Report<EntryPrint>* report; // null where nothing prints
        const char* caption;
    };
    // The rights are read by position, counted from 1. "111111111111011" has its 0 in place 13 and
    // so refuses the details. Fifteen ones refuse the confirmation, because place 16 is missing
    // and counts as not granted.
    const std::vector<Case> cases = {
        {"details", 0, "", true, false, false, "", &rpt::obj::PrintLogbookEntry, "Logbook Details"},
        {"details unsaved", 0, "", false, false, false,
         "You must <Save> this Logbook Entry before\rthe Logbook ID can be printed.", nullptr, ""},
        {"vendor unsaved", 3, "", false, true, false, "", &rpt::obj::PrintVendorServiceRequest, "Guest Vendor Request"},
        {"confirmation with logo", 1, "", true, false, true, "", &rpt::lh::PrintGuestConfirmation, "Guest Confirmation"},
        {"service request by right 15", 2, "000000000000001", true, false, false, "",
         &rpt::obj::PrintGuestServiceRequest, "Guest Service Request"},
        {"details without right 13", 0, "111111111111011", true, false, false,
         "You are not authorized to print Logbook Details.", nullptr, ""},
        {"confirmation without 16", 1, "111111111111111", true, false, false,
         "You are not authorized to Print/Email the Guest Confirmation.", nullptr, ""},
        {"vendor without 14", 3, "1111111111111011", true, false, false,
         "You are not authorized to Print/Email the Vendor Service Request.", nullptr, ""},
    };
    const qint32 id = stored("Smith");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM VodezodizEver");
        App().User.IsAuthorized = QString(c.rights).isEmpty();
        // The first character is set to 1 whatever the case says, so the case tests the print
        // right alone: right 15 by itself becomes "100000000000001".
        if (!App().User.IsAuthorized)
            test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Logbook", "1" + QString(c.rights).mid(1)}});
        auto w = c.saved ? openListed({id}, 0) : std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
        w->chkNoPreview->setChecked(c.noPreview);
        w->chkUseLHLogo->setChecked(c.logo);
        printed.clear();
        ui->messages.clear();
        // A handler is queued only where a print window is expected; in a refused case it would
        // stay in the queue for the next one.
        if (c.report) ui->modalHandlers.push_back([](QDialog*) { return 0; });
        w->output().imgPrint_DblClick(c.index);
        if (QString(c.message).isEmpty()) {
            ASSERT_EQ(printed.size(), 1u);
            EXPECT_EQ(printed[0].window, c.report->window.text());
            EXPECT_EQ(printed[0].report, c.report->text());
            EXPECT_EQ(printed[0].caption, c.caption);
            // The "no preview" box becomes the direct-print flag, and the logo box the letterhead
            // flag.
            EXPECT_EQ(printed[0].direct, c.noPreview);
            EXPECT_EQ(printed[0].logo, c.logo);
            EXPECT_EQ(printed[0].source, nullptr) << "the print reads the entry it is handed, not the window";
            EXPECT_EQ(printed[0].entry.lastName, w->txtLastName->text());
            EXPECT_EQ(printed[0].entry.logId, w->logId());
            EXPECT_TRUE(ui->messages.empty());
        } else {
            EXPECT_TRUE(printed.empty());
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, c.message);
        }
        // The flags are global, so one left up would change the next print from anywhere in the
        // program. This holds for printed and refused cases alike, and the logo box is cleared as
        // well.
        EXPECT_FALSE(App().Print.PrintDirectFlag);
        EXPECT_FALSE(App().Options.UseLHLogoFlag);
        EXPECT_FALSE(w->chkUseLHLogo->isChecked());
        EXPECT_FALSE(w->output().PrintBusy);
    }
}

TEST_F(LogbookCommandsTest, TheEntrysPrintsAreHandedTheEntryAsTheWindowShowsIt) {
    // A fourth row that is marked not to print and has an "&" in its caption. Both facts have to
    // reach the report, which decides itself what to leave out.
    test::LogbookSeed(conn).designField(transport, "Meet & Greet", {{"SequenceNo", 3}, {"EncryptThis", 0}, {"DoNotPrint", 1}});
    test::ProfileSeed profiles(conn);
    const qint32 ada = profiles.profile("Lind", {{"FirstName", "Ada"}});
    // Two indicators of the same name: the print must take the first one stored.
    profiles.indicator(ada, "Spouse Name", "Bo Lind");
    profiles.indicator(ada, "Spouse Name", "a later one");
    const qint32 vendor = test::ContactSeed(conn).contact("Blue Cars", {{"GraphicFile", "Cars.png"}});
    execute("UPDATE Concierge SET JobTitle = 'Head Concierge' WHERE Initials = 'AN'");
    const qint32 id = stored("Lind", "Transport", DataEntryLine("Company", "Blue Cars"), ada);
    execute("UPDATE LogBook SET ContactID = ?, ReferTime = '19:30', RoomNumber = '12' WHERE LogID = ?", {vendor, id});
    // Copies of the entries handed over, one for each report, in the order of the print icons.
    std::vector<EntryPrint> handed;
    for (const Report<EntryPrint>* report : {&rpt::obj::PrintLogbookEntry, &rpt::obj::PrintConfirmationReport,
                                             &rpt::obj::PrintGuestServiceRequest, &rpt::obj::PrintVendorServiceRequest})
        RegisterReport(*report, [&handed](PrintWindowBase&, const EntryPrint& e) { handed.push_back(e); });
    App().Options.ConfirmationStyleSetting = 1;
    auto w = openListed({id}, 0);
    // The panel is opened so that its rows hold the entry's values, which the print takes from
    // there.
    w->panel().imgShowForm_Click();
    // Typed and not saved: the prints take it as shown.
    w->txtRoomNumber->setText("PH2");
    w->txtTextBox[3]->setNote("Sign at the gate");
    w->chkFontPlus->setChecked(true);
    w->chkComplete->setChecked(true);
    // QCheckBox::isChecked() is also true for a partially checked box, so the print has to ask for
    // the full state to tell a grey mark from a set one.
    w->chkPending->setCheckState(Qt::PartiallyChecked);
    // Each picture prints on a click, and once on a double-click (shown, so that they have
    // their sizes).
    w->show();
    for (int index = 0; index < 4; ++index) {
        // One handler for each print. A double-click that printed twice would open a second dialog
        // and hand over a second entry, which the count below would show.
        ui->modalHandlers.push_back([](QDialog*) { return 0; });
        if (index % 2 == 0) test::MouseClick(w->imgPrint[size_t(index)]);
        else test::MouseDoubleClick(w->imgPrint[size_t(index)]);
        EXPECT_EQ(handed.size(), size_t(index + 1));
    }
    ASSERT_EQ(handed.size(), 4u);
    // The four reports get the same complete entry, including what was typed and not saved,
    // whatever each of them goes on to print.
    for (const EntryPrint& e : handed) {
        EXPECT_EQ(e.logId, id);
        EXPECT_EQ(e.profileId, ada);
        EXPECT_EQ(e.contactId, vendor);
        EXPECT_EQ(e.logTypeId, transport);
        EXPECT_EQ(e.lastName, "Lind");
        EXPECT_EQ(e.roomNumber, "PH2");
        EXPECT_EQ(e.reference, w->txtSelect[0]->text());
        EXPECT_EQ(e.referenceDate, QDate(2026, 12, 24));
        // An empty date box gives an invalid date, not today's.
        EXPECT_FALSE(e.arrivalDate.isValid());
        EXPECT_EQ(e.referTime, "19:30");
        EXPECT_EQ(e.category, "Transport");
        EXPECT_TRUE(e.complete);
        EXPECT_FALSE(e.pending) << "a grey mark is not checked";
        EXPECT_TRUE(e.largeFont);
        // Transport's three rows and the added one. The field after them, index 4, is not in use
        // and is marked as not shown.
        EXPECT_EQ(e.lineCount, 4);
        EXPECT_EQ(e.note, w->txtLogEntry->note());
        EXPECT_EQ(e.enteredBy, "Anna");
        EXPECT_EQ(e.fields[0].caption, "Company");
        EXPECT_EQ(e.fields[0].value, "Blue Cars");
        EXPECT_TRUE(e.fields[0].shown);
        EXPECT_FALSE(e.fields[0].doNotPrint);
        // A Qt label needs "&&" to show one "&", so the caption is turned back before it is handed
        // to the print.
        EXPECT_EQ(e.fields[3].caption, "Meet & Greet") << "the caption as printed, its \"&\" single";
        EXPECT_TRUE(e.fields[3].doNotPrint);
        EXPECT_EQ(e.fields[3].value, "Sign at the gate");
        EXPECT_FALSE(e.fields[4].shown);
        EXPECT_EQ(e.spouse, "Bo Lind") << "the first one stored";
        EXPECT_EQ(e.pictureFile, "Cars.png");
        EXPECT_EQ(e.signerTitle, "Head Concierge");
    }
    EXPECT_EQ(App().Print.PrintSourceForm, nullptr);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookCommandsTest, PdfAndEmailOfTheEntrysGuestDocumentsIsAddressedToTheGuest) {
    App().WorkFolder = home.path() + "/Work/";
    QDir().mkpath(App().WorkFolder);
    const qint32 ada = test::ProfileSeed(conn).profile("Lind", {{"FirstName", "Ada"}, {"EmailAddress", "ada@example.org"}});
    const qint32 linked = stored("Lind", "Dining", "Window table", ada);
    const qint32 unlinked = stored("Smith");
    // Draws one short page, so that the PDF command has something to write.
    auto page = [](PrintWindowBase& w) {
        ReportFrame frame(w, App().Options.ReportPaperSize);
        frame.start();
        frame.vp.paragraph("Ada Lind");
        frame.finish();
    };
    for (const Report<EntryPrint>* report : {&rpt::obj::PrintConfirmationReport, &rpt::obj::PrintGuestServiceRequest,
                                             &rpt::obj::PrintVendorServiceRequest, &rpt::lh::PrintGuestConfirmation})
        RegisterReport(*report, [page](PrintWindowBase& w, const EntryPrint&) { page(w); });
    std::vector<MailMessage> mails;
    // Stands for the mail dialog and reports the mail as sent.
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        mails.push_back(m);
        return true;
    });
    struct Case {
        const char* name;
        qint32 entry;
        int index, style;
        QString to;
    };
    // The mail goes to the guest for the guest's own documents only; the vendor request must not
    // carry the guest's address. The entry without a profile comes last on purpose, to show that
    // the address of an earlier mail does not linger.
    const Case cases[] = {
        {"confirmation as a report", linked, 1, 1, "ada@example.org"},
        {"confirmation on letterhead", linked, 1, 2, "ada@example.org"},
        {"guest service request", linked, 2, 1, "ada@example.org"},
        {"vendor request: not the guest's", linked, 3, 1, "Receipient"},
        {"an entry without a profile, after the guest's", unlinked, 2, 1, "Receipient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().Options.ConfirmationStyleSetting = qint16(c.style);
        auto w = openListed({c.entry}, 0);
        mails.clear();
        ui->messages.clear();
        // The PDF button is pressed while the print window is open, since the command returns only
        // after it has closed.
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* print = qobject_cast<PrintWindowBase*>(d);
            EXPECT_NE(print, nullptr) << d->objectName().toStdString();
            if (print) print->cmdPDF_Click(1);
            return 0;
        });
        w->output().imgPrint_DblClick(c.index);
        EXPECT_TRUE(ui->modalHandlers.empty());
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].to, c.to);
        ASSERT_EQ(mails[0].attachments.size(), 1);
        // The attachment must still exist once the print window has gone, because the mail refers
        // to it by its path.
        EXPECT_TRUE(QFile::exists(mails[0].attachments[0]));
    }
}

// ---- E-mail -------------------------------------------------------------------------------

TEST_F(LogbookCommandsTest, MailBodiesOfTheThreeRequests) {
    const QString crlf = "\r\n";
    setOption(opt::Valediction, QString("Kind regards"));
    // The note is given the full card number, so the masking seen below is the work of the window
    // and the mail, not of the test data.
    const qint32 id = stored("Smith", "Transport", DataEntryLine("Company", "Blue Cars") +
                                                      DataEntryLine("Credit Card Number", kVisa) + " (AN 2026/12/01 10:00)");
    execute("UPDATE LogBook SET ReferTime = '19:30', RoomNumber = '12' WHERE LogID = ?", {id});
    auto w = openListed({id}, 0);
    w->panel().imgShowForm_Click();
    // Marks the card row as not to be printed. The confirmation then leaves it out, while the
    // guest and vendor requests still list it, masked.
    w->lblDNP[2]->setText("DnP");
    protectCards(true);
    const QDate refer(2026, 12, 24);
    // Built with the same formats as the program, so the expected day follows the system's
    // language and region.
    const QString day = vb::format(refer, "dddd") + ", " + ShortDateText(refer);
    const QString signature = "Signature:  " + QString(27, '_') + crlf + crlf + "Date:  " + QString(12, '_') + crlf + crlf;
    // The language's guest-form texts as the internationalisation window stores them, in place
    // of a new database's captions (the time word shortened).
    const std::vector<std::pair<int, QString>> texts = {
        {2, "Confirmation for:"}, {3, "Room Number:"}, {4, "is Confirmed as:"}, {5, "Arriving:"}, {6, "Your Request:"},
        {7, "For This Date:"}, {8, "Additional Information:"}, {9, "Signature:"}, {10, "Date:"}, {14, "Logbook ID:"},
        {15, "Reference Date:"}, {16, "Type of Request:"}, {18, "Concierge Services"}, {28, "Guest Service Request for"},
        {30, "at"}};
    // The full set of texts is seeded first and single ones are replaced after it; the other way
    // round the defaults would overwrite them.
    test::SeedGuestFormTexts(*conn, {}, App().Options.CurrentLanguageID);
    for (const auto& [n, text] : texts)
        test::AppSeed(conn).text(App().Options.CurrentLanguageID, "I", n, text);

    // 19:30 is written as "07:30 pm" as long as the TimeSegments option is off.
    EXPECT_EQ(w->output().EntryMailBody(0), "Guest Service Request for John Smith" + crlf + crlf + "Reference Date: " + day +
                                       " at 07:30 pm" + crlf + "Type of Request: Transport" + crlf + crlf +
                                       "Company   Blue Cars" + crlf + "Credit Card Number   " + kMaskedVisa + crlf + crlf +
                                       crlf + signature);
    EXPECT_EQ(w->txtTextBox[2]->note(), kMaskedVisa) << "the masked card stays in its row";
    // Company is the only row listed here: the card row is marked and the pick-up time is empty.
    EXPECT_EQ(w->output().EntryMailBody(1), "Confirmation for: John Smith" + crlf + crlf + crlf + "Your Request: Transport" + crlf +
                                       "For This Date: " + day + " at 07:30 pm is Confirmed as:" + crlf +
                                       "Company   Blue Cars" + crlf + crlf + "Kind regards, " + crlf + "Anna" + crlf +
                                       "Concierge Services");
    // The confirmation lists a card row that prints masked under protection, as typed without it.
    w->lblDNP[2]->setText("");
    // The full number is typed into the row. The mail masks it, but the box must keep what was
    // typed, as building a mail is no edit of the entry.
    w->txtTextBox[2]->setNote(kVisa);
    EXPECT_TRUE(w->output().EntryMailBody(1).contains("Credit Card Number   " + kMaskedVisa + crlf));
    EXPECT_EQ(w->txtTextBox[2]->note(), kVisa);
    protectCards(false);
    // Without protection the number goes out as typed, which shows that the masking above hangs on
    // that setting.
    EXPECT_TRUE(w->output().EntryMailBody(1).contains("Credit Card Number   " + kVisa + crlf));
    protectCards(true);
    w->lblDNP[2]->setText("DnP");
    // From here on the room line appears, and the time is written as 19:30.
    setOption(opt::PrintRoom, true);
    setOption(opt::TimeSegments, true);
    EXPECT_TRUE(w->output().EntryMailBody(0).contains("Room Number: 12" + crlf));
    EXPECT_TRUE(w->output().EntryMailBody(0).contains(" at 19:30" + crlf));
    // The vendor's text has its own layout: the long date of the system, no time of day although
    // one is stored, and a single blank after "Signature:" and "Date:".
    EXPECT_EQ(w->output().EntryMailBody(2), "Vendor Service Request for John Smith" + crlf + crlf + "Room Number: 12" + crlf +
                                       "Reference Date: " + QLocale::system().toString(refer, QLocale::LongFormat) + crlf +
                                       "Type of Request: Transport" + crlf + crlf + "Company   Blue Cars" + crlf +
                                       "Credit Card Number   " + kMaskedVisa + crlf + crlf + crlf + "Signature: " +
                                       QString(27, '_') + crlf + crlf + "Date: " + QString(12, '_') + crlf + crlf);
}

TEST_F(LogbookCommandsTest, MailGoesToTheMailDialogOrFallsBackToAFileAndAnEncodedLink) {
    // The "&" in the name tests the link's encoding: left as it is, it would end the subject and
    // start a new parameter.
    setOption(opt::ConfirmationText1, QString("Hotel Rose & Crown"));
    App().WorkFolder = home.path() + "/Work/";
    QDir().mkpath(App().WorkFolder);
    auto w = openListed({stored("Smith")}, 0);

    // No mail account: the text file of the user's own and the link.
    w->output().imgEmail_DblClick(0);
    const QString path = App().WorkFolder + "TempMail.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is the same body the mail would have, with one line end added.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), w->output().EntryMailBody(0) + "\r\n");
    // The text holds a guest's details, so neither the group nor other users may read the file.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // First the text file, then the mail link. The link carries a short notice instead of the
    // whole body.
    ASSERT_EQ(ui->opened.size(), 2u);
    EXPECT_EQ(ui->opened[0], path);
    EXPECT_TRUE(ui->opened[1].startsWith("mailto:?subject=Your%20Request%20-%20Hotel%20Rose%20%26%20Crown&body=As%20a%20TEMPORARY"))
        << ui->opened[1].toStdString();

    // With an account the mail dialog takes the message; its cancel is silent.
    MailAccount account;
    account.server = "smtp.example.org";
    account.user = "anna";
    account.sender = "anna@example.org";
    // The window that is already open must take notice of the account; it is not opened again.
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, "secret"));
    std::vector<MailMessage> composed;
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        composed.push_back(m);
        // Reports the dialog as cancelled. A cancel must not be taken for a missing account, so
        // neither the file nor the link may be opened.
        return false;
    });
    ui->opened.clear();
    w->output().imgEmail_DblClick(2);
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].subject, "A Request from Hotel Rose & Crown");
    EXPECT_EQ(composed[0].body, w->output().EntryMailBody(2));
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(w->output().EmailBusy);

    // The panel's mail icon sends on a click, and on a double-click once.
    test::MouseDoubleClick(w->imgEmail[1]);
    // A double-click also contains a single click; one more mail, not two, shows that it is sent
    // once.
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed[1].body, w->output().EntryMailBody(1));
    test::MouseClick(w->imgEmail[1]);
    ASSERT_EQ(composed.size(), 3u);
    EXPECT_EQ(composed[2].body, w->output().EntryMailBody(1));
    // Takes the last mail off again, so the counts below go on from 2.
    composed.pop_back();

    // With the panel's Email box the print icons send instead.
    RegisterReport(rpt::obj::PrintGuestServiceRequest, [](PrintWindowBase&, const EntryPrint&) {});
    // With this box ticked the print icon sends the mail of the same request and opens no print
    // window; none is queued here.
    w->chkEmail->setChecked(true);
    w->output().imgPrint_DblClick(2);
    EXPECT_EQ(composed.size(), 3u);
    EXPECT_EQ(composed[2].subject, "Your Request - Hotel Rose & Crown");

    // With PrintLogID an unsaved entry is not mailed.
    setOption(opt::PrintLogID, true);
    auto fresh = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    fresh->output().imgEmail_DblClick(1);
    EXPECT_EQ(ui->messages.back().text, "You must <Save> this Logbook Entry before\rthe Logbook ID can be emailed.");
    EXPECT_EQ(composed.size(), 3u);
}

// ---- Map, summary, spelling and About --------------------------------------------------------

TEST_F(LogbookCommandsTest, MapLinkRunsFromTheHotelToTheContact) {
    // The contact has no postal code, which leaves a gap that the link below has to keep.
    const qint32 contact = test::ContactSeed(conn).contact(
        "Bistro & Bar", {{"Address", "5 Oak Ave"}, {"City", "Springfield"}, {"State", "IL"}, {"PostalCode", ""}});
    const qint32 id = stored("Smith");
    execute("UPDATE LogBook SET ContactID = ? WHERE LogID = ?", {contact, id});
    auto w = openListed({id}, 0);
    EXPECT_TRUE(shown(w->imgMap));
    const QString mapping = "Please enter your mapping information by selecting\rthe Administration tab and clicking "
                            "the'Create Your Own Map' button.";
    // The hotel's own address is not entered yet, so there is no starting point, and the message
    // says where to set it.
    w->output().imgMap_DblClick();
    EXPECT_EQ(ui->messages.back().text, mapping);

    setOption(opt::MapName, QString("Grand Hotel"));
    setOption(opt::MapAddress, QString("12 Main St"));
    setOption(opt::MapCity, QString("Springfield"));
    setOption(opt::MapState, QString("IL"));
    setSetting(setting::PropertyID, "0");
    setSetting(setting::MapProvider, "Google");
    // A map page that is none or no web address is not opened; the message names who sets it.
    for (const char* url : {"", "/usr/bin/xterm", "file:///tmp/map.html"}) {
        setSetting(setting::MapURL, url);
        ui->messages.clear();
        w->output().imgMap_DblClick();
        EXPECT_TRUE(ui->opened.empty()) << url;
        EXPECT_EQ(ui->texts(), QStringList{"The map page is not set up.  Please ask your administrator to enter its web "
                                           "address."})
            << url;
    }

    setSetting(setting::MapURL, "https://maps.example.org/route");
    w->output().imgMap_DblClick();
    ASSERT_EQ(ui->opened.size(), 1u);
    // Inside the parts a blank becomes "+" and "&" becomes "%26". The missing postal codes leave
    // ",%20%20" between the state and the name, and the ID at the end is the PropertyID set above.
    EXPECT_EQ(ui->opened[0], "https://maps.example.org/route?from=12+Main+St,Springfield,IL,%20%20(Grand+Hotel)"
                             "&to=5+Oak+Ave,Springfield,IL,%20%20(Bistro+%26+Bar)&ID=0");

    // Without any address the link has no end, so the message comes instead, and the count of
    // opened pages stays at 1.
    execute("UPDATE Contact SET Address = '', City = '', State = '' WHERE ContactID = ?", {contact});
    w->output().imgMap_DblClick();
    EXPECT_EQ(ui->messages.back().text, "We do NOT have an Ending address.");
    EXPECT_EQ(ui->messages.back().title, "No Ending Address");
    EXPECT_EQ(ui->opened.size(), 1u);
}

// With the route service chosen the map image prints the route sheet from the hotel to the
// entry's contact (a fake engine makes the route), or says that routes are not set up.
TEST_F(LogbookCommandsTest, MapImageWithTheRouteServicePrintsTheRouteSheet) {
    // The blanks around the address are deliberate: the sheet prints them as stored, but the
    // search for the route must trim them.
    const qint32 contact = test::ContactSeed(conn).contact(
        "Bistro & Bar", {{"Address", " 5 Oak Ave "}, {"City", "Springfield"}, {"State", "IL"}, {"PostalCode", ""}});
    const qint32 id = stored("Smith");
    execute("UPDATE LogBook SET ContactID = ? WHERE LogID = ?", {contact, id});
    setOption(opt::MapName, QString("Grand Hotel"));
    setOption(opt::MapAddress, QString("12 Main St"));
    setOption(opt::MapCity, QString("Springfield"));
    setOption(opt::MapState, QString("IL"));
    setOption(opt::MapPostalCode, QString("62701"));
    setSetting(setting::MapProvider, "Routes");
    // A web map page is set as well, to show that the provider setting decides and no page is
    // opened.
    setSetting(setting::MapURL, "https://maps.example.org/route");
    auto w = openListed({id}, 0);
    // Clicks the map image and tells whether a print window opened, running the given checks
    // inside it.
    auto click = [&](const std::function<void(PrintWindowBase&)>& check) {
        bool shown = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* p = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(p);
            if (p) check(*p);
            shown = true;
            return 0;
        });
        ui->messages.clear();
        w->output().imgMap_DblClick();
        // If no window opened, the handler is still queued and would answer the wrong dialog
        // later, so it is taken back.
        if (!shown) ui->modalHandlers.pop_back();
        return shown;
    };

    // Not set up: no engine, or an engine a site has not given its services.
    const QString notSetUp = "Routes and route maps are not set up.  Please ask your administrator to set the route "
                             "service on the Mapping Options tab of the Configuration Options.";
    EXPECT_FALSE(click([](PrintWindowBase&) {}));
    EXPECT_EQ(ui->texts(), QStringList{notSetUp});
    // An engine is there, but its second function says that it is not ready. The user gets the
    // same message as with no engine at all.
    SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; }, [] { return false; });
    EXPECT_FALSE(click([](PrintWindowBase&) {}));
    EXPECT_EQ(ui->texts(), QStringList{notSetUp});

    std::vector<std::pair<QString, QString>> searched;
    // Given without a readiness function, the engine counts as ready. It notes the two addresses
    // it was asked for and answers with a fixed route and map.
    SetRouteProvider([&](const RoutePlace& start, const RoutePlace& end) {
        searched.push_back({RouteSearchText(start, false), RouteSearchText(end, false)});
        QImage map(200, 100, QImage::Format_RGB32);
        map.fill(Qt::darkGreen);
        return RouteAnswer{RouteAnswer::Outcome::Routed,
                           "Time\tDistance\tDirections\r\n0:00\t0.0 mi\tDepart\r\nSUMMARY\r\nSummary:\r\n2.5 miles (4 km)", map};
    });
    EXPECT_TRUE(click([](PrintWindowBase& p) {
        EXPECT_EQ(App().Print.ReportCaption, "Point to Point");
        EXPECT_EQ(test::LabelRows(p.doc()), (QStringList{"Starting Address:|Ending Address:", "Grand Hotel|Bistro & Bar",
                                                          "12 Main St| 5 Oak Ave ", "Springfield, IL  62701|Springfield, IL  ",
                                                          "|"}));
        EXPECT_EQ(test::Pictures(p.doc().pages().at(0)).size(), 1u);
        // The directions end before "\nSUMMARY", so the line end in front of it is cut in two and
        // its "\r" remains.
        EXPECT_EQ(p.txtDirections, "Time\tDistance\tDirections\r\n0:00\t0.0 mi\tDepart\r");
    }));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].first, "12 Main St, Springfield, IL, 62701");
    EXPECT_EQ(searched[0].second, "5 Oak Ave, Springfield, IL, ") << "the contact's address only, trimmed";
    EXPECT_TRUE(ui->opened.empty()) << "no web map page";

    // A contact without an address: the sheet says so, asks no route and opens no print window.
    execute("UPDATE Contact SET Address = '', City = '', State = '' WHERE ContactID = ?", {contact});
    EXPECT_FALSE(click([](PrintWindowBase&) {}));
    EXPECT_EQ(ui->texts(), QStringList{"We do NOT have an Ending address."});
    // Still one search: the missing address is noticed before the engine is asked.
    EXPECT_EQ(searched.size(), 1u);
}

TEST_F(LogbookCommandsTest, SummarySpellingAndAbout) {
    test::LogbookSeed seed(conn);
    const qint32 dinner = seed.category("Dinner");
    const QStringList labels = {"Restaurant:", "Party Size:", "Fish & Chips:", "Secret:"};
    for (int i = 0; i < labels.size(); ++i) // the last row is not printed
        seed.designField(dinner, labels[i], {{"SequenceNo", i}, {"EncryptThis", 0}, {"DoNotPrint", i == 3 ? 1 : 0}});
    auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dinner"));
    w->panel().cboTypes_Click();
    w->panel().imgShowForm_Click();
    // The date in the summary is taken from this second date box; the reference date in the first
    // one stays empty here.
    w->txtSelect[1]->setText(ShortDateText(QDate(2027, 3, 1)));
    w->txtTextBox[0]->setNote("Chez Nous");
    w->txtTextBox[1]->setNote("4");
    w->txtTextBox[2]->setNote("yes");
    w->txtTextBox[3]->setNote("hidden from the summary");
    QString summary;
    // The text is copied while the dialog is open, since the dialog may be gone when the command
    // returns.
    ui->modalHandlers.push_back([&summary](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmShowRecord");
        summary = qobject_cast<frmShowRecord*>(d)->shownText();
        return 0;
    });
    w->output().cmdExport_Click();
    // The category in capitals, the date, then the filled rows joined by " / ". The caption shows
    // a single "&", and the row marked not to print is missing.
    EXPECT_EQ(summary, "DINNER - " + ShortDateText(QDate(2027, 3, 1)) +
                           " - Restaurant: Chez Nous / Party Size: 4 / Fish & Chips: yes");

    for (NoteBox* b : w->txtTextBox) b->setNote("");
    w->txtSelect[1]->clear();
    ui->modalHandlers.push_back([&summary](QDialog* d) {
        summary = qobject_cast<frmShowRecord*>(d)->shownText();
        return 0;
    });
    w->output().cmdExport_Click();
    // With all rows and the date empty just the category and its separator remain, without empty
    // captions or stray slashes.
    EXPECT_EQ(summary, "DINNER - ");

    App().User.IsAuthorized = false;
    // The 0 stands in place 11, the right that the export asks for.
    test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Logbook", "1111111111011"}});
    w->output().cmdExport_Click();
    EXPECT_EQ(ui->messages.back().text, "You are not authorized to Export Logbook Information.");

    // Blanks alone count as no text, and the early end must still lower the busy flag, or the next
    // spell check would be ignored.
    w->txtDescription->setNote("  ");
    w->output().cmdSpellCheck_Click();
    EXPECT_EQ(ui->messages.back().text, "There is nothing in the Descriptive Text to spell check!");
    EXPECT_FALSE(w->output().SpellBusy);

    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->output().imgLogo_DblClick();
    EXPECT_EQ(ui->modalsShown.back(), "frmAbout");
}

// ---- Links, contacts, reminders, history and cards ----------------------------------------

TEST_F(LogbookCommandsTest, DocumentLinksNeedASavedEntryAndOpenOnlySafely) {
    // Links are stored under the entry's LogID, which an unsaved entry does not have.
    auto fresh = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    fresh->links().cmdDocLink_Click();
    EXPECT_EQ(ui->messages.back().text, "Logbook entry must be <Save>d before maintaining its document links.  Thank you.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ContactDocs").toInt(), 0);

    const qint32 id = stored("Smith");
    InsertCDocument({"L", id}, "Menu", "https://example.org/menu");
    auto w = openListed({id}, 0);
    // The heading and one link.
    ASSERT_EQ(w->grdDocument->rows(), 2);
    EXPECT_EQ(w->grdDocument->textMatrix(1, 1), "https://example.org/menu");
    QVariant asked;
    Launcher::add(win::frmContactDoc, [&](const WindowRequest& r) {
        asked = r.value;
        // The document window is played by adding a link while it is open, so the grid must be
        // read again after it closes to reach three rows.
        InsertCDocument({"L", id}, "Tool", "/usr/bin/env");
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->links().cmdDocLink_Click();
    const auto docs = asked.value<ContactDocRequest>();
    EXPECT_EQ((DocOwner{docs.ownerKind, docs.ownerId}), (DocOwner{"L", id}));
    EXPECT_EQ(docs.ownerName, "John Smith");
    ASSERT_EQ(w->grdDocument->rows(), 3);

    // Row 1 is a web address and opens. Row 2 points to a program and must not be started; the
    // message names it instead.
    for (int r = 1; r <= 2; ++r) {
        w->grdDocument->setRow(r);
        w->links().grdDocument_DblClick();
    }
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->opened[0], "https://example.org/menu");
    EXPECT_TRUE(ui->messages.back().text.contains("/usr/bin/env")) << "a program is refused by name";
}

TEST_F(LogbookCommandsTest, RowContactButtonFillsTheRowsFromThePickedContact) {
    const qint32 dinner = test::LogbookSeed(conn).category("Dinner");
    // Contact2DE gives this row the button that fills it from a contact.
    test::LogbookSeed(conn).designField(dinner, "Restaurant", {{"SequenceNo", 0}, {"Contact2DE", "1"}, {"EncryptThis", 0}});
    const qint32 contact = test::ContactSeed(conn).contact("Chez Nous", {{"Address", "1 Quay"}, {"City", "Port"}});
    QString searched;
    // Captured by reference below, so the test can change the pick between two clicks.
    int picks = contact;
    Launcher::add(win::frmGetContact, [&](const WindowRequest& r) {
        searched = r.value.toString();
        // The contact window returns its choice through this global; 0 means closed without one.
        App().Handover.CurrentContactID = picks;
        return new QDialog(r.owner);
    });
    auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dinner"));
    w->panel().cboTypes_Click();
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(shown(w->cmdRolodex[0]));
    w->txtTextBox[0]->setNote("Chez");
    picks = 0; // closed without a pick: nothing changes
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->links().cmdRolodex_Click(0);
    // What already stands in the row is handed over as the text to search for.
    EXPECT_EQ(searched, "Chez");
    EXPECT_EQ(w->txtTextBox[0]->note(), "Chez");
    picks = contact;
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->links().cmdRolodex_Click(0);
    EXPECT_EQ(w->txtTextBox[0]->note(), "Chez Nous");
    EXPECT_EQ(w->lblContactID->text(), QString::number(contact));
    EXPECT_FALSE(shown(w->picContactFrame));
    // The choice is cleared after use, so a later window closed without a pick cannot take up this
    // contact again.
    EXPECT_EQ(App().Handover.CurrentContactID, 0);
    EXPECT_EQ(App().Options.ContactSearchSource, 16);
}

TEST_F(LogbookCommandsTest, RemindersHistoryAndCardsAreRefusedAsTheyShouldBe) {
    Launcher::remove(win::frmSetMessager); // first as if the reminder window were not built
    const qint32 id = stored("Smith");
    giveCard(id);
    auto w = openListed({id}, 0);
    EXPECT_FALSE(w->imgReminder->isEnabled()) << "the reminder window is not built yet";
    // The button to show the card appears because giveCard() ran before the window was opened.
    EXPECT_TRUE(shown(w->cmdShowEncCC[0]));
    auto fresh = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    struct Case {
        const char* name;
        bool saved, restricted, authorized;
        const char* viewer;
        std::function<void(frmLogbook&)> act;
        const char* message;
    };
    // Each case should stop at one particular refusal. The guest viewer is known by name and
    // refused despite full rights, a restricted administrator may not see cards, and the unsaved
    // history is reported as unsaved even to a user without the right.
    const std::vector<Case> cases = {
        {"guest viewer reminder", true, false, true, "Guest Viewer", [](frmLogbook& f) { f.links().imgReminder_DblClick(); },
         "As a Guest or Restricted User you do not have the ability to use messaging.  Thank you."},
        {"unsaved reminder", false, false, true, "", [](frmLogbook& f) { f.links().imgReminder_DblClick(); },
         "Logbook entry must be <Save>d before sending a reminder.  Thank you."},
        {"reminder without right", true, false, false, "", [](frmLogbook& f) { f.links().imgReminder_DblClick(); },
         "You are not authorized to Send Logbook Messages."},
        {"history without right", true, false, false, "", [](frmLogbook& f) { f.links().cmdUnsentMsg_Click(); },
         "You are not authorized to View Logbook Messages."},
        {"unsaved history", false, true, false, "", [](frmLogbook& f) { f.links().cmdUnsentMsg_Click(); },
         "This logbook entry has not been saved.  There are no messages.  Thank you."},
        {"card of a restricted administrator", true, true, true, "", [](frmLogbook& f) { f.links().cmdShowEncCC_Click(); },
         "You are not authorized to Decrypt Credit Card Numbers."},
        {"card of an unsaved clone", false, false, true, "", [](frmLogbook& f) { f.links().cmdShowEncCC_Click(); },
         "Entry must be <Saved> before the credit card may be decrypted."},
        {"notification list without right", true, false, false, "", [](frmLogbook& f) { f.links().cmdOther_Click(); },
         "You are not authorized to Maintain Guest Notifications."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().User.IsAuthorized = c.authorized;
        App().User.IsRestricted = c.restricted;
        App().User.CurrentConcierge = QString(c.viewer).isEmpty() ? "Anna" : c.viewer;
        ui->messages.clear();
        c.act(c.saved ? *w : *fresh);
        // Exactly one message: the command must stop at its first refusal and not go on to the
        // next check.
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
    }
    // The history of a saved entry opens for a restricted user without the right.
    App().User.CurrentConcierge = "Anna";
    App().User.IsAuthorized = false;
    App().User.IsRestricted = true;
    std::vector<int> shownFor;
    Launcher::add(win::frmLogbookMsgs, [&](const WindowRequest& r) {
        shownFor.push_back(r.value.toInt());
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->links().cmdUnsentMsg_Click();
    // The history window gets the entry's LogID as its value.
    EXPECT_EQ(shownFor, std::vector<int>{id});

    // The reminder window, once there, is handed the entry and its reference date.
    App().User.IsAuthorized = true;
    App().User.IsRestricted = false;
    EntryReminderRequest asked;
    Launcher::add(win::frmSetMessager, [&](const WindowRequest& r) {
        asked = r.value.value<EntryReminderRequest>();
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->links().imgReminder_DblClick();
    EXPECT_EQ(asked.logId, id);
    // The reference date is handed over as the text in the box, not as a date value.
    EXPECT_EQ(asked.referenceDate, w->txtSelect[0]->text());
}

TEST_F(LogbookCommandsTest, GuestBoxesTakeProperCaseAndDroppedText) {
    auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
    w->txtLastName->setText("o'neil-smith");
    // Leaving the box changes nothing while the option is off; the same call below does once it is
    // on.
    w->frontPage().txtName_LostFocus(w->txtLastName);
    EXPECT_EQ(w->txtLastName->text(), "o'neil-smith");
    setOption(opt::ProperCaseName, true);
    w->frontPage().txtName_LostFocus(w->txtLastName);
    // Capitals also follow the apostrophe and the hyphen, not just the start of the name.
    EXPECT_EQ(w->txtLastName->text(), "O'Neil-Smith");
    EXPECT_TRUE(w->state().DataChanged);

    // The room box takes no more than its column holds.
    QLabel card("VISA  xxxxxxxxxxxx1111  Exp. 12/29");
    // The label's 34 characters are cut to 25: the card type, two blanks, the masked number, two
    // blanks and the "E".
    w->frontPage().txtGuestBox_Drop(w->txtRoomNumber, &card);
    EXPECT_EQ(w->txtRoomNumber->text(), "VISA  xxxxxxxxxxxx1111  E");
    // A text box serves as a source just like a label.
    w->frontPage().txtGuestBox_Drop(w->txtGuestID, w->txtRoomNumber);
    EXPECT_EQ(w->txtGuestID->text(), w->txtRoomNumber->text());
    // A button is no source of text, so dropping it leaves the box as it was.
    QPushButton other("x");
    w->frontPage().txtGuestBox_Drop(w->txtGuestID, &other);
    EXPECT_EQ(w->txtGuestID->text(), w->txtRoomNumber->text());
}
