// Boxes with a limit, of one line or several: what goes past it is refused where it was typed
// or pasted, the text around it and the cursor stay, what the user sees as one character is
// never cut in half, Undo takes back cut edits and those before them, and a text the program
// puts in (a stored one) is kept whole however long.
#include "common/ColumnLimits.h"
#include "common/TextBoxes.h"
#include "platform/Db.h"
#include "support/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace brv;

namespace {

enum class Kind { Plain, Rich, Line };

const char* nameOf(Kind kind) { return kind == Kind::Plain ? "plain" : kind == Kind::Rich ? "rich" : "one line"; }

// One box under test, of several lines (plain or rich) or of one, reached alike.
struct Box {
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;
    QLineEdit* line = nullptr;
    QWidget* widget() const { return plain ? static_cast<QWidget*>(plain) : rich ? static_cast<QWidget*>(rich) : line; }
    QString text() const { return plain ? plain->toPlainText() : rich ? rich->toPlainText() : line->text(); }
    void setText(const QString& t) const { plain ? plain->setPlainText(t) : rich ? rich->setPlainText(t) : line->setText(t); }
    int cursorAt() const { return line ? line->cursorPosition() : (plain ? plain->textCursor() : rich->textCursor()).position(); }
    void setCursorAt(int at) const {
        if (line) return line->setCursorPosition(at);
        QTextCursor c = plain ? plain->textCursor() : rich->textCursor();
        c.setPosition(at);
        plain ? plain->setTextCursor(c) : rich->setTextCursor(c);
    }
    void paste() const { plain ? plain->paste() : rich ? rich->paste() : line->paste(); }
    void undo() const { plain ? plain->undo() : rich ? rich->undo() : line->undo(); }
    void redo() const { plain ? plain->redo() : rich ? rich->redo() : line->redo(); }
};

// One of the desk's boxes of ten characters at the most.
struct LimitedBox {
    explicit LimitedBox(Kind kind)
        : box(kind == Kind::Plain ? Box{&plain, nullptr, nullptr}
              : kind == Kind::Rich ? Box{nullptr, &richBox, nullptr}
                                   : Box{nullptr, nullptr, &line}) {
        kind == Kind::Plain ? LimitLength(&plain, 10) : kind == Kind::Rich ? LimitLength(&richBox, 10) : LimitLength(&line, 10);
    }
    PlainTextBox plain;
    RichTextBox richBox;
    QLineEdit line;
    const Box box;
};

// The ways text comes into a box: a key whose text is the whole character, an input method's
// committed text, a paste.
enum class Input { Key, InputMethod, Paste };

void enter(const Box& box, Input how, const QString& text) {
    switch (how) {
    case Input::Key:
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(box.widget(), &key);
        }
        break;
    case Input::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box.widget(), &commit);
        break;
    }
    case Input::Paste:
        QApplication::clipboard()->setText(text);
        box.paste();
        break;
    }
}

// No half of a character of two UTF-16 units stands alone.
bool wholeCharacters(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        else if (text[i].isSurrogate()) return false;
    }
    return true;
}

} // namespace

TEST(TextLimits, WhatGoesPastTheLimitIsRefusedWhereItWentIn) {
    const QString words = "The quick brown fox jumps over the lazy dog. ";
    const QString pasted = words.repeated(45); // 2,025 characters
    const struct {
        const char* what;
        QString start;
        int cursorAt;
        QString typed, paste;
        QString result;
        int cursorAfter;
    } cases[] = {
        {"typing to the limit at the end", "abcdefgh", 8, "ij", "", "abcdefghij", 10},
        {"typing past the limit at the end", "abcdefgh", 8, "ijklm", "", "abcdefghij", 10},
        {"typing at the limit in the middle", "abcdefghij", 4, "XYZ", "", "abcdefghij", 4},
        {"typing near the limit in the middle", "abcdefgh", 2, "XYZ", "", "abXYcdefgh", 4},
        {"a long paste at the end keeps its start", "ab", 2, "", pasted, "ab" + pasted.left(8), 10},
        {"a long paste in the middle keeps the text after it", "abcd", 2, "", pasted, "ab" + pasted.left(6) + "cd", 8},
        {"a long paste at the start keeps the text after it", "abcd", 0, "", pasted, pasted.left(6) + "abcd", 6},
        {"a paste into an empty box", "", 0, "", pasted, pasted.left(10), 10},
        {"a new line counts as one", "abcdefgh", 8, "", "\nxyz", "abcdefgh\nx", 10},
    };
    for (Kind kind : {Kind::Plain, Kind::Rich, Kind::Line}) {
        for (const auto& c : cases) {
            // A box of one line takes no new line.
            if (kind == Kind::Line && c.paste.contains('\n')) continue;
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.what);
            const LimitedBox limited(kind);
            const Box& box = limited.box;
            box.setText(c.start);
            box.setCursorAt(c.cursorAt);
            if (!c.typed.isEmpty()) test::TypeKeys(box.widget(), c.typed);
            if (!c.paste.isEmpty()) {
                QApplication::clipboard()->setText(c.paste);
                box.paste();
            }
            EXPECT_EQ(box.text(), c.result);
            EXPECT_EQ(box.cursorAt(), c.cursorAfter);
        }
    }
}

