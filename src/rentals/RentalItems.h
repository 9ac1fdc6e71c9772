// Rental items: the hourly, daily and inventory items of the desk, who has one while it is
// out, the listing a user may see by category rights, the items below par, saving and
// deleting an item with its lending history, and issuing from stock.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// The item kinds; each is also the index of the rental window's frame that keeps them.
enum RentalKind { HourlyItem = 4, DailyItem = 5, InventoryItem = 6 };

// An item as listed: every stored column, texts "" where the row holds none.
struct RentalItemRow {
    qint32 id = 0;
    int kind = 0;
    QString category, itemName, itemNumber;
    int rentalDays = 0;
    double rentalCharge = 0;
    int par = 0, onHand = 0;
    QString renterName, roomNumber, returnDate, returnTime;  // returnDate "yyyy/mm/dd" or ""
    // Out while it has a due date.
    bool isOut() const { return !returnDate.isEmpty(); }
};

// The item fields of a frame as typed (id 0 for a new item). The texts are converted as the
// save writes them: the period, par and on hand to whole numbers, the charge to a number; a
// text that is not a number stops the save before anything is written. The description and
// number are stored in their cleaned form (CleanStoredText: a blank number is " ").
struct RentalItemValues {
    qint32 id = 0;
    int kind = HourlyItem;
    QString category, itemName, itemNumber;
    QString period = QStringLiteral("0"), charge = QStringLiteral("0"), par = QStringLiteral("0"),
            onHand = QStringLiteral("0");
};

// A line of the re-stock list: an item below its par level and how many reach it.
struct ReStockRow {
    QString itemName;
    int par = 0, onHand = 0;
    int toPar() const { return par - onHand; }
};

// True when the user sees the items of every category: the guest viewer, a restricted user,
// or a user whose staff record allows all rental categories (errors reach the caller).
bool SeesAllRentalCategories(const UserState& user);
// True when the user holds the category right of that name (type "R" of the text store).
bool GetCategoryAllowedR(const QString& category, const UserState& user);
// The items of a kind the user may see, by category, description and number; nothing after
// a failure (its box shown).
std::optional<std::vector<RentalItemRow>> GetRentalItems1(int kind, const UserState& user);
// Every item below its par level, of every kind and category, by description; nothing after
// a failure (its box shown).
std::optional<std::vector<ReStockRow>> GetReStockItems();

// Saves a new item; its StuffID, or nothing after the box.
std::optional<qint32> InsertItem(const RentalItemValues& item);
// Rewrites an item (its kind written again); false after the box, also when it is gone.
bool UpdateItem(const RentalItemValues& item);
// Deletes an item and its lending history in one transaction; false after the box.
bool DeleteRentalItem(qint32 stuffId);
// Lowers the item's count on hand by the quantity in one statement (it may go below 0; a
// negative quantity raises it). False after the box (a quantity that is not a whole number
// of 16 bits, an item that is gone).
bool IssueItem(qint32 stuffId, const QString& quantity);

// The stored form of the item's number: cleaned, " " when none was typed.
QString StoredItemText(const QString& typed);
// A typed amount as a number ("1,234.50" reads 1234.5); nothing when it is not a number.
std::optional<double> AmountOf(const QString& typed);

} // namespace brv
