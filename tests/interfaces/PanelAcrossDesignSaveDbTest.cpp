// An entry window whose panel was laid out before an administrator saved its category's design
// anew (a caption renamed, a row freed): its saves and bookings never write a row under a caption
// the design gave up. The window lays its rows out again under the design as it stands, each typed
// value kept, says so, and stores nothing until saved again; a booking's number lands in the block
// under the caption the partner's options now name.
#include "DiningEntryFixture.h"
#include "app/Options.h"
#include "interfaces/frmOTCancel.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

class PanelAcrossDesignSaveTest : public DiningEntryFixture {
protected:
    qint32 dining() { return scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining Out'").toInt(); }
    // The administrator's design save at another workstation: Confirmation # renamed Booking #
    // (the partner's option follows it), or freed.
    void renameConfirmation() {
        DataEntryDesign design = GetDEEditDefinition(dining());
        design[Confirmation].label = "Booking #:";
        ASSERT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
        ASSERT_EQ(GetOption(opt::OTConfirmation), "Booking #:");
    }
    void freeConfirmation() {
        DataEntryDesign design = GetDEEditDefinition(dining());
        design[Confirmation].label.clear();
        ASSERT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
    }
    // What the readers of the stored entry read for a caption, as the design now stands.
    QString readStored(qint32 id, const QString& caption) {
        const QString note = stored(id);
        const DESpan place = StoredPlace(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt());
        return DENote(note, place, DesignRows(GetDEDesign(dining()))).element(caption).value;
    }
    int confirms() {
        int n = 0;
        for (const QJsonObject& q : site.requests()) n += q["target"].toString() == "/cs_confirm.asp";
        return n;
    }
    // The design as the fixture made it, and the partner's option with it.
    void restoreDesign() {
        DataEntryDesign design = GetDEEditDefinition(dining());
        design[Confirmation].label = kDiningCaptions[Confirmation];
        ASSERT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
        setOption(opt::OTConfirmation, QString(kDiningCaptions[Confirmation]));
    }
    // The panel's Save and the entry's, as the user presses them again; the entry's ID.
    qint32 saveAgain(frmLogbook& w) {
        ui->messages.clear();
        w.cmdSave_Click(2);
        w.cmdSave_Click(0);
        w.state().DataChanged = false;
        return w.logId();
    }
    bool told(const QString& words) {
        for (const ShownMessage& m : ui->messages)
            if (m.title == "Data Entry Fields Changed" && m.text.contains(words)) return true;
        return false;
    }
};

} // namespace

// The row typed after the rename and stored: by the panel's Save, by the entry's Save with the row
// not yet composed, for a stored entry and for a new one. The first save is refused and says why, the
// panel then shows "Booking #:" with the value typed; the next stores it under "Booking #:".
TEST_F(PanelAcrossDesignSaveTest, ARowTypedAfterARenameIsStoredUnderItsNewCaption) {
    enum How { PanelSaveOfAStoredEntry, EntrySaveOfAStoredEntry, PanelSaveOfANewEntry };
    for (const How how : {PanelSaveOfAStoredEntry, EntrySaveOfAStoredEntry, PanelSaveOfANewEntry}) {
        SCOPED_TRACE(int(how));
        std::unique_ptr<frmLogbook> w;
        if (how == PanelSaveOfANewEntry) {
            w = entry();
        } else {
            const qint32 id = storedEntry();
            ASSERT_GT(id, 0);
            w = openStored(id);
            w->panel().imgShowForm_Click();
        }
        ASSERT_EQ(w->lblLabel[Confirmation]->text(), "Confirmation #:");
        ASSERT_NO_FATAL_FAILURE(renameConfirmation());
        row(*w, Confirmation)->setNote("R-5");
        ui->messages.clear();
        w->cmdSave_Click(how == EntrySaveOfAStoredEntry ? 0 : 2);
        EXPECT_TRUE(told("\"Confirmation #:\" is now \"Booking #:\"")) << ui->texts().join("|").toStdString();
        EXPECT_EQ(w->lblLabel[Confirmation]->text(), "Booking #:");
        EXPECT_EQ(row(*w, Confirmation)->note(), "R-5") << "the value typed stays on the screen";
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
        if (how != PanelSaveOfANewEntry) {
            EXPECT_FALSE(stored(w->logId()).contains("R-5")) << "nothing was stored";
        }
        const qint32 id = saveAgain(*w);
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        const QString note = stored(id);
        EXPECT_FALSE(note.contains("Confirmation #:")) << note.toStdString();
        EXPECT_EQ(note.count("Booking #: R-5\r\n"), 1) << note.toStdString();
        EXPECT_EQ(readStored(id, "Booking #:"), "R-5");
        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Confirmation)->note(), "R-5");
        w->state().DataChanged = false;
        w.reset();
        ASSERT_NO_FATAL_FAILURE(restoreDesign());
    }
}