TEST(TextLimits, AStoredLongerTextIsKeptAndOnlyCannotGrow) {
    QPlainTextEdit box;
    const QString stored(80, u'n');
    box.setPlainText(stored);
    LimitLength(&box, std::max(50, int(stored.size())));
    test::TypeKeys(&box, "more");
    EXPECT_EQ(box.toPlainText(), stored);
    // Taking some out makes room again, up to the stored length.
    QTextCursor c = box.textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    c.removeSelectedText();
    box.setTextCursor(c);
    test::TypeKeys(&box, "abcde");
    EXPECT_EQ(box.toPlainText(), stored.left(77) + "abc");
    // Undo and redo keep within it as well.
    box.undo();
    box.redo();
    EXPECT_LE(box.toPlainText().size(), 80);
}

TEST(TextLimits, ACharacterOfTwoUnitsIsKeptOrRefusedWholeAndUndoTakesTheEditBack) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x99\x82"); // U+1F642, two UTF-16 units
    const QString rare = QString::fromUtf8("\xF0\xA0\xAE\xB7");  // U+20BB7, two UTF-16 units
    const struct {
        const char* what;
        QString before; // the text when the edit comes; its first letter was typed as an edit of its own
        int at;
        Input how;
        QString added, result;
    } cases[] = {
        // A character of two units counts once, as the database counts it.
        {"a key at the limit's last character", "abcdefghi", 9, Input::Key, smile, "abcdefghi" + smile},
        {"a key in the middle at the limit's last character", "abcdefghi", 4, Input::Key, rare, "abcd" + rare + "efghi"},
        {"a key when the box is full", "abcdefghij", 10, Input::Key, smile, "abcdefghij"},
        {"a key of two characters that fits only in part", "abcdefghi", 9, Input::Key, "x" + smile, "abcdefghi"},
        {"an input method's text whose end straddles the limit", "abcdefghi", 9, Input::InputMethod, "x" + smile, "abcdefghix"},
        {"an input method's character when the box is full", "abcdefghij", 10, Input::InputMethod, rare, "abcdefghij"},
        {"a paste straddling the limit at the end", "abcdefgh", 8, Input::Paste, "x" + rare + "yz", "abcdefghx" + rare},
        {"a paste straddling the limit in the middle", "abcdefg", 3, Input::Paste, smile.repeated(4),
         "abc" + smile.repeated(3) + "defg"},
    };
    for (Kind kind : {Kind::Plain, Kind::Rich}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.what);
            const LimitedBox limited(kind);
            const Box& box = limited.box;
            box.setText(c.before.mid(1));
            box.setCursorAt(0);
            test::TypeKeys(box.widget(), c.before.left(1));
            ASSERT_EQ(box.text(), c.before);
            box.setCursorAt(c.at);
            enter(box, c.how, c.added);
            EXPECT_EQ(box.text(), c.result);
            EXPECT_TRUE(wholeCharacters(box.text()));
            EXPECT_EQ(box.cursorAt(), c.at + c.result.size() - c.before.size());
            // Undo takes back what the edit kept (an edit refused whole left nothing to take
            // back), redo brings it again, and the edit before it can be taken back as well.
            if (c.result != c.before) {
                box.undo();
                EXPECT_EQ(box.text(), c.before);
                box.redo();
                EXPECT_EQ(box.text(), c.result);
                box.undo();
            }
            box.undo();
            EXPECT_EQ(box.text(), c.before.mid(1));
        }
    }
}

