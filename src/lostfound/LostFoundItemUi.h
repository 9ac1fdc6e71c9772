// What the lost-and-found item windows share: the labelled boxes of their layouts, their
// lookup-list combos and editors, the match list, and a photograph shown from the folder.
#pragma once
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class FlexGrid;
struct ItemListRow;
struct MatchSearch;

namespace lfui {

// A caption and its control in a grid layout's row, at the column pair given.
void place(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control);
// A date box "txtSelect(index)" whose arrow and page keys step a day, and its calendar
// drop-down "picDropDown(index)" (the caller connects it).
QLineEdit* dateBox(QWidget* owner, int index, QToolButton*& dropDown);
// A drop-down combo of a lookup list, nothing chosen; typed keys pick the first entry
// beginning with them.
QComboBox* listCombo(QWidget* parent, const QString& name, const QString& listType);
// Opens the lookup-list editor on the list; refills the combo (nothing chosen) when it changed.
void editList(QWidget* owner, QComboBox* box, const QString& listType);
// Chooses the entry whose text equals the value exactly; leaves the combo as it is otherwise.
void choose(QComboBox* box, const QString& value);
// The text of the chosen entry, "" when none is chosen.
QString chosen(const QComboBox* box);
// The search for matching items under an item window: the search word, three criteria
// checks (all ticked), the search button, the match list and Match (disabled until a row is
// chosen).
struct MatchPanel {
    QLineEdit* txtSearch;
    std::array<QCheckBox*, 3> chkSearch;
    QPushButton* cmdSearchFor;
    FlexGrid* grdSearch;
    QPushButton* cmdMatch;
};
// Adds the panel to the window's layout; a change of the word or of a check runs criteriaChanged.
// The list shows found items (with their photograph's name) or lost items.
MatchPanel addMatchPanel(QWidget* owner, QBoxLayout* top, const QStringList& checks, const QString& searchCaption,
                         const QString& searchName, bool foundItems, const std::function<void()>& criteriaChanged);
// Empties the match list and disables Match (the criteria changed).
void clearMatches(const MatchPanel& panel);
// Lists the matches of a stored item by the panel's word and checks; the rest of the
// criteria (kind, category, place, date) come filled in. An unsaved item (ID 0) is refused.
void searchMatches(const MatchPanel& panel, qint32 itemId, MatchSearch criteria);
// A click in the match list: highlights the clicked row and enables Match.
void pickMatch(const MatchPanel& panel);
// The key (column 6) of the chosen match row; "No Item Selected." and none without one.
std::optional<qint32> chosenMatch(const MatchPanel& panel);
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
// The photograph box "imgArtWork": at least the given size, growing with its window, the
// picture stretched over it.
QLabel* photoBox(QWidget* parent, int minWidth, int minHeight);

} // namespace lfui
} // namespace brv
