// The desk's text boxes of several lines, plain and rich: every such box the desk makes is one
// of these (scripts/check-text-boxes.py keeps it so), never a bare QPlainTextEdit or QTextEdit.
//
// They insert pasted or dropped data only when it holds something they take. A clipboard that
// is empty, or whose owner has quit (another program that copied, then ended), hands Qt data
// with no formats at all, and Qt's own insertion of such data into a text box crashes. Every
// paste goes through the boxes' insertion (Ctrl+V, Shift+Insert, the context menu's Paste, a
// middle-click paste of the selection, a drop), so the guard there covers them all: such a
// paste, or one of data without text, puts nothing in and the box goes on.
//
// Tab and Shift+Tab move to the next and previous control, as in every box of the desk, so a
// Tab pressed to move on never ends up in the text. A pasted Tab is kept as it came; the lists
// show it as a blank.
#pragma once
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace brv {

class PlainTextBox : public QPlainTextEdit {
public:
    explicit PlainTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
    PlainTextBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) { setTabChangesFocus(true); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr) : QTextEdit(parent) { setTabChangesFocus(true); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace brv
