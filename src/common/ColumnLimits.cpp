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
    const int width = db::declaredWidth(table, column);
    if (!box || width <= 0) return;
    QObject::connect(box, &QTextEdit::textChanged, box, [box, width] {
        const QString text = box->toPlainText();
        if (text.size() <= width) return;
        QTextCursor cursor = box->textCursor();
        const int at = std::min(cursor.position(), width);
        box->setPlainText(text.left(width));
        cursor = box->textCursor();
        cursor.setPosition(at);
        box->setTextCursor(cursor);
    });
}

} // namespace brv