TEST(TextLimits, UndoTakesBackCutEditsAndTheEditsBeforeThem) {
    const QString pasted = QString("0123456789").repeated(3);
    for (Kind kind : {Kind::Plain, Kind::Rich}) {
        SCOPED_TRACE(nameOf(kind));
        const LimitedBox limited(kind);
        const Box& box = limited.box;
        test::TypeKeys(box.widget(), "ab");
        enter(box, Input::Paste, pasted);
        ASSERT_EQ(box.text(), "ab01234567");
        // A key and a new line at the limit are refused and leave nothing to undo.
        test::TypeKeys(box.widget(), "X");
        QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(box.widget(), &enterKey);
        EXPECT_EQ(box.text(), "ab01234567");
        box.undo();
        EXPECT_EQ(box.text(), "ab");
        box.undo();
        EXPECT_EQ(box.text(), "");
        box.redo();
        box.redo();
        EXPECT_EQ(box.text(), "ab01234567");
    }
}

// A text the program puts in is shown and kept whole, whichever way it is set and whether the
// limit came before it or after: typing, a paste or an input method's text cannot make it
// grow, taking some out leaves it no room to grow again, and Undo brings back what was taken
// out.
TEST(TextLimits, ATextTheProgramPutsInIsKeptWholeAndOnlyCannotGrow) {
    const QString stored = "0123456789ABCDE"; // five past the limit
    const struct {
        const char* what;
        Kind kind;
        std::function<void(const Box&)> set;
    } ways[] = {
        {"setPlainText", Kind::Plain, [&](const Box& b) { b.plain->setPlainText(stored); }},
        {"the document's setPlainText", Kind::Plain, [&](const Box& b) { b.plain->document()->setPlainText(stored); }},
        {"setPlainText", Kind::Rich, [&](const Box& b) { b.rich->setPlainText(stored); }},
        {"setText", Kind::Rich, [&](const Box& b) { b.rich->setText(stored); }},
        {"setHtml", Kind::Rich, [&](const Box& b) { b.rich->setHtml("<p>" + stored + "</p>"); }},
        {"setText", Kind::Line, [&](const Box& b) { b.line->setText(stored); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(nameOf(way.kind)) + ": " + way.what);
        const LimitedBox limited(way.kind);
        const Box& box = limited.box;
        box.setText("short");
        way.set(box);
        EXPECT_EQ(box.text(), stored);
        box.setCursorAt(int(stored.size()));
        test::TypeKeys(box.widget(), "x");
        enter(box, Input::Paste, "yz");
        enter(box, Input::InputMethod, "w");
        EXPECT_EQ(box.text(), stored);
        for (int i = 0; i < 2; ++i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box.widget(), &back);
        }
        ASSERT_EQ(box.text(), stored.left(13));
        test::TypeKeys(box.widget(), "x");
        enter(box, Input::Paste, "yz");
        EXPECT_EQ(box.text(), stored.left(13));
        box.undo();
        EXPECT_EQ(box.text(), stored);
    }
    // An editable combo's box is a box of one line.
    QComboBox combo;
    combo.setEditable(true);
    LimitLength(combo.lineEdit(), 10);
    combo.setEditText(stored);
    EXPECT_EQ(combo.currentText(), stored);
}

// A letter with its combining mark, or an emoji with its skin tone, of which only the first
// part would fit, is refused whole however it comes: it never loses its mark or tone.
TEST(TextLimits, WhatTheUserSeesAsOneCharacterIsKeptOrRefusedWhole) {
    const QString accented = QString("e") + QChar(0x0301);                           // é as e and a combining acute
    const QString marked = QString("a") + QChar(0x0301) + QChar(0x0323);             // a with two marks
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");     // U+1F44D U+1F3FD: two characters, four units
    const struct {
        const char* what;
        QString before;
        Input how;
        QString added, result;
    } cases[] = {
        {"a pasted accented letter, one unit short", "abcdefghi", Input::Paste, accented, "abcdefghi"},
        {"a paste ending in an accented letter", "abcdefgh", Input::Paste, "x" + accented, "abcdefghx"},
        {"a paste of accented letters", "abcd", Input::Paste, accented.repeated(4), "abcd" + accented.repeated(3)},
        {"an input method's accented letter", "abcdefghi", Input::InputMethod, accented, "abcdefghi"},
        {"a typed accented letter", "abcdefghi", Input::Key, accented, "abcdefghi"},
        {"a letter with two marks, one short", "abcdefgh", Input::Paste, marked, "abcdefgh"},
        {"a letter with two marks that fits", "abcdefg", Input::InputMethod, marked, "abcdefg" + marked},
        {"a toned emoji (two characters), one character short", "abcdefghi", Input::Paste, thumb, "abcdefghi"},
        {"an input method's toned emoji, one character short", "abcdefgh", Input::InputMethod, "x" + thumb, "abcdefghx"},
        {"a toned emoji that fits", "abcdefgh", Input::Paste, thumb, "abcdefgh" + thumb},
        // A lone mark that does not fit, not typed: refused, and the letter that stood before it stays.
        {"a lone mark pasted onto a full box", "abcdefghij", Input::Paste, QString(QChar(0x0301)), "abcdefghij"},
        {"an input method's lone mark onto a full box", "abcdefghij", Input::InputMethod, QString(QChar(0x0301)),
         "abcdefghij"},
    };
    for (Kind kind : {Kind::Plain, Kind::Rich, Kind::Line}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.what);
            const LimitedBox limited(kind);
            const Box& box = limited.box;
            box.setText(c.before);
            box.setCursorAt(int(c.before.size()));
            enter(box, c.how, c.added);
            EXPECT_EQ(box.text(), c.result);
            EXPECT_EQ(box.cursorAt(), c.result.size());
        }
    }
}

