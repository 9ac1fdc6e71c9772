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
// nothing when the due text is not a time. With the due time in UTC (`dueUtcText`, the
// stored form) the two are compared in UTC, so an hour the clocks repeat counts once.
std::optional<qint32> MinutesFromDue(const QString& dueText, const QDateTime& back);
std::optional<qint32> MinutesFromDue(const QString& dueText, const QString& dueUtcText, const QDateTime& back);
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
    qint32 historyId = 0;   // that open history row (return look-ups); 0 when it has none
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
// (with its due time also in UTC) is written in the same transaction. Refused (nothing written, no box) when the key is not in
// any more; Failed after the box (a key that is gone among them).
KeyMove KeyCheckOut(qint32 keyId, qint32 holderId);
// Takes the key back now, only the issue the page showed: while its open history row
// (`shown.historyId`) is still open, which is then closed in the same transaction; for a key
// out without one (as an older version could leave it), while the key is out since the issue
// time shown and still has none. Refused (nothing written, no box) when another desk took it
// back meanwhile, whether or not it issued it again.
KeyMove KeyCheckIn(qint32 keyId, const KeyLookup& shown);

struct OverdueRow {
    QString due, group, number, description, holderName, jobTitle; // key cells empty for a key that is gone
};
// Open history rows due before the current minute, earliest first by their shown (local) due
// time. A row's due time in UTC, where it has one, decides whether it is due: in the hour the
// clocks repeat, its local text alone would say so an hour early.
std::optional<std::vector<OverdueRow>> KeyGetDueOverDue();

// Deletes the history rows with these IDs, in one transaction; the error number or 0.
qint32 KeyDeleteHistoryRows(const std::vector<qint32>& ids);

} // namespace brv
