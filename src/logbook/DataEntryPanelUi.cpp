#include "logbook/DataEntryPanelUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmGetContact.h"

#include <QCryptographicHash>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace brv {

int LayOutDataEntryRows(const DataEntryPanelRows& rows, qint32 logTypeId, const QColor& textColour) {
    for (int i = 0; i < kDataEntryRows; ++i) {
        const size_t k = size_t(i);
        rows.box[k]->setNote(QString());
        rows.box[k]->hide();
        rows.label[k]->hide();
        if (rows.rolodex[k]) rows.rolodex[k]->hide();
        for (QLabel* l : {rows.dnp[k], rows.c2de[k], rows.encY[k], rows.encD[k]})
            if (l) l->clear();
    }
    const auto design = DesignReads().GetDEDesign(logTypeId);
    for (const DEDesignRow& d : design) {
        if (d.sequence < 0 || d.sequence >= kDataEntryRows) continue;
        const size_t k = size_t(d.sequence);
        rows.label[k]->setText(DoubleAmpersands(d.labelText));
        rows.label[k]->show();
        QPalette p = rows.label[k]->palette();
        p.setColor(QPalette::WindowText, d.doNotPrint ? vb::colorFromNumber(0x800000) : textColour);
        rows.label[k]->setPalette(p);
        rows.box[k]->show();
        if (rows.c2de[k]) rows.c2de[k]->setText(d.contactCode);
        // The contact search of a row comes with the contact window.
        if (rows.rolodex[k])
            rows.rolodex[k]->setVisible(d.contactCode == QLatin1String("1") && Launcher::has(win::frmGetContact));
        if (rows.encY[k]) rows.encY[k]->setText(d.numbersOnly ? QStringLiteral("0-9") : QString());
        if (rows.dnp[k]) rows.dnp[k]->setText(d.doNotPrint ? QStringLiteral("DnP") : QString());
    }
    if (rows.lineCount) rows.lineCount->setText(QString::number(design.size()));
    return int(design.size());
}

RowsRelaid RelayRowsUnderDesign(const DataEntryPanelRows& rows, qint32 logTypeId, const QColor& textColour) {
    RowsRelaid relaid;
    if (logTypeId <= 0) return relaid;
    // A design that cannot be read just now tells nothing: the rows stay as laid out (the store
    // checks the design again as it writes).
    const auto design = DesignReads().ReadDEDesign(logTypeId);
    if (!design) return relaid;
    relaid.now = DesignRows(*design);
    relaid.before = DataEntryPanelValues(rows);
    if (SlotCaptions(relaid.before) == SlotCaptions(relaid.now)) return relaid;
    relaid.changed = true;
    std::vector<bool> locked;
    for (NoteBox* box : rows.box) locked.push_back(box->isReadOnly());
    const std::vector<DERow>& before = relaid.before;
    const std::vector<DERow>& now = relaid.now;
    for (size_t k = 0; k < before.size() && k < now.size(); ++k) {
        if (!before[k].inUse) continue;
        const QString was = QStringLiteral("\"") + before[k].caption + QStringLiteral("\"");
        if (now[k].inUse && now[k].caption != before[k].caption)
            relaid.renamed << was + QStringLiteral(" is now \"") + now[k].caption + QStringLiteral("\"");
        else if (!now[k].inUse)
            relaid.renamed << was + QStringLiteral(" was removed");
        if (!now[k].inUse && !before[k].text.isEmpty()) relaid.notKept << DataEntryLine(before[k].caption, before[k].text);
    }
    LayOutDataEntryRows(rows, logTypeId, textColour);
    for (size_t k = 0; k < before.size() && k < now.size(); ++k) {
        if (!before[k].inUse || !now[k].inUse) continue;
        rows.box[k]->setNote(before[k].text);
        rows.box[k]->setReadOnly(locked[k]);
    }
    return relaid;
}

QString DesignChangedWords(const QString& category, const RowsRelaid& relaid, const QString& keptWhere) {
    QString text = QStringLiteral("The fields of the category \"") + category +
                   QStringLiteral("\" were changed at another workstation after these fields were laid out: ") +
                   relaid.renamed.join(QStringLiteral(", ")) +
                   QStringLiteral(".\r\n\r\nNothing was saved.  The panel now shows the fields as they stand, with the values "
                                  "you typed in them; please check them and save again.");
    if (!relaid.notKept.isEmpty()) {
        QString lines = relaid.notKept.join(QString());
        lines.chop(2);
        text += QStringLiteral("\r\n\r\nThese values have no field now") + keptWhere + QStringLiteral(":\r\n") + lines;
    }
    return text;
}

