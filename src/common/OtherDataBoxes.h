// Filling boxes with a lookup list.
#pragma once
#include <QString>
#include <Qt>

class QComboBox;
class QListWidget;

namespace brv {

// Fills the box with the list (item data = OtherID). keep: add to the items the box holds;
// star: "*" before each stored value; abbreviations: profile types show their abbreviation
// after a tab. The profile-type list always starts with "No Filter". A failure is shown.
void GetOtherData(const QString& listType, QComboBox* box, bool keep, bool star, bool abbreviations);
void GetOtherData(const QString& listType, QListWidget* box, bool keep, bool star, bool abbreviations);
// What a list's item holds beside its text: the stored value and its abbreviation.
inline constexpr int kOtherValueRole = Qt::UserRole + 1;
inline constexpr int kOtherAbbreviationRole = Qt::UserRole + 2;

} // namespace brv
