// Text boxes take no more than the column they are stored in holds: their longest text comes
// from the table declarations, so that a box and its column never disagree.
#pragma once
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace brv {

// Limits the box to the declared width of table.column; no limit when the column has none.
void LimitToColumn(QLineEdit* box, const QString& table, const QString& column);
// The same for the text box of an editable combo.
void LimitToColumn(QComboBox* box, const QString& table, const QString& column);
// A text of several lines within the width, as LimitLength keeps it.
void LimitToColumn(QTextEdit* box, const QString& table, const QString& column);
// A text of several lines that holds at most maxChars characters, whatever its column holds;
// like the column, it counts UTF-16 units. What an edit would take past the limit is refused
// where it went in: a key typed at the limit changes nothing, a paste keeps the part of it that
// fits, and the text around it and the cursor stay where they were. A character of two units
// goes in whole or not at all. Undo takes back a cut edit as it was kept, and the edits before
// it; an edit refused whole leaves nothing to undo. A text already longer (a stored one) is not
// cut; it only cannot grow.
void LimitLength(QTextEdit* box, int maxChars);
void LimitLength(QPlainTextEdit* box, int maxChars);
// A name that must be stored whole: a typed or pasted text longer than the column is refused
// with a message naming the box's caption, and the box keeps the text it had.
void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption);

} // namespace brv
