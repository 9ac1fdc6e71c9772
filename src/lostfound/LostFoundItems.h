// Lost and found items: one row per found item ("F"), lost report ("L") or item that has left
// the desk's custody ("D"): its writers, the one reader, the hub's lists, the match lists, the
// return to the owner, the mass disposition and the purges, and the photo folder's names.
// Dates travel as the stored texts "yyyy/mm/dd" ("" for none).
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

namespace lf {
inline const QString Found = QStringLiteral("F");
inline const QString Lost = QStringLiteral("L");
inline const QString Disposed = QStringLiteral("D");
} // namespace lf

// One row of LostAndFound, every column; texts "" where the row holds none.
struct LostFoundItem {
    qint32 id = 0;
    QString status;
    QString itemText, roomNumber, category, disposition;
    QString foundDate, disposedDate, foundLocation, storedLocation, tagNumber, finderName;
    QString lastStatusBy, lastStatusDateTime, photographName;
    double estValueFound = 0, estValueLost = 0;
    QString lostDate, lostLocation;
    QString firstName, lastName, address, city, state, postalCode, homePhone, workPhone, otherPhone, emailAddress;
    QString returnDate, returnMethod, paymentMethod;
    double returnCharge = 0;
    QString encCC;
    // Return notes, read with the item where a caller asks for them.
    QString returnNotes;
};

// A typed amount as a number ("12.50" reads 12.5, blank reads 0); nothing when it is not one.
std::optional<double> ItemAmount(const QString& typed);

// Inserts a found item: status "D" when it carries a date disposed, else "F"; stamped with the
// user's initials and now. Its new ItemID, or nothing after the box.
std::optional<qint32> LFInsertFoundItem(const LostFoundItem& item, const UserState& user);
// Rewrites a found item's own columns and decides its status afresh from the date disposed;
// the stamps stay. False after the box.
bool LFUpdateFoundItem(const LostFoundItem& item);
// Inserts a lost report ("L"), stamped; its new ItemID, or nothing after the box.
std::optional<qint32> LFInsertLostItem(const LostFoundItem& item, const UserState& user);
// Rewrites a lost report's own columns; status and stamps stay. False after the box.
bool LFUpdateLostItem(const LostFoundItem& item);
// Deletes a lost report. True when a row was deleted; false after the box or when none was.
bool LFDeleteLostItem(qint32 itemId);
// Stores the two default dispositions: the matched items' trimmed, the found items' as given.
bool SetOptionsLF(const QString& matchedDisposition, const QString& foundDefault);

// One item by its ID, with its return notes; nothing after the box (a missing row included).
std::optional<LostFoundItem> LFGetItem(qint32 itemId, const char* procedure = "LFGetTheFoundItem");
// Replaces an item's return notes in one transaction (a blank text leaves none); an item no
// longer stored raises the record-gone error. Errors reach the caller.
void SaveReturnNotes(qint32 itemId, const QString& notes);
// "Entered by: <name> on <stamp>", or "" when the row names nobody.
QString EnteredByLine(const LostFoundItem& item);

// The hub's lists and their "Select by" choices.
enum class ItemList { Lost = 0, Found = 1, Disposed = 2 };
struct ItemSearch {
    ItemList list = ItemList::Found;
    int option = 7;          // 0 word, 1 dates, 2 place/disposition, 3 room/last name, 4 storage,
                             // 5 tag, 6 finder/last name, 7 every item, 8 by item ID
    QString word;            // options 0, 3, 5, 6, 8
    QString fromDate, toDate; // option 1, "yyyy/mm/dd", both ends included
    QString entry;           // options 2, 4
    QString category;        // "" for every category
};
// A row of the hub's lists and of the match lists.
struct ItemListRow {
    qint32 id = 0;
    QString category, itemText, date, place, name, photographName;
};
// The rows of a list, by description; nothing after the box. Typed words match literally
// anywhere in their column; option 8 finds nothing for a word that is not a whole number.
std::optional<std::vector<ItemListRow>> LFGetTheItems(const ItemSearch& search);

// The match lists: for a found item the open lost reports, for a lost report the found items.
struct MatchSearch {
    bool forFoundItem = true;
    bool useCategory = false, usePlace = false, useDate = false;
    QString category, place; // the window's selected entries
    QDate date;              // the window's date; a date check without one lists nothing
    QString word;
};
std::optional<std::vector<ItemListRow>> LFGetTheMatches(const MatchSearch& search);

// A return to the owner, as the return window hands it.
struct ItemReturn {
    qint32 foundId = 0, lostId = 0; // lostId 0: returned without a lost report
    QString disposition, returnDate, disposedDate, returnMethod, paymentMethod;
    double returnCharge = 0;
    QString photographName;
    QString firstName, lastName, address, city, state, postalCode, homePhone, workPhone, otherPhone, emailAddress;
    QString notes;
};
enum class ReturnResult { Returned, AlreadyGone, Failed };
// Records a return in one transaction: the receiving row (the lost report, else the found
// item) takes the return and becomes "D", the notes are stored under its key, and with a lost
// report the found row is deleted; an empty disposition keeps the found item's. Each row
// changes only while it keeps its status, so a
// return that another desk made first changes nothing (AlreadyGone, its message shown).
// Failed after the box.
ReturnResult LFMatchItem(const ItemReturn& r, const UserState& user);

// The mass actions: rows strictly before the cutoff day (rows without a date are left out),
// each changed with its notes in one transaction. The rows changed, as they were read (the
// return notes included), or nothing after the box; rows handled before a failure stay done.
std::optional<std::vector<LostFoundItem>> LFDisposeItems(const QDate& cutoff);
std::optional<std::vector<LostFoundItem>> LFDeleteDisposedItems(const QDate& cutoff);
std::optional<std::vector<LostFoundItem>> LFDeleteLostItems(const QDate& cutoff);

// The photo folder: the installation's folder + "FoundImages/".
QString PhotoFolder();
// True for a plain file name that may stand in the photo folder: not blank, no "/" or "\",
// not "." or "..", no leading dot, no control character.
bool IsPlainPhotoName(const QString& name);
// The photo's path inside the folder, or "" when the name is not plain.
QString PhotoPath(const QString& name);

} // namespace brv
