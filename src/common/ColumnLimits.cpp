#include "common/ColumnLimits.h"

#include "common/RefusedTextBoxes.h"
#include "common/TextBoxes.h"
#include "common/modCommonKeys.h"
#include "platform/Characters.h"
#include "platform/Db.h"
#include "platform/TextParts.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace brv {

namespace {
// The width of a combo's column, for its list's entries as they are chosen.
constexpr const char* kChoiceWidth = "brvChoiceWidth";

// The completion of a limited combo: an entry of its list that the typed letters begin,
// filled in as the user types (or picked from its popup), as the box takes it when chosen.
// Qt puts a completion in as a program's text, which no limit weighs, so the completion itself
// is the cut entry.
class FittingCompleter : public QCompleter {
public:
    FittingCompleter(QComboBox* box, const QCompleter& own) : QCompleter(own.model(), own.parent()), m_box(box) {
        setCaseSensitivity(own.caseSensitivity());
        setCompletionMode(own.completionMode());
        setCompletionColumn(own.completionColumn());
        setCompletionRole(own.completionRole());
        setFilterMode(own.filterMode());
        setModelSorting(own.modelSorting());
        setMaxVisibleItems(own.maxVisibleItems());
        setWrapAround(own.wrapAround());
    }
    QString pathFromIndex(const QModelIndex& index) const override { return FitChoice(m_box, QCompleter::pathFromIndex(index)); }

private:
    QComboBox* m_box;
};

// Puts the fitting completion in place of the combo's own, the one Qt gives an editable combo
// (its box deletes it on the change).
void fitCompletion(QComboBox* box) {
    QCompleter* own = box->completer();
    if (!own || dynamic_cast<FittingCompleter*>(own) || own->parent() != box->lineEdit()) return;
    box->setCompleter(new FittingCompleter(box, *own));
}
} // namespace

void LimitToColumn(QLineEdit* box, const QString& table, const QString& column) {
    MarkStoredIn(box, table, column);
    LimitLength(box, db::declaredWidth(table, column));
}

void LimitToColumn(QComboBox* box, const QString& table, const QString& column) {
    if (!box || !box->lineEdit()) return;
    LimitToColumn(box->lineEdit(), table, column);
    // An entry of the list longer than the column (the list is kept elsewhere, in a wider one)
    // is cut where the user sees it as it is chosen, at the end of a whole character, so that the
    // box shows what is stored.
    const int width = db::declaredWidth(table, column);
    if (width <= 0) return;
    box->setProperty(kChoiceWidth, width);
    // A text the window puts into the box (a stored value an older desk wrote longer, a list's
    // entry) is cut there too, so that the box holds what its column keeps and its save stores
    // what it shows.
    QObject::connect(box->lineEdit(), &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString fitted = FitChoice(box, text);
        if (fitted != text) box->lineEdit()->setText(fitted);
    });
    QObject::connect(box, qOverload<int>(&QComboBox::activated), box, [box] {
        const QString chosen = box->currentText();
        const QString fitted = FitChoice(box, chosen);
        if (fitted != chosen) box->setEditText(fitted);
    });
    fitCompletion(box);
}

QString FitChoice(const QComboBox* box, const QString& entry) {
    const int width = box ? box->property(kChoiceWidth).toInt() : 0;
    return width > 0 && CharacterCount(entry) > width ? CutToFit(entry, width) : entry;
}

void LimitToColumn(QTextEdit* box, const QString& table, const QString& column) {
    MarkStoredIn(box, table, column);
    LimitLength(box, db::declaredWidth(table, column));
}

void LimitToColumn(QPlainTextEdit* box, const QString& table, const QString& column) {
    MarkStoredIn(box, table, column);
    LimitLength(box, db::declaredWidth(table, column));
}

namespace {

// The document's text with the paragraph mark that ends it, so that its positions and lengths
// are those the document reports.
QString documentText(const QTextDocument* doc) { return doc->toRawText() + QChar::ParagraphSeparator; }

// The last place at or before `at`, and not before `floor`, that splits no character the user
// sees as one (a letter and its combining marks, an emoji and its modifier, the two units of
// one character); `floor` when there is none between them.
int wholeCharacterStart(const QString& text, int at, int floor) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    if (finder.isAtBoundary()) return at;
    return int(std::max<qsizetype>(floor, finder.toPreviousBoundary()));
}

// Where the character the user sees that `added`, put in at `at`, would join begins (a letter
// before a combining mark, an emoji before a joiner and the emoji after it); `at` when it would
// begin a character of its own.
int joinedCharacterStart(const QString& text, int at, const QString& added) {
    if (at <= 0 || added.isEmpty()) return at;
    const QString probe = text.left(at) + added;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, probe);
    finder.setPosition(at);
    if (finder.isAtBoundary()) return at;
    return int(std::max<qsizetype>(0, finder.toPreviousBoundary()));
}

