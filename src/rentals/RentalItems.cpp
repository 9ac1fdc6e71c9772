/*
 * Reads and writes the rental items in the Stuff table over the main connection. Typed numbers
 * pass through AmountOf before a statement runs, so a bad one stops the save with nothing written.
 * The listing and saving functions catch their errors, show a box through failed and return
 * nothing or false. The two category right checks differ: SeesAllRentalCategories lets errors out,
 * while GetCategoryAllowedR answers false.
 */
#include "rentals/RentalItems.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "rentals/RentalTables.h"

namespace brv {

namespace {

void failed(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabase, asProcError(e));
}

// Reads a typed whole number, with thousands commas allowed: "1,200" gives 1200. An empty or other
// unreadable text throws, and the caller's catch turns that into the error box.
qint32 wholeNumber(const QString& typed) {
    const auto n = AmountOf(typed);
    if (!n) throw typeMismatchError();
    return vb::toInt32(*n);
}

// Shared by insert and update, so both store the same fields. The renter, room and return columns
// are not among them: editing an item that is out leaves its lending details as they are.
db::ColumnValues itemColumns(const RentalItemValues& item) {
    const auto charge = AmountOf(item.charge);
    if (!charge) throw typeMismatchError();
    return {{"StuffType", item.kind},
            {"Category", NotNullText(item.category)},
            {"ItemName", StoredItemText(item.itemName)},
            {"ItemNumber", StoredItemText(item.itemNumber)},
            {"RentalDays", wholeNumber(item.period)},
            {"RentalCharge", *charge},
            {"Par", wholeNumber(item.par)},
            {"OnHand", wholeNumber(item.onHand)}};
}

// Built once, on first use, and kept for later reads. A new field of RentalItemRow stays at its
// default in listings until it has a line here.
const db::RowMap<RentalItemRow, StuffTable>& itemRow() {
    static const db::RowMap<RentalItemRow, StuffTable> map{
        {"StuffID", &RentalItemRow::id},
        {"StuffType", &RentalItemRow::kind},
        {"Category", &RentalItemRow::category, db::NotNull},
        {"ItemName", &RentalItemRow::itemName, db::NotNull},
        {"ItemNumber", &RentalItemRow::itemNumber, db::NotNull},
        {"RentalDays", &RentalItemRow::rentalDays},
        {"RentalCharge", &RentalItemRow::rentalCharge},
        {"Par", &RentalItemRow::par},
        {"OnHand", &RentalItemRow::onHand},
        {"RenterName", &RentalItemRow::renterName, db::NotNull},
        {"RoomNumber", &RentalItemRow::roomNumber, db::NotNull},
        {"ReturnDate", &RentalItemRow::returnDate, db::NotNull},
        {"ReturnTime", &RentalItemRow::returnTime, db::NotNull}};
    return map;
}

RentalItemRow itemFrom(const db::Row& r) { return itemRow().read(r); }
} // namespace

QString StoredItemText(const QString& typed) { return CleanStoredText(typed); }

std::optional<double> AmountOf(const QString& typed) {
    if (!vb::isNumeric(typed)) return std::nullopt;
    bool ok = false;
    const double v = QString(typed).trimmed().remove(',').toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

bool SeesAllRentalCategories(const UserState& user) {
    // These users are settled without a query, so no staff record is needed for them.
    if (user.CurrentUserProfile == QLatin1String("Guest") || user.IsRestricted) return true;
    const QVariant all = RequireMainConnection().scalar(
        QStringLiteral("SELECT AllRentals FROM Concierge WHERE ConciergeID = ?"), {user.CurrentConciergeID});
    // A missing staff record and an empty column both come back as null and count as no.
    return !all.isNull() && all.toInt() != 0;
}

bool GetCategoryAllowedR(const QString& category, const UserState& user) {
    try {
        return RequireMainConnection()
                   .selectOne(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                             "AND NoteField = ?"),
                              {user.CurrentConciergeID, QStringLiteral("R"), category})
                   .has_value();
    } catch (const std::exception&) {
        // A failed query counts as the right not being held, and no box is shown.
        return false;
    }
}

