// Number boxes that stand inside a caption: a run of blanks in a button's or check box's
// caption marks where the box goes.
#pragma once
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace brv {

// Lays the box into the caption's first run of two or more blanks: the words before and after
// become labels on either side of the box in the button's own layout, and clicks on them reach
// the button. A caption without such a run is left as it is.
void LayBoxInCaption(QAbstractButton& owner, QLineEdit& box, const QString& caption);

} // namespace brv
