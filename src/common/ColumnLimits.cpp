#include "common/ColumnLimits.h"

#include "platform/Db.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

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

} // namespace brv
