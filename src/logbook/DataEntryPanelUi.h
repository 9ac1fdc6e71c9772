// The data-entry panel of a logbook category, as the entry window and the windows that keep
// entry templates show it: up to fifteen rows, each a caption and a value box with the row's
// hidden marks (not printed, contact code, numbers only). One lay-out and one key check for
// every such window.
#pragma once
#include "common/TextBoxes.h"
#include "logbook/DataEntryLines.h"

#include <QColor>
#include <QTextCursor>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <deque>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace brv {

// A note box that gives back exactly the line ends it was given: a CR LF and a lone LF stay
// apart (a text box alone turns both into one kind of line break). Text the user types
// breaks lines with CR LF.
class NoteBox : public PlainTextBox {
    Q_OBJECT
public:
    explicit NoteBox(QWidget* parent = nullptr);
    QString note() const;
    // The text set anew; a span kept in the box is forgotten, unless the text comes with one.
    void setNote(const QString& text);
    void setNote(const QString& text, const DESpan& kept);

    // A stretch of the note the desk keeps track of (the data-entry panel's block), in positions of
    // note(): it moves as text is typed before it, grows and shrinks with what is typed or deleted
    // inside it, and text typed at either of its ends stays outside it. An end left inside a line
    // gives the span that whole line. Whatever the user does, the box gives back with a text it held
    // before the span it had with that text (an undo or redo of any length, a selection replaced and
    // put back, a paste of the same text); and the lines the desk last wrote or read there, when the
    // span no longer holds them, are found again where they stand whole, once (the block cut and
    // pasted elsewhere). Not known where none is kept.
    // written: the desk wrote the block there (or stored its place), rather than read it anew.
    void keepSpan(const DESpan& span, bool written = true);
    DESpan keptSpan() const;
    // The span where the desk wrote it; not known where it keeps one it only read.
    DESpan writtenSpan() const { return m_spanWritten ? keptSpan() : DESpan{}; }
    bool spanWritten() const { return m_spanWritten; }
    void forgetSpan();
    // The box kept a span until its whole text was put in anew by other means than the desk's
    // (setNote without one, a text set whole) and the new text does not hold the span's lines:
    // where the span went is not known, though the text may hold it.
    bool spanLost() const { return m_spanLost; }
    // The lines the desk last wrote or read at the span (with the user's edits inside it), and
    // whether the span still holds them; where it does not, they may stand in another box's text.
    const QString& keptLines() const { return m_lines; }
    bool spanHoldsItsLines() const;

private:
    // Follows the span through one change of the document.
    void followChange(int from, int removed, int added);
    // The cursors set on a span of note().
    void anchorSpan(const QString& text, const DESpan& span);
    // Where the lines the desk last wrote or read stand whole in the text, once; -1 elsewise.
    DESpan findLinesOnce(const QString& text) const;
    // Whether the span of the text still holds one of those lines whole.
    bool holdsALineOf(const QString& text, const DESpan& span) const;
    void rememberText(const QString& text, bool replace);

    // The note as the box last gave it; valid until the document changes again.
    mutable QString m_raw;
    mutable bool m_rawValid = true;
    bool m_setting = false;
    // One end of the span and where it stood after the last change.
    struct SpanEnd {
        QTextCursor cursor;
        int position = 0;
    };
    bool m_spanKept = false, m_spanLost = false, m_spanWritten = false;
    SpanEnd m_spanStart, m_spanEnd;
    int m_characters = 1; // the document's characters after its last change
    // The lines the desk last wrote or read at the span, and the user's edits made inside it since.
    QString m_lines;
    // The texts the box held with a span, each with that span: the one the desk set, and the latest
    // of the user's (a bounded number).
    struct Held {
        QByteArray digest;
        qsizetype size = 0;
        DESpan span;
        QString lines;
        bool written = false;
    };
    std::optional<Held> m_deskHeld;
    std::deque<Held> m_held;
};

constexpr int kDataEntryRows = 15;

// The controls of a panel's rows. A window without the rows' contact search buttons or
// their marker labels (not printed, contact code, numbers only) leaves them null.
struct DataEntryPanelRows {
    std::array<QLabel*, kDataEntryRows> label{};
    std::array<NoteBox*, kDataEntryRows> box{};
    std::array<QPushButton*, kDataEntryRows> rolodex{};
    std::array<QLabel*, kDataEntryRows> dnp{}, c2de{}, encY{}, encD{};
    QLabel* lineCount = nullptr;
};

// Lays the rows out from the category's design: every row emptied and hidden (its contact
// search too, so that none stays from an earlier design), then each
// designed row shown with its caption (ampersands doubled so that they show), an empty box,
// its contact code, "0-9" for numbers only and "DnP" with a dark-blue caption for a row not
// printed (other captions in textColour). The contact search of a row with the contact name
// shows while the contact picker is offered. Returns the number of design rows, also
// written into lineCount.
int LayOutDataEntryRows(const DataEntryPanelRows& rows, qint32 logTypeId, const QColor& textColour);

// What became of a panel's rows when the category's design was saved anew since they were laid out.
struct RowsRelaid {
    bool changed = false;
    QStringList renamed;        // each caption renamed or removed, as the words tell it
    QStringList notKept;        // the lines of rows the design freed that held a value
    std::vector<DERow> before;  // the rows as they were laid out, with their values
    std::vector<DERow> now;     // the design's rows now, by slot
};
// Lays the rows out again under the category's design as it now stands when it gives any slot
// another caption than the rows were laid out with: each value stays in its slot (with its row's
// lock), a freed row's value goes (named in notKept). Nothing changes when the design is as laid out.
RowsRelaid RelayRowsUnderDesign(const DataEntryPanelRows& rows, qint32 logTypeId, const QColor& textColour);
// The words that tell the user of it: what changed in the category's fields, that nothing was saved,
// and where the values of freed rows are kept (keptWhere), if any.
QString DesignChangedWords(const QString& category, const RowsRelaid& relaid, const QString& keptWhere);

// Drags the label's text, as a copy, from the contact pane onto a row of the panel.
void DragLabelText(QLabel* label);

// Whether a key typed into a row passes: any key in an ordinary row; in a numbers-only row
// the characters of an amount or a time, else the message and the focus back on the box.
bool DataEntryKeyAllowed(const DataEntryPanelRows& rows, int index, QChar typed);

// The rows as the value lines read and compose them: caption (single ampersands), value and
// whether the last lay-out showed the row.
std::vector<DERow> DataEntryPanelValues(const DataEntryPanelRows& rows);

} // namespace brv
