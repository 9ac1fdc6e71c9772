// The check digit of payment-card numbers (the Luhn test of ISO/IEC 7812-1) and the card
// brands told apart by length and leading digits. Pure routines: they never show a message
// and answer "", false or 0 for anything they cannot use.
#pragma once
#include <QString>

namespace brv {

// The brand of a card number: "MasterCard", "Visa", "American Express", "Diners Club" or
// "Discover"; "" when the digits fail CheckLuhn or match no brand. Only the text's digits
// count, so "4111-1111 1111 1111" is a Visa number.
QString CardType(const QString& text);

// True when the text's digits (13 to 16 of them, not all zero) pass the Luhn check.
bool CheckLuhn(const QString& text);

// The ASCII digits of the text, in their order.
QString DigitsOnly(const QString& text);
// The digit at a 1-based position as a number; 0 beyond the end or for anything not a digit.
int GetDigit(const QString& text, int position);
// The sum of the decimal digits of a number (0 for a negative one).
int SumDigits(int number);

} // namespace brv
