#include "config/CaptionGapUi.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace brv {

qsizetype CaptionGapLength(const QString& caption, qsizetype from) {
    qsizetype end = from;
    while (end < caption.size() && caption.at(end) == u' ') ++end;
    return end - from;
}

void PlaceInCaptionGap(QWidget& owner, QLineEdit& box, const QString& caption, int left, int margin) {
    const qsizetype gap = caption.indexOf(QStringLiteral("  "));
    if (gap < 0) return;
    const QFontMetrics metrics(owner.font());
    const int space = metrics.horizontalAdvance(u' ');
    const int from = left + metrics.horizontalAdvance(caption.left(gap)) + space;
    const int to = left + metrics.horizontalAdvance(caption.left(gap + CaptionGapLength(caption, gap))) - space;
    const int height = std::min(box.sizeHint().height(), owner.height() - margin);
    box.setGeometry(from, (owner.height() - height) / 2, std::max(to - from, 24), height);
}

} // namespace brv
