/*
 * Searches the loan archive with one SELECT assembled from the caller's choices, then copies each
 * row and adds its charge to the total. Conditions and parameters are appended side by side, so
 * their order has to agree. A failure shows a box and yields no result, which differs from a
 * search that finds nothing.
 */
#include "rentals/RentalSearch.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <cmath>

namespace brv {

std::optional<ArchiveSearch> GetStuffSearch(bool byCheckout, const QDate& from, const QDate& through, qint32 categoryId) {
    try {
        if (!from.isValid() || !through.isValid()) throw typeMismatchError();
        // The item's description and number come with each loan; a deleted item's are "".
        QString sql = QStringLiteral("SELECT a.StuffID, a.CheckoutDate, a.CheckoutTime, a.ReturnDate, a.ReturnTime, "
                                     "a.RenterName, a.RoomNumber, a.RentalCharge, s.ItemName, s.ItemNumber "
                                     "FROM StuffArch a LEFT JOIN Stuff s ON s.StuffID = a.StuffID WHERE ");
        db::Params params;
        // The category condition stands before the dates in the text, so its value must be pushed
        // first.
        if (categoryId != 0) {
            sql += QStringLiteral("a.CategoryID = ? AND ");
            params.push_back(categoryId);
        }
        // A search by return date leaves out open loans, whose empty ReturnDate lies below the
        // lower bound; a search by check-out date includes them.
        sql += byCheckout ? QStringLiteral("a.CheckoutDate >= ? AND a.CheckoutDate <= ? "
                                           "ORDER BY a.CategoryID, a.StuffID, a.CheckoutDate, a.StuffArchID")
                          : QStringLiteral("a.ReturnDate >= ? AND a.ReturnDate <= ? "
                                           "ORDER BY a.CategoryID, a.StuffID, a.ReturnDate, a.ReturnTimeSort, a.StuffArchID");
        // Both ends count, and a range whose start lies after its end finds nothing.
        params.push_back(vb::dateText(from));
        params.push_back(vb::dateText(through));
        ArchiveSearch found;
        for (const db::Row& r : RequireMainConnection().select(sql, params)) {
            ArchiveRow a{r.int32("StuffID"),
                         NotNullText(r.text("CheckoutDate")),
                         NotNullText(r.text("CheckoutTime")),
                         NotNullText(r.text("ReturnDate")),
                         NotNullText(r.text("ReturnTime")),
                         NotNullText(r.text("ItemName")),
                         NotNullText(r.text("ItemNumber")),
                         NotNullText(r.text("RenterName")),
                         NotNullText(r.text("RoomNumber")),
                         r.dbl("RentalCharge")};
            // Rounds each charge to cents before adding, so the total matches the listed amounts:
            // two charges of 0.125 add up as 0.13 + 0.13 = 0.26, not 0.25.
            found.total += std::round(a.rentalCharge * 100) / 100;
            found.rows.push_back(a);
        }
        // Removes the small binary remainder that adding cents leaves, as in 0.1 + 0.2.
        found.total = std::round(found.total * 100) / 100;
        return found;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, QStringLiteral("GetStuffSearch")), QStringLiteral("modDatabase"), asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
