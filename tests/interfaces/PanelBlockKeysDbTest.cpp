// The panel's block kept through what a user does with the keys in the note box: a key held and
// undone, a selection of all of it typed over or pasted over and put back, the block cut and pasted
// elsewhere. The entry is then stored and opened anew: the panel shows the block's values, its Save
// and a booking write into the block alone, and every word typed around it stays as typed.
#include "DiningEntryFixture.h"
#include "support/Controls.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/frmLogbook.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTextCursor>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

// A phone number typed above the block in the panel's own form, which is none of the block's rows.
const QString kAbove = kHeading + "Phone: 555 0101\r\n";
const QString kTerraceRemark = "Guest prefers the terrace.\r\n";

class PanelBlockKeysTest : public DiningEntryFixture {
protected:
    // The rows composed, then typed around: the heading and phone line above, a remark and the
    // children's table below.
    std::unique_ptr<frmLogbook> typedAround() {
        auto w = entry();
        w->cmdSave_Click(2);
        NoteBox* note = w->txtDescription;
        TypeInto(note, note->note().size(), kTerraceRemark + kChildrensTable);
        TypeInto(note, 0, kAbove);
        return w;
    }
    static void putCursor(NoteBox* box, qsizetype at) {
        QTextCursor c = box->textCursor();
        c.setPosition(DocumentPosition(box, at));
        box->setTextCursor(c);
    }
    static std::vector<QString> shown(frmLogbook& w) {
        return {row(w, Restaurant)->note(), row(w, Party)->note(), row(w, Time)->note(), row(w, Notes)->note(),
                row(w, Phone)->note()};
    }
    // The window's entry stored, then opened anew with its panel shown (none where nothing was stored).
    std::unique_ptr<frmLogbook> storedAndOpenedAnew(frmLogbook& w, qint32& id) {
        w.cmdSave_Click(0);
        id = w.logId();
        w.state().DataChanged = false;
        if (id <= 0) return nullptr;
        auto again = openStored(id);
        again->panel().imgShowForm_Click();
        return again;
    }
};

// The rows' values as the panel's Save wrote them.
const std::vector<QString> kComposed{"Alpha Bistro", "4", "7:30 pm", "quiet table", ""};


} // namespace

