// The daily diary: notes left for a date (with a diary group and a colour mark), and the
// meetings the in-house groups hold on a date.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

struct DayNote {
    qint32 noteId = 0;
    QString concierge;  // the author's display name
    QString diaryGroup;
    bool colorCode = false;
    QString noteDate;   // "yyyy/mm/dd"
    QString noteText;
};

// Stores a note for the date by the user; the text is stored cleaned. 0, or the error number
// after the box naming InsertDatedNote.
long InsertDatedNote(const QDate& date, const QString& diaryGroup, bool colorCode, const QString& text,
                     const UserState& user);
// The same note for each date of a series, in one transaction: all of them or none.
long InsertDatedNote(const std::vector<QDate>& dates, const QString& diaryGroup, bool colorCode, const QString& text,
                     const UserState& user);
// Rewrites a note's text, group and colour mark; false after the box naming UpdateNote (a note
// no longer stored is refused so).
bool UpdateNote(qint32 noteId, const QString& text, const QString& diaryGroup, bool colorCode);
// Deletes one note. 0, or the error number (no box).
long DeleteDatedNote(qint32 noteId);
// The notes dated today, of every group; 0 on a failure.
qint32 CountNotes(const QDate& today);
// The notes of a date in the order of their texts, of one group when given; empty after the
// box naming GetNotes.
std::vector<DayNote> GetNotes(const QDate& date, const std::optional<QString>& diaryGroup);
// The diary's lines for the groups' meetings of a date: before each group an empty line, its
// name in capitals with its attendees, an empty line; then "hh:mm am - meeting at venue" per
// meeting. Empty after the box naming GetGroupDiary.
std::vector<QString> GetGroupDiary(const QDate& date);

// The colour of a marked note from the "ColorProfile" option's text: its first ten
// characters as a number, 32768 (its default) when they are none.
int NoteColour(const QString& colorProfile);

// How a note is repeated over a range of dates.
enum class DiaryRepeat { Once, Daily, Weekly, EveryOtherWeek, Monthly };
// The dates a note is stored on from the first date: every day through the last; every week
// or every other week once per Sunday (or every other Sunday) crossed up to the last date;
// every month once per month boundary crossed (the month's last day where it is shorter).
std::vector<QDate> DiaryDates(const QDate& from, const QDate& through, DiaryRepeat repeat);

} // namespace brv
