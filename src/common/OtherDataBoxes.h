// Filling boxes with a lookup list.
#pragma once
#include <QString>
#include <Qt>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;

namespace brv {

// Fills the box with the list (item data = OtherID). keep: add to the items the box holds;
// star: "*" before each stored value; abbreviations: profile types show their abbreviation
// after a tab. The profile-type list always starts with "No Filter". A failure is shown.
void GetOtherData(const QString& listType, QComboBox* box, bool keep, bool star, bool abbreviations);
void GetOtherData(const QString& listType, QListWidget* box, bool keep, bool star, bool abbreviations);
// The columns, narrower than the list's own (Other.OtherValue), that store an entry of the list
// once a window's box chose it (the contact's area, a profile's type and salutation, a contact
// history's kind and result, a lost item's category and disposition): an entry longer than one
// of them could be chosen but never stored, so the list takes none. As table and column.
std::vector<std::pair<QString, QString>> ColumnsStoringEntriesOf(const QString& listType);
// Of the list's own column and those, the narrowest (table and column).
std::pair<QString, QString> NarrowestColumnOf(const QString& listType);

// What a list's item holds beside its text: the stored value and its abbreviation.
inline constexpr int kOtherValueRole = Qt::UserRole + 1;
inline constexpr int kOtherAbbreviationRole = Qt::UserRole + 2;

} // namespace brv
