// Number boxes that stand inside a caption: a run of blanks in a button's or check box's
// caption leaves the room in which the box is placed.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace brv {

// The length of the run of blanks that starts at `from`.
qsizetype CaptionGapLength(const QString& caption, qsizetype from);

// Places the box over the caption's first run of two or more blanks, the caption drawn from
// `left` in the owner's font; `margin` is kept free above and below. No gap, no move.
void PlaceInCaptionGap(QWidget& owner, QLineEdit& box, const QString& caption, int left, int margin);

} // namespace brv