void DragLabelText(QLabel* label) {
    auto* drag = new QDrag(label);
    auto* data = new QMimeData;
    data->setText(label->text());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool DataEntryKeyAllowed(const DataEntryPanelRows& rows, int index, QChar typed) {
    if (!rows.encY[size_t(index)] || rows.encY[size_t(index)]->text() != QLatin1String("0-9")) return true;
    int key = typed.unicode();
    if (AmountKeyPress(key)) return true;
    const QString CR = QStringLiteral("\r");
    Ui().msgBox(QStringLiteral("This field must contain ONLY NUMBERS (0-9) or") + CR + QStringLiteral("a Period (.),") + CR +
                QStringLiteral("a Dash (-),") + CR + QStringLiteral("a Slash (/),") + CR + QStringLiteral("a Colon (:),") + CR +
                QStringLiteral("a Comma (,),") + CR + QStringLiteral("your Currency Sign (") + App().CurrencySymbol +
                QStringLiteral(") ,") + CR + QStringLiteral("or a Dollar Sign ($)."));
    rows.box[size_t(index)]->setFocus();
    return false;
}

std::vector<DERow> DataEntryPanelValues(const DataEntryPanelRows& rows) {
    std::vector<DERow> out;
    for (int i = 0; i < kDataEntryRows; ++i) {
        const size_t k = size_t(i);
        out.push_back({SingleAmpersands(rows.label[k]->text()), rows.box[k]->note(), !rows.label[k]->isHidden()});
    }
    return out;
}

// ---- NoteBox ------------------------------------------------------------------------------

namespace {

// The most texts of the user's a box remembers with their spans: an undo goes back that far
// through them, each a digest and the block's lines.
constexpr size_t kHeldTexts = 2000;

const QLatin1String kNoteLineEnd("\r\n");

QByteArray digestOf(const QString& text) {
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t))),
                                    QCryptographicHash::Sha256);
}

// A position of note() in the box's document, where a CR LF is one character (a paragraph's end).
int documentPosition(const QString& note, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, note.size());
    qsizetype pairs = 0;
    for (qsizetype i = note.indexOf(kNoteLineEnd); i >= 0 && i + 1 < at; i = note.indexOf(kNoteLineEnd, i + 2))
        ++pairs;
    return int(at - pairs);
}

} // namespace

NoteBox::NoteBox(QWidget* parent) : PlainTextBox(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_setting) m_rawValid = false;
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (!m_setting) {
            m_rawValid = false;
            followChange(from, removed, added);
        }
        m_characters = document()->characterCount();
    });
}

void NoteBox::followChange(int from, int removed, int added) {
    const bool tracking = m_spanKept || m_spanLost || m_deskHeld;
    if (!tracking) return;
    const QString text = note();
    const QByteArray digest = digestOf(text);
    // A text the box held before: the span it had with it.
    auto held = std::find_if(m_held.rbegin(), m_held.rend(), [&](const Held& h) { return h.size == text.size() && h.digest == digest; });
    const Held* back = held != m_held.rend() ? &*held : nullptr;
    if (m_deskHeld && m_deskHeld->size == text.size() && m_deskHeld->digest == digest) back = &*m_deskHeld;
    if (back) {
        const Held h = *back;
        anchorSpan(text, h.span);
        m_lines = h.lines;
        m_spanWritten = h.written;
        m_spanKept = true;
        m_spanLost = false;
        return;
    }
    // All of the text replaced at once (a selection of all of it typed over, cut or pasted over).
    const bool whole = from == 0 && removed > 0 && removed >= m_characters - 1;
    if (m_spanKept) {
        // An edit wholly inside the span leaves its lines the block's, as the user mends them; so
        // does one at its edge (a line of it typed over from its start, or with its line end) that
        // leaves a line of the block standing in it, wherever a copy of the lines stands.
        const bool inside = !whole && from > m_spanStart.position && from + removed < m_spanEnd.position;
        const bool atEdge = !whole && !inside && from <= m_spanEnd.position && from + removed >= m_spanStart.position;
        // What is typed over a selection that begins in the span takes the selected lines' place
        // in it (text merely typed at an end stays outside).
        if (!whole && removed > 0 && added > 0 && from >= m_spanStart.position && from < m_spanEnd.position) {
            m_spanStart.cursor.setPosition(std::min(m_spanStart.cursor.position(), from));
            m_spanEnd.cursor.setPosition(std::max(m_spanEnd.cursor.position(), from + added));
        }
        m_spanStart.position = m_spanStart.cursor.position();
        m_spanEnd.position = m_spanEnd.cursor.position();
        if (inside || (atEdge && holdsALineOf(text, keptSpan()))) {
            const DESpan now = keptSpan();
            m_lines = text.mid(now.start, now.length());
            rememberText(text, false);
            return;
        }
    }
    if (m_spanKept || m_spanLost) {
        const DESpan now = m_spanKept && !whole ? keptSpan() : DESpan{};
        const bool holdsLines = now.known() && QStringView(text).mid(now.start, now.length()) == m_lines;
        if (!holdsLines) {
            // The block's lines moved elsewhere whole (cut and pasted): the span follows them there.
            if (const DESpan at = findLinesOnce(text); at.known()) {
                anchorSpan(text, at);
                m_spanKept = true;
                m_spanLost = false;
            } else if (whole && m_spanKept) {
                m_spanKept = false;
                m_spanLost = true;
            }
        }
    }
    if (m_spanKept) rememberText(text, false);
}

