#include "logbook/DataEntryPanelUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmGetContact.h"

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

NoteBox::NoteBox(QWidget* parent) : PlainTextBox(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_setting) m_rawValid = false;
    });
    // A text put in whole by other means than setNote (all of it replaced at once) holds no span
    // the box kept.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (!m_setting && from == 0 && removed > 0 && removed >= m_characters - 1 && m_spanKept) {
            m_spanKept = false;
            m_spanLost = true;
        }
        if (m_spanKept && !m_setting) {
            m_spanStart.follow(from, removed, added);
            m_spanEnd.follow(from, removed, added);
        }
        m_characters = document()->characterCount();
    });
}

// Positions are the document's (a CR LF is one character there), as contentsChange gives them.
void NoteBox::SpanEnd::follow(int from, int removed, int added) {
    // The stretch a deletion swept the end away with, put back at once: the end where it stood.
    if (sweptAt >= 0 && removed == 0 && from == sweptAt && added == sweptLength) {
        cursor.setPosition(from + sweptOffset);
        sweptAt = -1;
    } else {
        sweptAt = -1;
        if (removed > 0 && position > from && position <= from + removed) {
            sweptAt = from;
            sweptOffset = position - from;
            sweptLength = removed;
        }
    }
    position = cursor.position();
}

void NoteBox::setNote(const QString& text, const DESpan& kept) {
    setNote(text);
    keepSpan(kept);
}

// A position of note() in the box's document, where a CR LF is one character (a paragraph's end).
namespace {
int documentPosition(const QString& note, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, note.size());
    qsizetype pairs = 0;
    for (qsizetype i = note.indexOf(QLatin1String("\r\n")); i >= 0 && i + 1 < at; i = note.indexOf(QLatin1String("\r\n"), i + 2))
        ++pairs;
    return int(at - pairs);
}
} // namespace

void NoteBox::keepSpan(const DESpan& span, bool written) {
    const QString text = note();
    m_spanLost = false;
    m_spanWritten = written;
    m_spanKept = span.known() && span.start <= span.end && span.end <= text.size();
    if (!m_spanKept) return;
    for (SpanEnd* end : {&m_spanStart, &m_spanEnd}) {
        end->cursor = QTextCursor(document());
        end->cursor.setPosition(documentPosition(text, end == &m_spanStart ? span.start : span.end));
        end->position = end->cursor.position();
        end->sweptAt = -1;
    }
    // Text typed at the block's end follows it; typed at its start, it goes in front of it.
    m_spanEnd.cursor.setKeepPositionOnInsert(true);
}

DESpan NoteBox::keptSpan() const {
    if (!m_spanKept) return {};
    // Each paragraph before a position stands for the CR LF that ends it in the note.
    auto notePosition = [this](int position) { return qsizetype(position) + document()->findBlock(position).blockNumber(); };
    const QString text = note();
    const QLatin1String lineEnd("\r\n");
    qsizetype start = notePosition(m_spanStart.cursor.position());
    // An end inside a line (the line end before or behind it deleted, lines joined or split)
    // takes the whole line: the span is whole lines, as the desk wrote it.
    if (start > 0 && !QStringView(text).left(start).endsWith(lineEnd)) {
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

void NoteBox::forgetSpan() { m_spanKept = m_spanLost = false; }

// A CR LF is a paragraph of the box, a lone LF or CR a line break inside one.
void NoteBox::setNote(const QString& text) {
    m_spanLost = m_spanLost || m_spanKept;
    m_spanKept = false;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shown += QChar::ParagraphSeparator;
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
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
    return out;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_DataEntryPanelUi.cpp"