// Typed a key at a time (a letter, then its mark; an emoji, a joiner, the next emoji), a
// character the user sees that does not fit goes out whole: what of it went in before the key
// that did not fit is taken out again, and the keys that go on with it are refused, so that the
// box ends where a character the user sees ends. A key that begins a character of its own
// goes in as room allows.
TEST(TextLimits, ACharacterTypedKeyByKeyThatDoesNotFitGoesOutWhole) {
    const QString accented = QString("e") + QChar(0x0301);
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA8\xF0\x9F\x87\xAD"); // two regional indicators
    const struct {
        const char* what;
        QString before, typed, result;
    } cases[] = {
        {"a mark after the letter at the limit", "abcdefghi", accented, "abcdefghi"},
        {"a mark, then a letter that fits", "abcdefghi", accented + "x", "abcdefghix"},
        {"a family whose third part does not fit", "abcdefg", family, "abcdefg"},
        {"a family whose joiner does not fit", "abcdefgh", family, "abcdefgh"},
        {"a family that does not begin", "abcdefghij", family, "abcdefghij"},
        {"a family that fits", "abcde", family, "abcde" + family},
        {"a flag whose second half does not fit", "abcdefghi", flag, "abcdefghi"},
        {"a mark on a letter that fits", "abcdefgh", accented, "abcdefgh" + accented},
    };
    for (Kind kind : {Kind::Plain, Kind::Rich, Kind::Line}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.what);
            const LimitedBox limited(kind);
            const Box& box = limited.box;
            box.setText(c.before);
            box.setCursorAt(int(c.before.size()));
            test::TypeKeys(box.widget(), c.typed);
            EXPECT_EQ(box.text(), c.result);
            EXPECT_EQ(box.cursorAt(), c.result.size());
        }
    }
}

// An editable combo limited to its column, as the user reaches it: the keyboard gives its keys to
// the combo, which hands them to its box, and a character typed key by key that does not fit
// goes out whole there too; an entry of its list that the box's own completion fills in as the
// first letters are typed is cut as when it is chosen, at the end of a whole character, the rest
// of it selected, and the next letter typed goes on from what the box shows.
TEST(TextLimits, AnEditableComboHoldsWhatItsColumnKeepsFromItsKeysAndItsCompletion) {
    struct Declared {
        Declared() { db::SetDeclaredColumns({{"Desk", "Method", 10}}); }
        ~Declared() { db::SetDeclaredColumns({}); }
    } declared;
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString accented = QString("e") + QChar(0x0301);
    const QString kanji = QString::fromUtf8("\xF0\xA0\x80\x8B"); // a character of two UTF-16 units
    const struct {
        const char* what;
        QString typed, shown, selected;
    } cases[] = {
        {"a family typed whose joiner does not fit", "abcdefgh" + family, "abcdefgh", ""},
        {"a mark typed after the letter at the limit", "abcdefghi" + accented, "abcdefghi", ""},
        {"a completion across a family", "Te", "Teleph", "leph"},
        {"a completion across a letter and its mark", "Ca", "Cafe, caf", "fe, caf"},
        {"a completion of characters of two units", "Ky", "Kyoto" + kanji.repeated(5), "oto" + kanji.repeated(5)},
        {"a letter typed after a completion", "Tel", "Teleph", "eph"},
        {"a completion typed past", "Telx", "Telx", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({"Teleph" + family + " the desk", "Cafe, caf" + accented + " at noon", "Kyoto" + kanji.repeated(7)});
        LimitToColumn(combo, "Desk", "Method");
        combo->setCurrentIndex(-1);
        window.show();
        window.activateWindow();
        combo->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), combo);
        test::TypeKeys(combo, c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(combo->currentText(), c.shown);
        EXPECT_EQ(combo->lineEdit()->selectedText(), c.selected);
    }
}
