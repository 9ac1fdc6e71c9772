#include "common/ColumnLimits.h"

#include "platform/Db.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace brv {

void LimitToColumn(QLineEdit* box, const QString& table, const QString& column) {
    const int width = db::declaredWidth(table, column);
    if (box && width > 0) box->setMaxLength(width);
}

void LimitToColumn(QComboBox* box, const QString& table, const QString& column) {
    if (box && box->lineEdit()) LimitToColumn(box->lineEdit(), table, column);
}

void LimitToColumn(QTextEdit* box, const QString& table, const QString& column) {
    LimitLength(box, db::declaredWidth(table, column));
}

namespace {

// The document's text with the paragraph mark that ends it, so that its positions and lengths
// are those the document reports.
QString documentText(const QTextDocument* doc) { return doc->toRawText() + QChar::ParagraphSeparator; }

// Where what an edit put in ends. The document reports the span the edit touched, in the text
// before it (position, removed) and after it (position, added); that span is mostly just what
// went in, but a paste at the very start takes the whole first paragraph, so what the span
// ends with in both texts was there before and is not counted. When the text the edit put in
// ends as the text it replaced did, only the cursor of the box tells the two apart; it stands
// at the end of a committed, pasted or dropped text.
int insertedEnd(const QString& before, const QString& after, int position, int removed, int added, int cursor) {
    int same = 0;
    const int most = std::min(removed, added);
    while (same < most && before.at(position + removed - 1 - same) == after.at(position + added - 1 - same)) ++same;
    const int earliest = position + added - same;
    return cursor >= earliest && cursor <= position + added ? cursor : earliest;
}

// Whether the box takes the key's text as typed text, as Qt's text boxes decide it.
bool typesText(const QKeyEvent& key, bool tabIsText) {
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    const QChar first = text.front();
    if (first == u'\t') return tabIsText;
    return first.isPrint() || first.category() == QChar::Other_Format || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Keeps a box of several lines within maxChars UTF-16 units, as its column counts them.
// A typed key is weighed before it goes in: one whose text does not fit whole is refused, as
// Qt adds typed keys to the undo step of the keys before them, where a later cut could not
// join. Everything else (a paste, a drop, an input method's text, a new line) comes as an undo
// step of its own and is weighed once it is in: what it put in past the limit is taken out
// again from the end of what it put in, in the same undo step, so that Undo takes back the
// edit as it was kept and the edits before it stay within reach. A character of two units
// that does not fit whole is refused whole; an edit refused whole leaves no step to undo.
class LengthLimit : public QObject {
public:
    LengthLimit(QWidget* box, QTextDocument* doc, int maxChars, std::function<QTextCursor()> cursor)
        : QObject(box), m_box(box), m_doc(doc), m_max(maxChars), m_cursor(std::move(cursor)), m_before(documentText(doc)) {
        box->installEventFilter(this);
        connect(doc, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
            m_edit = {position, removed, added};
        });
        connect(doc, &QTextDocument::undoCommandAdded, this, [this] { m_newStep = true; });
        connect(doc, &QTextDocument::contentsChanged, this, &LengthLimit::trim);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box || event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!typesText(key, !m_box->property("tabChangesFocus").toBool())) return false;
        // A text already longer than the limit only cannot grow.
        const QTextCursor at = m_cursor();
        const int length = m_doc->characterCount() - 1;
        const int room = std::max(m_max, length) - length + at.selectionEnd() - at.selectionStart();
        return key.text().size() > room;
    }

private:
    struct Edit {
        int position = 0, removed = 0, added = 0;
    };

    void trim() {
        const Edit edit = std::exchange(m_edit, Edit{});
        const bool newStep = std::exchange(m_newStep, false);
        const QString after = documentText(m_doc);
        const QString before = std::exchange(m_before, after);
        // The document counts the paragraph mark that ends it.
        const int length = m_doc->characterCount() - 1;
        int refused = std::min(length - m_max, edit.added - edit.removed);
        if (refused <= 0 || edit.position + edit.removed > before.size() || edit.position + edit.added > after.size())
            return;
        const int end = std::min(insertedEnd(before, after, edit.position, edit.removed, edit.added, m_cursor().position()), length);
        refused = std::min(refused, end - edit.position);
        const int from = end - refused;
        if (from > edit.position && after.at(from - 1).isHighSurrogate() && after.at(from).isLowSurrogate()) ++refused;
        if (newStep && QString(after).remove(end - refused, refused) == before) {
            m_doc->undo();
            m_doc->clearUndoRedoStacks(QTextDocument::RedoStack);
            return;
        }
        QTextCursor cut(m_doc);
        cut.joinPreviousEditBlock();
        cut.setPosition(end - refused);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
    }

    QWidget* m_box;
    QTextDocument* m_doc;
    int m_max;
    std::function<QTextCursor()> m_cursor;
    Edit m_edit;
    QString m_before;
    bool m_newStep = false;
};

} // namespace

void LimitLength(QTextEdit* box, int maxChars) {
    if (box && maxChars > 0) new LengthLimit(box, box->document(), maxChars, [box] { return box->textCursor(); });
}

void LimitLength(QPlainTextEdit* box, int maxChars) {
    if (box && maxChars > 0) new LengthLimit(box, box->document(), maxChars, [box] { return box->textCursor(); });
}

void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption) {
    const int width = db::declaredWidth(table, column);
    if (!box || width <= 0) return;
    auto kept = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, width, kept, caption](const QString& text) {
        if (text.size() <= width) {
            *kept = text;
            return;
        }
        {
            const QSignalBlocker quiet(box);
            box->setText(*kept);
        }
        Ui().msgBox(QStringLiteral("The %1 can hold no more than %2 characters.").arg(caption).arg(width));
    });
}

} // namespace brv
