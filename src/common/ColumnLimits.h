// Text boxes take no more than the column they are stored in holds: their longest text comes
// from the table declarations, so that a box and its column never disagree.
#pragma once
#include <QString>

class QComboBox;
class QLineEdit;
class QTextEdit;

namespace brv {

// Limits the box to the declared width of table.column; no limit when the column has none.
void LimitToColumn(QLineEdit* box, const QString& table, const QString& column);
// The same for the text box of an editable combo.
void LimitToColumn(QComboBox* box, const QString& table, const QString& column);
// A text of several lines: what is typed or pasted beyond the width is cut off.
void LimitToColumn(QTextEdit* box, const QString& table, const QString& column);
// A text of several lines that holds at most maxChars characters, whatever its column holds.
void LimitLength(QTextEdit* box, int maxChars);
// A name that must be stored whole: a typed or pasted text longer than the column is refused
// with a message naming the box's caption, and the box keeps the text it had.
void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption);

} // namespace brv
