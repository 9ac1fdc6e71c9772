// Value helpers with the desk's long-standing conventions: the date and number format
// patterns the procedures quote ("yyyy/mm/dd", "hh:mm", "dddd, MM/DD/YYYY at hh:mm am/pm",
// "#,##0.00"), conversions that round half to even and raise Overflow, numeric tests, and
// colour numbers stored in blue-green-red order.
#pragma once
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace brv::vb {

// Formats a date and time with a pattern: yyyy yy q mmmm mmm mm m dddd ddd dd d hh h nn n ss s,
// am/pm AM/PM a/p (12-hour clock when present); "m" after an hour means minutes; text in
// double quotes and a character after "\" stand as they are; other characters are literal.
QString format(const QDateTime& value, const QString& pattern);
QString format(const QDate& value, const QString& pattern);
QString format(const QTime& value, const QString& pattern);
// Formats a number with a pattern such as "0", "00", "0.00", "#,##0.00", "###0.0" (literal
// prefix and suffix kept). Rounds half away from zero, as the number formats always have.
QString formatNumber(double value, const QString& pattern);

// Rounds to whole numbers or to digits, a half going to the even neighbour.
double roundHalfEven(double value, int digits = 0);
// Whole-number conversions that round half to even and raise Overflow (error 6) outside range.
qint16 toInt16(double value);
qint32 toInt32(double value);

// The key handlers' shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
inline int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// True when the text reads as a number (blanks around it allowed; empty is not numeric).
bool isNumeric(const QString& text);
// The leading number of a text, 0 when it has none.
double val(const QString& text);

// Colour numbers: red in the low byte, then green, then blue.
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor& color);

// The stored date and time texts.
inline QString dateText(const QDate& d) { return format(d, QStringLiteral("yyyy/mm/dd")); }
inline QString timeText(const QTime& t) { return format(t, QStringLiteral("hh:mm")); }
inline QString stampText(const QDateTime& dt) { return format(dt, QStringLiteral("yyyy/mm/dd hh:mm")); }
// Reads "yyyy/mm/dd" (also with "-") into a date; invalid when it is not one.
QDate parseDateText(const QString& text);

} // namespace brv::vb
