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

// The rows of a panel read back from a text (the entry's history, or the typed note when
// the history is empty). Each caption is looked for behind the line of the row before it
// that was found; a row not found stays empty. A value without a line end puts "** Damaged
// Data" into its row and ends the read: the later rows stay empty and the block's span is
// not known (damaged). Otherwise blockLength counts the leading characters that the lines
// read take up, up to the blank before the first "(" behind them (the stamp of the note
// that holds them; 0 when there is none), and tailLength the rest of the text, which a
// rewrite of the block keeps.
struct DERead {
    std::vector<QString> values; // one per row; "" for rows not in use
    bool damaged = false;
    qsizetype blockLength = 0;
    qsizetype tailLength = 0;
    bool clearedRow = false;     // the row named by clearRowCaption was found and emptied
    // The span of the lines read: from the first caption found to behind the CR LF of the
    // last line read; both -1 when no line was read. A rewrite of the lines alone replaces
    // this span and keeps the text around it.
    qsizetype blockStart = -1, blockEnd = -1;
};
// clearRowCaption: a row whose caption equals it is emptied when found (a restaurant
// booking removed from the entry empties its confirmation row once).
DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption = std::nullopt);

// The text with one set of the panel's lines: the whole line of each row in use that its reading
// takes (its caption at the start of a line, in any letter case, the blank behind it, the row's
// value as it now stands or as one of the earlier lines holds it, through its CR LF; the text's
// last line also without it; in the design's order, each after the row before, else wherever it
// stands) is taken out, and so is each of the earlier lines (whole, as the panel wrote or read
// them) wherever it stands, words typed in front of it on its line staying; another line that
// begins with a caption is the user's own words and stays.
// The block goes where the first of them stood (or where the caller's lines stood, stoodAt,
// when they stood before those), on a line of its own, or in front of the text when none did.
// Everything else (text typed before, between or after the lines) stays as it stood, in its
// order.
// The value of the first whole line of the caption (the caption at the start of a line, a blank,
// the value, its CR LF, or the text's end for a last line that lost it); nothing when no such
// line stands.
std::optional<QString> WholeLineValue(const QString& text, const QString& caption);

QString PlaceDEBlock(const QString& text, const std::vector<DERow>& rows, const QString& block,
                     const QStringList& earlierLines = {}, qsizetype stoodAt = -1);

// The text with its first blockLength characters replaced by a new block.
QString ReplaceDEBlock(const QString& source, qsizetype blockLength, const QString& block);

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
