// The panel's block kept through the edits a user makes at its edges in the entry window: an
// accidental key undone, a line end deleted and typed again. The text ends as it was, so the
// rows stay the block's: the panel shows them, and its Save writes into the block alone, never
// into a table of the user's typed below it in the panel's own form.
#include "DiningEntryFixture.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"

#include <QTextCursor>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

const QString kHeading = "VIP guest, birthday\r\n";
const QString kChildrensTable = "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\nTime: 6:00 pm\r\n"
                                "Phone: 555 0101\r\nSpecial Instructions: high chair\r\n";

// A position of a note box's note in its document (a CR LF is one character there).
int docPosition(NoteBox* box, qsizetype at) {
    const QString note = box->note();
    return int(at - note.left(at).count(QStringLiteral("\r\n")));
}

void typeInto(NoteBox* box, qsizetype at, const QString& text) {
    QTextCursor cursor(box->document());
    cursor.setPosition(docPosition(box, at));
    cursor.insertText(QString(text).replace(QStringLiteral("\r\n"), QChar(QChar::ParagraphSeparator)));
}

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
             c.setPosition(docPosition(box, box->note().indexOf(kChildrensTable)));
             c.deletePreviousChar();
             c.insertText(QChar(QChar::ParagraphSeparator));
         }},
        {"Backspace at the start of the line below the block, then Ctrl+Z",
         [](NoteBox* box) {
             QTextCursor c(box->document());
             c.setPosition(docPosition(box, box->note().indexOf(kChildrensTable)));
             c.deletePreviousChar();
             box->undo();
         }},
        {"the heading's last word and the block's first line deleted, then Ctrl+Z",
         [](NoteBox* box) {
             const QString note = box->note();
             QTextCursor c(box->document());
             c.setPosition(docPosition(box, note.indexOf("birthday")));
             c.setPosition(docPosition(box, note.indexOf("Party Size: 4")), QTextCursor::KeepAnchor);
             c.removeSelectedText();
             box->undo();
         }},
        {"the block's last line and the children's heading deleted, then Ctrl+Z",
         [](NoteBox* box) {
             const QString note = box->note();
             QTextCursor c(box->document());
             c.setPosition(docPosition(box, note.indexOf("Special Instructions: quiet")));
             c.setPosition(docPosition(box, note.indexOf("Restaurant: Beta")), QTextCursor::KeepAnchor);
             c.removeSelectedText();
             box->undo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = entry();
        w->cmdSave_Click(2);
        NoteBox* note = w->txtDescription;
        typeInto(note, note->note().size(), kChildrensTable);
        typeInto(note, 0, kHeading);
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
