/*
 * Turns dates, times and numbers into text by pattern, and texts, doubles and colour numbers back
 * into values. The date and time overloads of format both wrap their value in a QDateTime and go
 * through the one pattern scanner. The whole-number conversions share roundHalfEven and throw the
 * overflow error when the rounded value does not fit. Text that cannot be read raises nothing: val
 * gives 0 and parseDateText an invalid date, which format then writes as empty text. The functions
 * keep no state between calls beyond compiled regular expressions.
 */
#include "platform/Vb.h"

#include "platform/VbError.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace brv::vb {

namespace {

// Fixed English names, so the output does not follow the system's language; indexed by month
// number less one.
const char* const kMonths[] = {"January", "February", "March", "April", "May", "June",
                               "July", "August", "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek counts Monday as 1.
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString two(int n) { return QString::number(n).rightJustified(2, '0'); }

// Near the end of the text mid returns a shorter piece, which simply compares unequal, so callers
// need no bounds check.
bool startsWithCI(const QString& s, int at, const char* token) {
    return s.mid(at, int(qstrlen(token))).compare(QLatin1String(token), Qt::CaseInsensitive) == 0;
}

} // namespace

QString format(const QDateTime& value, const QString& pattern) {
    // No date (an empty or unreadable stored text) formats as nothing, as an empty value does.
    if (!value.date().isValid()) return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    // Settled before the scan because the marker usually follows the hour it changes.
    const bool twelveHour = pattern.contains(QStringLiteral("am/pm"), Qt::CaseInsensitive) ||
                            pattern.contains(QStringLiteral("a/p"), Qt::CaseInsensitive);
    QString out;
    // Remembers that the last field written was an hour, so that a following "m" or "mm" is read
    // as minutes.
    bool lastWasHour = false;
    const int n = int(pattern.size());
    for (int i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar lc = c.toLower();
        if (c == '"') {
            // A quote that is never closed takes the rest of the pattern as literal text.
            const int end = pattern.indexOf('"', i + 1);
            out += pattern.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == '\\' && i + 1 < n) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        // The markers are tested before runs are counted; otherwise the "m" in "am/pm" would be
        // taken for a month or minutes. The case of the marker's first letter decides the case of
        // the output.
        if (startsWithCI(pattern, i, "am/pm")) {
            const QString ampm = t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            out += pattern[i].isUpper() ? ampm.toUpper() : ampm;
            i += 5;
            continue;
        }
        if (startsWithCI(pattern, i, "a/p")) {
            const QString ap = t.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            out += pattern[i].isUpper() ? ap.toUpper() : ap;
            i += 3;
            continue;
        }
        // Runs ignore case, so "MM" and "mm" mean the same and only the context tells month from
        // minutes.
        int run = 1;
        while (i + run < n && pattern[i + run].toLower() == lc) ++run;
        if (lc == 'y') {
            out += run >= 3 ? QString::number(d.year()).rightJustified(4, '0') : two(d.year() % 100);
            lastWasHour = false;
        } else if (lc == 'q') {
            // Months 1 to 3 give 1 and so on: May gives (5 - 1) / 3 + 1 = 2.
            out += QString::number((d.month() - 1) / 3 + 1).repeated(run);
        } else if (lc == 'm') {
            // "m" right after an hour (or before seconds) stands for minutes.
            bool minutes = lastWasHour && run <= 2;
            if (!minutes && run <= 2) {
                // Looks past separators to the next letter: in "mm:ss" it is "s", so these are
                // minutes; in "mm/dd" it is "d", so this is the month.
                int j = i + run;
                while (j < n && !pattern[j].isLetter()) ++j;
                if (j < n && pattern[j].toLower() == 's') minutes = true;
            }
            if (minutes) out += run == 2 ? two(t.minute()) : QString::number(t.minute());
            else if (run >= 4) out += QLatin1String(kMonths[d.month() - 1]);
            else if (run == 3) out += QLatin1String(kMonths[d.month() - 1]).left(3);
            else out += run == 2 ? two(d.month()) : QString::number(d.month());
            lastWasHour = false;
        } else if (lc == 'd') {
            if (run >= 4) out += QLatin1String(kDays[d.dayOfWeek() - 1]);
            else if (run == 3) out += QLatin1String(kDays[d.dayOfWeek() - 1]).left(3);
            else out += run == 2 ? two(d.day()) : QString::number(d.day());
            lastWasHour = false;
        } else if (lc == 'h') {
            int h = t.hour();
            if (twelveHour) {
                // Midnight and noon both leave 0 here and are written as 12; 13 becomes 1.
                h %= 12;
                if (h == 0) h = 12;
            }
            out += run >= 2 ? two(h) : QString::number(h);
            lastWasHour = true;
        } else if (lc == 'n') {
            out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
            lastWasHour = false;
        } else if (lc == 's') {
            out += run >= 2 ? two(t.second()) : QString::number(t.second());
            lastWasHour = false;
        } else {
            out += pattern.mid(i, run);
            // Separators between hour and minutes keep the hour context.
            if (!(c == ':' || c == ' ')) lastWasHour = false;
        }
        i += run;
    }
    return out;
}

// A date or a time alone is formatted as a moment of no time zone: as it stands (a local
// moment could move a time in the hour a clock change skips), and without asking the
// system's time zone, which costs more than the formatting itself.
QString format(const QDate& value, const QString& pattern) { return format(QDateTime(value, QTime(0, 0), Qt::UTC), pattern); }
// The scanner returns empty text for an invalid date, so a time needs some valid day to be
// formatted at all.
QString format(const QTime& value, const QString& pattern) {
    return format(QDateTime(QDate(1899, 12, 30), value, Qt::UTC), pattern);
}

// Works on the absolute value and puts the sign back last. With "#,##0.00", 1234.5 becomes
// "1234.50", is split at the point, grouped to "1,234" and joined as "1,234.50".
QString formatNumber(double value, const QString& pattern) {
    // Split the pattern into a literal prefix, the digit part and a literal suffix.
    static const QRegularExpression re(QStringLiteral("^([^#0,.]*)([#0,]*)(?:\\.([#0]*))?(.*)$"));
    const auto m = re.match(pattern);
    if (!m.hasMatch()) return QString::number(value);
    const QString prefix = m.captured(1), intPart = m.captured(2), decPart = m.captured(3), suffix = m.captured(4);
    const bool grouping = intPart.contains(',');
    const int minInt = int(intPart.count('0'));
    const int decimals = int(decPart.size());
    const int minDecimals = int(decPart.count('0'));
    const double scale = std::pow(10.0, decimals);
    // The tiny relative nudge lifts halves that binary storage left just short: 1.005 * 100 is
    // slightly under 100.5, yet gives 1.01.
    double rounded = std::round(std::fabs(value) * scale + 1e-9 * std::fabs(value) * scale) / scale;
    QString digits = QString::number(rounded, 'f', decimals);
    QString whole = digits.section('.', 0, 0);
    // Trailing zeros are then dropped down to the number of "0" places: 2.5 with "0.0#" goes from
    // "50" to "5".
    QString frac = decimals > 0 ? digits.section('.', 1, 1) : QString();
    while (frac.size() > minDecimals && frac.endsWith('0')) frac.chop(1);
    // Without a "0" before the point a lone zero disappears, so 0.5 with "#.00" gives ".50".
    if (whole == "0" && minInt == 0) whole.clear();
    while (whole.size() < minInt) whole.prepend('0');
    if (grouping) {
        // Walks from the right so that earlier insertions do not shift the positions still to
        // come.
        for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ',');
    }
    QString body = whole;
    if (decimals > 0 && (!frac.isEmpty() || pattern.contains('.'))) body += "." + frac;
    // A negative value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00". The
    // minus goes before the literal prefix.
    const bool negative = value < 0 && rounded != 0;
    return (negative ? QStringLiteral("-") : QString()) + prefix + body + suffix;
}

