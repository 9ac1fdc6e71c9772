/*
 * Turns the stored week texts into day slots and back, finds the week in force for a provider on a
 * date, and reads and writes the schedule rows. Fixed width holds it together: a day is found by
 * its position in a 35-character array, so rows are fitted when read and encoded weeks are built
 * slot by slot. GetProviderDay and GetProviderScheduleCal both take their week from
 * GetProviderWorkSchedule, so dated exceptions count there, while GetTimedServiceHours looks at
 * the default weeks alone. Database errors mostly end here as an empty result, false or an error
 * number, some after a message box.
 */
#include "timedservices/WeekSchedule.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "timedservices/TimedServiceTables.h"

namespace brv {

namespace {

const QString kBlankSlot = QString(5, ' ');

// Cuts first and pads second, so the result has exactly the given width: "011" at width 7 becomes
// "011" and four blanks, and those four days read as not worked.
QString fit(const QString& text, int width) { return text.left(width).leftJustified(width, ' '); }

// A cell of the day grid as a slot: "HH:MM", or five blanks when it is not a time.
QString slotOfCell(const QString& cell) {
    // The single H also takes an hour without its zero, and the format puts the zero back: "9:30"
    // is kept as "09:30". Slots compare as text, where "9:30" would come after "10:00".
    const QTime t = QTime::fromString(cell.trimmed(), QStringLiteral("H:mm"));
    return t.isValid() ? vb::format(t, QStringLiteral("hh:mm")) : kBlankSlot;
}

// The columns that fromRow reads. The exception and the default week are selected with the same
// list, so either row can be decoded the same way.
const QString kWeekColumns = QStringLiteral("WorkSchedule, StartArray, EndArray, StartMeal, EndMeal");

} // namespace

ProviderWeekSchedule ProviderWeekSchedule::fitted(const QString& work, const QString& starts, const QString& ends,
                                                  const QString& mealStarts, const QString& mealEnds) {
    // 35 is seven slots of five characters. With the full width assured, slot can cut any day from
    // 1 to 7: Saturday is the five characters from index 30.
    return {fit(work, 7), fit(starts, 35), fit(ends, 35), fit(mealStarts, 35), fit(mealEnds, 35)};
}

ProviderWeekSchedule ProviderWeekSchedule::fromRow(const db::Row& row) {
    return fitted(row.text("WorkSchedule"), row.text("StartArray"), row.text("EndArray"), row.text("StartMeal"),
                  row.text("EndMeal"));
}

// Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0, so Sunday gives 1,
// Monday 2 and Saturday 7. An invalid date has day 0 in Qt and therefore also gives 1.
int DayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

QString SlotLabel(const QString& slot) {
    const QTime t = QTime::fromString(slot, QStringLiteral("HH:mm"));
    return t.isValid() ? LabelOfTime(t) : slot;
}

QTime TimeOfLabel(const QString& label) {
    // The grids' own texts: two-digit 12-hour clock and the C locale's AM or PM.
    const QString s = label.trimmed();
    // Only the full eight-character form passes, with its blank at index 5; "9:00 AM" has seven
    // characters and gives an invalid time.
    if (s.size() != 8 || s[5] != ' ') return {};
    const QTime t = QTime::fromString(s.left(5), QStringLiteral("hh:mm"));
    const QString half = s.mid(6).toUpper();
    // The pattern above reads a 24-hour clock, so it would also take "00:30" or "13:30"; the hour
    // range refuses both.
    if (!t.isValid() || t.hour() < 1 || t.hour() > 12 || (half != "AM" && half != "PM")) return {};
    // The remainder makes hour 12 a zero before the half day is added: "12:15 AM" is 00:15, "12:15
    // PM" is 12:15 and "01:30 PM" is 13:30.
    return QTime((t.hour() % 12) + (half == "PM" ? 12 : 0), t.minute());
}

QString LabelOfTime(const QTime& time) { return vb::format(time, QStringLiteral("hh:mm AM/PM")); }

QString SlotOfLabel(const QString& label) {
    const QTime t = TimeOfLabel(label);
    return t.isValid() ? vb::format(t, QStringLiteral("hh:mm")) : QString();
}

ProviderWeekSchedule EncodeWeek(const QString& workDays, const WeekGrid& grid) {
    ProviderWeekSchedule w;
    w.WorkSchedule = fit(workDays, 7);
    // A new week starts with 35 blanks in each array. They must go before the slots are appended,
    // or the arrays would be 70 characters long with the real slots out of reach behind the
    // blanks.
    w.StartArray.clear(), w.EndArray.clear(), w.StartMeal.clear(), w.EndMeal.clear();
    for (const DayTimes& d : grid) {
        // The start decides for its pair: without one, an end left in the grid is dropped. A start
        // without an end is kept, and the end becomes five blanks.
        const bool works = !d.start.trimmed().isEmpty(), eats = !d.mealStart.trimmed().isEmpty();
        w.StartArray += works ? slotOfCell(d.start) : kBlankSlot;
        w.EndArray += works ? slotOfCell(d.end) : kBlankSlot;
        w.StartMeal += eats ? slotOfCell(d.mealStart) : kBlankSlot;
        w.EndMeal += eats ? slotOfCell(d.mealEnd) : kBlankSlot;
    }
    return w;
}

WeekGrid DecodeWeek(const ProviderWeekSchedule& week) {
    WeekGrid grid;
    // Only meal cells are emptied; a blank work slot stays five blanks in the grid. EncodeWeek
    // trims before it tests, so it takes both forms as no time.
    auto cell = [](const QString& slot) { return slot.trimmed().isEmpty() ? QString() : slot; };
    for (int day = 1; day <= 7; ++day)
        grid[day - 1] = {ProviderWeekSchedule::slot(week.StartArray, day), ProviderWeekSchedule::slot(week.EndArray, day),
                         cell(ProviderWeekSchedule::slot(week.StartMeal, day)),
                         cell(ProviderWeekSchedule::slot(week.EndMeal, day))};
    return grid;
}

// For callers without a connection of their own. A failure to get the main connection also ends as
// the default value, a week with no day worked.
ProviderWeekSchedule GetProviderWorkSchedule(qint32 providerId, const QDate& date) {
    try {
        return GetProviderWorkSchedule(RequireMainConnection(), providerId, date);
    } catch (const std::exception&) {
        return {};
    }
}

ProviderWeekSchedule GetProviderWorkSchedule(db::Connection& c, qint32 providerId, const QDate& date) {
    try {
        // The same date text is compared with both ends of the span. If exceptions starting on the
        // 1st and on the 4th both cover the 5th, the one from the 4th wins; with equal starts the
        // higher PScheduleID does. An open end is stored as a date text so far ahead that it
        // passes the EndDate test.
        const QString key = vb::dateText(date);
        // Masters ("Master") sort after every date and never cover one.
        auto row = c.selectOne(QStringLiteral("SELECT ") + kWeekColumns +
                                   QStringLiteral(" FROM ProviderSchedule WHERE ProvidersID = ? AND StartDate <= ? AND "
                                                  "EndDate >= ? ORDER BY StartDate DESC, PScheduleID DESC LIMIT 1"),
                               {providerId, key, key});
        // An exception replaces the whole week and is not merged with the default: a day blank in
        // the exception stays blank. The provider's own row is read only when no exception covers
        // the date.
        if (!row)
            row = c.selectOne(QStringLiteral("SELECT ") + kWeekColumns + QStringLiteral(" FROM Providers WHERE ProvidersID = ?"),
                              {providerId});
        return row ? ProviderWeekSchedule::fromRow(*row) : ProviderWeekSchedule{};
    } catch (const std::exception&) {
        if (c.transactionDepth() > 0) throw; // a spoilt transaction must not pass for an empty week
        return {};
    }
}

std::optional<ProviderDay> GetProviderDay(qint32 providerId, const QDate& date) {
    try {
        db::Connection& c = RequireMainConnection();
        const auto provider = c.selectOne(QStringLiteral("SELECT Gender, Commission FROM Providers WHERE ProvidersID = ?"),
                                          {providerId});
        // An unknown provider gives no day at all, whereas a known one who is off gives a day with
        // works false and the slots as they are stored.
        if (!provider) return std::nullopt;
        const ProviderWeekSchedule w = GetProviderWorkSchedule(c, providerId, date);
        const int d = DayOfWeek(date);
        ProviderDay day;
        day.gender = provider->isNull("Gender") || provider->int32("Gender") == 0 ? QStringLiteral("Male")
                                                                                  : QStringLiteral("Female");
        // The column holds a percentage: 15 is divided to 0.15 before it is formatted, and a null
        // counts as 0.
        day.commission = vb::formatNumber(provider->isNull("Commission") ? 0 : provider->dbl("Commission") / 100,
                                          QStringLiteral("#.00"));
        day.start = ProviderWeekSchedule::slot(w.StartArray, d);
        day.end = ProviderWeekSchedule::slot(w.EndArray, d);
        day.mealStart = ProviderWeekSchedule::slot(w.StartMeal, d);
        day.mealEnd = ProviderWeekSchedule::slot(w.EndMeal, d);
        day.works = w.worksOn(d);
        return day;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<DaySpan> GetTimedServiceHours() {
    try {
        DaySpan span;
        for (const db::Row& r : RequireMainConnection().select(QStringLiteral("SELECT StartArray, EndArray FROM Providers"))) {
            // Only the two work arrays matter here, so the other texts are passed empty and
            // padded. The day flags are not read: hours kept for a day that is not worked widen
            // the span too.
            const auto w = ProviderWeekSchedule::fitted("", r.text("StartArray"), r.text("EndArray"), "", "");
            for (int d = 1; d <= 7; ++d) {
                const QString s = ProviderWeekSchedule::slot(w.StartArray, d), e = ProviderWeekSchedule::slot(w.EndArray, d);
                // A blank sorts before every digit, so an unused slot would win as the earliest
                // start if it were not skipped. From "23:00", the starts "09:00" and "08:30" bring
                // the span down to "08:30".
                if (s != kBlankSlot && s < span.start) span.start = s;
                // The end begins as an empty text, which any time exceeds. Skipping blanks leaves
                // it empty when no provider has hours, and cmdSearch_Click of the calendar relies
                // on that to stop.
                if (e != kBlankSlot && e > span.end) span.end = e;
            }
        }
        return span;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTimedServiceHours"), kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

std::optional<WorkingProviders> GetProviderScheduleCal(const QDate& date) {
    try {
        db::Connection& c = RequireMainConnection();
        WorkingProviders out;
        const int d = DayOfWeek(date);
        for (const db::Row& r : c.select(QStringLiteral("SELECT ProvidersID, ProviderName FROM Providers ORDER BY ProviderName"))) {
            const qint32 id = r.int32("ProvidersID");
            // Looked up for each provider in turn, so a dated exception can add someone who is off
            // in the default week or take out someone who normally works.
            const ProviderWeekSchedule w = GetProviderWorkSchedule(c, id, date);
            if (!w.worksOn(d)) continue;
            // Listed on the day flag alone, before the hours are looked at: a provider flagged as
            // working but without hours still gets a place.
            out.providers.push_back({r.text("ProviderName"), id});
            const QString s = ProviderWeekSchedule::slot(w.StartArray, d), e = ProviderWeekSchedule::slot(w.EndArray, d);
            if (s > kBlankSlot && s < out.span.start) out.span.start = s;
            if (e > out.span.end) out.span.end = e;
        }
        return out;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProviderScheduleCal"), kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

std::optional<ScheduleLists> GetProviderSchedules(qint32 providerId) {
    try {
        ScheduleLists lists;
        // One ordering serves both lists. Masters all share the same StartDate, so among them
        // EndDate decides, and that is their name; exceptions come with the latest start first.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT PScheduleID, StartDate, EndDate FROM ProviderSchedule WHERE ProvidersID = ? "
                                "ORDER BY StartDate DESC, EndDate, PScheduleID"),
                 {providerId})) {
            ScheduleListRow row{r.int32("PScheduleID"), r.text("StartDate"), r.text("EndDate")};
            (row.startDate == kMasterStart ? lists.masters : lists.exceptions).push_back(row);
        }
        return lists;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProviderSchedules"), kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

namespace {

// A schedule's span as stored: a master schedule's "Master" and name, or an exception's dates.
struct ScheduleSpan {
    QString StartDate, EndDate;
};

const db::RowMap<ScheduleSpan, ProviderScheduleTable>& scheduleSpanRow() {
    // Built on the first call and kept for the later ones, which get the same map by reference.
    static const db::RowMap<ScheduleSpan, ProviderScheduleTable> map{{"StartDate", &ScheduleSpan::StartDate},
                                                                     {"EndDate", &ScheduleSpan::EndDate}};
    return map;
}

} // namespace

std::optional<ScheduleEdit> GetProviderScheduleEdit(qint32 scheduleId) {
    try {
        const auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM ProviderSchedule WHERE PScheduleID = ?"),
                                                         {scheduleId});
        if (!r) return std::nullopt;
        const ScheduleSpan span = scheduleSpanRow().read(*r);
        ScheduleEdit edit;
        edit.week = ProviderWeekSchedule::fromRow(*r);
        // StartDate has to be looked at first, because it decides what EndDate means: a name after
        // "Master", otherwise a date to be parsed.
        edit.master = span.StartDate == kMasterStart;
        if (edit.master) {
            edit.name = span.EndDate;
        } else {
            edit.start = vb::parseDateText(span.StartDate);
            // An open end leaves through invalid instead of handing the editor the far-off date.
            // Nothing is lost on saving, since a loaded exception is updated without its dates.
            if (span.EndDate != kOpenEnd) edit.through = vb::parseDateText(span.EndDate);
        }
        return edit;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

// The one insert behind new masters, new exceptions, copies and rotations. The caller decides the
// kind of row by its texts: "Master" and a name, or two dates.
qint32 insertSchedule(db::Connection& c, qint32 providerId, const QString& start, const QString& end,
                      const ProviderWeekSchedule& w) {
    return qint32(c.insert("ProviderSchedule", "PScheduleID",
                           {{"ProvidersID", providerId}, {"StartDate", start}, {"EndDate", end},
                            {"WorkSchedule", w.WorkSchedule}, {"StartArray", w.StartArray}, {"EndArray", w.EndArray},
                            {"StartMeal", w.StartMeal}, {"EndMeal", w.EndMeal}}));
}

// With a name the row is written as a master, both span columns included; without one those
// columns are left out of the update and keep their values. The provider is written in either
// case.
void updateWeek(db::Connection& c, qint32 scheduleId, qint32 providerId, const ProviderWeekSchedule& w,
                const std::optional<QString>& masterName) {
    db::Update u("ProviderSchedule");
    u.set("ProvidersID", providerId)
        .set("WorkSchedule", w.WorkSchedule)
        .set("StartArray", w.StartArray)
        .set("EndArray", w.EndArray)
        .set("StartMeal", w.StartMeal)
        .set("EndMeal", w.EndMeal);
    if (masterName) u.set("StartDate", kMasterStart).set("EndDate", *masterName);
    // A schedule deleted meanwhile is refused: nothing looks saved that was not.
    db::changedOrGone(c.execute(u.where(db::Where(c.engine()).equals("PScheduleID", scheduleId))));
}

} // namespace

std::optional<qint32> SaveMasterSchedule(qint32 providerId, qint32 scheduleId, const QString& name,
                                         const ProviderWeekSchedule& week) {
    try {
        db::Connection& c = RequireMainConnection();
        // An ID above 0 updates that row, anything else adds a new one. The update also sets
        // StartDate to "Master", so the row is a master afterwards whatever it was before.
        if (scheduleId > 0) {
            updateWeek(c, scheduleId, providerId, week, name);
            return scheduleId;
        }
        return insertSchedule(c, providerId, kMasterStart, name, week);
    } catch (const std::exception& e) {
        ShowModuleError(scheduleId > 0 ? QStringLiteral("UpdateMasterSchedule") : QStringLiteral("InsertMasterSchedule"),
                        kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> SaveScheduleException(qint32 providerId, qint32 scheduleId, const QDate& start,
                                            const QDate& through, const ProviderWeekSchedule& week) {
    try {
        db::Connection& c = RequireMainConnection();
        if (scheduleId > 0) {
            // The editor locks the dates of a loaded row: they stay as stored (an open end too).
            updateWeek(c, scheduleId, providerId, week, std::nullopt);
            return scheduleId;
        }
        // Checked for new rows only, as an update does not use the dates. The error thrown here is
        // caught below and shown in the same box as a database error.
        if (!start.isValid()) throw ProcError(13, QStringLiteral("Type mismatch"));
        // Without a through date the span starts and ends on the same day; as both ends count, it
        // covers exactly that day.
        const QDate last = through.isValid() ? through : start;
        return insertSchedule(c, providerId, vb::dateText(start), vb::dateText(last), week);
    } catch (const std::exception& e) {
        ShowModuleError(scheduleId > 0 ? QStringLiteral("UpdateProviderSchedule") : QStringLiteral("InsertProviderSchedule"),
                        kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

qint32 DeleteProviderSchedule(qint32 scheduleId) {
    try {
        // The number of rows removed is not looked at, so an ID that is already gone also gives 0,
        // unlike an update, which refuses it.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProviderSchedule WHERE PScheduleID = ?"), {scheduleId});
        return 0;
    } catch (const std::exception& e) {
        return asProcError(e).number();
    }
}

bool BuildScheduleException(qint32 sourceId, const QDate& date) {
    try {
        db::Connection& c = RequireMainConnection();
        const auto r = c.selectOne(QStringLiteral("SELECT * FROM ProviderSchedule WHERE PScheduleID = ?"), {sourceId});
        if (!r) return false;
        // Both ends count, so adding 6 days makes a span of seven. The source may be a master or
        // another exception; only its provider and week are copied, not its span.
        insertSchedule(c, r->int32("ProvidersID"), vb::dateText(date), vb::dateText(date.addDays(6)),
                       ProviderWeekSchedule::fromRow(*r));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("BuildScheduleException"), kModDatabaseTS, asProcError(e));
        return false;
    }
}

bool RotateMasterSchedules(qint32 providerId, const QDate& first, int weeks) {
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&] {
            const auto masters = c.select(QStringLiteral("SELECT * FROM ProviderSchedule WHERE ProvidersID = ? AND "
                                                         "StartDate = ? ORDER BY EndDate, PScheduleID"),
                                          {providerId, kMasterStart});
            // Tested before the first insert, so a refusal writes nothing. The empty test also
            // protects the remainder below, which divides by the number of masters.
            if (masters.empty() || weeks <= 0 || !first.isValid()) return false;
            for (int w = 0; w < weeks; ++w) {
                // Each week begins the day after the one before it ends, without gap or overlap.
                // With three masters and five weeks, the masters are taken in the order 0, 1, 2,
                // 0, 1.
                const QDate day = first.addDays(7 * w);
                insertSchedule(c, providerId, vb::dateText(day), vb::dateText(day.addDays(6)),
                               ProviderWeekSchedule::fromRow(masters[size_t(w) % masters.size()]));
            }
            return true;
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("BuildScheduleException"), kModDatabaseTS, asProcError(e));
        return false;
    }
}

} // namespace brv
