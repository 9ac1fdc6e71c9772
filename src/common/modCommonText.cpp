// Text helpers: SQL literals, captions, URLs, telephone numbers, typed times and names.
#include "common/modCommon.h"

#include "app/Options.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>
#include <cmath>

namespace brv {

namespace {

// Leading and trailing blanks (spaces only, as the desk's trimming has always done).
QString trimBlanks(const QString& text) { return TrimBlanks(text); }

// The pattern test of typed texts: "*" any run, "?" one character, "#" one digit, "[..]" one
// of the listed characters or ranges ("[!..]" none of them).
bool likeMatch(const QString& text, int ti, const QString& pattern, int pi) {
    // Walks text and pattern side by side, one character per round. Only "*" needs recursion,
    // since the length of its run is not known in advance.
    while (pi < pattern.size()) {
        const QChar p = pattern[pi];
        if (p == '*') {
            // Tries the run at each length from zero up to the whole rest. The end position is
            // included, so "ab*" also matches "ab".
            for (int k = ti; k <= text.size(); ++k)
                if (likeMatch(text, k, pattern, pi + 1)) return true;
            return false;
        }
        if (ti >= text.size()) return false;
        const QChar c = text[ti];
        if (p == '#') {
            if (c < '0' || c > '9') return false;
        } else if (p == '[') {
            // A bracket without its closing partner matches nothing.
            const int close = pattern.indexOf(']', pi + 1);
            if (close < 0) return false;
            QString list = pattern.mid(pi + 1, close - pi - 1);
            const bool negate = list.startsWith('!');
            if (negate) list.remove(0, 1);
            bool found = false;
            for (int k = 0; k < list.size(); ++k) {
                // A dash makes a range only with a character on both sides; at the start or end of
                // the list it stands for itself. The extra step of 2 passes over the range's dash
                // and upper end.
                if (k + 2 < list.size() && list[k + 1] == '-') {
                    if (c >= list[k] && c <= list[k + 2]) found = true;
                    k += 2;
                } else if (list[k] == c) {
                    found = true;
                }
            }
            // Fails both when a plain list lacks the character and when a negated list contains
            // it.
            if (found == negate) return false;
            pi = close;
        } else if (p != '?' && p != c) {
            return false;
        }
        ++ti;
        ++pi;
    }
    // Both must end together: text left over after the pattern is no match.
    return ti == text.size();
}

bool isLike(const QString& text, const QString& pattern) { return likeMatch(text, 0, pattern, 0); }

// A whole number formatted into a pattern of "0" digit places and literal characters,
// as the number formats do it ("000-0000"): digits fill the places from the right, extra
// digits go in front of the first place.
QString formatDigits(double value, const QString& pattern) {
    const bool negative = value < 0;
    QString digits = QString::number(std::llround(std::fabs(value)));
    const int places = int(pattern.count('0'));
    // Padding restores leading zeros lost in the number and keeps d from running below zero: 51234
    // in "000-0000" becomes "0051234" and then "005-1234".
    if (digits.size() < places) digits = digits.rightJustified(places, '0');
    QString out;
    int d = int(digits.size()) - 1;
    for (int i = int(pattern.size()) - 1; i >= 0; --i) {
        if (pattern[i] != '0') {
            out.prepend(pattern[i]);
            continue;
        }
        // The leftmost place takes all digits still left, so none is lost: 12345678 in "000-0000"
        // gives "1234-5678".
        const bool firstPlace = pattern.indexOf('0') == i;
        if (firstPlace) {
            out.prepend(digits.left(d + 1));
            d = -1;
        } else {
            out.prepend(digits[d--]);
        }
    }
    return negative ? "-" + out : out;
}

// Hyphen and apostrophe are not separators, which is why ProperCasePersonName treats them in steps
// of their own.
bool isWordSeparator(QChar c) {
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == 0;
}

// An index past the end is ignored, so callers may pass the place after a final dash or "Mc"
// without testing it.
void upperAt(QString& text, int index) {
    if (index >= 0 && index < text.size()) text[index] = text[index].toUpper();
}

} // namespace

QString DoubleApostrophes(const QString& text) { return QString(text).replace("'", "''"); }
// Pairs are taken from left to right, so three apostrophes in a row become two.
QString SingleApostrophes(const QString& text) { return QString(text).replace("''", "'"); }
QString DoubleAmpersands(const QString& text) { return QString(text).replace("&", "&&"); }
QString SingleAmpersands(const QString& text) { return QString(text).replace("&&", "&"); }
QString ReplaceApostrophes(const QString& text) { return QString(text).replace("'", "`"); }

QString StripCarriageReturns(const QString& text) { return trimBlanks(QString(text).remove('\r')); }

QString StripLineBreaks(const QString& text) {
    QString t = text;
    // The pair goes first so that it yields one blank; replacing "\n" first would leave the "\r"
    // behind.
    t.replace("\r\n", " ");
    t.replace('\n', ' ');
    return trimBlanks(t);
}

namespace {
QString cleanText(QString& text, bool doubleApostrophes, bool replaceAmpersands) {
    QString t = CleanStoredText(text, replaceAmpersands);
    // For a result of one blank the two outputs differ: the caller's text is only trimmed, while
    // the blank is returned.
    if (t == " ") {
        text = TrimBlanks(text);
        return t;
    }
    if (doubleApostrophes) {
        // Pairs are reduced before doubling, so a text already prepared is not doubled again:
        // "O''Brien" becomes "O'Brien" and then "O''Brien".
        t.replace("''", "'");
        t.replace("'", "''");
    }
    text = t;
    return t;
}
} // namespace

QString CleanText(QString& text, bool doubleApostrophes) { return cleanText(text, doubleApostrophes, true); }
// Apostrophes are doubled here without a choice; only the ampersands are spared.
QString CleanTextKeepAmp(QString& text) { return cleanText(text, true, false); }

QString URLEncodeText(const QString& text) {
    // Text of blanks only gives a single "%20", so the result is never empty. In other texts each
    // blank, leading ones too, becomes "+".
    if (trimBlanks(text).isEmpty()) return QStringLiteral("%20");
    // The system's code page (UTF-8 on the desk's platforms) gives the bytes.
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);
    QString out;
    for (const char ch : bytes) {
        // char may be signed; without the cast, bytes above 127 would turn into negative numbers
        // and spoil the hex form. In UTF-8 an "é" gives "%C3%A9".
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
            out += QChar(b);
        else if (b == ' ')
            out += '+';
        else
            out += '%' + QString::number(b, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

bool IsEmailAddress(const QString&) { return true; }
bool HasPeriod(const QString&) { return true; }

// The caller's text is changed too: outside the early return it keeps only what remains after the
// punctuation is removed, even when the given text is returned unformatted.
QString FormatPhoneNumber(QString& text) {
    const QString country = GetOption(opt::DefaultCountry);
    if (country != "Canada" && country != "USA") return text;
    const QString given = text;
    for (const QChar c : {QChar('('), QChar(')'), QChar('-'), QChar('.'), QChar(' ')}) text.remove(c);
    if (!vb::isNumeric(text)) return given;
    const double number = text.trimmed().remove(',').toDouble();
    // The length of the text decides, not the size of the number, so leading zeros count as
    // digits. Seven digits get the default area code in front; ten carry their own.
    if (text.size() == 7) return GetOption(opt::DefaultAreaCode) + " " + formatDigits(number, "000-0000");
    if (text.size() == 10) return formatDigits(number, "(000) 000-0000");
    return given;
}

// The answer "Oops" marks a text that is not accepted as a time. A text holding a date is refused
// as well, even if a valid time follows it.
QString FormatTimeText(const QString& text) {
    const QString oops = QStringLiteral("Oops");
    bool hasDate = false;
    const auto value = ConvertDateText(text, &hasDate);
    if (!value) return oops;
    if (isLike(text, "*#*.*#*")) return oops;
    if (hasDate) return oops;
    // parseTime lets an hour of 13 or more stand beside an am or pm mark, so "14:30 pm" reaches
    // this point as 14:30. These two tests turn it away.
    if (isLike(text, "1[3-9]*[aApP]*")) return oops;
    if (isLike(text, "2[0-3]*[aApP]*")) return oops;
    return vb::format(value->time(), "hh:mm AM/PM");
}

QString ProperCasePersonName(QString& text) {
    QString t = text;
    bool startOfWord = true;
    for (int i = 0; i < t.size(); ++i) {
        if (isWordSeparator(t[i])) {
            startOfWord = true;
            continue;
        }
        // Lowering the other letters gives the later steps one known form: "MCDONALD" arrives
        // there as "Mcdonald" and "III" as "Iii".
        t[i] = startOfWord ? t[i].toUpper() : t[i].toLower();
        startOfWord = false;
    }
    // Names of three characters or fewer keep the plain capitals. For longer ones, "O'brien"
    // becomes "O'Brien" and "Smith-jones" becomes "Smith-Jones"; only the first dash is treated.
    if (trimBlanks(t).size() > 3) {
        if (t.size() > 2 && t[1] == '\'') upperAt(t, 2);
        const int dash = int(t.indexOf('-'));
        if (dash >= 0) upperAt(t, dash + 1);
        const int mc = int(t.indexOf("Mc"));
        if (mc >= 0 && t.mid(mc + 2) != " ") upperAt(t, mc + 2);
        if (t.startsWith("M/m ")) t[2] = 'M';
        const int andAt = int(t.indexOf(" And "));
        if (andAt >= 0) t.replace(andAt, 5, " and ");
        // The leading blank in each ending keeps names that merely end in these letters unchanged.
        // The numeral must close the text.
        if (t.endsWith(" Ii"))
            t.replace(t.size() - 3, 3, " II");
        else if (t.endsWith(" Iii"))
            t.replace(t.size() - 4, 4, " III");
        else if (t.endsWith(" Iv"))
            t.replace(t.size() - 3, 3, " IV");
    }
    text = t;
    return t;
}

// ---- Date conversion of typed texts ---------------------------------------------------------

namespace {

int monthFromName(const QString& name) {
    static const char* const names[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
    const QString n = name.toLower();
    // Three letters are the least that tell the months apart (mar and may, jun and jul). Longer
    // beginnings such as "Sept" work too; 0 means no month.
    if (n.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        const QString full = QString::fromLatin1(names[i]);
        if (full.startsWith(n)) return i + 1;
    }
    return 0;
}

bool isWeekdayName(const QString& name) {
    static const char* const names[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    const QString n = name.toLower();
    if (n.size() < 3) return false;
    for (const char* full : names)
        if (QString::fromLatin1(full).startsWith(n)) return true;
    return false;
}

int fullYear(const QString& digits) {
    const int y = digits.toInt();
    // Up to two digits, 00 to 29 fall in the 2000s and 30 to 99 in the 1900s: "29" is 2029, "30"
    // is 1930. Longer years are taken as typed.
    if (digits.size() <= 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

std::optional<QTime> parseTime(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*(?:([aApP])\\.?[mM]?\\.?)?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const bool hasMinutes = m.capturedLength(2) > 0;
    const bool hasMeridiem = m.capturedLength(4) > 0;
    if (!hasMinutes && !hasMeridiem) return std::nullopt; // a bare number is no time
    int hour = m.captured(1).toInt();
    const int minute = hasMinutes ? m.captured(2).toInt() : 0;
    const int second = m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0;
    // The pattern admits values up to 99, so the ranges are checked here before the time is built.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // 12 am becomes hour 0 and 12 pm stays 12, while "7p" becomes 19. Hours above 12 are already
    // on the 24-hour clock and are left alone.
    if (hasMeridiem && hour <= 12) {
        const bool pm = m.captured(4).compare("p", Qt::CaseInsensitive) == 0;
        if (pm && hour < 12) hour += 12;
        if (!pm && hour == 12) hour = 0;
    }
    return QTime(hour, minute, second);
}

// A date at the start of the text; the rest of the text is left in rest.
std::optional<QDate> parseDate(const QString& text, QString* rest) {
    // The back-reference demands the same separator twice, so "3/4-2026" is no date.
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})([/\\-.])(\\d{1,2})\\2(\\d{1,4})(?=\\s|$)"));
    static const QRegularExpression monthDay(QStringLiteral("^(\\d{1,2})([/\\-])(\\d{1,2})(?=\\s|$)"));
    // The closing look-ahead keeps an hour from being read as a year: in "Dec 13 10:30" the 10 is
    // followed by a colon, so it stays in the rest for parseTime.
    static const QRegularExpression nameFirst(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?(?:,?\\s*(\\d{4}|\\d{2}))?(?=[\\s,]|$)"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[\\s\\-]+([A-Za-z]+)\\.?(?:[,\\s\\-]+(\\d{4}|\\d{2}))?(?=[\\s,]|$)"));
    const int thisYear = Clock::today().year();

    if (auto m = numeric.match(text); m.hasMatch()) {
        *rest = text.mid(m.capturedEnd());
        const QString a = m.captured(1), b = m.captured(3), c = m.captured(4);
        // Three or four leading digits mean year, month, day; otherwise the order is month, day,
        // year. Nothing is swapped to rescue a date: "13/12/2026" gives an invalid QDate, which
        // ConvertDateText refuses.
        if (a.size() >= 3) return QDate(a.toInt(), b.toInt(), c.toInt());
        if (c.size() == 3) return std::nullopt;
        return QDate(fullYear(c), a.toInt(), b.toInt());
    }
    if (auto m = monthDay.match(text); m.hasMatch()) {
        *rest = text.mid(m.capturedEnd());
        return QDate(thisYear, m.captured(1).toInt(), m.captured(3).toInt());
    }
    if (auto m = nameFirst.match(text); m.hasMatch()) {
        const int month = monthFromName(m.captured(1));
        if (month == 0) return std::nullopt;
        *rest = text.mid(m.capturedEnd());
        const int year = m.capturedLength(3) ? fullYear(m.captured(3)) : thisYear;
        return QDate(year, month, m.captured(2).toInt());
    }
    if (auto m = dayFirst.match(text); m.hasMatch()) {
        const int month = monthFromName(m.captured(2));
        if (month == 0) return std::nullopt;
        *rest = text.mid(m.capturedEnd());
        const int year = m.capturedLength(3) ? fullYear(m.captured(3)) : thisYear;
        return QDate(year, month, m.captured(1).toInt());
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> ConvertDateText(const QString& text, bool* hasDate) {
    if (hasDate) *hasDate = false;
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;

    // A leading weekday name ("Sunday, December 13, 2026") is skipped.
    static const QRegularExpression weekday(QStringLiteral("^([A-Za-z]+),?\\s+"));
    if (auto m = weekday.match(t); m.hasMatch() && isWeekdayName(m.captured(1)) && monthFromName(m.captured(1)) == 0)
        t = t.mid(m.capturedEnd());

    // A time alone is tried first and gets the zero day of automation dates, 30 December 1899.
    // hasDate stays false, which is how FormatTimeText recognizes it.
    if (auto time = parseTime(t)) return QDateTime(QDate(1899, 12, 30), *time);

    QString rest;
    const auto date = parseDate(t, &rest);
    if (!date || !date->isValid()) return std::nullopt;
    rest = rest.trimmed();
    // One comma may part date and time, as in "Dec 13, 2026, 7:05 pm".
    if (rest.startsWith(',')) rest = rest.mid(1).trimmed();
    QTime time(0, 0);
    if (!rest.isEmpty()) {
        const auto parsed = parseTime(rest);
        // Whatever follows the date must be a complete time; otherwise the whole text is refused
        // rather than the date alone being accepted.
        if (!parsed) return std::nullopt;
        time = *parsed;
    }
    if (hasDate) *hasDate = true;
    return QDateTime(*date, time);
}

} // namespace brv
