// The values of a category's data-entry fields, kept as lines inside an entry's note text:
// the field's caption, one blank, the value and CR LF. A CR LF inside a value is stored as
// LF alone, so a line ends at the first CR LF; a lone LF or CR stays as it is. Every reader
// finds a caption through FindCaptionLine: at the start of a line only (the text's start or
// just behind a CR LF), so "Time:" never takes the value of "Pickup Time:" nor a caption
// written inside another value; without regard to letter case unless said otherwise. A value
// with no line end behind it reads as "** Damaged Data". Where the desk knows the panel's block
// (DESpan below), the values are read from the block alone (DENote).
#pragma once
#include "logbook/EntryWindowReads.h"

#include <QString>
#include <QStringList>
#include <memory>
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

// The panel's block in a text: the desk keeps where it stands (`DESpan`, its place), stored with
// the entry whenever the desk writes it and carried through the user's typing in the entry
// window. At its place it is checked before it is read (CheckedBlock): it still begins a line
// and ends one and holds a line of the rows; one that does not is not known. Inside a known
// block, a line that begins with the caption of a row in use (in any letter case, the longest
// caption that fits, the first row of the design for a tie) and a blank is that row's line, the
// row's first such line; every other line (a remark of any length, the line of a row the design
// freed) is the user's words and ends nothing. Outside it nothing is a row, however it is shaped.
// The check does not ask for a line of the rows: a block whose rows a design freed keeps its place.
//
// Where the block is not known (a note an older desk wrote, or a text the desk did not write), the
// block is read anew from the text: whole lines of the rows, each row once, one right behind the
// other or with one line of the user's between two of them; a line of a row already in it, two
// lines of words, or a later note of the history (behind " ~~~ ") ends it. It lies in the first
// note that holds a line of the rows: the one in the design's order at the text's start (where the
// panel writes it), else the longest, then one in the design's order, then the first. A span is
// [start, end); start -1 when there is none.
struct DESpan {
    qsizetype start = -1, end = -1;
    bool known() const { return start >= 0; }
    qsizetype length() const { return known() ? end - start : 0; }
    bool operator==(const DESpan&) const = default;
};

// A place as an entry's row stores it (its first character and length in the whole note); a
// negative start is a place not known.
inline DESpan StoredPlace(qint64 start, qint64 length) {
    return start < 0 || length < 0 ? DESpan{} : DESpan{qsizetype(start), qsizetype(start + length)};
}

// The block at the place the desk kept for it, when it still stands there: the place begins a line
// (the text's start or just behind a CR LF), ends one (just behind a CR LF; with lastLineOpen also
// the text's end, the note being typed) and runs into no later note. Not known otherwise. A place
// that holds no line of the rows in use (its rows freed by a design) is the block all the same: its
// lines are the user's words.
DESpan CheckedBlock(const QString& text, const DESpan& place, bool lastLineOpen = false);
// Where a block may begin: the start of a line, or of a later note of the history (the panel
// writes a block into a new note at its start).
bool BlockMayStartAt(const QString& text, qsizetype at);

// Where the lines stand whole in the text (beginning a line and ending one, or the text, which may
// end them without their last line end), once: no place where they stand nowhere or more than once
// (neither is known to be the block).
DESpan FindWholeLinesOnce(const QString& text, const QString& lines);

// One row's whole line in a text: where it begins, where its value runs, where it ends (behind
// its CR LF, or the text's end for a last line that lost it).
struct DELine {
    int row = -1;
    qsizetype start = 0, valueStart = 0, valueEnd = 0, end = 0;
};

