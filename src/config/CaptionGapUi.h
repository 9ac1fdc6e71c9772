// The configuration windows' layout helpers: number boxes that stand inside a caption (a run
// of blanks in a button's or check box's caption marks where the box goes), and rows of
// controls.
#pragma once
#include <QString>
#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace brv {

// Lays the box into the caption's first run of two or more blanks: the words before and after
// become labels on either side of the box in the button's own layout, and clicks on them reach
// the button. A caption without such a run is left as it is.
void LayBoxInCaption(QAbstractButton& owner, QLineEdit& box, const QString& caption);

// The controls side by side, left to right, with the row's spare room after them when
// `stretchAtEnd`.
QHBoxLayout* ControlRow(std::initializer_list<QWidget*> widgets, bool stretchAtEnd = true);

} // namespace brv