TEST_F(PanelBlockKeysTest, EditsThatLeaveTheBlocksLinesWholeKeepItsPlace) {
    const struct Case {
        const char* what;
        std::function<void(NoteBox*)> keys;
        bool sameText; // the note ends as it was typed
    } cases[] = {
        {"Backspace held at the start of the line below the block through its last line, then Ctrl+Z until as it was",
         [](NoteBox* box) {
             putCursor(box, box->note().indexOf(kTerraceRemark));
             PressKey(box, Qt::Key_Backspace, Qt::NoModifier, QString("Special Instructions: quiet table").size() + 3);
             for (int i = 0; i < 40 && box->note() != kAbove + kBlock + kTerraceRemark + kChildrensTable; ++i)
                 PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"Delete held at the end of the phone line above the block, then Ctrl+Z until as it was",
         [](NoteBox* box) {
             putCursor(box, kAbove.size() - 2);
             PressKey(box, Qt::Key_Delete, Qt::NoModifier, 12);
             for (int i = 0; i < 40 && box->note() != kAbove + kBlock + kTerraceRemark + kChildrensTable; ++i)
                 PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"the block's first line cut and pasted back in place",
         [](NoteBox* box) {
             putCursor(box, kAbove.size());
             PressKey(box, Qt::Key_Down, Qt::ShiftModifier);
             PressKey(box, Qt::Key_X, Qt::ControlModifier);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"a line of the block moved down and back",
         [](NoteBox* box) {
             putCursor(box, box->note().indexOf("Party Size:"));
             PressKey(box, Qt::Key_Down, Qt::ShiftModifier);
             PressKey(box, Qt::Key_X, Qt::ControlModifier);
             PressKey(box, Qt::Key_Down);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
             PressKey(box, Qt::Key_Up, Qt::ShiftModifier);
             PressKey(box, Qt::Key_X, Qt::ControlModifier);
             PressKey(box, Qt::Key_Up);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"Ctrl+A, a letter, Ctrl+Z",
         [](NoteBox* box) {
             PressKey(box, Qt::Key_A, Qt::ControlModifier);
             TypeKeys(box, "x");
             PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"Ctrl+A, Delete, Ctrl+Z",
         [](NoteBox* box) {
             PressKey(box, Qt::Key_A, Qt::ControlModifier);
             PressKey(box, Qt::Key_Delete);
             PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"Ctrl+A, Ctrl+X, Ctrl+V",
         [](NoteBox* box) {
             PressKey(box, Qt::Key_A, Qt::ControlModifier);
             PressKey(box, Qt::Key_X, Qt::ControlModifier);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"Ctrl+A, Ctrl+C, Ctrl+V",
         [](NoteBox* box) {
             PressKey(box, Qt::Key_A, Qt::ControlModifier);
             PressKey(box, Qt::Key_C, Qt::ControlModifier);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"Tab into the note box (which selects it all), a letter, Ctrl+Z",
         [](NoteBox* box) {
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QApplication::sendEvent(box, &in);
             ASSERT_EQ(box->textCursor().selectedText().size(), box->document()->characterCount() - 1) << "all of it selected";
             TypeKeys(box, "x");
             ASSERT_EQ(box->note(), "x");
             PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"Ctrl+A, a letter, Ctrl+Z, Ctrl+Y, Ctrl+Z",
         [](NoteBox* box) {
             PressKey(box, Qt::Key_A, Qt::ControlModifier);
             TypeKeys(box, "x");
             PressKey(box, Qt::Key_Z, Qt::ControlModifier);
             PressKey(box, Qt::Key_Y, Qt::ControlModifier);
             PressKey(box, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"the block's lines cut and pasted below the remark",
         [](NoteBox* box) {
             putCursor(box, kAbove.size());
             PressKey(box, Qt::Key_Down, Qt::ShiftModifier, 4);
             PressKey(box, Qt::Key_X, Qt::ControlModifier);
             PressKey(box, Qt::Key_Down);
             PressKey(box, Qt::Key_V, Qt::ControlModifier);
         },
         false},
    };
    // Each case on its own: one that stops leaves the others to run.
    auto run = [&](const Case& c) {
        auto w = typedAround();
        NoteBox* note = w->txtDescription;
        const QString before = note->note();
        ASSERT_EQ(before, kAbove + kBlock + kTerraceRemark + kChildrensTable);
        c.keys(note);
        if (c.sameText) {
            ASSERT_EQ(note->note(), before) << "the text is as it was";
        } else {
            ASSERT_EQ(note->note(), kAbove + kTerraceRemark + kBlock + kChildrensTable);
        }
        const QString typed = note->note();
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;
        EXPECT_GE(column(id, "DEBlockStart").toInt(), 0) << "the block's place is stored";
        EXPECT_TRUE(stored(id).startsWith(typed)) << stored(id).toStdString();

        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(shown(*w), kComposed);
        row(*w, Notes)->setNote("window seat");
        row(*w, Phone)->setNote("555 0199");
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        w = openStored(id);
        w->panel().imgShowForm_Click();
        ui->messages.clear();
        bookWhenShown("R-71");
        w->booking().imgOpenTable_DblClick();
        ASSERT_EQ(column(id, "OpenTableID"), "R-71") << ui->texts().join("|").toStdString() << " rows "
                                                     << scalar("SELECT COUNT(*) FROM LogBook").toInt() << " modal left " << ui->modalHandlers.size() << stored(id).toStdString();
        w->state().DataChanged = false;

        const QString after = stored(id);
        const QString table = QString(kChildrensTable);
        EXPECT_EQ(after.count(kAbove), 1) << "the phone line above as typed: " << after.toStdString();
        EXPECT_EQ(after.count(table), 1) << "the children's table as typed: " << after.toStdString();
        EXPECT_EQ(after.count(kTerraceRemark), 1) << after.toStdString();
        for (const char* once : {"Restaurant: ", "Special Instructions: window seat\r\n", "Confirmation #: R-71\r\n",
                                 "Phone: 555 0199\r\n"})
            EXPECT_EQ(after.count(once), once == QString("Restaurant: ") ? 2 : 1) << once << " in " << after.toStdString();
        EXPECT_EQ(after.count("Time: "), 2) << after.toStdString();
        // The block's rows, read where the block stands, and nothing of the user's words.
        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Confirmation)->note(), "R-71");
        EXPECT_EQ(row(*w, Phone)->note(), "555 0199");
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
        w->state().DataChanged = false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c);
    }
}

// The block's lines deleted by the user on a booked entry: the panel starts a new block, and the
// booking's rows, now empty, take the keys that give their values back.
TEST_F(PanelBlockKeysTest, ABookedEntrysRowsWhoseLinesAreGoneStayOpen) {
    auto w = typedAround();
    qint32 id = 0;
    w = storedAndOpenedAnew(*w, id);
    ASSERT_TRUE(w);
    bookWhenShown("R-72");
    w->booking().imgOpenTable_DblClick();
    ASSERT_EQ(column(id, "OpenTableID"), "R-72") << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    w = openStored(id);
    // The history box's block deleted: the lines from Restaurant to Confirmation #.
    NoteBox* history = w->txtLogEntry;
    const QString note = history->note();
    const qsizetype from = note.indexOf("Restaurant: Alpha"), to = note.indexOf("Confirmation #: R-72\r\n") + 22;
    TypeInto(history, from, QString(), to - from);
    w->panel().imgShowForm_Click();
    for (const DiningRow r : {Restaurant, Party, Time, Confirmation}) {
        EXPECT_EQ(row(*w, r)->note(), "") << r;
        EXPECT_FALSE(row(*w, r)->isReadOnly()) << r;
    }
    TypeKeys(row(*w, Restaurant), "Alpha Bistro");
    EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
    w->state().DataChanged = false;
}

// The block's lines selected as a mouse selects them (from the first line's start to the last
// line's end, its line end left), cut, and pasted at the note's end below the children's table.
TEST_F(PanelBlockKeysTest, TheBlockCutWithoutItsLastLineEndAndPastedAtTheEndIsStillTheBlock) {
    auto w = typedAround();
    NoteBox* note = w->txtDescription;
    QTextCursor c = note->textCursor();
    c.setPosition(DocumentPosition(note, kAbove.size()));
    c.setPosition(DocumentPosition(note, kAbove.size() + kBlock.size() - 2), QTextCursor::KeepAnchor);
    note->setTextCursor(c);
    PressKey(note, Qt::Key_X, Qt::ControlModifier);
    PressKey(note, Qt::Key_End, Qt::ControlModifier);
    PressKey(note, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(note->note(), kAbove + "\r\n" + kTerraceRemark + kChildrensTable + kBlock.chopped(2));
    w->panel().imgShowForm_Click();
    EXPECT_EQ(shown(*w), kComposed);
    // Stored, the author's stamp stays out of the block's last row, and the block is read anew.
    qint32 id = 0;
    w = storedAndOpenedAnew(*w, id);
    ASSERT_TRUE(w);
    EXPECT_GE(column(id, "DEBlockStart").toInt(), 0) << "the block's place is stored";
    EXPECT_EQ(shown(*w), kComposed) << stored(id).toStdString();
    w->state().DataChanged = false;
}

// A stored note holding a character the note box would take for a paragraph's end (U+2029, or a
// frame mark, as another program may store them) above the block, and a line in the panel's form
// typed right below the block: the block is its own lines.
TEST_F(PanelBlockKeysTest, AParagraphSeparatorAboveTheBlockLeavesTheLineBelowOutsideIt) {
    for (const char16_t mark : {u'\u2029', u'\uFDD0', u'\uFDD1'}) {
        SCOPED_TRACE(int(mark));
        auto w = entry();
        w->cmdSave_Click(2);
        NoteBox* note = w->txtDescription;
        TypeInto(note, note->note().size(), "Phone: 555 0101\r\n");
        TypeInto(note, 0, kHeading);
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0);
        w->state().DataChanged = false;
        ASSERT_EQ(execute("UPDATE LogBook SET NoteField = REPLACE(NoteField, 'VIP guest, birthday', ?) WHERE LogID = ?",
                          {QString("VIP guest,") + QChar(mark) + "birthday", id}),
                  1);
        ASSERT_TRUE(stored(id).contains(QChar(mark)));
        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(shown(*w), kComposed);
        // The panel's Phone given and saved: the typed line below the block stays as typed.
        row(*w, Phone)->setNote("555 0199");
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        EXPECT_EQ(stored(id).count("Phone: 555 0101\r\n"), 1) << stored(id).toStdString();
        EXPECT_EQ(stored(id).count("Phone: 555 0199\r\n"), 1) << stored(id).toStdString();
    }
}

// The block the panel wrote into an empty note, its last line end taken back with Backspace at
// the note's end: stored, the block's last row reads as typed, the author's stamp none of it.
TEST_F(PanelBlockKeysTest, TheBlocksLastLineEndTakenBackAtTheNotesEndKeepsItsLastRow) {
    auto w = entry();
    w->cmdSave_Click(2);
    NoteBox* note = w->txtDescription;
    ASSERT_EQ(note->note(), kBlock);
    putCursor(note, kBlock.size());
    PressKey(note, Qt::Key_Backspace);
    ASSERT_EQ(note->note(), kBlock.chopped(2));
    qint32 id = 0;
    w = storedAndOpenedAnew(*w, id);
    ASSERT_TRUE(w);
    EXPECT_EQ(shown(*w), kComposed) << stored(id).toStdString();
    w->state().DataChanged = false;
}

// A stored entry's block in its history selected as a mouse selects it (its last line end left),
// cut, and pasted on a line of its own at the history's end; saved with no note typed, and with
// one: stored and opened anew, the panel shows the block's values, not the children's table's.
TEST_F(PanelBlockKeysTest, TheHistorysBlockCutWithoutItsLastLineEndAndPastedAtItsEndIsStillTheBlock) {
    for (const QString& typed : {QString(), QString("Called the guest.")}) {
        SCOPED_TRACE(typed.toStdString());
        auto w = typedAround();
        qint32 id = 0;
        w = storedAndOpenedAnew(*w, id);
        ASSERT_TRUE(w);
        ASSERT_EQ(shown(*w), kComposed);
        NoteBox* history = w->txtLogEntry;
        const qsizetype start = history->note().indexOf(kBlock);
        ASSERT_GE(start, 0) << history->note().toStdString();
        QTextCursor c = history->textCursor();
        c.setPosition(DocumentPosition(history, start));
        c.setPosition(DocumentPosition(history, start + kBlock.size() - 2), QTextCursor::KeepAnchor);
        history->setTextCursor(c);
        PressKey(history, Qt::Key_X, Qt::ControlModifier);
        PressKey(history, Qt::Key_End, Qt::ControlModifier);
        PressKey(history, Qt::Key_Return);
        PressKey(history, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(history->note().endsWith("\r\n" + kBlock.chopped(2))) << history->note().toStdString();
        if (!typed.isEmpty()) TypeInto(w->txtDescription, 0, typed);
        w->state().DataChanged = true;
        w = storedAndOpenedAnew(*w, id);
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w), kComposed) << stored(id).toStdString() << " place " << column(id, "DEBlockStart").toInt() << ","
                                        << column(id, "DEBlockLength").toInt();
        w->state().DataChanged = false;
    }
}
