// Lookup lists: the short pick lists of the desk, rows of the table Other told apart by a
// list-type code. Fill boxes, look entries up, add, change and delete entries, count how
// often an entry is used in the column that stores its chosen values, and carry a renamed
// entry into that column. The procedures that work on one list take its list-type code.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

namespace db {
class Connection;
}

// Where the chosen entries of a list are stored. For the language skills the column is the
// text store's, and only its language-skill rows (type "L") hold entries of the list.
struct WhereUsedColumn {
    QString table;
    QString column;
    QString typeColumn;  // optional: only rows whose typeColumn equals typeValue
    QString typeValue;
};
std::optional<WhereUsedColumn> OtherDataWhereUsed(const QString& listType);

// An item of a filled box: its text and the entry's OtherID (0 for "No Filter"); where the text
// shows an abbreviation beside the value, the two apart as stored, so that a window reads them
// from the item and never from its text, where a Tab in the value would move the split.
struct OtherItem {
    QString text;
    qint32 id = 0;
    QString value;
    QString abbreviation;
};
// The entry of a list a name stands for: the one spelt exactly so, else the first of that name
// (letter case and blanks around it aside); none when the list holds no such name. An older
// database's two entries that differ only in letter case are so told apart. Errors reach the
// caller.
std::optional<OtherItem> OtherEntryNamed(db::Connection& c, const QString& listType, const QString& name);
// The items of a list as a box shows them (GetOtherData fills boxes with them), each with its
// value: star: "*" before each stored value (the value as stored); abbreviations: profile types show their abbreviation after a
// tab. The profile-type list always starts with "No Filter". Errors reach the caller.
std::vector<OtherItem> OtherDataItems(const QString& listType, bool star, bool abbreviations);

// OtherID of the entry with that value in the list; 0 when none (or on failure).
qint32 GetTheOtherID(const QString& listType, const QString& value);
// The same for a value a record keeps as a list shows it (blanks around it taken off): the entry
// of exactly that value, else the first whose value is that one with blanks around it; 0 when none.
qint32 GetTheOtherIDBlanksAside(const QString& listType, const QString& value);
// OtherValue of an entry of any list; "" when none (or on failure).
QString GetTheOtherValue(qint32 id);
// The abbreviation of a profile type; "" when it has none.
QString GetProfileTypeAbbreviation(const QString& profileType);

// Adds the value as it is to the list; false after the box.
bool InsertOtherData(const QString& listType, const QString& value);
bool InsertOtherDataP(const QString& listType, const QString& value);
// Adds an entry with both values to the list; false after the box.
bool InsertOtherDataAll(const QString& listType, const QString& value, const QString& value1);

// Renames one entry to the stored form of the text (CleanStoredText); false after the box
// (an entry no longer stored is refused so).
bool UpdateOtherData(qint32 id, const QString& value);
// Rewrites both values of an entry (an empty second value is stored as empty text); false
// after the box (an entry no longer stored is refused so).
bool UpdateOtherDataAll(qint32 id, const QString& value, const QString& value1);

// Deletes one entry / every entry of a list: 0, or the number of the error that stopped it. A
// rename of the entry left half done goes with it.
qint32 DeleteOtherData(qint32 id);
qint32 DeleteOtherDataByType(const QString& listType);

// How many rows of the list's where-used column hold the value (and the new name of a rename of
// its entry left half done, whose rows are still the entry's); 0 for a list without one, when
// that area's table is not there, or on failure.
qint32 CountOtherData(const QString& listType, const QString& value);
// Puts the stored form of the new text into every where-used row holding the old value; false
// after the box.
bool SearchAndReplaceOthers(const QString& listType, const QString& oldValue, const QString& newValue);

// The editor's rename: the entry and its where-used rows get the same stored text, in one
// transaction. Where-used rows are touched only when the entry itself was renamed: an entry
// no longer stored is refused with the box, ID 0 (no entry) changes nothing without one;
// false for either and after any box. Where the uses live in the shared contacts database
// (the areas) the rename is two transactions: the new name is first noted beside the entry
// (the text store, kPendingRenameType), the contacts take it, then the entry, which drops the
// note. Stopped after the contacts took it, the box says so and that a rename of the entry
// finishes it; the next rename moves the contacts of the noted name with those of the entry's
// own, and a delete counts them as the entry's.
bool UpdateOtherDataAndUses(const QString& listType, qint32 id, const QString& oldValue, const QString& newValue);
// The text-store type under which a list entry's rename waits for its second write.
inline const QString kPendingRenameType = QStringLiteral("OtherRename");
// What the box says when the contacts took a rename and the list's entry did not.
QString HalfRenamedText(const QString& listType, const QString& oldValue, const QString& newValue);

} // namespace brv