// A row freed while its value was typed: the value is said and kept in the note being typed.
TEST_F(PanelAcrossDesignSaveTest, AValueOfARowFreedMeanwhileIsSaidAndKeptInTheNote) {
    auto w = entry();
    row(*w, Confirmation)->setNote("R-6");
    ASSERT_NO_FATAL_FAILURE(freeConfirmation());
    w->cmdSave_Click(2);
    EXPECT_TRUE(told("Confirmation #: R-6")) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(w->lblLabel[Confirmation]->isHidden());
    EXPECT_TRUE(w->txtDescription->note().contains("Confirmation #: R-6\r\n")) << w->txtDescription->note().toStdString();
    const qint32 id = saveAgain(*w);
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(id).count("R-6"), 1) << stored(id).toStdString();
    EXPECT_EQ(readStored(id, "Restaurant:"), "Alpha Bistro");
}

// A booking from a window laid out before the rename: the booking asked first is refused with the
// words; the next one, and one whose partner answers while the design is saved, put the number into
// the block under "Booking #:".
TEST_F(PanelAcrossDesignSaveTest, ABookingsNumberGoesIntoTheBlockUnderTheCaptionNow) {
    for (const bool duringTheAnswer : {false, true}) {
        SCOPED_TRACE(duringTheAnswer);
        const qint32 id = storedEntry();
        ASSERT_GT(id, 0);
        auto w = openStored(id);
        w->panel().imgShowForm_Click();
        if (!duringTheAnswer) {
            ASSERT_NO_FATAL_FAILURE(renameConfirmation());
            ui->messages.clear();
            w->booking().imgOpenTable_DblClick();
            EXPECT_TRUE(told("\"Confirmation #:\" is now \"Booking #:\"")) << ui->texts().join("|").toStdString();
            EXPECT_EQ(confirms(), 0) << "nothing was asked of the partner";
            bookWhenShown("R-81");
        } else {
            site.reply(200, PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
            ui->modalHandlers.push_back([this](QDialog* d) {
                auto* booking = static_cast<frmOpenTable*>(d);
                booking->cmdSearch_Click();
                booking->grdSchedule_Click(1, 6);
                renameConfirmation();
                site.reply(200, PartnerConfirmation("R-82"));
                booking->cmdSave_Click();
                return booking->result();
            });
        }
        ui->messages.clear();
        w->booking().imgOpenTable_DblClick();
        const QString number = duringTheAnswer ? "R-82" : "R-81";
        ASSERT_EQ(column(id, "OpenTableID"), number) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;
        const QString note = stored(id);
        EXPECT_FALSE(note.contains("Confirmation #:")) << note.toStdString();
        EXPECT_EQ(note.count("Booking #: " + number + "\r\n"), 1) << note.toStdString();
        EXPECT_EQ(readStored(id, "Booking #:"), number);
        // Back as it was for the next case.
        w.reset();
        ASSERT_NO_FATAL_FAILURE(restoreDesign());
    }
}

// A design save at the same moment as the entry's store, at another workstation: the store waits for
// it and is refused, showing no box; nothing of the entry is written.
TEST_F(PanelAcrossDesignSaveTest, AStoreMeetingADesignSaveAtThatMomentIsRefused) {
    const qint32 id = storedEntry();
    ASSERT_GT(id, 0);
    auto entry = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(entry);
    const std::vector<QString> captions = SlotCaptions(DesignRows(GetDEDesign(dining())));
    entry->Design = LaidOutDesign{dining(), captions};
    entry->NoteText += " ~~~ Confirmation #: R-9\r\n";
    const qint32 category = dining();
    std::latch locked(1);
    std::atomic<bool> saved{false};
    const QString connection = testDb->connectionString();
    std::thread other([&] {
        auto c = db::Connection::open(connection);
        c->beginTransaction(db::Connection::Lock::Immediate);
        if (c->engine() == db::Engine::PostgreSQL)
            c->scalar("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))", {0x44454447, category});
        c->execute("UPDATE DEDesign SET LabelText = 'Booking #:' WHERE LogTypeID = ? AND SequenceNo = ?", {category, int(Confirmation)});
        locked.count_down();
        if (c->engine() == db::Engine::PostgreSQL) {
            auto watcher = db::Connection::open(connection);
            AnotherSessionWaitsForALock(*watcher, "advisory", [&] { return saved.load(); });
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        c->commit();
    });
    locked.wait();
    const db::SaveResult result = UpdateLogBook(*entry, false, false, false, false, App().User);
    saved = true;
    other.join();
    EXPECT_FALSE(result);
    EXPECT_TRUE(entry->DesignChanged);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_FALSE(stored(id).contains("R-9")) << "nothing written";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ?", {id}).toInt(), 0);
}

// The design is saved anew while the partner cancels the entry's booking: the entry, booked and
// opened with its panel, gets a phone typed into its row and composed by the panel's Save, is marked
// cancelled and saved; "Phone:" is renamed "Telephone:" while the partner answers. The store that
// follows the partner's answer meets the rename: what is stored then is composed under the design as
// it stands, no line under "Phone:", and the window shows none either.
TEST_F(PanelAcrossDesignSaveTest, ACancellationWhoseAnswerMeetsARenameStoresNoLineUnderTheOldCaption) {
    auto first = entry();
    bookWhenShown("R-7");
    first->booking().imgOpenTable_DblClick();
    const qint32 id = first->logId();
    first->state().DataChanged = false;
    first.reset();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    ASSERT_EQ(column(id, "OpenTableID"), "R-7");
    auto w = openStored(id);
    w->panel().imgShowForm_Click();
    row(*w, Phone)->setNote("555 0101");
    w->cmdSave_Click(2);
    site.reply(200, "<html>Your reservation is cancelled</html>");
    ui->modalHandlers.push_back([this](QDialog* d) {
        DataEntryDesign design = GetDEEditDefinition(dining());
        design[Phone].label = "Telephone:";
        EXPECT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
        auto* cancel = static_cast<frmOTCancel*>(d);
        cancel->Form_Activate();
        return cancel->cancelled() ? 1 : 0;
    });
    ui->messages.clear();
    w->chkCancelled->click();
    w->cmdSave_Click(0);
    const QString note = stored(id);
    EXPECT_EQ(column(id, "COALESCE(OpenTableID, '')"), "") << ui->texts().join("|").toStdString();
    EXPECT_FALSE(note.contains("Phone: 555")) << note.toStdString() << "\n" << ui->texts().join("|").toStdString();
    EXPECT_FALSE(w->txtLogEntry->note().contains("\nPhone:")) << w->txtLogEntry->note().toStdString();
    w->state().DataChanged = false;
}

// The category's design cannot be read for a moment as the panel's Save looks for a design saved
// anew (the server out of reach, the table locked): nothing tells that the design changed, so the
// rows stand as laid out, with their values, and nothing of them is moved into the note.
TEST_F(PanelAcrossDesignSaveTest, ADesignThatCannotBeReadIsNoDesignThatFreedEveryRow) {
    auto w = entry();
    row(*w, Phone)->setNote("555 0101");
    ui->messages.clear();
    execute("ALTER TABLE DEDesign RENAME TO DEDesignAway");
    w->cmdSave_Click(2);
    execute("ALTER TABLE DEDesignAway RENAME TO DEDesign");
    EXPECT_FALSE(told("was removed")) << ui->texts().join("|").toStdString();
    EXPECT_FALSE(w->lblLabel[Restaurant]->isHidden()) << "the rows stand as laid out";
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
    EXPECT_EQ(row(*w, Phone)->note(), "555 0101");
    // The panel's Save went on under the design as laid out: its lines are the desk's block, once.
    const QString note = w->txtDescription->note();
    const DESpan block = w->txtDescription->keptSpan();
    EXPECT_EQ(note.mid(block.start, block.length()),
              "Restaurant: Alpha Bistro\r\nParty Size: 4\r\nTime: 7:30 pm\r\nPhone: 555 0101\r\nSpecial Instructions: quiet table\r\n")
        << note.toStdString();
    EXPECT_EQ(note.count("Restaurant:"), 1) << note.toStdString();
    w->state().DataChanged = false;
}

// The panel shown again (its button, as the user goes back to it) after the design renamed a row
// whose line the note holds: the row shows its value under the new caption, and the panel's Save
// stores it there.
TEST_F(PanelAcrossDesignSaveTest, APanelShownAgainAfterARenameShowsTheRowsValue) {
    auto w = entry();
    w->cmdSave_Click(2);
    ASSERT_TRUE(w->txtDescription->note().contains("Restaurant: Alpha Bistro"));
    DataEntryDesign design = GetDEEditDefinition(dining());
    design[Restaurant].label = "Venue:";
    ASSERT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->lblLabel[Restaurant]->text(), "Venue:");
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
    const qint32 id = saveAgain(*w);
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(id).count("Venue: Alpha Bistro\r\n"), 1) << stored(id).toStdString();
    EXPECT_FALSE(stored(id).contains("Restaurant:")) << stored(id).toStdString();
}

