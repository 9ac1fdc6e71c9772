// Payment-card texts: the pure routines that find, check and mask card numbers in free text,
// and the decoder of hexadecimal digit pairs that the cipher applies to stored texts.
//
// In a scan a digit is 0 to 9, a letter is A to Z or a to z; everything else (blanks, dashes,
// dots, line breaks, any non-ASCII character) is a separator, which does not split a run of
// digits: "4111 1111-1111.1111" is one number, "4111 1111 x 1111 1111" none. Texts of any
// length are scanned whole.
//
// CheckForCCNumber gives its hit to the caller, which hands it to CreditCardInString and
// CreditCardISM right after the scan of the same text. The routines without that hit (FindCardNumber, CardNumberInText, ReplaceCardNumber,
// ReplaceAllCardNumbers) take and return plain values and show no box: an unexpected
// failure reaches the caller, so a guard can stop instead of going on unscreened.
#pragma once
#include <QString>

namespace brv {

// The first card number of a text: its digits (14 to 16, no separators) and the positions
// in the text of its first and last digit.
struct CardNumberHit {
    QString digits;       // empty: no card number
    qsizetype first = -1;
    qsizetype last = -1;
    bool found() const { return !digits.isEmpty(); }
};

// Scans the text from position `from` for a card number: every run of at least 14 digits,
// in text order; a run of 14 to 16 digits (any run with anyLength) is tested whole, a longer
// one by its windows of 14, 15 and 16 digits from the left. The first run or window that
// CardType names is the hit. Runs of 13 digits or fewer are never found.
CardNumberHit FindCardNumber(const QString& text, bool anyLength, qsizetype from = 0);

// The scan of free text before it is stored: trims the caller's text (blanks), scans it and
// sets found (when given) to the hit's digits ("" without one). True on a hit. Every caller
// but the window screening passes anyLength false. An unexpected error shows the procedure's
// box and answers false.
bool CheckForCCNumber(QString& text, bool anyLength, QString* found = nullptr);
inline bool CheckForCCNumber(QString&& text, bool anyLength, QString* found = nullptr) {
    return CheckForCCNumber(text, anyLength, found);
}

// True when the card number (at least 14 letters and digits) occurs in the text, separators
// of both ignored; case counts.
bool CardNumberInText(const QString& text, const QString& cardNumber);
// CardNumberInText with the scan's hit: false whenever the scan found nothing.
bool CreditCardInString(const QString& text, const QString& found);

// The text with the first occurrence of the card number (its letters and digits, separators
// in the text skipped) replaced by "DELETED CC#" (removeFlag) or by MaskCardNumber of the
// card number; the separators inside the occurrence go with it. Unchanged when the number
// does not occur or when "Tracking Number" stands at or after it (a parcel's tracking number
// is no card). Only the first occurrence is replaced.
QString ReplaceCardNumber(const QString& text, const QString& cardNumber, bool removeFlag);
// ReplaceCardNumber with the scan's hit; after a masking replacement found holds the masked
// form. An unexpected error shows the procedure's box and gives the text unchanged.
QString CreditCardISM(const QString& text, QString& found, bool removeFlag);

// Every card number of the text replaced as ReplaceCardNumber does, scanning and replacing
// until nothing more is found (numbers before a "Tracking Number" stay), for the screening of
// a box and for texts masked before they are printed, mailed or recorded.
QString ReplaceAllCardNumbers(const QString& text, bool removeFlag, bool anyLength = false);

// Masks a card number in place and returns it: every character up to the last blank (with
// no blank, all but the last four) that is neither a blank nor a dash becomes "x", so
// "4111 1111 1111 1111" gives "xxxx xxxx xxxx 1111" and "4111111111111111" "xxxxxxxxxxxx1111".
QString MaskCardNumber(QString& text);
inline QString MaskCardNumber(QString&& text) { return MaskCardNumber(text); }

// Checks a typed card number: trims the caller's text and, when its digits have the length
// its first digit asks for (15 for a 3, else 16), regroups them with dashes (4-6-5 or
// 4-4-4-4). True when that length holds and the Luhn sum is 0 (an all-zero number passes).
bool EditCreditCardNumber(QString& text);
inline bool EditCreditCardNumber(QString&& text) { return EditCreditCardNumber(text); }

// The characters coded by a text of hexadecimal digit pairs (one character of the
// single-byte code page per pair), trailing blanks dropped. A text of odd length shows the
// "Data corrupted" box and gives "". A pair that is not hexadecimal gives the value of its
// leading hexadecimal digit, 0 when there is none.
QString ConvertHexToText(const QString& hex);

} // namespace brv
