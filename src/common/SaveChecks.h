// What a window weighs before its save writes anything: each text as it will be stored
// against the column that holds it, and each number box's text as a number (a save's, or
// another command's such as a purge's age in days). A refusal says in plain words which box it
// is and what it takes, puts the focus on that box and answers false or nothing: the window
// then writes nothing and keeps what it shows.
#pragma once
#include "app/ErrorBoxes.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace brv {

// A text a save is about to store, with the box it comes from.
struct TextToStore {
    QWidget* box = nullptr; // where the focus goes when it is refused; may be none
    QString caption;        // the box's caption as the window shows it
    QString table, column;  // where it is stored (the program's own declarations)
    QString text;           // as the save stores it (cleaned, joined, trimmed), not as typed
    std::function<void()> reveal; // brings the box into view (its tab) before it is refused; may be none
};

// True when every text fits its declared column (a column without a width, or none named,
// takes any). Else the first that does not is shown and refused in plain words: its box, how
// long the text is as it would be saved and how much the column takes.
bool TextsFitColumns(const std::vector<TextToStore>& texts);
// The same for texts a save cleans in their boxes ("&" as "and"): when all fit, each line box
// takes its cleaned text, as the save then reads it; else the boxes stay as typed.
bool CleanedTextsFit(const std::vector<TextToStore>& texts);

// The same for entries chosen from a list (a combo of areas): one longer than its column cannot
// be shortened in the window, so the refusal asks for another entry, or for the entry's name
// to be shortened in its list.
bool ChoicesFitColumns(const std::vector<TextToStore>& choices);
QString TooLongChoiceText(const QString& caption, qsizetype length, int width);

// A box for a whole number: typed keys other than digits go nowhere (a paste, a drop or a
// text the program puts in is weighed by WholeNumberIn at the save).
void AcceptDigitsOnly(QLineEdit* box);
// The box's text as a whole number from `least` to `most` (blanks around it and thousands'
// commas allowed); an empty box gives `blank` when one is given. Else the box is refused in
// plain words and nothing is given.
std::optional<qint32> WholeNumberIn(QLineEdit* box, const QString& caption, qint32 least, qint32 most,
                                    std::optional<qint32> blank = std::nullopt);
// The refusal's words for a box.
QString WholeNumberRefusalText(const QString& caption, qint32 least, qint32 most);
// Refuses a box for an amount whose text is no number, in plain words, and puts the focus there.
void RefuseAmount(QLineEdit* box, const QString& caption);
QString AmountRefusalText(const QString& caption);

} // namespace brv