// A character the user sees that did not fit, typed a key at a time: what of it went in (taken
// out again) and the keys refused, where it stood and the box's text after the refusal. The
// keys that go on with it are refused too, so that no part of it goes in after the refusal (a
// joiner, the emoji after it, a further mark); a key that begins another character, an edit
// elsewhere or a text the box took meanwhile ends it.
struct RefusedCharacter {
    QString text;
    int at = -1;
    QString boxText;
    // Whether `added`, put in at `at` while the box holds `now`, goes on with the refused character.
    bool goesOnWith(const QString& now, int where, const QString& added) const {
        return !text.isEmpty() && where == at && now == boxText && joinedCharacterStart(text, int(text.size()), added) < text.size();
    }
};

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

// Keeps a box of several lines within maxChars characters, as its column counts them.
// A typed key is weighed before it goes in: one whose text does not fit whole is refused, as
// Qt adds typed keys to the undo step of the keys before them, where a later cut could not
// join. Everything else (a paste, a drop, an input method's text, a new line) comes as an undo
// step of its own and is weighed once it is in: what it put in past the limit is taken out
// again from the end of what it put in, in the same undo step, so that Undo takes back the
// edit as it was kept and the edits before it stay within reach. A character the user sees
// as one that does not fit whole is refused whole; an edit refused whole leaves no step to
// undo. A text the program sets (Qt loads it with the undo history off) and a text that Undo
// brings back are not the user's edits and stay whole.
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
        if (!TypesText(key, !m_box->property("tabChangesFocus").toBool())) return false;
        // A text already longer than the limit only cannot grow.
        const QTextCursor at = m_cursor();
        const QString text = m_doc->toRawText();
        if (m_refused.goesOnWith(text, at.hasSelection() ? -1 : at.position(), key.text())) {
            m_refused.text += key.text();
            return true;
        }
        m_refused = {};
        const qsizetype length = CharacterCount(text);
        const qsizetype room = std::max<qsizetype>(m_max, length) - length + CharacterCount(at.selectedText());
        if (CharacterCount(key.text()) <= room) return false;
        refuse(text, at, key.text());
        return true;
    }

private:
    struct Edit {
        int position = 0, removed = 0, added = 0;
    };

    // A typed key that does not fit: the part of the character it would have joined that went
    // in before it goes out again, so that the box ends where a character the user sees ends.
    void refuse(const QString& text, const QTextCursor& at, const QString& typed) {
        if (at.hasSelection()) return;
        const int where = at.position();
        const int start = joinedCharacterStart(text, where, typed);
        m_refused.text = text.mid(start, where - start) + typed;
        m_refused.at = start;
        if (start < where) {
            QTextCursor cut(m_doc);
            cut.setPosition(start);
            cut.setPosition(where, QTextCursor::KeepAnchor);
            cut.removeSelectedText();
        }
        m_refused.boxText = m_doc->toRawText();
    }

    void trim() {
        const Edit edit = std::exchange(m_edit, Edit{});
        const bool newStep = std::exchange(m_newStep, false);
        const QString after = documentText(m_doc);
        const QString before = std::exchange(m_before, after);
        if (!m_doc->isUndoRedoEnabled() || m_doc->isRedoAvailable()) return;
        // The document counts the paragraph mark that ends it.
        const int length = m_doc->characterCount() - 1;
        if (edit.position + edit.removed > before.size() || edit.position + edit.added > after.size()) return;
        // Characters, as the column counts them: what the edit put in beyond the limit.
        const qsizetype over = std::min(CharacterCount(after) - 1 - m_max,
                                        CharacterCount(QStringView(after).mid(edit.position, edit.added)) -
                                            CharacterCount(QStringView(before).mid(edit.position, edit.removed)));
        if (over <= 0) return;
        const int end = std::min(insertedEnd(before, after, edit.position, edit.removed, edit.added, m_cursor().position()), length);
        const int units = int(UnitsOfCharactersBefore(after, end, over, edit.position));
        // What stood before the edit stays, however wide a span the document reports (an input
        // method's text reports the character before it too): the cut goes no further back than
        // where the two texts first differ.
        int same = 0;
        while (same < edit.position + edit.added && same < before.size() && same < after.size() && before.at(same) == after.at(same))
            ++same;
        const int refused = end - wholeCharacterStart(after, end - units, std::max(edit.position, std::min(same, end - units)));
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
    RefusedCharacter m_refused;
};

// Keeps a box of one line within maxChars characters, as its validator: Qt asks it after
// every change, before the change shows, and takes an edit back whole (its undo step with it)
// when it answers Invalid. An edit that put in more than fits keeps the part of what it put in
// that does (Qt then sets the kept text, which starts the box's undo history afresh), or is
// refused whole when none of it fits. A text the program sets, after which the box has nothing
// to undo, and a text that Undo brings back, after which it has something to redo, are kept
// whole, however long.
class LineLengthLimit : public QValidator {
public:
    LineLengthLimit(QLineEdit* box, int maxChars) : QValidator(box), m_box(box), m_max(maxChars), m_last(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
        // The keyboard gives its keys to the widget the box stands for (an editable combo, which
        // hands them to its box), so they are noted there too.
        for (QWidget* w = box; w; w = w->focusProxy()) w->installEventFilter(this);
    }
    void setLimit(int maxChars) { m_max = maxChars; }

