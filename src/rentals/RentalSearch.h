// The lending archive's search: the loans returned, or checked out, within a range of dates,
// optionally of one category, grouped by category and item, with their total.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct ArchiveRow {
    qint32 stuffId = 0;
    QString checkoutDate, checkoutTime, returnDate, returnTime;  // "yyyy/mm/dd", "hh:mm AM"; "" while out
    QString itemName, itemNumber;  // "" when the item is gone
    QString renterName, roomNumber;
    double rentalCharge = 0;
};

struct ArchiveSearch {
    std::vector<ArchiveRow> rows;
    double total = 0;  // of the charges as listed (two decimals each)
};

// byCheckout: the check-out date lies in the range, else the return date; categoryId 0: every
// category. Nothing after the box.
std::optional<ArchiveSearch> GetStuffSearch(bool byCheckout, const QDate& from, const QDate& through, qint32 categoryId);

} // namespace brv
