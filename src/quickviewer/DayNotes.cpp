/*
 * Keeps the dated notes of the DayNotes table, lists the day's group meetings as lines of text,
 * and works out the dates of a repeating note. DiaryDates produces the kind of date list that
 * InsertDatedNote stores, one row for each date in a single transaction. Notes are written and
 * looked up with the same date text, which is what makes the equality tests on NoteDate match.
 * Most failures show an error box, but deleting and counting notes fail without one.
 */
#include "quickviewer/DayNotes.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "groups/GroupTables.h"
#include "platform/RowMap.h"
#include "quickviewer/QuickViewerTables.h"
#include "platform/Vb.h"

#include <QTime>

namespace brv {

namespace {

// One map serves both directions: GetNotes reads rows through it and InsertDatedNote takes its
// column values from it, so a changed column affects both.
const db::RowMap<DayNote, DayNotesTable>& dayNoteRow() {
    static const db::RowMap<DayNote, DayNotesTable> map{
        {"NoteID", &DayNote::noteId, db::Lenient | db::ReadOnly}, {"Concierge", &DayNote::concierge, db::NotNull},
        {"DiaryGroup", &DayNote::diaryGroup, db::NotNull},        {"ColorCode", &DayNote::colorCode},
        {"NoteDate", &DayNote::noteDate},                         {"NoteText", &DayNote::noteText}};
    return map;
}

// A meeting of the day's group diary, with its group.
struct DiaryMeeting {
    // The time is kept as the stored text, because GetGroupDiary must still be able to show it
    // when it does not parse.
    QString group, attendees, time, name, venue;
};

const db::RowMap<DiaryMeeting, db::Join<GroupScheduleTable, GroupTable>>& diaryRow() {
    static const db::RowMap<DiaryMeeting, db::Join<GroupScheduleTable, GroupTable>> map{
        {"GroupName", &DiaryMeeting::group},  {"Attendees", &DiaryMeeting::attendees},
        {"MeetingTime", &DiaryMeeting::time}, {"MeetingName", &DiaryMeeting::name},
        {"Venue", &DiaryMeeting::venue}};
    return map;
}

// Shows the box and hands back a number that is never 0, since InsertDatedNote returns 0 for
// success; an error without a number becomes 5.
long boxed(const QString& procedure, const std::exception& e) {
    const ProcError error = asProcError(e);
    ShowModuleError(procedure, kModDatabaseQV, error);
    return error.number() ? error.number() : 5;
}

} // namespace

long InsertDatedNote(const std::vector<QDate>& dates, const QString& diaryGroup, bool colorCode, const QString& text,
                     const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        // All dates or none: if the third of five inserts fails, the first two are undone as well.
        // An empty list inserts nothing and still returns 0.
        db::inTransaction(c, [&] {
            for (const QDate& date : dates) {
                // The values are given by position and must follow the field order of DayNote. The
                // ID is 0 because the row has no key yet.
                const DayNote note{0, user.CurrentConcierge, diaryGroup, colorCode, vb::dateText(date), CleanStoredText(text)};
                c.insert(QStringLiteral("DayNotes"), QStringLiteral("NoteID"), dayNoteRow().values(note));
            }
        });
        return 0;
    } catch (const std::exception& e) {
        return boxed(QStringLiteral("InsertDatedNote"), e);
    }
}

long InsertDatedNote(const QDate& date, const QString& diaryGroup, bool colorCode, const QString& text,
                     const UserState& user) {
    // The vector type is spelled out to select the list version; a bare {date} could also match
    // this overload.
    return InsertDatedNote(std::vector<QDate>{date}, diaryGroup, colorCode, text, user);
}

// Changes only the text, the group and the colour flag; the note keeps its date and the staff
// member who wrote it.
bool UpdateNote(qint32 noteId, const QString& text, const QString& diaryGroup, bool colorCode) {
    try {
        // A note deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(RequireMainConnection().execute(
            QStringLiteral("UPDATE DayNotes SET NoteText = ?, DiaryGroup = ?, ColorCode = ? WHERE NoteID = ?"),
            {CleanStoredText(text), NotNullText(diaryGroup), colorCode, noteId}));
        return true;
    } catch (const std::exception& e) {
        boxed(QStringLiteral("UpdateNote"), e);
        return false;
    }
}

// Unlike UpdateNote, this takes a note that is already gone as success, since the row count is not
// checked.
long DeleteDatedNote(qint32 noteId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM DayNotes WHERE NoteID = ?"), {noteId});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        return error.number() ? error.number() : 5;
    }
}

