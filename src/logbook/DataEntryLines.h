// The values of a category's data-entry fields, kept as lines inside an entry's note text:
// the field's caption, one blank, the value and CR LF. A CR LF inside a value is stored as
// LF alone, so a line ends at the first CR LF; a lone LF or CR stays as it is. Every reader
// finds a caption through FindCaptionLine: at the start of a line only (the text's start or
// just behind a CR LF), so "Time:" never takes the value of "Pickup Time:" nor a caption
// written inside another value; without regard to letter case unless said otherwise. A value
// with no line end behind it reads as "** Damaged Data".
#pragma once
#include "logbook/EntryWindowReads.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brv {

inline const QString kDamagedData = QStringLiteral("** Damaged Data");

// One row of a data-entry panel: its caption (with single ampersands, as designed), its
// text, and whether the row is in use (rows beyond the category's design are not).
struct DERow {
    QString caption;
    QString text;
    bool inUse = true;
};

// The line of one value.
QString DataEntryLine(const QString& caption, const QString& value);

// The block of lines of the rows in use whose text is not empty (blanks count as text), in
// row order; "" when there is none.
QString ComposeDEBlock(const std::vector<DERow>& rows);

// Where the caption first stands at the start of a line, at or after a position: the text's
// start, or just behind a CR LF (a lone LF or CR lies inside a value). -1 when it stands at none.
qsizetype FindCaptionLine(const QString& text, const QString& caption, qsizetype from = 0,
                          Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// One value by its caption. scanPosition is the index just behind the CR LF of the value
// found, where a walk over successive values goes on; nothing when the caption does not
// occur (the value is "") or its value has no line end (the value is "** Damaged Data").
struct DataElement {
    QString value;
    std::optional<qsizetype> scanPosition;
};
DataElement GetDataElement(const QString& text, const QString& caption);

// The logbook export's reading of one value by a design label (its caption without the
// colon): the label followed by ":", in exact letter case, at the start of a line; the value
// begins two characters behind the label (past the colon and the blank between caption and
// value) and runs to the first CR LF from the caption on, or to the end of the text. "" when
// the label does not start a line or nothing lies between.
QString GetLabelledValue(const QString& text, const QString& label);

// The panel's block in a text is made of whole lines of the rows: each begins a line (the text's
// start, or just behind a CR LF) with the caption of a row in use, in any letter case (the longest
// caption that fits, the first such row of the design for a tie), a blank, and the row's value up
// to its CR LF; no row twice. One line of the user's may stand between two of them (a remark typed
// inside the block); a line of a row already in the block, two lines of words, or a later note of
// the history (behind " ~~~ ") ends it. Read anew, the block lies in the first note that holds a
// line of the rows: the one in the design's order at the text's start (where the panel writes
// it), else the longest, then one in the design's order, then the first. Lines outside it (typed
// before or after it, a later note, a line in the panel's own form) are the user's words: never
// read as a row nor written over. A span is [start, end); start -1 when there is none.
struct DESpan {
    qsizetype start = -1, end = -1;
    bool known() const { return start >= 0; }
    qsizetype length() const { return known() ? end - start : 0; }
};

// One row's whole line in a text: where it begins, where its value runs, where it ends (behind
// its CR LF, or the text's end for a last line that lost it).
struct DELine {
    int row = -1;
    qsizetype start = 0, valueStart = 0, valueEnd = 0, end = 0;
};

// What the desk knows of the block in a text before it reads it: the text the block held when
// the desk last read or wrote it, and where it stood. Found whole again (where it stood, or
// elsewhere), that is the block; otherwise, with readAnew, the block is read from the text as
// above (the one beginning where it stood first), and without it the text holds no block of
// the desk's.
struct DEBlockHint {
    QString held;
    qsizetype at = -1;
    bool readAnew = true;
};

// The rows of a panel read back from its block in a text (the entry's history, or the typed note
// when the history is empty). lastLineOpen: the text's last line, when it lost its line end (the
// note being typed), is whole all the same. A row's caption on the text's last line without a
// line end, right behind the block (or with no block before it), reads "** Damaged Data" and ends
// the read (damaged): the line stays outside the block, for the user's words are kept.
struct DERead {
    std::vector<QString> values; // one per row; "" for rows not in use or not in the block
    bool damaged = false;
    std::vector<DELine> lines;   // the block's lines, in the text's order
    DESpan span;                 // from the block's first line to the end of its last
    qsizetype blockLength = 0;   // the span's length
    qsizetype tailLength = 0;    // the text behind it
    bool clearedRow = false;     // the row named by clearRowCaption was found and emptied
};
// clearRowCaption: a row whose caption equals it is emptied when found (a restaurant
// booking removed from the entry empties its confirmation row once).
DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption = std::nullopt, const DEBlockHint& hint = {},
                      bool lastLineOpen = false);

// The text with the block read from it written anew from the rows, once: each row's line in place
// of the one it had (none where the row is now empty), a row new to the block behind the line of
// the row before it in the design's order (in front of the block when none is before it); with no
// block in the text, the new block in front of the whole text. Every other character stays where
// it stood. written: where the block's lines now run in the result (unknown when there are none).
QString WriteDELines(const QString& text, const DERead& block, const std::vector<DERow>& rows, DESpan* written = nullptr);

// The captions a guest document prints of a category's design, in slot order 0 to 14: the
// first design row of each slot, unless it is marked do-not-print (with single ampersands,
// as the values are stored behind them).
std::vector<QString> PrintedCaptions(const std::vector<DEDesignRow>& design);

// The values of a category's fields as the guest documents print them from an entry's text
// (its note's first part and the rest of its note). Each caption is looked for without
// regard to letter case from the end of the line read before it, so values stored out of
// the design's order are passed over; a caption not found gives no row. A caption with no
// line end behind it gives "** Damaged Data" and takes the rest of the text: the later
// captions are not found.
struct PanelValue {
    QString caption;
    QString value;
};
struct PanelValues {
    int captionsFound = 0;        // the captions starting a line anywhere in the text: the rows a document keeps for them
    std::vector<PanelValue> rows; // the values read, in caption order
    bool damaged = false;         // the last row read is a caption without its line end
};
// Blank captions are passed over.
PanelValues ReadPanelValues(const QString& text, const std::vector<QString>& captions);

} // namespace brv
