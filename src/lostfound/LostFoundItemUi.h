// What the lost-and-found item windows share: the labelled boxes of their layouts, their
// lookup-list combos and editors, the match list, and a photograph shown from the folder.
#pragma once
#include <QString>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace brv {

class FlexGrid;
struct ItemListRow;

namespace lfui {

// A caption and its control in a grid layout's row, at the column pair given.
void place(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control);
// A drop-down combo of a lookup list, nothing chosen; typed keys pick the first entry
// beginning with them.
QComboBox* listCombo(QWidget* parent, const QString& name, const QString& listType);
// Opens the lookup-list editor on the list; refills the combo (nothing chosen) when it changed.
void editList(QWidget* owner, QComboBox* box, const QString& listType);
// Chooses the entry whose text equals the value exactly; leaves the combo as it is otherwise.
void choose(QComboBox* box, const QString& value);
// The text of the chosen entry, "" when none is chosen.
QString chosen(const QComboBox* box);
// The match list's layout: seven columns (eight with the photograph's name), one header row.
void formatMatchGrid(FlexGrid* grid, bool foundItems);
void fillMatchGrid(FlexGrid* grid, const std::vector<ItemListRow>& rows);
// A stored "yyyy/mm/dd" in the short date format; "" for none.
QString shownDate(const QString& stored);
// A typed short date as stored ("" for a blank box).
QString storedDate(const QString& typed);
// Shows the photograph of the name in the label; false (the label left as it was) when the
// name is not a plain name of a file in the folder.
bool showPhoto(QLabel* picture, const QString& name);

} // namespace lfui
} // namespace brv
