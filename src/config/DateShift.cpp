#include "config/DateShift.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "contacts/ContactsConnection.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QStringList>
#include <vector>

namespace brv {

namespace {

// A shifted column; `whenFilled`: shifted only when it holds text, else left as it is.
struct ShiftedColumn {
    const char* name;
    bool whenFilled = false;
};

// A table of the pass: its key, the column whose text decides whether a row is rewritten
// (none: every row) and the columns shifted, in the pass's order.
struct ShiftedTable {
    const char* table;
    const char* key;
    const char* decidedBy;
    std::vector<ShiftedColumn> columns;
    bool events = false; // lives on the events' connection
};

const std::vector<ShiftedTable>& shiftedTables() {
    static const std::vector<ShiftedTable> tables = {
        {"LogBook", "LogID", nullptr, {{"ReferDate"}, {"ArrivalDate", true}, {"EntryDate"}}},
        {"LogbookArch", "LogID", nullptr, {{"ReferDate"}, {"ArrivalDate", true}, {"EntryDate"}}},
        {"Event", "EventID", "StartingDate", {{"StartingDate"}, {"ThroughDate"}}, true},
        {"GroupName", "GroupID", "ArrivalDate", {{"ArrivalDate"}, {"DepartureDate"}}},
        {"GroupSchedule", "GroupScheduleID", "MeetingDate", {{"MeetingDate"}}},
        {"GroupLog", "GroupLogID", "ReferDate", {{"ReferDate"}}},
        {"ProfileGL", "ProfileGLID", "CreationDate", {{"CreationDate"}}},
        {"ProfileCH", "ContactHistoryID", "ContactDate", {{"ContactDate"}}},
        {"Stuff", "StuffID", "ReturnDate", {{"ReturnDate"}}},
        {"Reservation", "ReservationID", "ReservationDate", {{"ReservationDate"}}},
        {"DayNotes", "NoteID", nullptr, {{"NoteDate"}}},
        {"Documents", "DocumentID", nullptr, {{"Effective"}}},
        // Each read mark by its own row: two marks of one user and document move from their own dates.
        {"DocsRead", "DocsReadID", nullptr, {{"DateRead"}}},
    };
    return tables;
}

bool holdsText(const db::Row& row, const QString& column) {
    return !row.isNull(column) && !row.text(column).trimmed().isEmpty();
}

struct PastLastDate {};

// The stored date moved on; raises "Type mismatch" for a value that is no date.
QString shifted(const ShiftedTable& t, const db::Row& row, const QString& column, qint64 days) {
    const QString stored = row.text(column);
    const QDate date = vb::parseDateText(stored);
    if (!date.isValid())
        throw ProcError(vberr::TypeMismatch, QStringLiteral("Type mismatch: %1.%2 of %3 %4 holds \"%5\", which is no date")
                                .arg(QLatin1String(t.table), column, QLatin1String(t.key), row.text(QLatin1String(t.key)), stored));
    const QDate moved = date.addDays(days);
    if (moved > QDate(9999, 12, 31)) throw PastLastDate{};
    return vb::dateText(moved);
}

void shiftTable(db::Connection& c, const ShiftedTable& t, qint64 days) {
    QStringList columns;
    for (const ShiftedColumn& col : t.columns) columns << QLatin1String(col.name);
    // Latest dates first: a date moving forward never lands on a row not yet moved, so a
    // unique key over the date (a reservation's place on its day) holds throughout.
    const auto rows = c.select(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4 DESC, %1")
                                   .arg(QLatin1String(t.key), columns.join(QStringLiteral(", ")), QLatin1String(t.table),
                                        QLatin1String(t.columns.front().name)));
    for (const db::Row& row : rows) {
        if (t.decidedBy && !holdsText(row, QLatin1String(t.decidedBy))) continue;
        db::Update update(QLatin1String(t.table));
        for (const ShiftedColumn& col : t.columns) {
            const QString name = QLatin1String(col.name);
            if (row.isNull(name) || (col.whenFilled && !holdsText(row, name))) continue;
            update.set(name, shifted(t, row, name, days));
        }
        if (!update.empty())
            c.execute(update.where(db::Where(c.engine()).equals(QLatin1String(t.key), row.value(QLatin1String(t.key)))));
    }
}

} // namespace

DateShiftPlan PlanDateShift(const QDate& today) {
    DateShiftPlan plan;
    plan.target = QDate(today.year(), today.month(), 1);
    const QVariant earliest = RequireMainConnection().scalar(QStringLiteral("SELECT MIN(ReferDate) FROM LogBook"));
    if (earliest.isNull() || !earliest.isValid()) return plan;
    plan.earliestText = earliest.toString();
    plan.earliest = vb::parseDateText(plan.earliestText);
    if (!plan.earliest.isValid()) {
        plan.kind = DateShiftPlan::Kind::NotADate;
        return plan;
    }
    plan.days = plan.earliest.daysTo(plan.target);
    plan.kind = plan.days > 0 ? DateShiftPlan::Kind::Shift : DateShiftPlan::Kind::Current;
    return plan;
}

DateShiftResult UpdateAllDates(qint64 days) {
    db::Connection* main = nullptr;
    db::Connection* events = nullptr;
    try {
        main = &RequireMainConnection();
        db::Connection& ev = EventsConnection();
        main->beginTransaction();
        if (&ev != main) {
            events = &ev;
            events->beginTransaction();
        }
        for (const ShiftedTable& t : shiftedTables()) shiftTable(t.events && events ? *events : *main, t, days);
        // Both are kept only once every table is done.
        if (events) events->commit();
        events = nullptr;
        main->commit();
        return DateShiftResult::Shifted;
    } catch (const PastLastDate&) {
        if (events) events->rollback();
        if (main && main->transactionDepth() > 0) main->rollback();
        return DateShiftResult::PastLastDate;
    } catch (const std::exception& e) {
        if (events) events->rollback();
        if (main && main->transactionDepth() > 0) main->rollback();
        ShowModuleError(QStringLiteral("UpdateAllDates"), QStringLiteral("modDatabase"), asProcError(e));
        return DateShiftResult::Failed;
    }
}

} // namespace brv
