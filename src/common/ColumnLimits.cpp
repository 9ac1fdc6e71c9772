#include "common/ColumnLimits.h"

#include "platform/Db.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace brv {

void LimitToColumn(QLineEdit* box, const QString& table, const QString& column) {
    const int width = db::declaredWidth(table, column);
    if (box && width > 0) box->setMaxLength(width);
}

void LimitToColumn(QComboBox* box, const QString& table, const QString& column) {
    if (box && box->lineEdit()) LimitToColumn(box->lineEdit(), table, column);
}

void LimitToColumn(QTextEdit* box, const QString& table, const QString& column) {
    LimitLength(box, db::declaredWidth(table, column));
}

void LimitLength(QTextEdit* box, int maxChars) {
    if (!box || maxChars <= 0) return;
    QObject::connect(box, &QTextEdit::textChanged, box, [box, maxChars] {
        const QString text = box->toPlainText();
        if (text.size() <= maxChars) return;
        QTextCursor cursor = box->textCursor();
        const int at = std::min(cursor.position(), maxChars);
        box->setPlainText(text.left(maxChars));
        cursor = box->textCursor();
        cursor.setPosition(at);
        box->setTextCursor(cursor);
    });
}

void RefuseBeyondColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption) {
    const int width = db::declaredWidth(table, column);
    if (!box || width <= 0) return;
    auto kept = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, width, kept, caption](const QString& text) {
        if (text.size() <= width) {
            *kept = text;
            return;
        }
        {
            const QSignalBlocker quiet(box);
            box->setText(*kept);
        }
        Ui().msgBox(QStringLiteral("The %1 can hold no more than %2 characters.").arg(caption).arg(width));
    });
}

} // namespace brv
