// The panel's block in a stored entry's history, read and replaced where the window
// does not know it (a window opened anew on the entry, a booking, a partner's outcome), beside a
// later note typed in the panel's own form, and notes of real shape.
#include "DiningEntryFixture.h"
#include "app/HandoverState.h"
#include "common/frmCalendar.h"
#include "interfaces/frmOpenTable.h"
#include "platform/Vb.h"
#include "itineraries/Redesign.h"
#include "logbook/EntryBookingLinksUi.h"
#include "platform/Clock.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOpenTable.h"
#include "support/AnotherDeskWriting.h"
#include "support/Controls.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

using namespace brv;
using namespace brv::test;


class PanelBlockTest : public test::DiningEntryFixture {
protected:
    // An entry composed by the panel (4 lines) and saved; then, in a later note, a second table
    // typed in the panel's own form with one line more than the block; the window closed.
    qint32 entryWithALaterTable(const QString& later) {
        auto w = entry();
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        w->txtDescription->setNote(later);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        return id;
    }
};

const QString kLaterTable = "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\nTime: 6:00 pm\r\n"
                            "Phone: 555 0101\r\nSpecial Instructions: high chair\r\n";

// The entry opened anew (the window knows no block): the later note's table is the user's: the
// rows re-edited from the history are the block's, and the panel's Save,
// a booking and a partner's outcome replace the block alone.
TEST_F(PanelBlockTest, ALaterTableLongerThanTheBlockIsNotReadAsTheRows) {
    enum How { PanelSave, Booking, PartnerOutcome };
    for (const How how : {PanelSave, Booking, PartnerOutcome}) {
        SCOPED_TRACE(int(how));
        const qint32 id = entryWithALaterTable(kLaterTable);
        ASSERT_GT(id, 0);
        ASSERT_EQ(stored(id).count(kLaterTable), 1) << stored(id).toStdString();
        auto w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro") << "the rows shown are the block's";
        EXPECT_EQ(row(*w, Party)->note(), "4");
        ui->messages.clear();
        if (how == PanelSave) {
            row(*w, Party)->setNote("5");
            w->cmdSave_Click(2);
            w->cmdSave_Click(0);
        } else if (how == Booking) {
            bookWhenShown("R-93");
            w->booking().imgOpenTable_DblClick();
        } else {
            row(*w, Time)->setNote("8:30 PM");
            row(*w, Confirmation)->setNote("R-95");
            EXPECT_TRUE(w->store().recordPartnerOutcome("R-95", std::nullopt, "Open Table reservation #R-95 was confirmed.",
                                                        {Restaurant, Party, Time, Confirmation}));
        }
        const QString note = stored(id);
        EXPECT_EQ(note.count(kLaterTable), 1) << "the later note as typed: " << note.toStdString();
        EXPECT_EQ(note.count("Restaurant: Alpha Bistro\r\n"), 1) << note.toStdString();
        w->state().DataChanged = false;
    }
}

// A stored note led by a byte order mark (pasted from a file, or written by an older desk): the
// block's first line stands behind it. The rows read, and a booking keeps one line per row.
TEST_F(PanelBlockTest, ANoteLedByAByteOrderMarkKeepsOneSetOfLines) {
    auto w = entry();
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    w->state().DataChanged = false;
    w.reset();
    // As an older desk stored it: no place kept for the block.
    execute("UPDATE LogBook SET NoteField = ?, DEBlockStart = -1, DEBlockLength = 0 WHERE LogID = ?",
            {QString(QChar(0xFEFF)) + column(id), id});
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro") << "the first row, behind the mark nobody sees";
    row(*w, Restaurant)->setNote("Alpha Bistro");
    ui->messages.clear();
    bookWhenShown("R-94");
    w->booking().imgOpenTable_DblClick();
    const QString note = stored(id);
    EXPECT_EQ(note.count("Restaurant:"), 1) << note.toStdString();
    EXPECT_EQ(note.count("Party Size:"), 1) << note.toStdString();
    w->state().DataChanged = false;
}

// Values of real shape in the rows (joined emoji, flags, a skin tone, combining marks, a Tab, a
// line of several lines) go through the panel's Save, the entry's save with a history long enough
// to be cut into pieces, a fresh window and a booking: each row reads back as typed, once.
TEST_F(PanelBlockTest, RowsOfRealShapeReadBackAsTyped) {
    const QString notes = QString::fromUtf8("👩‍👩‍👧 high chair\tNo nuts 🇳🇴 👍🏽 Zoe\u0308 ñ\nsecond line");
    const QString restaurant = QString::fromUtf8("Ægir — İskele Balık");
    auto w = entry();
    row(*w, Restaurant)->setNote(restaurant);
    row(*w, Notes)->setNote(notes);
    w->cmdSave_Click(2);
    // A history long enough that the stored note is cut into pieces.
    w->txtDescription->setNote(w->txtDescription->note() + QString("Long words ").repeated(40) + "\r\n");
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    w->state().DataChanged = false;
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(row(*w, Restaurant)->note(), restaurant);
    EXPECT_EQ(row(*w, Notes)->note(), notes);
    row(*w, Time)->setNote("8:30 pm");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const QString note = stored(id);
    EXPECT_EQ(note.count("Special Instructions: " + notes + "\r\n"), 1) << note.toStdString();
    EXPECT_EQ(note.count("Long words "), 40);
    w->state().DataChanged = false;
}

