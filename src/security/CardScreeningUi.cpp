#include "security/CardScreeningUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "platform/UiService.h"
#include "security/CardScreening.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace brv {

namespace {

const QString kDeletedMarker = QStringLiteral("DELETED CC#");
const QString kTrackingNumber = QStringLiteral("Tracking Number");
// Shorter texts hold no card number (14 digits at least).
constexpr qsizetype kShortestCard = 14;

// A text box of its own, not the editor inside a combo or spin box.
bool isTextBox(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QWidget* parent = edit->parentWidget();
        return !qobject_cast<QComboBox*>(parent) && !qobject_cast<QAbstractSpinBox*>(parent);
    }
    return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

QTextDocument* documentOf(QWidget* box) {
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->document();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->document();
    return nullptr;
}

QString textOf(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
    QTextDocument* document = documentOf(box);
    return document ? document->toPlainText() : QString();
}

// Every card number of a document replaced by the marker, as ReplaceAllCardNumbers does with
// a text, inside the document, so that the text around it keeps its formatting. The plain
// text's positions are the document's.
void removeCardNumbers(QTextDocument* document) {
    qsizetype from = 0;
    for (;;) {
        const QString text = document->toPlainText();
        const CardNumberHit hit = FindCardNumber(text, false, from);
        if (!hit.found()) return;
        if (text.indexOf(kTrackingNumber, hit.last) >= 0) {
            from = hit.last + 1;
            continue;
        }
        QTextCursor cursor(document);
        cursor.setPosition(int(hit.first) + 1);
        const QTextCharFormat format = cursor.charFormat(); // the number's first character's
        cursor.setPosition(int(hit.first));
        cursor.setPosition(int(hit.last) + 1, QTextCursor::KeepAnchor);
        cursor.insertText(kDeletedMarker, format);
        from = hit.first;
    }
}

void removeCardNumbers(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(ReplaceAllCardNumbers(edit->text(), true));
        return;
    }
    if (QTextDocument* document = documentOf(box)) removeCardNumbers(document);
}

} // namespace

bool CheckFormCCFields(QWidget* window, const QString& formTitle, const QString& recordText,
                       const QStringList& exemptNames) {
    return !FollowCardProtection() || ScreenFormCCFields(window, formTitle, recordText, exemptNames);
}

bool ScreenFormCCFields(QWidget* window, const QString& formTitle, const QString& recordText,
                        const QStringList& exemptNames) {
    if (!window) return true;
    // Each question is a wait, which may end the window (the idle log-off ends windows): the
    // screening then stops, as one that could not run, and reads nothing more of it.
    const QPointer<QWidget> alive(window);
    try {
        for (QWidget* box : window->findChildren<QWidget*>()) {
            if (!alive) return false;
            if (!isTextBox(box)) continue;
            const QString name = box->objectName();
            if (exemptNames.contains(name, Qt::CaseInsensitive)) continue;
            if (name == QLatin1String("txtLogEntry")) continue;
            const QString trimmed = TrimBlanks(textOf(box));
            // Boxes of every length limit are scanned whole: a text of 16 characters or
            // fewer holds no longer run, so testing runs whole or by their windows is the same.
            if (trimmed.size() < kShortestCard) continue;
            if (!FindCardNumber(trimmed, false).found()) continue;

            const QString field = name.mid(3);
            const int answer = AskCCQuery(field, formTitle, trimmed, window);
            // Unanswered (the idle log-off ended the question), it is as a screening that could
            // not run: nothing is kept, removed or recorded in anybody's name.
            if (!alive || answer == 0) return false;
            const bool remove = answer == vb::vbYes;
            if (remove)
                removeCardNumbers(box);
            else
                InsertSuspcious(recordText, formTitle, field, trimmed, App().User);
            WriteSecurityLog(CardScreeningLogLine(remove, formTitle, recordText, App().User));
        }
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("CheckFormCCFields"), QStringLiteral("modCommon"), asProcError(e));
        return false;
    }
}

} // namespace brv