double roundHalfEven(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    const double x = value * scale;
    double r = std::nearbyint(x); // default rounding mode: to nearest, ties to even
    // Guard against binary noise such as 2.675 * 100 = 267.49999...
    if (std::fabs(x - std::trunc(x)) != 0.5 && std::fabs(std::fabs(x - std::trunc(x)) - 0.5) < 1e-9) {
        // Within 1e-9 of a half, the even neighbour is picked by hand: 0.575 * 100 falls just
        // under 57.5, and as 57 is odd the result is 58, hence 0.58.
        const double lower = std::floor(x), upper = std::ceil(x);
        r = std::fmod(lower, 2.0) == 0 ? lower : upper;
    }
    return r / scale;
}

qint16 toInt16(double value) {
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 fits, while 32767.5 rounds to 32768 and throws.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max()) throw overflowError();
    return qint16(r);
}

qint32 toInt32(double value) {
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) throw overflowError();
    return qint32(r);
}

bool isNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d[\\d,]*)?(\\.\\d*)?([eE][+-]?\\d+)?$"));
    if (!re.match(t).hasMatch()) return false;
    // Every part of the expression is optional, so a lone sign or point matches it; requiring a
    // digit turns those away.
    return t.contains(QRegularExpression(QStringLiteral("\\d")));
}

double val(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?\\d*\\.?\\d+(?:[eE][+-]?\\d+)?)"));
    QString compact = text;
    // Spaces inside the number are ignored too, so "1 234 kg" reads as 1234; a comma ends the
    // number.
    compact.remove(' ');
    const auto m = re.match(compact);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QColor colorFromNumber(qint64 number) {
    // Bits above the low 24 are ignored.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor& color) {
    // The inverse of colorFromNumber, without alpha: red 255 and green 128 give 255 + 32768 =
    // 33023.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

QDate parseDateText(const QString& text) {
    QString t = text.trimmed();
    t.replace('-', '/');
    // This is Qt's own pattern, where capital MM is the month, unlike the patterns format takes.
    return QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
}

} // namespace brv::vb
