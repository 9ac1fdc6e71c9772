// The panel's block kept through the edits a user makes at its edges in the entry window: an
// accidental key undone, a line end deleted and typed again. The text ends as it was, so the
// rows stay the block's: the panel shows them, and its Save writes into the block alone, never
// into a table of the user's typed below it in the panel's own form.
#include "DiningEntryFixture.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookArchive.h"
#include "logbook/frmLogbook.h"
#include "logbook/EntryBookingLinksUi.h"

#include <QTextCursor>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

class PanelBlockEditsTest : public DiningEntryFixture {};

} // namespace

// The block composed, a heading typed above it and the children's table below it; then an edit
// at one of the block's edges that leaves the text exactly as it was.
TEST_F(PanelBlockEditsTest, AnEditUndoneAtTheBlocksEdgeKeepsItsRows) {
    const struct Case {
        const char* what;
        std::function<void(NoteBox*)> edit;
    } cases[] = {
        {"Backspace at the start of the line below the block, then Enter",
         [](NoteBox* box) {
             QTextCursor c(box->document());
             c.setPosition(DocumentPosition(box, box->note().indexOf(kChildrensTable)));
             c.deletePreviousChar();
             c.insertText(QChar(QChar::ParagraphSeparator));
         }},
        {"Backspace at the start of the line below the block, then Ctrl+Z",
         [](NoteBox* box) {
             QTextCursor c(box->document());
             c.setPosition(DocumentPosition(box, box->note().indexOf(kChildrensTable)));
             c.deletePreviousChar();
             box->undo();
         }},
        {"the heading's last word and the block's first line deleted, then Ctrl+Z",
         [](NoteBox* box) {
             const QString note = box->note();
             QTextCursor c(box->document());
             c.setPosition(DocumentPosition(box, note.indexOf("birthday")));
             c.setPosition(DocumentPosition(box, note.indexOf("Party Size: 4")), QTextCursor::KeepAnchor);
             c.removeSelectedText();
             box->undo();
         }},
        {"the block's last line and the children's heading deleted, then Ctrl+Z",
         [](NoteBox* box) {
             const QString note = box->note();
             QTextCursor c(box->document());
             c.setPosition(DocumentPosition(box, note.indexOf("Special Instructions: quiet")));
             c.setPosition(DocumentPosition(box, note.indexOf("Restaurant: Beta")), QTextCursor::KeepAnchor);
             c.removeSelectedText();
             box->undo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = entry();
        w->cmdSave_Click(2);
        NoteBox* note = w->txtDescription;
        TypeInto(note, note->note().size(), kChildrensTable);
        TypeInto(note, 0, kHeading);
        const QString before = note->note();
        c.edit(note);
        ASSERT_EQ(note->note(), before) << "the text is as it was";
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
        EXPECT_EQ(row(*w, Time)->note(), "7:30 pm");
        EXPECT_EQ(row(*w, Notes)->note(), "quiet table");
        row(*w, Time)->setNote("8:00 PM");
        w->cmdSave_Click(2);
        const QString after = note->note();
        EXPECT_EQ(after.count(kChildrensTable), 1) << "the children's table as typed: " << after.toStdString();
        EXPECT_EQ(after.count("Time:"), 2) << after.toStdString();
        EXPECT_TRUE(after.startsWith(kHeading + "Restaurant: Alpha Bistro\r\nParty Size: 4\r\nTime: 8:00 PM\r\n"))
            << after.toStdString();
        w->state().DataChanged = false;
    }
}

// Emoji with joiners, a flag, a skin tone, a Tab and a leading U+FEFF at the block's edges: the
// entry stored and opened anew shows the rows as typed, and the note is stored as typed.
TEST_F(PanelBlockEditsTest, AwkwardCharactersAtTheBlocksEdgesAreKept) {
    const QString family = QString::fromUtf8("Caf\u00e9 \U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flagged = QString::fromUtf8("quiet\ttable \U0001F1EB\U0001F1F7");
    const QString heading = QString::fromUtf8("\uFEFFVIP \U0001F44D\U0001F3FD\t\r\n");
    auto w = entry();
    row(*w, Restaurant)->setNote(family);
    row(*w, Notes)->setNote(flagged);
    w->cmdSave_Click(2);
    NoteBox* note = w->txtDescription;
    TypeInto(note, 0, heading);
    TypeInto(note, note->note().size(), QString::fromUtf8("\U0001F382 after\t"));
    const QString typed = note->note();
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    EXPECT_TRUE(stored(id).startsWith(typed)) << stored(id).toStdString();
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(row(*w, Restaurant)->note(), family);
    EXPECT_EQ(row(*w, Notes)->note(), flagged);
    EXPECT_EQ(row(*w, Time)->note(), "7:30 pm");
    row(*w, Party)->setNote("5");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const QString after = stored(id);
    EXPECT_TRUE(after.startsWith(heading + "Restaurant: " + family + "\r\nParty Size: 5\r\n")) << after.toStdString();
    EXPECT_EQ(after.count("Party Size:"), 1) << after.toStdString();
    w->state().DataChanged = false;
}

// A heading with apostrophes above the block, long enough that the note's first part ends inside
// the block: the rows are read back from the stored pieces, from the archive after the entry is
// archived, and again after a note is added to the archived entry.
TEST_F(PanelBlockEditsTest, ABlockAcrossTheNotesPiecesKeepsItsRowsIntoTheArchive) {
    QString heading;
    while (heading.size() < 230) heading += "Guest's wife's birthday. ";
    heading += "\r\n";
    auto w = entry();
    w->cmdSave_Click(2);
    TypeInto(w->txtDescription, w->txtDescription->note().size(), kChildrensTable);
    TypeInto(w->txtDescription, 0, heading);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    ASSERT_GT(scalar("SELECT COUNT(*) FROM LogText WHERE LogID = ?", {id}).toInt(), 0) << "the note is in pieces";
    auto shown = [&](frmLogbook& window) {
        window.panel().imgShowForm_Click();
        return QStringList{row(window, Restaurant)->note(), row(window, Party)->note(), row(window, Time)->note(),
                           row(window, Notes)->note()};
    };
    const QStringList rows{"Alpha Bistro", "4", "7:30 pm", "quiet table"};
    w = openStored(id);
    EXPECT_EQ(shown(*w), rows) << "opened anew";
    w.reset();
    ASSERT_EQ(ArchiveLogbookEntries(*conn, QDate(2027, 1, 1)).moved, 1);
    LogbookOpenRequest archived;
    archived.logId = id;
    archived.archive = true;
    w = std::make_unique<frmLogbook>(nullptr, archived);
    EXPECT_EQ(shown(*w), rows) << "archived";
    TypeInto(w->txtDescription, 0, "Guest called to thank us.");
    ASSERT_TRUE(w->store().AddArchiveNote()) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    w = std::make_unique<frmLogbook>(nullptr, archived);
    EXPECT_EQ(shown(*w), rows) << "after an archive note";
    EXPECT_GE(scalar("SELECT DEBlockStart FROM LogbookArch WHERE LogID = ?", {id}).toInt(), 0);
    w->state().DataChanged = false;
}

// A new entry, never stored, booked while its save cannot go through (the guest ID the desk asks
// for is missing): the partner's number is stored at once in an entry of its own; the user then
// gives the guest ID and saves. The note holds one set of the panel's lines, the booking's, and
// each word the user typed once.
TEST_F(PanelBlockEditsTest, ANewEntryBookedBeforeItsFirstSaveHoldsOneSetOfLines) {
    setOption(opt::UseGuestIDMand, true);
    auto w = entry();
    w->cmdSave_Click(2);
    TypeInto(w->txtDescription, 0, kHeading);
    TypeInto(w->txtDescription, w->txtDescription->note().size(), "Ask for a window table.");
    bookWhenShown("R-61");
    w->booking().imgOpenTable_DblClick();
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    ASSERT_EQ(column(id, "OpenTableID"), "R-61");
    w->txtGuestID->setText("G-7");
    ui->messages.clear();
    w->cmdSave_Click(0);
    const QString note = stored(id);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
    for (const char* once : {"Restaurant:", "Party Size:", "Time:", "Special Instructions:", "Confirmation #: R-61\r\n",
                             "VIP guest, birthday", "Ask for a window table."})
        EXPECT_EQ(note.count(once), 1) << once << " in " << note.toStdString();
    w->state().DataChanged = false;
    // Opened anew, the panel shows every row the user gave.
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(row(*w, Notes)->note(), "quiet table");
    EXPECT_EQ(row(*w, Address)->note(), "1 Quay");
    w->state().DataChanged = false;
}
