#include "common/ColumnLimits.h"

#include "platform/Db.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <utility>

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

namespace {

// Keeps the box's document within maxChars. The document tells where each edit went in and
// how much it added; once the edit is done, what it added past the limit is taken out again
// from the end of what it added, which leaves the cursor of the box where the edit left it.
void limitDocument(QWidget* box, QTextDocument* doc, int maxChars) {
    if (!box || !doc || maxChars <= 0) return;
    struct Edit {
        int position = 0, added = 0;
    };
    auto last = std::make_shared<Edit>();
    QObject::connect(doc, &QTextDocument::contentsChange, box,
                     [last](int position, int, int added) { *last = {position, added}; });
    QObject::connect(doc, &QTextDocument::contentsChanged, box, [doc, maxChars, last] {
        const Edit edit = std::exchange(*last, Edit{});
        // The document counts the paragraph mark that ends it.
        const int length = doc->characterCount() - 1;
        const int over = length - maxChars;
        if (over <= 0 || edit.added <= 0) return;
        const int end = std::min(edit.position + edit.added, length);
        const int refused = std::min({over, edit.added, end});
        QTextCursor cut(doc);
        cut.setPosition(end - refused);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    });
}

} // namespace

void LimitLength(QTextEdit* box, int maxChars) { limitDocument(box, box ? box->document() : nullptr, maxChars); }

void LimitLength(QPlainTextEdit* box, int maxChars) { limitDocument(box, box ? box->document() : nullptr, maxChars); }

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
