// Texts cut to a column, or split over several columns or rows, before they are stored. Every
// save that cuts or splits a text goes through these, so that a part always ends where a
// character the user sees ends: never inside a character of two UTF-16 units (half of one
// cannot be stored: SQLite keeps a replacement character and eats the next, PostgreSQL a "?"),
// and never between a letter and its combining marks. Widths count characters as the columns
// and the data layer's check count them (platform/Characters.h): a character beyond the first
// plane counts once.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// The weight of one character against a part's room; none: each counts once.
using CharacterWeight = int (*)(char32_t);

// The text cut to at most `characters` characters, ending where a character the user sees ends
// (a first one longer than the room alone is cut between its code points).
QString CutToFit(const QString& text, qsizetype characters);

// The text split over columns of these widths, in order; a width below 0 takes any length. Each
// part ends where a character the user sees ends, as far on as its width allows while the parts
// after it can still hold the rest; only where no such place is left does a part end between a
// letter and its marks (never inside a pair of UTF-16 units). Joined, the parts give the text
// back. A text longer than all the widths together leaves the rest in the last part, which its
// column then refuses in plain words. As many parts as widths; empty ones where the text ends.
std::vector<QString> SplitToFit(const QString& text, const std::vector<qsizetype>& widths);

// The text in rows of at most `room` each (weighed by `weight`, or a character each), as many
// as it takes; each row ends as the parts above end. No rows for an empty text.
QStringList PiecesToFit(const QString& text, qsizetype room, CharacterWeight weight = nullptr);

} // namespace brv