    State validate(QString& input, int& pos) const override {
        // A text already longer than the limit only cannot grow.
        const qsizetype room = std::max<qsizetype>(m_max, CharacterCount(m_last));
        const qsizetype length = CharacterCount(input);
        const bool usersEdit = m_box->isUndoAvailable() && !m_box->isRedoAvailable();
        const auto [start, end] = insertedSpan(m_last, input, pos);
        const QString added = input.mid(start, end - start);
        if (usersEdit && input.size() > m_last.size() && m_refused.goesOnWith(m_last, int(start), added)) {
            m_refused.text += added;
            return Invalid;
        }
        // The box asks again for the text a refusal left (Qt sets it anew): the refusal stands.
        if (input != m_refused.boxText) m_refused = {};
        if (length <= room || !usersEdit) return Acceptable;
        const qsizetype fits = end - UnitsOfCharactersBefore(input, end, length - room, start);
        const int keep = fits > start ? wholeCharacterStart(input, int(fits), int(start)) : int(start);
        if (keep > start) {
            input.remove(keep, end - keep);
            pos = keep;
            return Acceptable;
        }
        // Nothing of it fits. A paste, a drop or an input method's text is refused whole, and
        // what stood before it stays. A typed key: the part of the character it would have
        // joined that went in before goes out again, so that the box ends where a character
        // the user sees ends.
        const bool typed = !m_typedKey.isEmpty() && added == m_typedKey;
        const int from = typed ? joinedCharacterStart(m_last, int(start), added) : int(start);
        m_refused.text = m_last.mid(from, start - from) + added;
        m_refused.at = from;
        if (from >= start) {
            m_refused.boxText = m_last;
            return Invalid;
        }
        input.remove(from, end - from);
        pos = from;
        m_refused.boxText = input;
        return Acceptable;
    }

    // Notes the text of a key the box is about to type, for the check that follows it at once.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            m_typedKey = TypesText(key, false) ? key.text() : QString();
            if (!m_typedKey.isEmpty()) QTimer::singleShot(0, this, [this] { m_typedKey.clear(); });
        }
        return false;
    }

private:
    // Where what an edit put in ends in the text after it, and a start at or after the one it
    // has, so that what lies between is the end of it: the text after the cursor (which Qt
    // leaves at the end of what went in) stood so before the edit, and the text before the
    // start stood so too, nearer than the growth of the text to the end.
    static std::pair<qsizetype, qsizetype> insertedSpan(const QString& before, const QString& after, int cursor) {
        const qsizetype most = std::min(before.size(), after.size());
        qsizetype head = 0;
        while (head < most && before.at(head) == after.at(head)) ++head;
        qsizetype end = cursor;
        if (cursor < 0 || cursor > after.size() || after.size() - cursor > before.size() ||
            QStringView(after).mid(cursor) != QStringView(before).right(after.size() - cursor)) {
            qsizetype tail = 0;
            while (tail < most - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) ++tail;
            end = after.size() - tail;
        }
        return {std::clamp<qsizetype>(end - (after.size() - before.size()), 0, std::min(head, end)), end};
    }

    QLineEdit* m_box;
    int m_max;
    QString m_last;
    QString m_typedKey; // the text of the key being typed; empty for every other edit
    mutable RefusedCharacter m_refused;
};

} // namespace

void LimitLength(QLineEdit* box, int maxChars) {
    if (!box || maxChars <= 0) return;
    if (auto* limit = dynamic_cast<LineLengthLimit*>(const_cast<QValidator*>(box->validator()))) limit->setLimit(maxChars);
    else box->setValidator(new LineLengthLimit(box, maxChars));
}

// The desk's own boxes cut a paste to the limit before it goes in (common/TextBoxes.h); the
// limit here holds for every other edit.
void LimitLength(QTextEdit* box, int maxChars) {
    if (!box || maxChars <= 0) return;
    if (auto* own = dynamic_cast<RichTextBox*>(box)) own->setPasteLimit(maxChars);
    new LengthLimit(box, box->document(), maxChars, [box] { return box->textCursor(); });
}

void LimitLength(QPlainTextEdit* box, int maxChars) {
    if (!box || maxChars <= 0) return;
    if (auto* own = dynamic_cast<PlainTextBox*>(box)) own->setPasteLimit(maxChars);
    new LengthLimit(box, box->document(), maxChars, [box] { return box->textCursor(); });
}

void ReplaceAsTyped(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->insert(text);
}

void ReplaceAsTyped(QPlainTextEdit* box, const QString& text) {
    box->selectAll();
    box->insertPlainText(text);
}

void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption) {
    const int width = db::declaredWidth(table, column);
    if (!box || width <= 0) return;
    MarkStoredIn(box, table, column);
    auto kept = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, width, kept, caption](const QString& text) {
        // A text the program set leaves the box nothing to undo; one that Undo brought back
        // leaves something to redo: neither is the user's edit.
        if (CharacterCount(text) <= width || !box->isUndoAvailable() || box->isRedoAvailable()) {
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
