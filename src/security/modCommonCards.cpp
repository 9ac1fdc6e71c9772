/*
 * Finds card numbers in free text, removes or masks them, and checks typed ones. FindCardNumber
 * collects digits into runs together with their places in the text, and testRun lets CardType
 * decide which run or window is a card; the places then tell the replacing code what to cut out.
 * replaceFirst works on a number already known, while ReplaceAllCardNumbers scans the changing
 * text again after each replacement. Routines with a try block report errors in a box, the others
 * pass them to the caller.
 */
#include "security/modCommonCards.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/TextRules.h"
#include "platform/UiService.h"
#include "security/modLuhn.h"

#include <QByteArray>
#include <QList>

namespace brv {

namespace {
const QString kDeletedMarker = QStringLiteral("DELETED CC#");
const QString kTrackingNumber = QStringLiteral("Tracking Number");
// Serves as the shortest run tested, the shortest window cut from a longer run and the shortest
// key CardNumberInText accepts.
constexpr qsizetype kMinRun = 14;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A run of digits: the digits and where each stands in the text.
struct DigitRun {
    // The digit at index i stands at positions[i] in the text, so both lists must grow and be
    // cleared together.
    QString digits;
    QList<qsizetype> positions;
    void clear() {
        digits.clear();
        positions.clear();
    }
};

CardNumberHit testRun(const DigitRun& run, bool anyLength) {
    const qsizetype length = run.digits.size();
    if (length < kMinRun) return {};
    // With anyLength a run of 20 digits goes to CardType in one piece and is not cut into windows.
    if (length <= 16 || anyLength) {
        if (CardType(run.digits).isEmpty()) return {};
        return {run.digits, run.positions.front(), run.positions.back()};
    }
    // For 18 digits the starts are 0 to 4: first digits 0-13, 0-14 and 0-15, then 1-14 and so on,
    // up to the single window 4-17. The leftmost start wins, and at one start the shortest width.
    for (qsizetype start = 0; start + kMinRun <= length; ++start) {
        for (qsizetype width = kMinRun; width <= 16 && start + width <= length; ++width) {
            const QString window = run.digits.mid(start, width);
            if (!CardType(window).isEmpty()) return {window, run.positions[start], run.positions[start + width - 1]};
        }
    }
    return {};
}

// The letters and digits of a text; with positions, where each stands in the text.
QString lettersAndDigits(const QString& text, QList<qsizetype>* positions = nullptr) {
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text.at(i)) && !isLetter(text.at(i))) continue;
        kept += text.at(i);
        if (positions) positions->append(i);
    }
    return kept;
}

// A number is left alone when a parcel's "Tracking Number" follows it.
bool trackingNumberFrom(const QString& text, qsizetype position) {
    // Looks through the whole rest of the text, so the words need not follow directly; words that
    // stand before the number do not count, and case matters.
    return text.indexOf(kTrackingNumber, position) >= 0;
}

QString replacement(const QString& cardNumber, bool removeFlag) {
    if (removeFlag) return kDeletedMarker;
    // Masking changes its argument, so it works on a copy.
    QString masked = cardNumber;
    return MaskCardNumber(masked);
}

// ReplaceCardNumber, telling whether it replaced.
bool replaceFirst(const QString& text, const QString& cardNumber, bool removeFlag, QString& result) {
    // Set first, so that each early return leaves the caller with the unchanged text.
    result = text;
    const QString key = lettersAndDigits(cardNumber);
    // indexOf finds an empty key at 0, and the last position below would then be looked up at
    // index -1.
    if (key.isEmpty()) return false;
    QList<qsizetype> positions;
    const qsizetype at = lettersAndDigits(text, &positions).indexOf(key);
    if (at < 0) return false;
    // The index counts letters and digits only and has to be turned back into a place in the text.
    // In "a-b 12" the key "12" is found at 2 of "ab12", and positions gives 4 and 5.
    const qsizetype first = positions[at];
    const qsizetype last = positions[at + key.size() - 1];
    if (trackingNumberFrom(text, last)) return false;
    result = text.left(first) + replacement(cardNumber, removeFlag) + text.mid(last + 1);
    return true;
}
} // namespace

CardNumberHit FindCardNumber(const QString& text, bool anyLength, qsizetype from) {
    DigitRun run;
    for (qsizetype i = qMax<qsizetype>(from, 0); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            run.digits += c;
            run.positions.append(i);
        } else if (isLetter(c)) {
            if (CardNumberHit hit = testRun(run, anyLength); hit.found()) return hit;
            run.clear();
        }
    }
    // A text can end in digits with no letter behind them to close the run, so the last run is
    // tested here.
    return testRun(run, anyLength);
}

bool CheckForCCNumber(QString& text, bool anyLength, QString* found) {
    QString hit;
    try {
        text = TrimBlanks(text);
        hit = FindCardNumber(text, anyLength).digits;
        if (found) *found = hit;
        return !hit.isEmpty();
    } catch (const std::exception& e) {
        if (found) found->clear();
        ShowProcedureError(QStringLiteral("CheckForCCNumber"), kModCommon, asProcError(e));
        return false;
    }
}