bool NoteBox::holdsALineOf(const QString& text, const DESpan& span) const {
    if (!span.known() || span.length() == 0) return false;
    const QStringList now = text.mid(span.start, span.length()).split(kNoteLineEnd);
    for (const QString& line : m_lines.split(kNoteLineEnd))
        if (!line.isEmpty() && now.contains(line)) return true;
    return false;
}

DESpan NoteBox::findLinesOnce(const QString& text) const { return FindWholeLinesOnce(text, m_lines); }

bool NoteBox::spanHoldsItsLines() const {
    const DESpan now = keptSpan();
    return now.known() && QStringView(note()).mid(now.start, now.length()) == m_lines;
}

void NoteBox::rememberText(const QString& text, bool replace) {
    if (!m_spanKept) return;
    Held h{digestOf(text), text.size(), keptSpan(), m_lines, m_spanWritten};
    if (replace) {
        m_deskHeld = h;
        return;
    }
    for (const Held& held : m_held)
        if (held.size == h.size && held.digest == h.digest) return; // the first span it had with the text stays
    m_held.push_back(std::move(h));
    if (m_held.size() > kHeldTexts) m_held.pop_front();
}

void NoteBox::setNote(const QString& text, const DESpan& kept) {
    setNote(text);
    keepSpan(kept);
}

void NoteBox::anchorSpan(const QString& text, const DESpan& span) {
    for (SpanEnd* end : {&m_spanStart, &m_spanEnd}) {
        end->cursor = QTextCursor(document());
        end->cursor.setPosition(documentPosition(text, end == &m_spanStart ? span.start : span.end));
        end->position = end->cursor.position();
    }
    // Text typed at the block's end follows it; typed at its start, it goes in front of it.
    m_spanEnd.cursor.setKeepPositionOnInsert(true);
}

void NoteBox::keepSpan(const DESpan& span, bool written) {
    const QString text = note();
    m_spanLost = false;
    m_spanWritten = written;
    m_spanKept = span.known() && span.start <= span.end && span.end <= text.size();
    if (!m_spanKept) {
        m_lines.clear();
        m_deskHeld.reset();
        m_held.clear();
        return;
    }
    anchorSpan(text, span);
    const DESpan kept = keptSpan();
    m_lines = text.mid(kept.start, kept.length());
    rememberText(text, true);
}

DESpan NoteBox::keptSpan() const {
    if (!m_spanKept) return {};
    // Each paragraph before a position stands for the CR LF that ends it in the note.
    auto notePosition = [this](int position) { return qsizetype(position) + document()->findBlock(position).blockNumber(); };
    const QString text = note();
    const QLatin1String lineEnd = kNoteLineEnd;
    qsizetype start = notePosition(m_spanStart.cursor.position());
    // An end inside a line (the line end before or behind it deleted, lines joined or split)
    // takes the whole line: the span is whole lines, as the desk wrote it.
    if (start > 0 && !BlockMayStartAt(text, start)) {
        const qsizetype before = text.lastIndexOf(lineEnd, start - 1);
        start = before < 0 ? 0 : before + lineEnd.size();
    }
    // Text typed where the block is empty stands in front of it.
    qsizetype end = std::max(notePosition(m_spanStart.cursor.position()), notePosition(m_spanEnd.cursor.position()));
    if (end > start && end < text.size() && !QStringView(text).left(end).endsWith(lineEnd)) {
        const qsizetype behind = text.indexOf(lineEnd, end);
        end = behind < 0 ? text.size() : behind + lineEnd.size();
    }
    return {start, std::max(start, end)};
}

void NoteBox::forgetSpan() {
    m_spanKept = m_spanLost = false;
    m_lines.clear();
    m_deskHeld.reset();
    m_held.clear();
}

// A CR LF is a paragraph of the box; a lone LF or CR, or a character the box would take for a
// paragraph's end (U+2029 and the two frame marks another program may have stored), a line break
// inside one, so that every paragraph's end of the box is a CR LF of the note.
void NoteBox::setNote(const QString& text) {
    m_spanLost = m_spanLost || m_spanKept;
    m_spanKept = false;
    m_lines.clear();
    m_deskHeld.reset();
    m_held.clear();
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shown += QChar::ParagraphSeparator;
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
                   c == QChar(0xFDD1)) {
            shown += QChar::LineSeparator;
        } else {
            shown += c;
        }
    }
    m_raw = text;
    m_rawValid = true;
    m_setting = true;
    setPlainText(shown);
    m_setting = false;
}

QString NoteBox::note() const {
    if (m_rawValid) return m_raw;
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin()) out += QStringLiteral("\r\n");
        QString line = b.text();
        line.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out += line;
    }
    m_raw = out;
    m_rawValid = true;
    return out;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_DataEntryPanelUi.cpp"