// The Guest Notification an older desk stored longer than its column (50), left as the window
// filled it: the box holds what the column keeps, and the entry saved for another change stores
// what the box shows.
TEST_F(PanelBlockTest, AStoredNotificationLeftAsTheWindowFilledItIsStoredAsShown) {
    auto w = entry();
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    w->state().DataChanged = false;
    w.reset();
    const QString older = "Telephoned the room and left word with the porter, and slipped a note";
    ASSERT_GT(older.size(), 50);
    {
        const test::WidthChecksOff older_desk;
        execute("UPDATE LogBook SET Notified = ? WHERE LogID = ?", {older, id});
    }
    w = openStored(id);
    ASSERT_EQ(w->cboNotified->currentText(), older.left(50)) << "the box holds what the column keeps";
    ui->messages.clear();
    w->txtRoomNumber->setText("512");
    w->state().DataChanged = true;
    w->cmdSave_Click(0);
    const QString stored = scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {id}).toString();
    const QString room = scalar("SELECT RoomNumber FROM LogBook WHERE LogID = ?", {id}).toString();
    if (room == "512") {
        EXPECT_EQ(stored, w->cboNotified->currentText()) << "saved without a word: " << ui->texts().join("|").toStdString();
    } else {
        EXPECT_FALSE(ui->texts().isEmpty()) << "not saved, and nothing said";
    }
    w->state().DataChanged = false;
}

// In one window: the panel's block mended in the note (a value changed in place) and, below it, a
// second table typed in the panel's own form with one line more than the block. The block is no
// longer whole, so the window reads the note anew; every typed word stays all the same: the
// second table must not be taken for the block.
TEST_F(PanelBlockTest, AMendedBlockBesideALongerTypedTableKeepsTheTypedTable) {
    auto w = entry();
    w->cmdSave_Click(2);
    QString note = w->txtDescription->note();
    ASSERT_TRUE(note.contains("Party Size: 4\r\n")) << note.toStdString();
    note.replace("Party Size: 4\r\n", "Party Size: 6\r\n");
    w->txtDescription->setNote(note + kLaterTable);
    w->panel().imgShowForm_Click();
    row(*w, Time)->setNote("8:00 pm");
    w->cmdSave_Click(2);
    const QString composed = w->txtDescription->note();
    EXPECT_EQ(composed.count(kLaterTable), 1) << composed.toStdString();
    EXPECT_EQ(composed.count("Party Size: 6\r\n"), 1) << "the mend is the block's: " << composed.toStdString();
    w->state().DataChanged = false;
}

// Clone This Entry on an entry whose history holds, in a later note, a table in the panel's form
// longer than the block: the clone's rows are the block's.
TEST_F(PanelBlockTest, ACloneOfAnEntryWithALaterLongerTableTakesTheBlocksRows) {
    const qint32 id = entryWithALaterTable(kLaterTable);
    ASSERT_GT(id, 0);
    auto w = openStored(id);
    w->clones().cmdCloneEntry_Click();
    ASSERT_EQ(w->logId(), 0);
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro") << w->txtDescription->note().toStdString();
    EXPECT_EQ(row(*w, Party)->note(), "4");
    EXPECT_FALSE(w->txtDescription->note().contains("Beta Grill")) << w->txtDescription->note().toStdString();
    w->state().DataChanged = false;
}

