// A stored entry's block cut from its history and pasted at the very start of the note being
// typed, with nothing typed before it: the save joins the note behind the history and its " ~~~ ",
// where a block the panel writes into a new note stands too. Every word of the block is in the
// stored note once, so the desk still knows its block there; opened anew, the panel shows the
// booking's values and its Save writes into that block alone.
#include "DiningEntryFixture.h"
#include "support/Controls.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"

#include <QTextCursor>

using namespace brv;
using namespace brv::test;

namespace {

class PanelBlockPastedAtTheNotesStartTest : public DiningEntryFixture {};

} // namespace

TEST_F(PanelBlockPastedAtTheNotesStartTest, TheBlockCutFromTheHistoryAndPastedFirstInTheNoteIsStillTheBlock) {
    auto w = entry();
    w->cmdSave_Click(2);
    TypeInto(w->txtDescription, w->txtDescription->note().size(), kChildrensTable);
    TypeInto(w->txtDescription, 0, kHeading);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    w = openStored(id);
    w->panel().imgShowForm_Click();
    bookWhenShown("R-91");
    w->booking().imgOpenTable_DblClick();
    ASSERT_EQ(column(id, "OpenTableID"), "R-91") << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;

    w = openStored(id);
    NoteBox* history = w->txtLogEntry;
    const DESpan block = history->keptSpan();
    ASSERT_TRUE(block.known());
    const QString lines = history->note().mid(block.start, block.length());
    ASSERT_TRUE(lines.contains("Confirmation #: R-91\r\n")) << lines.toStdString();
    QTextCursor select = history->textCursor();
    select.setPosition(DocumentPosition(history, block.start));
    select.setPosition(DocumentPosition(history, block.end), QTextCursor::KeepAnchor);
    history->setTextCursor(select);
    PressKey(history, Qt::Key_X, Qt::ControlModifier);
    // Pasted into the empty note, then a remark typed below it.
    NoteBox* note = w->txtDescription;
    PressKey(note, Qt::Key_V, Qt::ControlModifier);
    TypeKeys(note, "Moved here from the history.");
    ASSERT_EQ(note->note(), lines + "Moved here from the history.");
    w->cmdSave_Click(0);
    w->state().DataChanged = false;
    const QString stored = this->stored(id);
    ASSERT_EQ(stored.count(lines), 1) << stored.toStdString();
    EXPECT_EQ(stored.mid(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()), lines)
        << column(id, "DEBlockStart").toInt() << "," << column(id, "DEBlockLength").toInt() << " in " << stored.toStdString();

    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
    EXPECT_EQ(row(*w, Confirmation)->note(), "R-91");
    row(*w, Phone)->setNote("555 0199");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    w->state().DataChanged = false;
    const QString after = this->stored(id);
    EXPECT_EQ(after.count("Restaurant: Alpha Bistro\r\n"), 1) << after.toStdString();
    EXPECT_EQ(after.count("Confirmation #: R-91\r\n"), 1) << after.toStdString();
    EXPECT_EQ(after.count("Phone: 555 0199\r\n"), 1) << after.toStdString();
}
