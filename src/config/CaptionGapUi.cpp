/*
 * Builds Qt layouts for the configuration pages: one function splits a button's caption around an
 * entry box, the other lines widgets up in a row for the caller to place.
 */
#include "config/CaptionGapUi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>

namespace brv {

void LayBoxInCaption(QAbstractButton& owner, QLineEdit& box, const QString& caption) {
    const qsizetype gap = caption.indexOf(QStringLiteral("  "));
    if (gap < 0) {
        owner.setText(caption);
        return;
    }
    // The words move into labels; left on the button too, they would be painted twice.
    owner.setText(QString());
    auto label = [&owner](const QString& text) {
        auto* l = new QLabel(text.trimmed(), &owner);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    // A check box keeps its indicator to the left of the words.
    int left = 6;
    if (auto* check = qobject_cast<QCheckBox*>(&owner)) {
        QStyleOptionButton option;
        option.initFrom(check);
        // Starts the row where the style would put the check box's own text.
        left = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).left();
    }
    auto* row = new QHBoxLayout(&owner);
    row->setContentsMargins(left, 2, 6, 2);
    row->setSpacing(4);
    row->addWidget(label(caption.left(gap)));
    box.setParent(&owner);
    // Room for four digits, plus 16 pixels for frame and margins.
    box.setFixedWidth(box.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    row->addWidget(&box);
    // This part still begins with the blanks; label() trims them.
    row->addWidget(label(caption.mid(gap)));
    row->addStretch();
    // The button's own size hint knows nothing of its labels.
    owner.setMinimumSize(row->sizeHint());
}

QHBoxLayout* ControlRow(std::initializer_list<QWidget*> widgets, bool stretchAtEnd) {
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets) line->addWidget(w);
    if (stretchAtEnd) line->addStretch();
    return line;
}

} // namespace brv
