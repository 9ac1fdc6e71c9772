// The issue and return of a key: finding the holder by staff number and the key by number,
// the keys a holder may take or has out, the issue with its due time and the return with the
// minutes early or late (each one transaction that changes the key only in the state the
// desk saw, so of two desks one wins), the overdue list and the deletion of old history.
#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// "yyyy/mm/dd hh:mm": the stored form of a time; seconds are dropped.
QString KeyTimeText(const QDateTime& time);
// The due time of an issue at `out`: that many hours for the unit "Hours" (exactly), else
// that many calendar days.
QDateTime KeyDueTime(const QDateTime& out, qint32 duration, const QString& unit);
// Whole minutes from the due minute to the return minute (seconds of the return ignored);
// nothing when the due text is not a time.
std::optional<qint32> MinutesFromDue(const QString& dueText, const QDateTime& back);
// Leading "0" characters removed: 0000123 gives 123, 000 gives "", 00A1 gives A1.
QString RemovePrecedingZeros(const QString& text);

struct HolderLookup {
    qint32 id = 0; // 0: no holder has that number
    QString name, jobTitle;
};
// The holder with exactly that staff number; id 0 when none or after a failure (its box).
HolderLookup KeyCheckEmployeeNumber(const QString& number);

struct KeyLookup {
    qint32 id = 0;          // 0: no key of that number in that status
    QString group, description;
    bool assigned = false;  // to the holder asked for (issue look-ups)
    QString dateTimeOut;    // the key's stored issue time (return look-ups)
};
// The key of that number in that status ("I" or "O"); for "I", whether it is assigned to the
// holder.
KeyLookup KeyCheckKeyNumber(const QString& number, const QString& status, qint32 holderId);

struct AssignedKeyRow {
    qint32 keyId = 0, holderId = 0;
    QString number, group, description;
};
// The holder's assigned keys of that status (for "O", whoever has them), by number.
std::optional<std::vector<AssignedKeyRow>> KeyGetAssigned(const QString& status, qint32 holderId);

enum class KeyMove { Done, Refused, Failed };
// Issues the key to the holder now: the key changes only while it is in, and its history row
// is written in the same transaction. Refused (nothing written, no box) when the key is not in
// any more; Failed after the box (a key that is gone among them).
KeyMove KeyCheckOut(qint32 keyId, qint32 holderId);
// Takes the key back now: the key changes only while it is out since `shownOut`, the issue
// time the page showed, and that open history row is closed in the same transaction.
KeyMove KeyCheckIn(qint32 keyId, const QString& shownOut);

struct OverdueRow {
    QString due, group, number, description, holderName, jobTitle; // key cells empty for a key that is gone
};
// Open history rows due before the current minute, earliest first.
std::optional<std::vector<OverdueRow>> KeyGetDueOverDue();

// Deletes the history rows with these IDs, in one transaction; the error number or 0.
qint32 KeyDeleteHistoryRows(const std::vector<qint32>& ids);

} // namespace brv
