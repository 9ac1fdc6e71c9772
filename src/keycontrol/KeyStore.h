// Keys, key holders and assignments: add, change and delete them (a delete takes the row's
// history and assignments with it, in one transaction), replace a holder's assignments as a
// whole, and list them for the grids and the selection box. Duplicate key or staff numbers
// are refused by the tables' unique keys and reported with the desk's own messages.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// A key as the key page enters it; unit "Hours" or "Days" (anything but "Hours" counts as days).
struct KeyValues {
    QString number, group, description;
    qint32 duration = 0;
    QString unit;
};
// A holder as the employee page enters it.
struct HolderValues {
    QString name, number, jobTitle;
};

// The new key's ID; nothing after a box (a duplicate number gives "The Key Number must be
// unique..." and no row).
std::optional<qint32> KeyInsertKey(const KeyValues& key);
// Changes group, description, duration and unit; number, status, holder and times stay.
bool KeyUpdateKey(qint32 keyId, const KeyValues& key);
// The key with its history and assignments, in one transaction.
bool KeyDeleteKey(qint32 keyId);
std::optional<qint32> KeyInsertEmployee(const HolderValues& holder);
// A number another holder has ends in the warning box.
bool KeyUpdateEmployee(qint32 holderId, const HolderValues& holder);
bool KeyDeleteEmployee(qint32 holderId);
// Replaces the holder's assignments with these keys, in one transaction.
bool KeySaveAssignments(qint32 holderId, const std::vector<qint32>& keyIds);

// The latest issue time of a key's or holder's history; "" when none (or on any failure).
QString KeyCheckKeyHistory(qint32 keyId);
QString KeyCheckEmployeeHistory(qint32 holderId);
// A key's group and number; "" when there is no such key.
QString KeyGetKeyGroupName(qint32 keyId);
QString KeyGetKeyNumber(qint32 keyId);

struct KeyRow {
    qint32 id = 0;
    QString group, number, description;
    qint32 duration = 0;
    QString unit;
};
struct HolderRow {
    qint32 id = 0;
    QString name, number, jobTitle;
};
// Every key by group and number; every holder by name; nothing after the box.
std::optional<std::vector<KeyRow>> KeyGetAllKeys();
std::optional<std::vector<HolderRow>> KeyGetAllEmployees();
// The IDs of the holder's assigned keys, in the order of their rows.
std::optional<std::vector<qint32>> KeyGetAssignedKeys(qint32 holderId);

} // namespace brv
