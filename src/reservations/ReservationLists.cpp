/*
 * Stores the reservation lists and their items, and turns a list's settings into the slot texts
 * and weekday names used elsewhere. Row maps carry values between columns and structs; kind and
 * options are converted by hand beside them. Bookings hold their list by ID but their item by
 * name, so renaming an item also rewrites bookings. Work that takes several statements runs in one
 * transaction, and errors end in failed(), which shows the box before the caller gets false or
 * nothing.
 */
#include "reservations/ReservationLists.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "reservations/ReservationTables.h"

#include <cmath>

namespace brv {

namespace {
// Sunday comes first so that WeekdayAbbreviation can index by Qt's day number modulo 7.
// GetResTypes searches the DayOfWeek column for these texts, so they must stay as they are stored
// there.
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The list type's plain columns; its kind and its five options are read and written beside.
const db::RowMap<ResTypeValue, ResTypeTable>& typeRow() {
    using T = ResTypeValue;
    static const db::RowMap<ResTypeValue, ResTypeTable> map{
        {"ResTypeID", &T::id, db::ReadOnly},
        {"MinuteInterval", &T::minuteInterval},
        {"Price", &T::price},
        {"Category", &T::category},
        {"DayOfWeek", &T::dayOfWeek},
        {"AvailableFrom", &T::availableFrom},
        {"AvailableThrough", &T::availableThrough},
        {"ColumnHeader", &T::columnHeader}};
    return map;
}

// Serves reading only; inserts and updates of items name their columns themselves.
const db::RowMap<ResItemRow, ResItemTable>& itemRow() {
    static const db::RowMap<ResItemRow, ResItemTable> map{{"ResItemID", &ResItemRow::id},
                                                          {"ResTypeID", &ResItemRow::resTypeId},
                                                          {"Sequence", &ResItemRow::sequence},
                                                          {"ItemName", &ResItemRow::name}};
    return map;
}

// Reads just these two columns, so a query used with it has to select both.
const db::RowMap<ResTypeEntry, ResTypeTable>& typeEntryRow() {
    static const db::RowMap<ResTypeEntry, ResTypeTable> map{{"Category", &ResTypeEntry::name},
                                                            {"ResTypeID", &ResTypeEntry::id}};
    return map;
}

// Refuses a list name another list than this one bears, letter case and blanks around it aside:
// the entries of a category and the sign-up sheets find their list by its name.
void refuseAnotherListsName(db::Connection& c, qint32 resTypeId, const QString& name) {
    RefuseNoName(name);
    // The lock is taken before the names are read. In the other order two desks could each read
    // the names without the other's new one and both store it. Both callers are inside a
    // transaction here, so the check and the write belong together.
    TakeNamesLock(c, NameKind::ReservationLists);
    QStringList others;
    // A new list passes 0 as its ID, which leaves out no stored list. The names are compared in
    // code by NameAmong, not in the SQL.
    for (const db::Row& r : c.select(QStringLiteral("SELECT Category FROM ResType WHERE ResTypeID <> ?"), {resTypeId}))
        others << r.text(QStringLiteral("Category"));
    if (const auto taken = NameAmong(others, name))
        throw nameTakenError(QStringLiteral("There is already a reservation list for \"%1\".  The entries of a category find "
                                            "their reservation list by its name, so no two lists may share one (letter case and "
                                            "blanks around it aside).  Nothing was saved; please choose another.")
                                 .arg(taken->trimmed()));
}

// Builds the list value from a full ResType row; the query must therefore select all columns, as
// SELECT * does.
ResTypeValue typeFrom(const db::Row& r) {
    ResTypeValue t = typeRow().read(r);
    // Any number but 0 reads as an item list. typeColumns writes the enum's own number, so Timed
    // has to stay 0 for a list to come back as the kind it was saved as.
    t.kind = r.int32("TypeOfList") == 0 ? ListKind::Timed : ListKind::Items;
    // The options count from 0 in the array and from 1 in the columns: options[3] is Option4, the
    // one GetResTypes filters on.
    for (int i = 0; i < 5; ++i) t.options[size_t(i)] = r.boolean(QStringLiteral("Option%1").arg(i + 1));
    return t;
}

db::ColumnValues typeColumns(const ResTypeValue& t) {
    db::ColumnValues v = typeRow().values(t);
    v.insert(v.begin(), {QStringLiteral("TypeOfList"), int(t.kind)});
    // Options are written as 1 or 0, which the filter "Option4 = 1" relies on.
    for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral("Option%1").arg(i + 1), t.options[size_t(i)] ? 1 : 0});
    return v;
}

