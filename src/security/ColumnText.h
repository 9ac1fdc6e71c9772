// Texts cut to the width of the column that keeps them.
#pragma once
#include <QString>

namespace brv {

// The text cut to a column's width, never between the two halves of a character.
inline QString FitColumn(const QString& text, qsizetype width) {
    if (text.size() <= width) return text;
    QString cut = text.left(width);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

} // namespace brv
