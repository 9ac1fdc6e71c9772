// Text boxes take no more than the column they are stored in holds: their longest text comes
// from the table declarations, so that a box and its column never disagree.
//
// A limit is for what the user puts in (keys, a paste, a drop, an input method's text): a
// text the program puts in a box (a stored one, read back) is shown and kept whole however
// long it is, and such a longer text then only cannot grow (an editable list box excepted: it
// holds what its column keeps, see LimitToColumn below). Limits count characters, as the
// columns do (a character beyond the first plane, two UTF-16 units, counts once); what the user sees as one character (a letter with its combining marks, an
// emoji with its modifier, a character of two units) goes in whole or not at all.
#pragma once
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace brv {

// Limits the box to the declared width of table.column, as LimitLength does; no limit when
// the column has none.
void LimitToColumn(QLineEdit* box, const QString& table, const QString& column);
// The same for the text box of an editable combo, whose keys the keyboard gives to the combo.
// An entry of its list reaches the box cut as FitChoice cuts it, however it comes: chosen by the
// list or by keys, or filled in by the box's own completion as its first letters are typed (the
// completion Qt gives the combo is replaced by one that cuts; a completer set afterwards is not).
// So is a text the window puts in (a stored value an older desk wrote longer than the column):
// the combo's save stores what it shows.
void LimitToColumn(QComboBox* box, const QString& table, const QString& column);
// An entry of a limited combo's list as the box takes it when chosen (by the list, by keys or by
// its completion): cut at the end of a whole character to what its column keeps; as it is for a
// combo without a limit.
QString FitChoice(const QComboBox* box, const QString& entry);
// A text of several lines within the width, as LimitLength keeps it.
void LimitToColumn(QTextEdit* box, const QString& table, const QString& column);
void LimitToColumn(QPlainTextEdit* box, const QString& table, const QString& column);
// A box of one line that takes at most maxChars from the user. An edit that would go past it
// keeps the part of what it put in that fits, or is refused whole when none of it does; the
// text around it stays. It is checked by the box's validator (the one it sets; a validator
// set afterwards replaces the limit). The keys typed are noted where the keyboard gives them,
// to the box or to the widget it stands for (an editable combo's). Called again, it changes the
// limit of the box.
void LimitLength(QLineEdit* box, int maxChars);
// A text of several lines that holds at most maxChars whatever its column holds. What an edit
// would take past the limit is refused where it went in: a key typed at the limit changes
// nothing, a paste keeps the part of it that fits, and the text around it and the cursor stay
// where they were. Undo takes back a cut edit as it was kept, and the edits before it; an edit
// refused whole leaves nothing to undo.
void LimitLength(QTextEdit* box, int maxChars);
void LimitLength(QPlainTextEdit* box, int maxChars);
// Puts the text in the box in place of all it holds as the user's own edit (a drop, a pick
// among samples), so that the box's limit holds for it as for a paste; Undo takes it back.
void ReplaceAsTyped(QLineEdit* box, const QString& text);
void ReplaceAsTyped(QPlainTextEdit* box, const QString& text);
// A name that must be stored whole: a typed or pasted text longer than the column is refused
// with a message naming the box's caption, and the box keeps the text it had. A longer text
// the program puts in (a stored one) is kept.
void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption);

} // namespace brv