// Items with the same Sequence fall back to their ID, so the order is the same at each read.
// ResequenceItems numbers the items in just this order.
std::vector<ResItemRow> readItems(db::Connection& c, qint32 resTypeId) {
    std::vector<ResItemRow> items;
    for (const db::Row& r : c.select(QStringLiteral("SELECT ResItemID, ResTypeID, Sequence, ItemName FROM ResItem "
                                                    "WHERE ResTypeID = ? ORDER BY Sequence, ResItemID"),
                                     {resTypeId}))
        items.push_back(itemRow().read(r));
    return items;
}

// Shows the box for an error and returns false, so functions with a bool result can return it
// directly; the others ignore it and return nullopt. The exception goes to FailedProcedure
// together with the name, since UpdateResItem throws errors that carry the name of an inner step.
bool failed(const char* procedure, const std::exception& e) {
    const ProcError error = asProcError(e);
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabase, error);
    return false;
}
} // namespace

// The text picks the lists: blank gives all of them, "Row" in any letter case those with Option4
// set, and anything else must be a date. For a date that falls on a Wednesday, the lists whose
// DayOfWeek contains "Wed" are returned.
std::optional<std::vector<ResTypeEntry>> GetResTypes(const QString& when) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        const QString filter = when.trimmed();
        if (filter.compare(QLatin1String("Row"), Qt::CaseInsensitive) == 0) {
            where.add(QStringLiteral("Option4 = 1"));
        } else if (!filter.isEmpty()) {
            const QDate date = vb::parseDateText(filter);
            // Text that is no date is an error with a box, not an empty result, so the caller can
            // tell it from a day without lists.
            if (!date.isValid()) throw ProcError(vberr::TypeMismatch, QStringLiteral("Type mismatch"));
            where.contains(QStringLiteral("DayOfWeek"), WeekdayAbbreviation(date));
        }
        std::vector<ResTypeEntry> entries;
        for (const db::Row& r : c.select(QStringLiteral("SELECT ResTypeID, Category FROM ResType") + where.clause() +
                                             QStringLiteral(" ORDER BY Category, ResTypeID"),
                                         where.params()))
            entries.push_back(typeEntryRow().read(r));
        return entries;
    } catch (const std::exception& e) {
        failed("GetResTypes", e);
        return std::nullopt;
    }
}

std::optional<ResTypeValue> GetResType(qint32 resTypeId) {
    try {
        auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM ResType WHERE ResTypeID = ?"), {resTypeId});
        // A list that is gone gives nothing without a box, unlike GetResTypeSetup, which treats it
        // as an error.
        if (!row) return std::nullopt;
        return typeFrom(*row);
    } catch (const std::exception& e) {
        failed("GetResType", e);
        return std::nullopt;
    }
}

// A list without items gives an empty vector; nullopt means the read failed.
std::optional<std::vector<ResItemRow>> GetResItem(qint32 resTypeId) {
    try {
        return readItems(RequireMainConnection(), resTypeId);
    } catch (const std::exception& e) {
        failed("GetResItem", e);
        return std::nullopt;
    }
}

std::optional<ResTypeSetup> GetResTypeSetup(qint32 resTypeId) {
    try {
        db::Connection& c = RequireMainConnection();
        auto row = c.selectOne(QStringLiteral("SELECT * FROM ResType WHERE ResTypeID = ?"), {resTypeId});
        if (!row) throw noCurrentRecordError();
        return ResTypeSetup{typeFrom(*row), readItems(c, resTypeId)};
    } catch (const std::exception& e) {
        failed("GetResTypeSetup", e);
        return std::nullopt;
    }
}

// The name is put in its stored form first, so the check and the insert work on the same text. The
// typed value is left unchanged.
std::optional<qint32> InsertResType(const ResTypeValue& typed) {
    try {
        db::Connection& c = RequireMainConnection();
        ResTypeValue type = typed;
        type.category = StoredName(type.category);
        return db::inTransaction(c, [&] {
            refuseAnotherListsName(c, 0, type.category);
            return qint32(c.insert(QStringLiteral("ResType"), QStringLiteral("ResTypeID"), typeColumns(type)));
        });
    } catch (const std::exception& e) {
        failed("InsertResType", e);
        return std::nullopt;
    }
}

