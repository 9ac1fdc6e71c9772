#include "common/TextBoxes.h"

#include "platform/Characters.h"
#include "platform/UiService.h"

#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>
#include <vector>

namespace brv {

namespace {

// Data Qt can insert at all: data with no format is what a gone or empty clipboard hands out.
bool hasFormats(const QMimeData* source) { return source && !source->formats().isEmpty(); }

// How much of a paste the box takes where its cursor stands: the room its limit leaves (the
// selection the paste replaces counted; a longer text the program set only cannot grow), or
// the most a paste puts in at once.
struct PasteRoom {
    qsizetype chars = 0;
    bool boxLimit = false; // the box's own limit leaves less than the most a paste puts in
};

PasteRoom pasteRoom(int maxChars, const QTextDocument* doc, const QTextCursor& at) {
    if (maxChars <= 0) return {kMostPastedCharacters, false};
    // Characters, as the column counts them.
    const qsizetype length = CharacterCount(doc->toRawText());
    const qsizetype room = std::max<qsizetype>(maxChars, length) - length + CharacterCount(at.selectedText());
    if (room < kMostPastedCharacters) return {room, true};
    return {kMostPastedCharacters, false};
}

// How much of the start of the text (in UTF-16 units) fits in room characters without splitting
// what the user sees as one character (a letter and its marks, an emoji and its modifier, the
// two units of one character).
qsizetype wholeCharactersWithin(QStringView text, qsizetype roomCharacters) {
    const qsizetype room = UnitsOfCharacters(text, roomCharacters);
    if (text.size() <= room) return text.size();
    if (room <= 0) return 0;
    // A cluster is read from a little before the cut to a little after it (the whole character
    // after it, with what may join it).
    const qsizetype from = std::max<qsizetype>(0, room - 64);
    const QString around = text.mid(from, room + 16 - from).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(int(room - from));
    if (finder.isAtBoundary()) return room;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous <= 0 ? from : from + previous;
}

// What the box says when a paste was longer than the most it takes at once; total < 0: a
// formatted text too long to read whole, whose length in characters is not known.
void tellLeftOut(qsizetype kept, qsizetype total) {
    const QString start = QStringLiteral("The pasted text is longer than a box takes at once: only its first %1 characters "
                                         "were put in, ").arg(kept);
    Ui().msgBox(start + (total < 0 ? QStringLiteral("and the rest was left out.")
                                   : QStringLiteral("and the %1 after them were left out.").arg(total - kept)),
                vb::vbExclamation);
}

// The formatted text a paste brings, as Qt's rich boxes read it; empty when it brings none.
QString pastedHtml(const QMimeData* source) {
    if (source->hasFormat(QStringLiteral("application/x-qrichtext")))
        return QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
               QString::fromUtf8(source->data(QStringLiteral("application/x-qrichtext")));
    return source->hasHtml() ? source->html() : QString();
}

// Takes the pictures out of a document: a paste's pictures are not kept, neither those it names
// nor the picture data it carries.
void dropPictures(QTextDocument& doc) {
    std::vector<std::pair<int, int>> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.emplace_back(it.fragment().position(), it.fragment().length());
    QTextCursor cut(&doc);
    for (auto p = pictures.rbegin(); p != pictures.rend(); ++p) {
        cut.setPosition(p->first);
        cut.setPosition(p->first + p->second, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
}

// A picture a text names shows as nothing; any other resource (a style sheet) is empty. Never
// a null value, which would have Qt read the named file itself.
QVariant nothingLoaded(int type) {
    if (type == QTextDocument::ImageResource) {
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    return QString(QLatin1String(""));
}

} // namespace

QVariant PlainTextBox::loadResource(int type, const QUrl&) { return nothingLoaded(type); }

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasFormats(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    // Plain text only, cut before it goes in: a box laying out a long paste first would stop
    // the desk for as long as that takes.
    QString text = source->text();
    const qsizetype total = text.size();
    const PasteRoom room = pasteRoom(m_maxChars, document(), textCursor());
    text.truncate(wholeCharactersWithin(text, room.chars));
    // Nothing of it fits: refused whole, the selection it would have replaced kept.
    if (text.isEmpty()) return;
    QMimeData taken;
    taken.setText(text);
    QPlainTextEdit::insertFromMimeData(&taken);
    if (text.size() < total && !room.boxLimit)
        tellLeftOut(CharacterCount(text), CharacterCount(source->text()));
}

QVariant RichTextBox::loadResource(int type, const QUrl&) { return nothingLoaded(type); }

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasFormats(source) && QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    const PasteRoom room = pasteRoom(m_maxChars, document(), textCursor());
    const QString html = acceptRichText() ? pastedHtml(source) : QString();
    // Formatting too long to read at once goes in as its plain text; a paste of formatted text
    // alone, as much of it as is read.
    const bool plain = html.isEmpty() || (html.size() > kMostPastedHtml && !source->text().isEmpty());
    QTextDocumentFragment taken;
    qsizetype total = 0, kept = 0;
    if (!plain) {
        // Read in a document of the box's own, which loads nothing the text names.
        QTextDocument scratch(this);
        QTextCursor all(&scratch);
        all.insertFragment(QTextDocumentFragment::fromHtml(html.left(kMostPastedHtml), document()));
        dropPictures(scratch);
        const QString read = scratch.toRawText();
        total = html.size() > kMostPastedHtml ? -1 : CharacterCount(read);
        const qsizetype units = wholeCharactersWithin(read, room.chars);
        kept = CharacterCount(QStringView(read).left(units));
        all.setPosition(0);
        all.setPosition(int(units), QTextCursor::KeepAnchor);
        taken = all.selection();
    } else {
        QString text = source->text();
        total = CharacterCount(text);
        text.truncate(wholeCharactersWithin(text, room.chars));
        kept = CharacterCount(text);
        taken = QTextDocumentFragment::fromPlainText(text);
    }
    if (kept == 0) return; // nothing of it fits: refused whole, the selection it would have replaced kept
    QTextCursor at = textCursor();
    at.insertFragment(taken);
    setTextCursor(at);
    ensureCursorVisible();
    if ((total < 0 || kept < total) && !room.boxLimit) tellLeftOut(kept, total);
}

} // namespace brv