// Counts the notes of every diary group on that day, as no group condition is set.
qint32 CountNotes(const QDate& today) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(NoteID) AS CountEm FROM DayNotes WHERE NoteDate = ?"),
                    {vb::dateText(today)})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<DayNote> GetNotes(const QDate& date, const std::optional<QString>& diaryGroup) {
    std::vector<DayNote> notes;
    try {
        auto& c = RequireMainConnection();
        db::Where where(c.engine());
        where.equals(QStringLiteral("NoteDate"), vb::dateText(date));
        // No value means all groups; a value that holds an empty text still adds the condition.
        if (diaryGroup) where.equals(QStringLiteral("DiaryGroup"), *diaryGroup);
        for (const auto& r : c.select(QStringLiteral("SELECT * FROM DayNotes") + where.clause() +
                                          QStringLiteral(" ORDER BY NoteText, NoteID"),
                                      where.params()))
            notes.push_back(dayNoteRow().read(r));
    } catch (const std::exception& e) {
        boxed(QStringLiteral("GetNotes"), e);
    }
    return notes;
}

std::vector<QString> GetGroupDiary(const QDate& date) {
    std::vector<QString> lines;
    try {
        QString previous;
        // Needed because a first group with an empty name would equal the initial previous and
        // lose its heading.
        bool first = true;
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT g.GroupName, g.Attendees, s.MeetingTime, s.MeetingName, s.Venue "
                                "FROM GroupSchedule s INNER JOIN GroupName g ON g.GroupID = s.GroupID "
                                "WHERE s.MeetingDate = ? ORDER BY g.GroupName, s.MeetingTime, s.GroupScheduleID"),
                 {vb::dateText(date)})) {
            const DiaryMeeting m = diaryRow().read(r);
            // Works only because the rows are ordered by group name: a heading is written when the
            // name changes, so unsorted rows would repeat headings.
            if (first || m.group != previous) {
                // The heading stands between two blank lines, so the first line of a non-empty
                // diary is blank.
                lines.push_back(QString());
                lines.push_back(m.group.toUpper() + QStringLiteral("   (") + m.attendees + QStringLiteral(" Attendees)"));
                lines.push_back(QString());
                previous = m.group;
                first = false;
            }
            // A stored "14:30" is shown as "02:30 pm"; a text that is no time, such as "noon", is
            // shown as it stands.
            const QTime time = QTime::fromString(m.time, QStringLiteral("hh:mm"));
            const QString shown = time.isValid() ? time.toString(QStringLiteral("hh:mm ap")) : m.time;
            lines.push_back(shown + QStringLiteral(" - ") + m.name + QStringLiteral(" at ") + m.venue);
        }
    } catch (const std::exception& e) {
        boxed(QStringLiteral("GetGroupDiary"), e);
    }
    return lines;
}

int NoteColour(const QString& colorProfile) {
    bool ok = false;
    // Only the first ten characters count and blanks around the number are dropped: "255" followed
    // by seven blanks and other text gives 255. An empty or non-numeric start gives 32768.
    const int colour = colorProfile.left(10).trimmed().toInt(&ok);
    return ok ? colour : 32768;
}

std::vector<QDate> DiaryDates(const QDate& from, const QDate& through, DiaryRepeat repeat) {
    // Without a start date the list is empty, so a caller that stores it adds no notes.
    if (!from.isValid()) return {};
    // A missing or earlier end date falls back to a single note on the start date.
    if (repeat == DiaryRepeat::Once || !through.isValid() || through < from) return {from};
    // The series counts calendar boundaries crossed (Sundays, months), so a weekly or monthly
    // series may place its last note after the through date, as the desk always has.
    qint64 sundays = 0;
    // Starts on the day after from, so a series that begins on a Sunday does not count that day,
    // while a Sunday on the through date does count. From Wednesday 1 May to Monday 13 May 2024
    // gives 2, and a weekly series then falls on 1, 8 and 15 May.
    for (QDate d = from.addDays(1); d <= through; d = d.addDays(1))
        if (d.dayOfWeek() == Qt::Sunday) ++sundays;
    qint64 n = 0;
    // n is the number of repeats after the first note. For every other week, 3 Sundays make 1.5
    // and round to 2, while 5 make 2.5 and also round to 2.
    switch (repeat) {
    case DiaryRepeat::Daily: n = from.daysTo(through); break;
    case DiaryRepeat::Weekly: n = sundays; break;
    // Half the Sundays, a half rounded to the even number.
    case DiaryRepeat::EveryOtherWeek: n = sundays / 2 + ((sundays % 2 == 1 && (sundays / 2) % 2 == 1) ? 1 : 0); break;
    // Only year and month count, not the day: 31 January to 1 March 2024 gives 2.
    default: n = 12 * (through.year() - from.year()) + through.month() - from.month(); break;
    }
    std::vector<QDate> dates;
    // Runs from 0 to n inclusive, so the start date is always in the list: n of 3 gives four
    // dates.
    for (qint64 i = 0; i <= n; ++i) {
        switch (repeat) {
        case DiaryRepeat::Daily: dates.push_back(from.addDays(i)); break;
        case DiaryRepeat::Weekly: dates.push_back(from.addDays(7 * i)); break;
        case DiaryRepeat::EveryOtherWeek: dates.push_back(from.addDays(14 * i)); break;
        // Months are added to the start date, not to the previous one, so a short month does not
        // shift the rest: 31 January 2024 is followed by 29 February and then 31 March.
        default: dates.push_back(from.addMonths(int(i))); break;
        }
    }
    return dates;
}

} // namespace brv
