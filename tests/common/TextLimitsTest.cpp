// Boxes of several lines with a limit: what goes past it is refused where it was typed or
// pasted, the text around it and the cursor stay, and a text stored longer is kept whole.
#include "common/ColumnLimits.h"
#include "support/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// One box under test, a plain or a rich one, reached alike.
struct Box {
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;
    QWidget* widget() const { return plain ? static_cast<QWidget*>(plain) : rich; }
    QString text() const { return plain ? plain->toPlainText() : rich->toPlainText(); }
    void setText(const QString& t) const { plain ? plain->setPlainText(t) : rich->setPlainText(t); }
    QTextCursor cursor() const { return plain ? plain->textCursor() : rich->textCursor(); }
    void setCursorAt(int at) const {
        QTextCursor c = cursor();
        c.setPosition(at);
        plain ? plain->setTextCursor(c) : rich->setTextCursor(c);
    }
    void paste() const { plain ? plain->paste() : rich->paste(); }
    void undo() const { plain ? plain->undo() : rich->undo(); }
};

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
        {"a paste into an empty box", "", 0, "", pasted, pasted.left(10), 10},
        {"a new line counts as one", "abcdefgh", 8, "", "\nxyz", "abcdefgh\nx", 10},
    };
    for (bool rich : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(rich ? "rich: " : "plain: ") + c.what);
            QPlainTextEdit plain;
            QTextEdit richBox;
            const Box box = rich ? Box{nullptr, &richBox} : Box{&plain, nullptr};
            rich ? LimitLength(&richBox, 10) : LimitLength(&plain, 10);
            box.setText(c.start);
            box.setCursorAt(c.cursorAt);
            if (!c.typed.isEmpty()) test::TypeKeys(box.widget(), c.typed);
            if (!c.paste.isEmpty()) {
                QApplication::clipboard()->setText(c.paste);
                box.paste();
            }
            EXPECT_EQ(box.text(), c.result);
            EXPECT_EQ(box.cursor().position(), c.cursorAfter);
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
