/*
 * Stores sign-up sheets and finds the names booked for them. A sheet is a row of Other with the
 * type kSignUpType, and its text lies in numbered pieces in EvConText under the sheet's ID and the
 * same type, so the writing functions change both tables within one transaction. A sheet holds no
 * ID of a reservation list: GetReservationNames matches the sheet's name with the list's Category,
 * so renaming either one alone breaks the link.
 */
#include "reservations/SignUpSheets.h"

#include "app/AppTables.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "reservations/ReservationLists.h"

namespace brv {

namespace {

const db::RowMap<SignUpSheetEntry, OtherTable>& sheetRow() {
    static const db::RowMap<SignUpSheetEntry, OtherTable> map{{"OtherValue", &SignUpSheetEntry::name},
                                                              {"OtherID", &SignUpSheetEntry::id}};
    return map;
}

// Only inserts, so the caller must have removed the old pieces and must hold the transaction open.
// Sequence starts at 1: a text of three pieces is stored as 1, 2 and 3.
void writeText(db::Connection& c, qint32 sheetId, const QString& text) {
    const QStringList pieces = TextPieces(text);
    for (int i = 0; i < pieces.size(); ++i)
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {sheetId, kSignUpType, i + 1, pieces[i]});
}
} // namespace

std::optional<std::vector<SignUpSheetEntry>> GetSignUpSheets() {
    try {
        std::vector<SignUpSheetEntry> sheets;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT OtherID, OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherValue, OtherID"),
                 {kSignUpType}))
            sheets.push_back(sheetRow().read(r));
        return sheets;
    } catch (const std::exception& e) {
        // The box carries the name GetOtherData, so an error reported under that name can come
        // from here.
        ShowModuleError(QStringLiteral("GetOtherData"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// A failed count also gives false, and without a box, so false means "not found" and is no proof
// that the name is free.
bool SignUpSheetExists(const QString& name) {
    try {
        return RequireMainConnection()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM Other WHERE OtherType = ? AND OtherValue = ?"),
                           {kSignUpType, name})
                   .toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

QString GetSignUpText(qint32 sheetId) { return GetECT(sheetId, kSignUpType); }

std::optional<qint32> InsertSignUpSheet(const QString& name, const QString& text) {
    try {
        db::Connection& c = RequireMainConnection();
        // The sheet's row goes first because its new ID is the key of the text pieces. If a piece
        // fails to insert, the exception leaves the transaction and the sheet is not kept without
        // its text.
        return db::inTransaction(c, [&] {
            const qint32 id = qint32(c.insert(QStringLiteral("Other"), QStringLiteral("OtherID"),
                                              {{"OtherType", kSignUpType}, {"OtherValue", name}, {"OtherValue1", QString()}}));
            writeText(c, id, text);
            return id;
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertSignUpSheet"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

bool UpdateSignUpSheet(qint32 sheetId, const std::optional<QString>& newName, const QString& text) {
    try {
        db::Connection& c = RequireMainConnection();
        // Without a new name the update sets OtherValue to itself: nothing changes, but the
        // statement still yields a row count for changedOrGone to judge whether the sheet is
        // there. This check has to stay ahead of the text changes.
        db::inTransaction(c, [&] {
            // A sheet deleted meanwhile is refused: no text is written without its sheet.
            if (newName)
                db::changedOrGone(c.execute(QStringLiteral("UPDATE Other SET OtherValue = ? WHERE OtherID = ? AND OtherType = ?"),
                                            {*newName, sheetId, kSignUpType}));
            else
                db::changedOrGone(c.execute(QStringLiteral("UPDATE Other SET OtherValue = OtherValue WHERE OtherID = ? AND "
                                                           "OtherType = ?"),
                                            {sheetId, kSignUpType}));
            // The old pieces are all removed before the new ones are written, since the new text
            // may need fewer: going from five pieces to two would otherwise leave 3, 4 and 5
            // behind.
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {sheetId, kSignUpType});
            writeText(c, sheetId, text);
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateSignUpSheet"), kModDatabase, asProcError(e));
        return false;
    }
}

bool DeleteSignUpSheet(qint32 sheetId) {
    try {
        db::Connection& c = RequireMainConnection();
        // Row counts are not checked here, unlike in the update, so deleting a sheet that is
        // already gone still returns true. The type condition on EvConText matters because its
        // rows are told apart by key and type together, and the same key number may stand under
        // another type.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM Other WHERE OtherID = ? AND OtherType = ?"), {sheetId, kSignUpType});
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {sheetId, kSignUpType});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteSignUpSheet"), kModDatabase, asProcError(e));
        return false;
    }
}

// Only the exact text ".00" is replaced; "0.00" or an empty price comes back as it is.
QString SignUpTextForPrice(const QString& priceShown) {
    return priceShown == QLatin1String(".00") ? QStringLiteral("Complimentary") : priceShown;
}

// The date must be valid, which the sheet's printing checks before it calls. A list counts only if
// its DayOfWeek contains the date's weekday: for a Saturday, "FriSat" matches on "Sat". Bookings
// on a list no longer offered on that weekday are therefore left out.
std::optional<QStringList> GetReservationNames(const QString& sheetName, const QDate& activityDate) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString day = vb::dateText(activityDate);
        db::Where where(c.engine());
        where.equals(QStringLiteral("Category"), sheetName).contains(QStringLiteral("DayOfWeek"), WeekdayAbbreviation(activityDate));
        // Every list of the sheet's name offered that day: the sheet is linked by the name, and
        // two lists of one name (as an older desk or a second session may hold) both keep
        // their names on it, the first list's first.
        QStringList names;
        // Names are not merged: a guest with two slots on a timed list has two rows, appears twice
        // and takes two lines of the printed sheet.
        for (const db::Row& list : c.select(QStringLiteral("SELECT ResTypeID FROM ResType") + where.clause() +
                                                QStringLiteral(" ORDER BY Category, ResTypeID"),
                                            where.params()))
            for (const db::Row& r : c.select(QStringLiteral("SELECT ReservationFor FROM Reservation WHERE ReservationDate = ? "
                                                            "AND ResTypeID = ? ORDER BY ReservationID"),
                                             {day, list.int32(QStringLiteral("ResTypeID"))}))
                names << r.text("ReservationFor");
        return names;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetReservationNames"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