// The rows of a panel read back from its block in a text (the entry's history, or the typed note
// when the history is empty): at the place the desk kept (`place`) when it passes its check, else
// read anew. lastLineOpen: the text's last line, when it lost its line end (the note being typed),
// is whole all the same. Read anew, a row's caption on the text's last line without a line end,
// right behind the block (or with no block before it), reads "** Damaged Data" and ends the read
// (damaged): the line stays outside the block, for the user's words are kept.
struct DERead {
    std::vector<QString> values; // one per row; "" for rows not in use or not in the block
    bool damaged = false;
    bool atPlace = false;        // the block was read at the desk's place
    std::vector<DELine> lines;   // the block's lines of rows, in the text's order
    DESpan span;                 // the block: at the desk's place, or from its first line read anew to the end of its last
    qsizetype blockLength = 0;   // the span's length
    qsizetype tailLength = 0;    // the text behind it
    bool clearedRow = false;     // the row named by clearRowCaption was found and emptied
};
// clearRowCaption: a row whose caption equals it is emptied when found (a restaurant
// booking removed from the entry empties its confirmation row once).
DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption = std::nullopt, const DESpan& place = {},
                      bool lastLineOpen = false);

// The text with the block read from it written anew from the rows, once: each row's line in place
// of the one it had (none where the row is now empty), a row new to the block behind the line of
// the row before it in the design's order (in front of its first line when none is before it; at
// the block's place when it holds no row's line); with no block in the text, the new block in
// front of the whole text. Every other character, the user's words inside the block included,
// stays where it stood. written: the block's place in the result, its words inside included
// (empty where it holds nothing).
QString WriteDELines(const QString& text, const DERead& block, const std::vector<DERow>& rows, DESpan* written = nullptr);

// The block's lines renamed from the captions one design gave its slots (`before`) to those of the
// design that now stands (`after`): each row's line whose slot kept its field takes the field's caption
// now; the line of a slot the design freed stays as it stood (the user's words now); every other
// character stays. The block is read with `before` at its place (anew where it is not known); moved:
// its place in the result.
QString RenameBlockLines(const QString& text, const DESpan& place, const std::vector<DERow>& before,
                         const std::vector<DERow>& after, DESpan* moved = nullptr);

// The fields a window laid its panel out with: the category and each slot's caption ("" for a slot
// not in use). A store that writes a block composed with them refuses it once the category's design
// gives any slot another caption.
struct LaidOutDesign {
    qint32 logTypeId = 0;
    std::vector<QString> captions;
    bool operator==(const LaidOutDesign&) const = default;
};
// The captions of rows laid out, by slot.
std::vector<QString> SlotCaptions(const std::vector<DERow>& rows);

// The fifteen rows of a category's design as the panel lays them out, by slot: each slot's caption
// (its last design row's, as the panel shows it), in use where the design has one.
std::vector<DERow> DesignRows(const std::vector<DEDesignRow>& design);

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

// An entry's note as every reader of its rows' values reads it (the prints, the export, the
// guest documents, the report writer, the handheld file, the search): from the block where the
// desk knows it (its stored place, checked with the design's rows), so that they all agree with
// the panel; by caption alone where it is not known (a note an older desk wrote). A caption none
// of the design's rows has, or a row the known block lacks, reads as empty.
class DENote {
public:
    DENote(const QString& text, const DESpan& place, const std::vector<DERow>& rows);
    // The same with rows shared among many notes (a list's notes of one category), not copied.
    DENote(std::shared_ptr<const std::vector<DERow>> rows, const QString& text, const DESpan& place);
    // Whether a line of the caption's row stands in the block (not known: the caption starts a
    // line anywhere).
    bool holdsLine(const QString& caption, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    // As GetDataElement: the caption without regard to letter case.
    DataElement element(const QString& caption) const;
    // As GetLabelledValue: the label followed by ":", in exact letter case.
    QString labelledValue(const QString& label) const;
    // As ReadPanelValues.
    PanelValues panelValues(const std::vector<QString>& captions) const;

private:
    // The known block's line of the row whose caption the given one is, by the comparison.
    const DELine* lineOf(const QString& caption, Qt::CaseSensitivity cs) const;
    QString m_text;
    std::shared_ptr<const std::vector<DERow>> m_rows;
    DESpan m_block;
    std::vector<DELine> m_lines; // the known block's lines of rows
};

} // namespace brv
