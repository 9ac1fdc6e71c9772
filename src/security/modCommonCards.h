// Payment-card texts: the pure routines that find, check and mask card numbers in free text,
// and the decoder of hexadecimal digit pairs that the cipher applies to stored texts.
#pragma once
#include <QString>

namespace brv {

// The characters coded by a text of hexadecimal digit pairs (one character of the
// single-byte code page per pair), trailing blanks dropped. A text of odd length shows the
// "Data corrupted" box and gives "". A pair that is not hexadecimal gives the value of its
// leading hexadecimal digit, 0 when there is none.
QString ConvertHexToText(const QString& hex);

} // namespace brv