bool CardNumberInText(const QString& text, const QString& cardNumber) {
    const QString key = lettersAndDigits(cardNumber);
    // The length test also turns away the empty string of a scan without a hit, which contains()
    // would find in any text.
    return key.size() >= kMinRun && lettersAndDigits(text).contains(key);
}

bool CreditCardInString(const QString& text, const QString& found) {
    try {
        return CardNumberInText(text, found);
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("CreditCardInString"), kModCommon, asProcError(e));
        return false;
    }
}

QString ReplaceCardNumber(const QString& text, const QString& cardNumber, bool removeFlag) {
    QString result;
    replaceFirst(text, cardNumber, removeFlag, result);
    return result;
}

QString CreditCardISM(const QString& text, QString& found, bool removeFlag) {
    try {
        QString result;
        // The digits of found are needed to locate the number, so found may be masked only after
        // the replacement.
        if (replaceFirst(text, found, removeFlag, result) && !removeFlag) MaskCardNumber(found);
        return result;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("CreditCardISM"), kModCommon, asProcError(e));
        return text;
    }
}

QString ReplaceAllCardNumbers(const QString& text, bool removeFlag, bool anyLength) {
    QString result = text;
    qsizetype from = 0;
    // Each replacement takes at least ten digits out of the text and each number left alone
    // moves the scan past it, so the loop ends.
    for (;;) {
        // The hit's places hold for the present result only, so each round scans anew.
        const CardNumberHit hit = FindCardNumber(result, anyLength, from);
        if (!hit.found()) return result;
        if (trackingNumberFrom(result, hit.last)) {
            from = hit.last + 1;
            continue;
        }
        // The last four digits a mask leaves open begin the next run. Of two 16-digit numbers side
        // by side, the second is searched for in a run of 20 once the first is masked.
        result = result.left(hit.first) + replacement(hit.digits, removeFlag) + result.mid(hit.last + 1);
        // The replacement begins with a letter, which ends the digits before it; those were
        // scanned already, so the scan goes on from the replacement.
        from = hit.first;
    }
}

QString MaskCardNumber(QString& text) {
    // Characters up to this 1-based position are masked.
    const qsizetype lastBlank = text.lastIndexOf(u' ') + 1;
    // "4111 1111 1111 1111" has its last blank at position 15, so indexes 0 to 14 are covered; 16
    // digits without a blank give 12. A blank at the very end masks everything before it, and four
    // characters or fewer without a blank stay as they are.
    const qsizetype upTo = lastBlank > 0 ? lastBlank : text.size() - 4;
    for (qsizetype i = 0; i < upTo; ++i) {
        if (text.at(i) != u' ' && text.at(i) != u'-') text[i] = u'x';
    }
    return text;
}

bool EditCreditCardNumber(QString& text) {
    try {
        text = TrimBlanks(text);
        const QString digits = DigitsOnly(text);
        if (digits.isEmpty()) return false;
        const qsizetype wanted = digits.startsWith(u'3') ? 15 : 16;
        if (digits.size() != wanted) return false;
        // Regrouped before the sum is known: a number with a wrong check digit comes back with
        // dashes too, while one of the wrong length is only trimmed.
        text = wanted == 15 ? digits.left(4) + '-' + digits.mid(4, 6) + '-' + digits.mid(10)
                            : digits.left(4) + '-' + digits.mid(4, 4) + '-' + digits.mid(8, 4) + '-' + digits.mid(12);
        int sum = 0;
        bool doubled = false;
        // Counted from the right, every second digit is doubled, and a value above 9 loses 9,
        // which equals adding its two digits: 8 gives 16, then 7. For 4111 1111 1111 1111 the
        // doubled digits give 8 + 14, the others 8, together 30, so the sum ends at 0.
        for (qsizetype i = digits.size() - 1; i >= 0; --i) {
            int value = digits.at(i).unicode() - u'0';
            if (doubled) {
                value *= 2;
                if (value > 9) value -= 9;
            }
            sum = (sum + value) % 10;
            doubled = !doubled;
        }
        return sum == 0;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("EditCreditCardNumber"), kModCommon, asProcError(e));
        return false;
    }
}

namespace {
int hexValue(QChar c) {
    if (c >= '0' && c <= '9') return c.unicode() - '0';
    if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
    return -1;
}
} // namespace

QString ConvertHexToText(const QString& hex) {
    if (hex.size() % 2 != 0) {
        Ui().msgBox(QStringLiteral("Data string is corrupted.  Cannot be Decrypted."), vb::vbCritical,
                    QStringLiteral("Data corrupted"));
        return QString();
    }
    QByteArray bytes(hex.size() / 2, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(hex.at(2 * i));
        const int low = hexValue(hex.at(2 * i + 1));
        int value = 0;
        // "41" gives 65, the letter A; "4G" gives 4, and "G1" gives 0 because the first digit
        // decides.
        if (high >= 0) value = low >= 0 ? high * 16 + low : high;
        bytes[i] = char(value);
    }
    // Latin-1 maps each byte to the character of the same number, so no byte is lost or merged.
    QString text = QString::fromLatin1(bytes);
    // The plain text does not stay behind in the work buffer.
    bytes.fill('\0');
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

} // namespace brv