// Writes the kind, the options and the mapped columns together, so the caller must pass a complete
// value: a field left at its default overwrites what was stored.
bool UpdateResType(const ResTypeValue& typed) {
    try {
        db::Connection& c = RequireMainConnection();
        ResTypeValue type = typed;
        type.category = StoredName(type.category);
        db::inTransaction(c, [&] {
            // A list kept under its name (an older database's second list of one name) stays so.
            const QVariant stored = c.scalar(QStringLiteral("SELECT Category FROM ResType WHERE ResTypeID = ?"), {type.id});
            if (!KeepsStoredName(stored.toString(), type.category)) refuseAnotherListsName(c, type.id, type.category);
            db::changedOrGone(db::updateByKey(c, QStringLiteral("ResType"), typeColumns(type), QStringLiteral("ResTypeID"), type.id));
        });
        return true;
    } catch (const std::exception& e) {
        return failed("UpdateResType", e);
    }
}

// Items and list go together, so neither is left without the other. Bookings are not touched;
// CountResTypes tells whether the list has some.
bool DeleteResType(qint32 resTypeId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM ResItem WHERE ResTypeID = ?"), {resTypeId});
            c.execute(QStringLiteral("DELETE FROM ResType WHERE ResTypeID = ?"), {resTypeId});
        });
        return true;
    } catch (const std::exception& e) {
        return failed("DeleteResType", e);
    }
}

// Counts booking rows, not bookings or list types: one booking over three slots adds 3.
std::optional<qint64> CountResTypes(qint32 resTypeId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(ReservationID) FROM Reservation WHERE ResTypeID = ?"), {resTypeId})
            .toLongLong();
    } catch (const std::exception& e) {
        failed("CountResTypes", e);
        return std::nullopt;
    }
}

std::optional<qint64> CountResItems(qint32 resTypeId, ListKind kind, const QString& storedName) {
    try {
        // Where the item's name sits depends on the kind of list: in ListItem on a timed list,
        // whose AvailableHere holds the slot, and in AvailableHere on an item list. The name must
        // be the stored one, not an edited one.
        const QString column = kind == ListKind::Timed ? QStringLiteral("ListItem") : QStringLiteral("AvailableHere");
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(ReservationID) FROM Reservation WHERE ResTypeID = ? AND ") + column +
                        QStringLiteral(" = ?"),
                    {resTypeId, storedName})
            .toLongLong();
    } catch (const std::exception& e) {
        failed("CountResItems", e);
        return std::nullopt;
    }
}

std::optional<qint32> InsertResTypeItem(qint32 resTypeId, int sequence, const QString& name) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("ResItem"), QStringLiteral("ResItemID"),
                                                     {{"ResTypeID", resTypeId}, {"Sequence", sequence}, {"ItemName", name}}));
    } catch (const std::exception& e) {
        failed("InsertResTypeItem", e);
        return std::nullopt;
    }
}

// Renames or moves an item and carries a new name into its bookings. When "Court 1" becomes "Court
// A", a timed booking changes in ListItem; a one-day booking changes in AvailableHere and
// AvailableFrom; a range of days changes in AvailableHere alone.
bool UpdateResItem(const ResItemChange& change) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Bookings name their item: they take the new name with it. A change of letter
            // case counts, since the grid places bookings by the exact name.
            if (change.newName != change.oldName) {
                try {
                    if (change.kind == ListKind::Timed)
                        c.execute(QStringLiteral("UPDATE Reservation SET ListItem = ? WHERE ResTypeID = ? AND ListItem = ?"),
                                  {change.newName, change.resTypeId, change.oldName});
                    else
                        // A one-day booking holds the item in AvailableFrom too; a range of
                        // days holds its first day there, which stays.
                        c.execute(QStringLiteral("UPDATE Reservation SET AvailableFrom = CASE WHEN AvailableFrom = ? "
                                                 "THEN ? ELSE AvailableFrom END, AvailableHere = ? "
                                                 "WHERE ResTypeID = ? AND AvailableHere = ?"),
                                  {change.oldName, change.newName, change.newName, change.resTypeId, change.oldName});
                } catch (const ProcError& e) {
                    // The error is wrapped with the name of the step that failed, for the box. It
                    // leaves the transaction body as an exception, so the item is not renamed
                    // either.
                    throw ProcedureError(change.kind == ListKind::Timed ? QStringLiteral("UpdateReservationItemsT")
                                                                         : QStringLiteral("UpdateReservationItemsI"),
                                         e);
                }
            }
            // Runs even when the name is unchanged, since the sequence may have moved. It shares
            // the transaction with the bookings, so they cannot end up naming an item that does
            // not exist.
            db::changedOrGone(c.execute(QStringLiteral("UPDATE ResItem SET ItemName = ?, Sequence = ? WHERE ResItemID = ?"),
                                        {change.newName, change.sequence, change.id}));
        });
        return true;
    } catch (const std::exception& e) {
        return failed("UpdateResItem", e);
    }
}

