// Lengths of text as the database counts them: in characters, where a character beyond the
// first plane (two UTF-16 units in a QString) counts once. The columns' widths, the boxes'
// limits and the saves' weighing all count so.
#pragma once
#include <QString>
#include <QStringView>

namespace brv {

inline qsizetype CharacterCount(QStringView text) {
    qsizetype n = 0;
    for (const QChar ch : text)
        if (!ch.isLowSurrogate()) ++n;
    return n;
}

// The UTF-16 units the first `characters` characters of the text take (all of it when it has
// fewer); a character of two units is never split.
inline qsizetype UnitsOfCharacters(QStringView text, qsizetype characters) {
    qsizetype units = 0;
    for (qsizetype n = 0; n < characters && units < text.size(); ++n)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate() ? 2 : 1;
    return units;
}

// The UTF-16 units the last `characters` characters before `end` take (back to `floor` at most).
inline qsizetype UnitsOfCharactersBefore(QStringView text, qsizetype end, qsizetype characters, qsizetype floor = 0) {
    qsizetype at = end;
    for (qsizetype n = 0; n < characters && at > floor; ++n)
        at -= text.at(at - 1).isLowSurrogate() && at - 2 >= floor && text.at(at - 2).isHighSurrogate() ? 2 : 1;
    return end - at;
}

} // namespace brv
