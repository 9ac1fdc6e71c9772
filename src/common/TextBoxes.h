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
//
// A paste is cut to what the box takes before it goes in: the room the box's limit leaves
// (LimitLength, common/ColumnLimits.h), or, in a box without one, kMostPastedCharacters, after
// which the box says what it left out. A rich box takes a paste's formatting but never its
// pictures, and its document loads nothing its text names (a file, a pipe, a device, an
// address of any scheme): a picture by reference shows as nothing.
#pragma once
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace brv {

// The most one paste or drop puts into a box of several lines without a limit of its own, as
// many characters as a box of one line takes. A text the program sets is shown whole.
inline constexpr int kMostPastedCharacters = 32767;
// The longest formatted text (HTML) of a paste a rich box reads for its formatting; a longer
// one goes in as its plain text.
inline constexpr int kMostPastedHtml = 4 * kMostPastedCharacters;

class PlainTextBox : public QPlainTextEdit {
public:
    explicit PlainTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
    PlainTextBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) { setTabChangesFocus(true); }

    // The most the box holds from the user (LimitLength sets it); 0: no limit of its own.
    void setPasteLimit(int maxChars) { m_maxChars = maxChars; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int m_maxChars = 0;
};

class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr) : QTextEdit(parent) { setTabChangesFocus(true); }

    // The most the box holds from the user (LimitLength sets it); 0: no limit of its own.
    void setPasteLimit(int maxChars) { m_maxChars = maxChars; }

    // Nothing is loaded: a picture shows as nothing, any other resource is empty.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int m_maxChars = 0;
};

} // namespace brv