bool DeleteResItem(qint32 resItemId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ResItem WHERE ResItemID = ?"), {resItemId});
        return true;
    } catch (const std::exception& e) {
        return failed("DeleteResItem", e);
    }
}

bool ResequenceItems(qint32 resTypeId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            int sequence = 0;
            // Three items become 10, 20 and 30 whatever they had before, which leaves room to
            // place one at 15 between the first two. All items are read before the first update,
            // so the new numbers cannot disturb the order being walked.
            for (const ResItemRow& item : readItems(c, resTypeId))
                c.execute(QStringLiteral("UPDATE ResItem SET Sequence = ? WHERE ResItemID = ?"), {sequence += 10, item.id});
        });
        return true;
    } catch (const std::exception& e) {
        return failed("ResequenceItems", e);
    }
}

// Maps the stored index to minutes: index 3 gives 30. Outside 0 to 4 the result is 0, which
// SlotTimes takes as no slots and must not divide by.
int IntervalMinutes(int intervalIndex) {
    static const int minutes[] = {6, 10, 15, 30, 60};
    return intervalIndex >= 0 && intervalIndex <= 4 ? minutes[intervalIndex] : 0;
}

// Reads a slot text whatever its letter case and outer blanks. The second format takes an hour of
// one digit, so "9:00 am" works as well as "09:00 AM". Other text gives an invalid time, which the
// caller has to test.
QTime SlotTime(const QString& text) {
    const QString t = text.trimmed().toUpper();
    QTime time = QTime::fromString(t, QStringLiteral("hh:mm AP"));
    if (!time.isValid()) time = QTime::fromString(t, QStringLiteral("h:mm AP"));
    return time;
}

// Lists the slots from the first time through the last, both included. 09:00 AM through 11:00 AM
// at index 3 is 120 minutes in steps of 30, so 4 steps and 5 slots.
QStringList SlotTimes(const QString& from, const QString& through, int intervalIndex) {
    const int step = IntervalMinutes(intervalIndex);
    const QTime first = SlotTime(from), last = SlotTime(through);
    QStringList slotList;
    if (step == 0 || !first.isValid() || !last.isValid()) return slotList;
    const int span = first.secsTo(last) / 60;
    // A span that is no whole number of steps is rounded, a half going to the even number. With
    // steps of 30, 45 minutes make 1.5, so 2 steps and 3 slots, the last 15 minutes past the end;
    // 75 minutes make 2.5, also 2 steps, and stop 15 minutes short. A count of 0 or less leaves
    // the list empty.
    const int count = int(vb::roundHalfEven(double(span) / step)) + 1;
    // Each time is worked out from the first one and written with two digits for the hour.
    // Bookings and row limits are matched by this exact text, so another format would no longer
    // find the stored rows.
    for (int i = 0; i < count; ++i) slotList << vb::format(first.addSecs(60 * i * step), QStringLiteral("hh:mm AM/PM"));
    return slotList;
}

// Qt numbers Monday 1 to Sunday 7, so Sunday becomes 0 and Wednesday 3. An invalid date has day 0
// and would read as "Sun", so the date has to be checked first, as GetResTypes does.
QString WeekdayAbbreviation(const QDate& date) { return QString::fromLatin1(kDays[date.dayOfWeek() % 7]); }

} // namespace brv
