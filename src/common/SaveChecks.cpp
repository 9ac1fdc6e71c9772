#include "common/SaveChecks.h"

#include "common/modCommonKeys.h"
#include "app/ErrorBoxes.h"
#include "platform/Characters.h"
#include "platform/Db.h"
#include "platform/UiService.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace brv {

namespace {

void refuseBox(const QString& text, QWidget* box) {
    // The box's window may be ended while the refusal stands (the idle log-off ends windows).
    const QPointer<QWidget> focus(box);
    Ui().msgBox(text, vb::vbExclamation);
    if (focus) focus->setFocus();
}

} // namespace

bool TextsFitColumns(const std::vector<TextToStore>& texts) {
    for (const TextToStore& t : texts) {
        const int width = db::declaredWidth(t.table, t.column);
        const qsizetype length = CharacterCount(t.text);
        if (width <= 0 || length <= width) continue;
        if (t.reveal) t.reveal();
        refuseBox(TooLongForColumnText(t.caption, length, width), t.box);
        return false;
    }
    return true;
}

QString TooLongChoiceText(const QString& caption, qsizetype length, int width) {
    return QStringLiteral("The \"%1\" chosen is too long to be saved: it has %2 characters, and no more than %3 can be "
                          "stored.  Nothing was saved; please choose another, or shorten its name in its list, and save "
                          "again.")
        .arg(BoxName(caption))
        .arg(length)
        .arg(width);
}

bool ChoicesFitColumns(const std::vector<TextToStore>& choices) {
    for (const TextToStore& t : choices) {
        const int width = db::declaredWidth(t.table, t.column);
        const qsizetype length = CharacterCount(t.text);
        if (width <= 0 || length <= width) continue;
        if (t.reveal) t.reveal();
        refuseBox(TooLongChoiceText(t.caption, length, width), t.box);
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
        .arg(BoxName(caption))
        .arg(least)
        .arg(most);
}

QString AmountRefusalText(const QString& caption) {
    return QStringLiteral("The \"%1\" box takes an amount in digits (with a decimal point and thousands' commas if you "
                          "wish).  Nothing was done with it; please correct it and try again.")
        .arg(BoxName(caption));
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
