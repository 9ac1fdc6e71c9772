// Rules for free text that a procedure stores after the user typed it. Values always reach
// the database as bound parameters; these rules are about what the stored text looks like.
#pragma once
#include <QString>

namespace brv {

// Blanks (spaces only, as the desk's texts have always been trimmed) removed at both ends.
inline QString TrimBlanks(const QString& text) {
    int begin = 0;
    int end = int(text.size());
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.mid(begin, end - begin);
}

// A text as it is stored after a change: blanks around it removed (an empty text becomes
// one blank), "|" becomes "!" and, unless kept, "&" becomes "and" (no blanks added:
// "A&B" gives "AandB", "A & B" gives "A and B").
inline QString CleanStoredText(const QString& text, bool replaceAmpersands = true) {
    QString s = TrimBlanks(text);
    if (s.isEmpty()) return QStringLiteral(" ");
    s.replace('|', '!');
    if (replaceAmpersands) s.replace(QStringLiteral("&"), QStringLiteral("and"));
    return s;
}

// Texts are stored as text: an absent text is the empty text, never Null.
inline QString NotNullText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace brv