// Another desk's save of the entry holding its lock changes the stored note (a row of the block
// mended, a later note added) while the partner's booking is written: the booking's lines go into
// that desk's block, its other line and its later note stay as it saved them, once. SQLite's
// write lock held past the wait: nothing is claimed.
TEST_F(PanelBlockTest, APartnersOutcomeBesideAnotherDesksMendedNoteKeepsThatDesksWords) {
    const bool postgres = conn->engine() == db::Engine::PostgreSQL;
    auto w = entry();
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    QString theirs = column(id);
    ASSERT_TRUE(theirs.contains("Special Instructions: quiet table\r\n")) << theirs.toStdString();
    theirs.replace("Special Instructions: quiet table\r\n", QString::fromUtf8("Special Instructions: cake 🎂 for İnci\r\n"));
    theirs += QString::fromUtf8(" ~~~ Guest called:\r\nParty Size: 4 confirmed\r\n (BB 2026/12/13 09:00)");
    row(*w, Time)->setNote("8:30 PM");
    row(*w, Confirmation)->setNote("R-96");
    {
        test::AnotherDeskWriting other(*testDb, *App().MainConnection,
                                       "UPDATE LogBook SET NoteField = ?, RowVersion = RowVersion + 1 WHERE LogID = ? RETURNING LogID",
                                       {theirs, id});
        const bool written = bool(w->store().recordPartnerOutcome("R-96", std::nullopt, "Open Table reservation #R-96 was confirmed.",
                                                             {Restaurant, Party, Time, Confirmation}));
        EXPECT_EQ(written, postgres);
        EXPECT_TRUE(other.release());
    }
    const QString note = stored(id);
    if (postgres) {
        for (const QString& line : {QString("Time: 8:30 PM\r\n"), QString("Confirmation #: R-96\r\n"),
                                    QString::fromUtf8("Special Instructions: cake 🎂 for İnci\r\n"),
                                    QString::fromUtf8("Guest called:\r\nParty Size: 4 confirmed\r\n (BB ")})
            EXPECT_EQ(note.count(line), 1) << line.toStdString() << " in " << note.toStdString();
        EXPECT_FALSE(note.contains("quiet table")) << note.toStdString();
    }
    w->state().DataChanged = false;
}

// A design change carries a renamed caption into the stored entries: the block's line takes the
// new caption; a later note's line typed in the panel's form (another user's words) is not the
// block's and stays as typed.
TEST_F(PanelBlockTest, ACaptionCarriedByADesignChangeLeavesALaterNoteAsTyped) {
    const QString later = "Called back:\r\nTime: they may be late, keep the table\r\n";
    auto w = entry();
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    w->txtDescription->setNote(later);
    w->cmdSave_Click(0);
    w->state().DataChanged = false;
    w.reset();
    const std::vector<QString> captions(std::begin(kDiningCaptions), std::end(kDiningCaptions));
    db::inTransaction(*conn, [&] { UpdateDEDesign(*conn, "Dining Out", {{"Time:", "Arrival Time:"}}, "AN", Clock::now(), captions); });
    const QString note = stored(id);
    EXPECT_EQ(note.count("Arrival Time: 7:30 pm\r\n"), 1) << note.toStdString();
    EXPECT_EQ(note.count(later), 1) << "the later note as typed: " << note.toStdString();
}

// Words typed inside the block, on a line of their own between two of its lines: the note keeps
// one line per row and the typed words once, by the panel's Save in the same window, and by the
// panel's Save and a booking in a window opened anew on the stored entry.
TEST_F(PanelBlockTest, AWordTypedInsideTheBlockKeepsOneSetOfLines) {
    const QString inside = "(ask for Marco at the door)\r\n";
    enum How { SameWindow, AnewPanelSave, AnewBooking };
    for (const How how : {SameWindow, AnewPanelSave, AnewBooking}) {
        SCOPED_TRACE(int(how));
        auto w = entry();
        w->cmdSave_Click(2);
        QString note = w->txtDescription->note();
        note.insert(note.indexOf("Party Size:"), inside);
        w->txtDescription->setNote(note);
        qint32 id = 0;
        if (how == SameWindow) {
            w->panel().imgShowForm_Click();
            row(*w, Time)->setNote("8:00 pm");
            w->cmdSave_Click(2);
            w->cmdSave_Click(0);
            id = w->logId();
        } else {
            w->cmdSave_Click(0);
            id = w->logId();
            w->state().DataChanged = false;
            w = openStored(id);
            w->panel().imgShowForm_Click();
            EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro") << "the first row, above the typed line";
            ui->messages.clear();
            if (how == AnewPanelSave) {
                row(*w, Time)->setNote("8:00 pm");
                if (row(*w, Restaurant)->note().isEmpty()) row(*w, Restaurant)->setNote("Alpha Bistro");
                w->cmdSave_Click(2);
                w->cmdSave_Click(0);
            } else {
                if (row(*w, Restaurant)->note().isEmpty()) row(*w, Restaurant)->setNote("Alpha Bistro");
                bookWhenShown("R-97");
                w->booking().imgOpenTable_DblClick();
            }
        }
        ASSERT_GT(id, 0);
        const QString stored = this->stored(id);
        EXPECT_EQ(stored.count("Restaurant:"), 1) << stored.toStdString();
        EXPECT_EQ(stored.count(inside), 1) << stored.toStdString();
        EXPECT_EQ(stored.count("Time:"), 1) << stored.toStdString();
        w->state().DataChanged = false;
    }
}
