#include "common/SaveChecks.h"

#include "common/modCommonKeys.h"
#include "platform/Db.h"
#include "platform/UiService.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace brv {

namespace {

// The caption as a box's name in a sentence: without the colon that ends it and without the
// mark of its access key.
QString boxName(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0x01), QLatin1Char('&'));
    return caption.trimmed();
}

void refuseBox(const QString& text, QWidget* box) {
    // The box's window may be ended while the refusal stands (the idle log-off ends windows).
    const QPointer<QWidget> focus(box);
    Ui().msgBox(text, vb::vbExclamation);
    if (focus) focus->setFocus();
}

} // namespace

QString TooLongForColumnText(const QString& caption, qsizetype length, int width) {
    return QStringLiteral("The text of \"%1\" is too long to be saved: it would be stored as %2 characters, and that box "
                          "can take no more than %3.  Nothing was saved; please shorten it and save again.")
        .arg(boxName(caption))
        .arg(length)
        .arg(width);
}

bool TextsFitColumns(const std::vector<TextToStore>& texts) {
    for (const TextToStore& t : texts) {
        const int width = db::declaredWidth(t.table, t.column);
        if (width <= 0 || t.text.size() <= width) continue;
        if (t.reveal) t.reveal();
        refuseBox(TooLongForColumnText(t.caption, t.text.size(), width), t.box);
        return false;
    }
    return true;
}

bool CleanedTextsFit(const std::vector<TextToStore>& texts) {
    if (!TextsFitColumns(texts)) return false;
    for (const TextToStore& t : texts)
        if (auto* line = qobject_cast<QLineEdit*>(t.box)) line->setText(t.text);
    return true;
}

void AcceptDigitsOnly(QLineEdit* box) {
    InstallKeyPressFilter(box, [](int& key) {
        // Backspace and the keys that move or edit without typing pass; a typed character
        // that is no digit goes nowhere.
        if (key >= 32 && (key < '0' || key > '9')) key = 0;
    });
}

QString WholeNumberRefusalText(const QString& caption, qint32 least, qint32 most) {
    return QStringLiteral("The \"%1\" box takes a whole number from %2 to %3, in digits only.  Nothing was done with "
                          "it; please correct it and try again.")
        .arg(boxName(caption))
        .arg(least)
        .arg(most);
}

QString AmountRefusalText(const QString& caption) {
    return QStringLiteral("The \"%1\" box takes an amount in digits (with a decimal point and thousands' commas if you "
                          "wish).  Nothing was done with it; please correct it and try again.")
        .arg(boxName(caption));
}

void RefuseAmount(QLineEdit* box, const QString& caption) { refuseBox(AmountRefusalText(caption), box); }

std::optional<qint32> WholeNumberIn(QLineEdit* box, const QString& caption, qint32 least, qint32 most,
                                    std::optional<qint32> blank) {
    QString text = box->text().trimmed();
    if (text.isEmpty() && blank) return blank;
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,3}(,[0-9]{3})*$|^[0-9]+$"));
    bool ok = whole.match(text).hasMatch();
    const qint64 value = ok ? text.remove(QLatin1Char(',')).toLongLong(&ok) : 0;
    if (!ok || value < least || value > most) {
        refuseBox(WholeNumberRefusalText(caption, least, most), box);
        return std::nullopt;
    }
    return qint32(value);
}

} // namespace brv