// Two captions swapped by a design save while the window stands (Party Size's row now "Time:",
// Time's row "Party Size:"): the panel shown again keeps each value under its own field, and the
// save stores each under the caption its field now bears; an entry stored before reads so too.
TEST_F(PanelAcrossDesignSaveTest, TwoCaptionsSwappedKeepEachValueUnderItsOwnField) {
    auto before = entry();
    before->cmdSave_Click(2);
    before->cmdSave_Click(0);
    const qint32 storedId = before->logId();
    ASSERT_GT(storedId, 0);
    before->state().DataChanged = false;
    auto w = entry();
    w->cmdSave_Click(2);
    DataEntryDesign design = GetDEEditDefinition(dining());
    design[Party].label = "Time:";
    design[Time].label = "Party Size:";
    ASSERT_TRUE(UpdateDEDefinition(dining(), "Dining Out", design, App().User));
    EXPECT_EQ(readStored(storedId, "Time:"), "4") << stored(storedId).toStdString();
    EXPECT_EQ(readStored(storedId, "Party Size:"), "7:30 pm") << stored(storedId).toStdString();
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->lblLabel[Party]->text(), "Time:");
    EXPECT_EQ(row(*w, Party)->note(), "4");
    EXPECT_EQ(row(*w, Time)->note(), "7:30 pm");
    const qint32 id = saveAgain(*w);
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(readStored(id, "Time:"), "4") << stored(id).toStdString();
    EXPECT_EQ(readStored(id, "Party Size:"), "7:30 pm") << stored(id).toStdString();
    EXPECT_EQ(stored(id).count("Party Size:"), 1) << stored(id).toStdString();
}