std::optional<std::vector<RentalItemRow>> GetRentalItems1(int kind, const UserState& user) {
    try {
        // The category right is tested in the query: the same rows, one statement.
        QString sql = QStringLiteral("SELECT * FROM Stuff WHERE StuffType = ?");
        db::Params params{kind};
        // Asked inside the try, so an error from the rights query ends in the same box as one from
        // the listing.
        if (!SeesAllRentalCategories(user)) {
            sql += QStringLiteral(" AND Category IN (SELECT NoteField FROM EvConText WHERE EvConKey = ? AND "
                                  "EvConType = ?)");
            // The parameters must follow the order of the question marks: kind, then user, then
            // right type.
            params.push_back(user.CurrentConciergeID);
            params.push_back(QStringLiteral("R"));
        }
        // StuffID settles ties, so items with equal category, name and number keep the same order
        // from one listing to the next.
        sql += QStringLiteral(" ORDER BY Category, ItemName, ItemNumber, StuffID");
        std::vector<RentalItemRow> rows;
        for (const db::Row& r : RequireMainConnection().select(sql, params)) rows.push_back(itemFrom(r));
        // An empty list means there are no items to show; only a failure gives nullopt.
        return rows;
    } catch (const std::exception& e) {
        failed("GetRentalItems1", e);
        return std::nullopt;
    }
}

std::optional<std::vector<ReStockRow>> GetReStockItems() {
    try {
        std::vector<ReStockRow> rows;
        // An item exactly at par is left out. With par 5 and 3 on hand it is listed and toPar
        // gives 2. A row where either count is NULL is not listed, as the comparison is then not
        // true.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ItemName, Par, OnHand FROM Stuff WHERE OnHand < Par ORDER BY ItemName, StuffID")))
            rows.push_back({NotNullText(r.text("ItemName")), r.int32("Par"), r.int32("OnHand")});
        return rows;
    } catch (const std::exception& e) {
        failed("GetReStockItems", e);
        return std::nullopt;
    }
}

std::optional<qint32> InsertItem(const RentalItemValues& item) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("Stuff"), QStringLiteral("StuffID"), itemColumns(item)));
    } catch (const std::exception& e) {
        failed("InsertItem", e);
        return std::nullopt;
    }
}

bool UpdateItem(const RentalItemValues& item) {
    try {
        // An update that finds no row is treated as an error, so an item deleted meanwhile is
        // reported instead of seeming saved.
        db::changedOrGone(
            db::updateByKey(RequireMainConnection(), QStringLiteral("Stuff"), itemColumns(item), QStringLiteral("StuffID"), item.id));
        return true;
    } catch (const std::exception& e) {
        failed("UpdateItem", e);
        return false;
    }
}

bool DeleteRentalItem(qint32 stuffId) {
    try {
        db::Connection& c = RequireMainConnection();
        // The row counts are not looked at: deleting an item that is already gone still returns
        // true, unlike UpdateItem.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM Stuff WHERE StuffID = ?"), {stuffId});
            c.execute(QStringLiteral("DELETE FROM StuffArch WHERE StuffID = ?"), {stuffId});
        });
        return true;
    } catch (const std::exception& e) {
        failed("DeleteRentalItem", e);
        return false;
    }
}

bool IssueItem(qint32 stuffId, const QString& quantity) {
    try {
        const auto n = AmountOf(quantity);
        if (!n) throw typeMismatchError();
        // The quantity must fit 16 bits, so "40000" fails before the statement runs. With 10 on
        // hand, "3" leaves 7, "12" leaves -2 and "-2" gives 12.
        const qint16 count = vb::toInt16(*n);
        // One statement: an issue at another desk between a read and a write is not lost.
        db::changedOrGone(RequireMainConnection().execute(QStringLiteral("UPDATE Stuff SET OnHand = OnHand - ? WHERE StuffID = ?"),
                                                          {int(count), stuffId}));
        return true;
    } catch (const std::exception& e) {
        failed("IssueItem", e);
        return false;
    }
}

} // namespace brv
