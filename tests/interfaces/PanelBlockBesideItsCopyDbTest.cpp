// A copy of the panel's block typed elsewhere in the note (the same table for a second night), and
// a line of the block then typed anew from its start, as a user rewrites a line: the block stays
// where it stands, with the line as typed. The copy is the user's words: the panel never reads it
// nor writes into it.
#include "DiningEntryFixture.h"
#include "support/Controls.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"

#include <QTextCursor>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

const QString kCopy = "Second night, same again:\r\n" + kBlock;

class PanelBlockBesideItsCopyTest : public DiningEntryFixture {
protected:
    static void putCursor(NoteBox* box, qsizetype at) {
        QTextCursor c = box->textCursor();
        c.setPosition(DocumentPosition(box, at));
        box->setTextCursor(c);
    }
};

} // namespace

TEST_F(PanelBlockBesideItsCopyTest, ALineOfTheBlockTypedAnewKeepsTheBlockWhereItStands) {
    const struct Case {
        const char* what;
        std::function<void(NoteBox*)> keys;
        DiningRow row;
        QString value;
    } cases[] = {
        {"the first line selected from its start with Shift+End and typed over",
         [](NoteBox* box) {
             putCursor(box, kHeading.size());
             PressKey(box, Qt::Key_End, Qt::ShiftModifier);
             TypeKeys(box, "Restaurant: Gamma Grill");
         },
         Restaurant, "Gamma Grill"},
        {"the last line selected with its line end and typed over, Enter at its end",
         [](NoteBox* box) {
             putCursor(box, kHeading.size() + kBlock.indexOf("Special"));
             PressKey(box, Qt::Key_Down, Qt::ShiftModifier);
             TypeKeys(box, "Special Instructions: by the window");
             PressKey(box, Qt::Key_Return);
         },
         Notes, "by the window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = entry();
        w->cmdSave_Click(2);
        NoteBox* note = w->txtDescription;
        TypeInto(note, note->note().size(), kCopy);
        TypeInto(note, 0, kHeading);
        ASSERT_EQ(note->note(), kHeading + kBlock + kCopy);
        c.keys(note);
        ASSERT_TRUE(note->note().endsWith(kCopy)) << note->note().toStdString();
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;
        EXPECT_EQ(column(id, "DEBlockStart").toInt(), kHeading.size()) << stored(id).toStdString();

        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, c.row)->note(), c.value);
        row(*w, Phone)->setNote("555 0199");
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        const QString after = stored(id);
        EXPECT_EQ(after.count(kCopy), 1) << "the copy as typed: " << after.toStdString();
        EXPECT_EQ(after.count("Phone: 555 0199\r\n"), 1) << after.toStdString();
        EXPECT_LT(after.indexOf("Phone: 555 0199"), after.indexOf(kCopy)) << after.toStdString();
    }
}
