// A stored entry's block cut from its history and pasted into the note being typed, which the save
// joins behind the history and its " ~~~ ": below a line typed there, or first in the empty note,
// where the panel writes a block into a new note too. Every word of the block is still in the
// stored note once, so the desk still knows its block there. Opened anew, the panel shows the
// booking's values, and its Save writes into that block alone.
#include "DiningEntryFixture.h"
#include "support/Controls.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"

#include <QTextCursor>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

class PanelBlockMovedIntoTheNoteTest : public DiningEntryFixture {};

} // namespace

TEST_F(PanelBlockMovedIntoTheNoteTest, TheBlockCutFromTheHistoryAndPastedInTheNoteIsStillTheBlock) {
    const struct Case {
        const char* what;
        QString number;
        std::function<void(NoteBox*)> paste; // the note's keys, the paste among them
        QString remark;                      // a line typed in the note beside the block
    } cases[] = {
        {"below a line typed in the note", "R-90",
         [](NoteBox* note) {
             TypeKeys(note, "Moved to the end:");
             PressKey(note, Qt::Key_Return);
             PressKey(note, Qt::Key_V, Qt::ControlModifier);
         },
         "Moved to the end:"},
        {"first in the empty note, a remark typed below it", "R-91",
         [](NoteBox* note) {
             PressKey(note, Qt::Key_V, Qt::ControlModifier);
             TypeKeys(note, "Moved here from the history.");
         },
         "Moved here from the history."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
        bookWhenShown(c.number.toUtf8());
        w->booking().imgOpenTable_DblClick();
        ASSERT_EQ(column(id, "OpenTableID"), c.number) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;

        w = openStored(id);
        NoteBox* history = w->txtLogEntry;
        const DESpan block = history->keptSpan();
        ASSERT_TRUE(block.known());
        const QString lines = history->note().mid(block.start, block.length());
        ASSERT_TRUE(lines.contains("Confirmation #: " + c.number + "\r\n")) << lines.toStdString();
        // Selected with the keys and cut, then pasted into the note.
        QTextCursor select = history->textCursor();
        select.setPosition(DocumentPosition(history, block.start));
        select.setPosition(DocumentPosition(history, block.end), QTextCursor::KeepAnchor);
        history->setTextCursor(select);
        PressKey(history, Qt::Key_X, Qt::ControlModifier);
        c.paste(w->txtDescription);
        ASSERT_TRUE(w->txtDescription->note().contains(lines)) << w->txtDescription->note().toStdString();
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        const QString stored = this->stored(id);
        ASSERT_EQ(stored.count(lines), 1) << stored.toStdString();
        EXPECT_EQ(stored.mid(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()), lines)
            << column(id, "DEBlockStart").toInt() << "," << column(id, "DEBlockLength").toInt() << " in " << stored.toStdString();

        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
        EXPECT_EQ(row(*w, Confirmation)->note(), c.number);
        row(*w, Phone)->setNote("555 0199");
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        const QString after = this->stored(id);
        EXPECT_EQ(after.count("Restaurant: Alpha Bistro\r\n"), 1) << after.toStdString();
        EXPECT_EQ(after.count("Confirmation #: " + c.number + "\r\n"), 1) << after.toStdString();
        EXPECT_EQ(after.count("Phone: 555 0199\r\n"), 1) << after.toStdString();
        EXPECT_EQ(after.count(c.remark), 1) << after.toStdString();
        // The Save wrote into the moved block, which stands in the note beside the remark.
        const qsizetype phone = after.indexOf("Phone: 555 0199");
        EXPECT_GT(phone, after.indexOf(" ~~~ ")) << "in the block: " << after.toStdString();
    }
}
