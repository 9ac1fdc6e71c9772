/*
 * Reduces a text to its ASCII digits and judges the number they form. CardType lets CheckLuhn
 * decide first, so its prefix tests see only numbers of 13 to 16 digits that passed.
 */
#include "security/modLuhn.h"

namespace brv {

namespace {
// A plain range test, since QChar::isDigit also accepts digits of other scripts, for which
// subtracting u'0' in GetDigit would not give 0 to 9.
bool isDigitModLuhn(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

QString DigitsOnly(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text)
        if (isDigitModLuhn(c)) digits += c;
    return digits;
}

int GetDigit(const QString& text, int position) {
    if (position < 1 || position > text.size()) return 0;
    const QChar c = text.at(position - 1);
    return isDigitModLuhn(c) ? c.unicode() - u'0' : 0;
}

int SumDigits(int number) {
    int sum = 0;
    for (; number > 0; number /= 10) sum += number % 10;
    return sum;
}

bool CheckLuhn(const QString& text) {
    const QString digits = DigitsOnly(text);
    if (digits.size() < 13 || digits.size() > 16) return false;
    // All zeros add up to 0, which would pass the test for a multiple of ten below.
    if (digits.count(u'0') == digits.size()) return false;
    // From the right, every second digit is doubled and its digits added (7 -> 14 -> 5).
    int total = 0;
    int weight = 1;
    for (qsizetype i = digits.size(); i >= 1; --i) {
        total += SumDigits(GetDigit(digits, int(i)) * weight);
        // Switches between 1 and 2. For 4111 1111 1111 1111 the undoubled digits give 8 and the
        // doubled ones 14 + 8, so the total is 30 and the number passes.
        weight = 3 - weight;
    }
    return total % 10 == 0;
}

QString CardType(const QString& text) {
    if (!CheckLuhn(text)) return QString();
    const QString digits = DigitsOnly(text);
    const qsizetype length = digits.size();
    const int two = digits.left(2).toInt();
    const int three = digits.left(3).toInt();
    if (length == 16 && two >= 51 && two <= 55) return QStringLiteral("MasterCard");
    if (digits.startsWith(u'4')) return QStringLiteral("Visa"); // CheckLuhn allows 13 to 16 digits only
    if (length == 15 && (two == 34 || two == 37)) return QStringLiteral("American Express");
    if (length == 14 && (two == 36 || two == 38 || (three >= 300 && three <= 305)))
        return QStringLiteral("Diners Club");
    if (length == 16 && digits.startsWith(QLatin1String("6011"))) return QStringLiteral("Discover");
    return QString();
}

} // namespace brv
