/*
 * Keeps lost reports, found items and disposed items as rows of one table, LostAndFound, told
 * apart by ItemStatus. Rows enter as lost or found; a return, a mass disposal or a disposed date
 * on a found item moves them to disposed, and mass deletion then removes them with their notes and
 * photographs. Return notes are held apart from the row, under the item's ID and a type key.
 * Changes that depend on a row's status repeat that status in their SQL condition, so a row
 * changed by someone else in between is left alone. Most failures end here in an error box and a
 * fallback value, but SaveReturnNotes lets its exceptions reach the caller.
 */
#include "lostfound/LostFoundItems.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "lostfound/LostFoundTables.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "staff/StaffRecords.h"

#include <QFile>
#include <QFileInfo>

namespace brv {

namespace {
// The type key under which an item's return notes are stored beside its ID. Reading, removing and
// inserting notes must use the same key, or the old text would no longer be found.
const QString kNotesType = QStringLiteral("M");

// Shows the error box under the name of the public procedure that failed. It does not rethrow, so
// the caller still has to return its own failure value.
void failed(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabaseLF, asProcError(e));
}

// Runs a procedure's body; a failure shows the procedure's error box and gives the fallback.
template <typename T, typename Body>
T guarded(const char* procedure, T fallback, Body&& body) {
    // T is deduced from the fallback, which is why callers pass an empty std::optional<qint32>()
    // and not std::nullopt. What the body throws must derive from std::exception to be turned into
    // the fallback; anything else passes through.
    try {
        return body();
    } catch (const std::exception& e) {
        failed(procedure, e);
        return fallback;
    }
}

QString textOf(const db::Row& r, const char* column) { return NotNullText(r.text(QString::fromLatin1(column))); }

// One row of an item list or match list: a lost report is named by its owner, a found item
// by its finder, and a found item carries its photograph where the list shows it.
ItemListRow listRow(const db::Row& r, const char* dateColumn, const char* placeColumn, bool ownerNamed, bool withPhoto) {
    ItemListRow row;
    // The key is read without a null rule, unlike the texts below, which all go through
    // NotNullText.
    row.id = r.int32("ItemID");
    row.category = textOf(r, "Category");
    row.itemText = textOf(r, "ItemText");
    row.date = textOf(r, dateColumn);
    row.place = textOf(r, placeColumn);
    // The space between the owner's names is added whether or not both have a value.
    row.name = ownerNamed ? textOf(r, "FirstName") + QLatin1Char(' ') + textOf(r, "LastName") : textOf(r, "FinderName");
    if (withPhoto) row.photographName = textOf(r, "PhotographName");
    return row;
}

// The item as stored: a text without a value reads as "", an amount without one as 0.
const db::RowMap<LostFoundItem, LostAndFoundTable>& itemRow() {
    // Built at the first call and shared by the later ones. Each entry ties a column to the member
    // it fills, so a new stored field needs an entry here as well as in the column lists used for
    // writing. The member returnNotes has no entry, because notes are not a column; LFGetItem and
    // massAction fill it after reading the row.
    static const db::RowMap<LostFoundItem, LostAndFoundTable> map{
        {"ItemID", &LostFoundItem::id},
        {"ItemStatus", &LostFoundItem::status, db::NotNull},
        {"ItemText", &LostFoundItem::itemText, db::NotNull},
        {"RoomNumber", &LostFoundItem::roomNumber, db::NotNull},
        {"Category", &LostFoundItem::category, db::NotNull},
        {"Disposition", &LostFoundItem::disposition, db::NotNull},
        {"FoundDate", &LostFoundItem::foundDate, db::NotNull},
        {"DisposedDate", &LostFoundItem::disposedDate, db::NotNull},
        {"FoundLocation", &LostFoundItem::foundLocation, db::NotNull},
        {"StoredLocation", &LostFoundItem::storedLocation, db::NotNull},
        {"TagNumber", &LostFoundItem::tagNumber, db::NotNull},
        {"FinderName", &LostFoundItem::finderName, db::NotNull},
        {"LastStatusBy", &LostFoundItem::lastStatusBy, db::NotNull},
        {"LastStatusDateTime", &LostFoundItem::lastStatusDateTime, db::NotNull},
        {"PhotographName", &LostFoundItem::photographName, db::NotNull},
        {"EstValueFound", &LostFoundItem::estValueFound, db::NullGives(0)},
        {"EstValueLost", &LostFoundItem::estValueLost, db::NullGives(0)},
        {"LostDate", &LostFoundItem::lostDate, db::NotNull},
        {"LostLocation", &LostFoundItem::lostLocation, db::NotNull},
        {"FirstName", &LostFoundItem::firstName, db::NotNull},
        {"LastName", &LostFoundItem::lastName, db::NotNull},
        {"Address", &LostFoundItem::address, db::NotNull},
        {"City", &LostFoundItem::city, db::NotNull},
        {"State", &LostFoundItem::state, db::NotNull},
        {"PostalCode", &LostFoundItem::postalCode, db::NotNull},
        {"HomePhone", &LostFoundItem::homePhone, db::NotNull},
        {"WorkPhone", &LostFoundItem::workPhone, db::NotNull},
        {"OtherPhone", &LostFoundItem::otherPhone, db::NotNull},
        {"EmailAddress", &LostFoundItem::emailAddress, db::NotNull},
        {"ReturnDate", &LostFoundItem::returnDate, db::NotNull},
        {"ReturnMethod", &LostFoundItem::returnMethod, db::NotNull},
        {"PaymentMethod", &LostFoundItem::paymentMethod, db::NotNull},
        {"ReturnCharge", &LostFoundItem::returnCharge, db::NullGives(0)},
        {"EncCC", &LostFoundItem::encCC, db::NotNull}};
    return map;
}

LostFoundItem itemFrom(const db::Row& r) { return itemRow().read(r); }

// The status follows from the disposed date, and item.status is not looked at. A blank date, even
// one of spaces, gives Found, and a date such as "2024/05/03" gives Disposed. Clearing the date
// and saving therefore brings a disposed item back to the found list.
QString foundStatus(const LostFoundItem& item) {
    return item.disposedDate.trimmed().isEmpty() ? lf::Found : lf::Disposed;
}

// The columns a found item's save writes. The owner's name, address and phones and the lost date
// and place are left out, so an update keeps what a return stored there.
db::ColumnValues foundColumns(const LostFoundItem& item) {
    return {{"EstValueFound", item.estValueFound}, {"ItemStatus", foundStatus(item)},
            {"ItemText", item.itemText},           {"RoomNumber", item.roomNumber},
            {"Category", item.category},           {"Disposition", item.disposition},
            {"FoundDate", item.foundDate},         {"DisposedDate", item.disposedDate},
            {"FoundLocation", item.foundLocation}, {"StoredLocation", item.storedLocation},
            {"TagNumber", item.tagNumber},         {"FinderName", item.finderName},
            {"PhotographName", item.photographName}};
}

// The columns a lost report's save writes. ItemStatus is left out on purpose of the update: saving
// a report keeps whatever status the row has, and the insert adds Lost itself.
db::ColumnValues lostColumns(const LostFoundItem& item) {
    return {{"EstValueLost", item.estValueLost}, {"ItemText", item.itemText},
            {"RoomNumber", item.roomNumber},     {"Category", item.category},
            {"LostDate", item.lostDate},         {"LostLocation", item.lostLocation},
            {"FirstName", item.firstName},       {"LastName", item.lastName},
            {"Address", item.address},           {"City", item.city},
            {"State", item.state},               {"PostalCode", item.postalCode},
            {"HomePhone", item.homePhone},       {"WorkPhone", item.workPhone},
            {"OtherPhone", item.otherPhone},     {"EmailAddress", item.emailAddress}};
}

// Adds who touched the row and when. The list is taken by value, so the caller's own list stays as
// it was. Inserts and returns are stamped; plain updates and mass disposals are not, so the
// "Entered by" line goes on naming the user of the last insert or return.
db::ColumnValues stamped(db::ColumnValues values, const UserState& user) {
    values.push_back({"LastStatusBy", user.CurrentInitials});
    values.push_back({"LastStatusDateTime", vb::stampText(Clock::now())});
    return values;
}

// Writes the values to one row and tells whether a row was hit. With keptStatus given, the row
// must still have that status, so false means it is gone or has changed its status meanwhile. Pass
// the status the row has before the change, not the one being written.
bool update(db::Connection& c, const db::ColumnValues& values, qint32 id, const QString& keptStatus = {}) {
    db::Update u(QStringLiteral("LostAndFound"));
    for (const auto& [column, value] : values) u.set(column, value);
    db::Where w(c.engine());
    w.equals(QStringLiteral("ItemID"), id);
    if (!keptStatus.isEmpty()) w.add(QStringLiteral("ItemStatus = ?"), {keptStatus});
    return c.execute(u.where(w)) > 0;
}

// Thrown inside the return's transaction when a row no longer has its status.
struct AlreadyReturned {};

// Shown by LFMatchItem for each way a return can find its rows changed, whether the found item or
// the lost report is the one affected.
const char* const kAlreadyGone = "This item has already been returned or disposed of.  Thank you.";
} // namespace

// Reads a typed amount: a blank box counts as 0, and text that is no number gives nullopt, so the
// caller can tell the two apart. "1,250.50" passes the numeric test, loses its comma and becomes
// 1250.5.
std::optional<double> ItemAmount(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return 0.0;
    if (!vb::isNumeric(t)) return std::nullopt;
    bool ok = false;
    const double v = QString(t).remove(',').toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Gives the new row's ID, or nullopt after the error box. The status comes from foundStatus, so an
// item entered with a disposed date goes straight in as disposed.
std::optional<qint32> LFInsertFoundItem(const LostFoundItem& item, const UserState& user) {
    return guarded("LFInsertFoundItem", std::optional<qint32>(), [&] {
        return std::optional<qint32>(qint32(RequireMainConnection().insert(
            QStringLiteral("LostAndFound"), QStringLiteral("ItemID"), stamped(foundColumns(item), user))));
    });
}

bool LFUpdateFoundItem(const LostFoundItem& item) {
    // An item deleted meanwhile is refused with the box: nothing looks saved that was not.
    return guarded("LFUpdateFoundItem", false, [&] {
        // The exception is caught by guarded around this body, which shows the box and turns it
        // into false.
        if (!update(RequireMainConnection(), foundColumns(item), item.id)) throw db::recordGoneError();
        return true;
    });
}

std::optional<qint32> LFInsertLostItem(const LostFoundItem& item, const UserState& user) {
    return guarded("LFInsertLostItem", std::optional<qint32>(), [&] {
        auto values = lostColumns(item);
        // lostColumns carries no status, so a new report must get it here; without it the row
        // would not match the status condition of any list.
        values.push_back({"ItemStatus", lf::Lost});
        return std::optional<qint32>(qint32(RequireMainConnection().insert(
            QStringLiteral("LostAndFound"), QStringLiteral("ItemID"), stamped(values, user))));
    });
}

// Writes the report's own columns by ID and leaves the status as it is. A row that no longer
// exists ends in the error box and false, as for a found item.
bool LFUpdateLostItem(const LostFoundItem& item) {
    return guarded("LFUpdateLostItem", false, [&] {
        if (!update(RequireMainConnection(), lostColumns(item), item.id)) throw db::recordGoneError();
        return true;
    });
}

// False has two meanings: the statement failed and the box was shown, or no row had the ID and
// nothing was shown.
bool LFDeleteLostItem(qint32 itemId) {
    return guarded("LFDeleteLostItem", false, [&] {
        return RequireMainConnection().execute(QStringLiteral("DELETE FROM LostAndFound WHERE ItemID = ?"), {itemId}) > 0;
    });
}

bool SetOptionsLF(const QString& matchedDisposition, const QString& foundDefault) {
    try {
        auto& c = RequireMainConnection();
        // Both options are written in one transaction, so a failure at the second does not leave a
        // new disposition beside an old default.
        db::inTransaction(c, [&] {
            WriteOption(c, opt::MatchDisposition, matchedDisposition.trimmed());
            WriteOption(c, opt::MatchDefault, foundDefault);
        });
        return true;
    } catch (const std::exception& e) {
        failed("SetOptionsLF", e);
        return false;
    }
}

// The procedure argument is the name shown in the error box, so each caller can report under its
// own name.
std::optional<LostFoundItem> LFGetItem(qint32 itemId, const char* procedure) {
    try {
        const auto row =
            RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM LostAndFound WHERE ItemID = ?"), {itemId});
        // A missing row is raised as an error so that it takes the same way out as a database
        // failure: the box, then nullopt. Callers need one test for both.
        if (!row)
            throw ProcError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        LostFoundItem item = itemFrom(*row);
        // Notes are not part of the row, so they need this second read; without it the item would
        // come back with its notes empty.
        item.returnNotes = GetECT(item.id, kNotesType);
        return item;
    } catch (const std::exception& e) {
        failed(procedure, e);
        return std::nullopt;
    }
}

// Replaces an item's return notes. There is no catch here, so the caller must handle a deleted
// item or a database error.
void SaveReturnNotes(qint32 itemId, const QString& notes) {
    db::Connection& c = RequireMainConnection();
    db::inTransaction(c, [&] {
        // An item deleted meanwhile is refused: no notes are written without it.
        db::changedOrGone(c.execute(QStringLiteral("UPDATE LostAndFound SET ItemStatus = ItemStatus WHERE ItemID = ?"), {itemId}));
        // The old text is removed before the new one goes in, so an item does not collect several
        // notes. Blank notes stop after the removal, which is how a user clears them.
        RemoveECT(itemId, kNotesType);
        if (!notes.trimmed().isEmpty()) InsertEvConText(itemId, kNotesType, notes.trimmed());
    });
}

// Gives an empty line when no initials were recorded. Otherwise the initials are looked up as a
// name, and the date and time are shown just as stored.
QString EnteredByLine(const LostFoundItem& item) {
    if (item.lastStatusBy.trimmed().isEmpty()) return QString();
    return QStringLiteral("Entered by: ") + GetConciergeName(item.lastStatusBy) + QStringLiteral(" on ") +
           item.lastStatusDateTime;
}

// Lists the items of one status, narrowed by one search option and, if set, by category. An empty
// vector means nothing matched; nullopt means the query failed and the box was shown.
std::optional<std::vector<ItemListRow>> LFGetTheItems(const ItemSearch& s) {
    // Indexed by the numeric value of s.list, so the order here must stay the same as the order of
    // the ItemList values, or errors would be reported under the wrong procedure.
    static const char* const procedures[] = {"LFGetTheLostItems", "LFGetTheFoundItems", "LFGetTheDisposedItems"};
    const int list = int(s.list);
    try {
        auto& c = RequireMainConnection();
        const bool lost = s.list == ItemList::Lost, disposed = s.list == ItemList::Disposed;
        db::Where w(c.engine());
        w.equals(QStringLiteral("ItemStatus"), lost ? lf::Lost : disposed ? lf::Disposed : lf::Found);
        auto holds = [&](const char* column) { w.contains(QString::fromLatin1(column), s.word); };
        // The date that belongs to the list: lost, disposed or found. It serves both the range
        // search and the date column of the result, so the user sees the date that was searched.
        const char* dateColumn = lost ? "LostDate" : disposed ? "DisposedDate" : "FoundDate";
        switch (s.option) {
        case 0: holds("ItemText"); break;
        case 1:
            // Dates are stored as "yyyy/mm/dd" text, which sorts in date order, so plain text
            // comparison works as long as both bounds have that form. Both ends are included.
            w.add(QString::fromLatin1(dateColumn) + QStringLiteral(" >= ?"), {s.fromDate});
            w.add(QString::fromLatin1(dateColumn) + QStringLiteral(" <= ?"), {s.toDate});
            break;
        case 2:
            // Matches the whole value, not a part of it. The column is the same one shown as the
            // row's place below, so for disposed items it is the disposition.
            w.equals(lost ? QStringLiteral("LostLocation") : disposed ? QStringLiteral("Disposition")
                                                                     : QStringLiteral("FoundLocation"),
                     s.entry);
            break;
        case 3: holds(disposed ? "LastName" : "RoomNumber"); break;
        case 4:
            // A lost report is not searched by storage place, so for the lost list this option
            // adds no condition and the reports stay unfiltered. The tag number below is treated
            // the same way.
            if (!lost) w.equals(QStringLiteral("StoredLocation"), s.entry);
            break;
        case 5:
            if (!lost) holds("TagNumber");
            break;
        case 6: holds(lost ? "LastName" : "FinderName"); break;
        // Searches by item ID. " 12 " is read as 12, while "12a" or a blank gives an empty list
        // without a query or an error box.
        case 8: {
            bool ok = false;
            const qint32 id = s.word.trimmed().toInt(&ok);
            if (!ok) return std::vector<ItemListRow>{};
            w.equals(QStringLiteral("ItemID"), id);
            break;
        }
        // An option without a case, such as 7, adds no condition, so the list is limited by status
        // and category alone.
        default: break;
        }
        // Applies on top of whichever option was chosen, the ID search included.
        if (!s.category.isEmpty()) w.equals(QStringLiteral("Category"), s.category);
        std::vector<ItemListRow> rows;
        // Items with the same text are ordered by ID, so their order does not change from one
        // search to the next.
        for (const db::Row& r :
             c.select(QStringLiteral("SELECT * FROM LostAndFound") + w.clause() + QStringLiteral(" ORDER BY ItemText, ItemID"),
                      w.params())) {
            rows.push_back(listRow(r, dateColumn, lost ? "LostLocation" : disposed ? "Disposition" : "FoundLocation", lost,
                                   s.list == ItemList::Found));
        }
        return rows;
    } catch (const std::exception& e) {
        failed(procedures[list], e);
        return std::nullopt;
    }
}

// Finds candidates on the opposite side for one item. Each ticked criterion is a further
// condition, so ticking more can only shorten the list.
std::optional<std::vector<ItemListRow>> LFGetTheMatches(const MatchSearch& s) {
    const char* procedure = s.forFoundItem ? "LFGetTheFoundMatches" : "LFGetTheLostMatches";
    try {
        auto& c = RequireMainConnection();
        db::Where w(c.engine());
        // A found item looks among the lost reports, a lost report among the found items.
        w.equals(QStringLiteral("ItemStatus"), s.forFoundItem ? lf::Lost : lf::Found);
        if (s.useCategory) w.equals(QStringLiteral("Category"), s.category);
        if (s.usePlace) w.equals(s.forFoundItem ? QStringLiteral("LostLocation") : QStringLiteral("FoundLocation"), s.place);
        const QString dateColumn = s.forFoundItem ? QStringLiteral("LostDate") : QStringLiteral("FoundDate");
        if (s.useDate) {
            // A date criterion without a usable date gives no matches; it is not dropped, since
            // that would list items from any day as if their dates agreed.
            if (!s.date.isValid()) return std::vector<ItemListRow>{};
            // The dates may differ by two days either way, both ends included: an item of 10 May
            // matches those from 8 May to 12 May.
            w.add(dateColumn + QStringLiteral(" >= ?"), {vb::dateText(s.date.addDays(-2))});
            w.add(dateColumn + QStringLiteral(" <= ?"), {vb::dateText(s.date.addDays(2))});
        }
        w.contains(QStringLiteral("ItemText"), s.word);
        std::vector<ItemListRow> rows;
        for (const db::Row& r :
             c.select(QStringLiteral("SELECT * FROM LostAndFound") + w.clause() + QStringLiteral(" ORDER BY ItemText, ItemID"),
                      w.params())) {
            // Lost reports are listed with the owner's name and no photograph, found items with
            // the finder's name and the photograph's name.
            rows.push_back(listRow(r, s.forFoundItem ? "LostDate" : "FoundDate",
                                   s.forFoundItem ? "LostLocation" : "FoundLocation", s.forFoundItem, !s.forFoundItem));
        }
        return rows;
    } catch (const std::exception& e) {
        failed(procedure, e);
        return std::nullopt;
    }
}

// Records that a found item goes back to its owner, leaving one disposed row. With foundId 7 and
// lostId 12, row 12 takes over the finding details and the return, and row 7 is deleted. With
// lostId 0, row 7 itself becomes the record. The caller must tell three outcomes apart: returned,
// already gone, and failed.
ReturnResult LFMatchItem(const ItemReturn& r, const UserState& user) {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Read inside the transaction and with the status, so an item that was returned or
            // disposed of while the window was open is refused before anything is written.
            const auto found = c.selectOne(QStringLiteral("SELECT * FROM LostAndFound WHERE ItemID = ? AND ItemStatus = ?"),
                                           {r.foundId, lf::Found});
            if (!found) throw AlreadyReturned{};
            // Owner names and addresses have always been stored with backquotes for quotes.
            auto backquoted = [](QString t) { return t.replace(QLatin1Char('\''), QLatin1Char('`')); };
            const LostFoundItem f = itemFrom(*found);
            db::ColumnValues values;
            // The found row is deleted at the end of a match, so its finding details must be
            // copied to the lost report first. The report keeps its own item text, category and
            // room number.
            if (r.lostId > 0) {
                values = {{"EstValueFound", f.estValueFound}, {"FoundDate", f.foundDate},
                          {"FoundLocation", f.foundLocation}, {"StoredLocation", f.storedLocation},
                          {"TagNumber", f.tagNumber},         {"FinderName", f.finderName}};
            }
            // A return without a disposition of its own keeps the found item's.
            const QString disposition = r.disposition.trimmed().isEmpty() ? f.disposition : r.disposition;
            // Written in both cases, whichever row survives. The name, address and city go through
            // the quote replacement, so "O'Neil" is stored as "O`Neil"; the other fields are
            // stored as given.
            const db::ColumnValues returned{{"ItemStatus", lf::Disposed},
                                            {"ReturnDate", r.returnDate},
                                            {"DisposedDate", r.disposedDate},
                                            {"Disposition", disposition},
                                            {"ReturnMethod", r.returnMethod},
                                            {"PaymentMethod", r.paymentMethod},
                                            {"ReturnCharge", r.returnCharge},
                                            {"PhotographName", r.photographName},
                                            {"EncCC", QStringLiteral("")},
                                            {"FirstName", backquoted(r.firstName)},
                                            {"LastName", backquoted(r.lastName)},
                                            {"Address", backquoted(r.address)},
                                            {"City", backquoted(r.city)},
                                            {"State", r.state},
                                            {"PostalCode", r.postalCode},
                                            {"HomePhone", r.homePhone},
                                            {"WorkPhone", r.workPhone},
                                            {"OtherPhone", r.otherPhone},
                                            {"EmailAddress", r.emailAddress}};
            values.insert(values.end(), returned.begin(), returned.end());
            // The row that survives: the lost report if there is one, otherwise the found item.
            // The notes below must go to this ID, because in a match the other row disappears.
            const qint32 receiver = r.lostId > 0 ? r.lostId : r.foundId;
            // The last argument is the status the row must still have before it turns into
            // Disposed. If it was changed in the meantime, no row is hit and the return is given
            // up.
            if (!update(c, stamped(values, user), receiver, r.lostId > 0 ? lf::Lost : lf::Found)) throw AlreadyReturned{};
            if (!r.notes.trimmed().isEmpty()) InsertEvConText(receiver, kNotesType, r.notes);
            // Done last, after the details are copied. The count is checked because a match that
            // deletes no found row would leave the item recorded twice.
            if (r.lostId > 0 &&
                c.execute(QStringLiteral("DELETE FROM LostAndFound WHERE ItemID = ? AND ItemStatus = ?"),
                          {r.foundId, lf::Found}) == 0)
                throw AlreadyReturned{};
        });
        return ReturnResult::Returned;
    } catch (const AlreadyReturned&) {
        // AlreadyReturned does not derive from std::exception, so it needs this handler of its
        // own. The box is shown once the transaction has been left, so it is not held open while
        // the user reads.
        Ui().msgBox(QString::fromLatin1(kAlreadyGone));
        return ReturnResult::AlreadyGone;
    } catch (const std::exception& e) {
        failed("LFMatchItem", e);
        return ReturnResult::Failed;
    }
}

namespace {
// The rows of a mass action, each handled in its own transaction; rows handled before a
// failure stay done and are returned with the box shown.
template <typename Handle>
std::optional<std::vector<LostFoundItem>> massAction(const char* procedure, const QString& status,
                                                     const char* dateColumn, const QDate& cutoff, Handle handle) {
    // Declared outside the try so that the rows finished before a failure are still there to be
    // returned.
    std::vector<LostFoundItem> done;
    try {
        // Without a valid cutoff nothing is selected and no box is shown; the result is an empty
        // list.
        if (!cutoff.isValid()) return done;
        auto& c = RequireMainConnection();
        const QString column = QString::fromLatin1(dateColumn);
        // The cutoff day itself is not included: with 2024/05/10 an item of 2024/05/09 is taken
        // and one of 2024/05/10 stays. An empty date sorts before every date as text, so it has to
        // be excluded or undated items would be swept up. A column name cannot be a bound
        // parameter, so arg() puts it in at both %1 places.
        const auto rows = c.select(QStringLiteral("SELECT * FROM LostAndFound WHERE ItemStatus = ? AND %1 < ? AND %1 <> ? "
                                                  "ORDER BY ItemID")
                                       .arg(column),
                                   {status, vb::dateText(cutoff), QStringLiteral("")});
        for (const db::Row& r : rows) {
            LostFoundItem item = itemFrom(r);
            // Read before the handler runs, since a handler may remove the notes; the returned
            // item is the last copy of them.
            item.returnNotes = GetECT(item.id, kNotesType);
            // The handler's result comes back through the transaction. False means the row had
            // changed its status since the select, and it is then left out of the result.
            if (db::inTransaction(c, [&] { return handle(c, item); })) done.push_back(item);
        }
        return done;
    } catch (const std::exception& e) {
        failed(procedure, e);
        return done;
    }
}
} // namespace

// Marks found items from before the cutoff as disposed today. The owner's name fields carry the
// mark of the mass action, so the disposed list can find them by searching the last name for "As
// of:". The returned items show the values from before the change.
std::optional<std::vector<LostFoundItem>> LFDisposeItems(const QDate& cutoff) {
    return massAction("LFDisposeItems", lf::Found, "FoundDate", cutoff, [&](db::Connection& c, LostFoundItem& item) {
        return update(c,
                      {{"ItemStatus", lf::Disposed},
                       {"DisposedDate", vb::dateText(Clock::today())},
                       {"FirstName", QStringLiteral("(Mass Disposition)")},
                       {"LastName", QStringLiteral("As of: ") + vb::dateText(cutoff)}},
                      item.id, lf::Found);
    });
}

std::optional<std::vector<LostFoundItem>> LFDeleteDisposedItems(const QDate& cutoff) {
    // Collects the photograph names of rows that were deleted. It lives outside the mass action,
    // so if that stops halfway, the files of the rows already handled are still removed below.
    std::vector<QString> photos;
    auto rows = massAction("LFDeleteDisposedItems", lf::Disposed, "DisposedDate", cutoff,
                           [&](db::Connection& c, LostFoundItem& item) {
                               RemoveECT(item.id, kNotesType);
                               const bool gone = c.execute(QStringLiteral("DELETE FROM LostAndFound WHERE ItemID = ? "
                                                                          "AND ItemStatus = ?"),
                                                           {item.id, lf::Disposed}) > 0;
                               // The name is kept only when the row was really deleted; an item
                               // that has left the disposed status still needs its photograph.
                               if (gone) photos.push_back(item.photographName);
                               return gone;
                           });
    // The photographs go once their rows are gone; a file already missing counts as removed,
    // and a name that is not a plain name in the folder is never followed.
    for (const QString& name : photos) {
        const QString path = PhotoPath(name);
        if (!path.isEmpty() && QFileInfo::exists(path)) QFile::remove(path);
    }
    return rows;
}

// Deletes lost reports dated before the cutoff. The status is tested again in the DELETE, so a
// report matched since the select, and now the record of a return, is kept. Reports without a lost
// date stay.
std::optional<std::vector<LostFoundItem>> LFDeleteLostItems(const QDate& cutoff) {
    return massAction("LFDeleteLostItems", lf::Lost, "LostDate", cutoff, [&](db::Connection& c, LostFoundItem& item) {
        return c.execute(QStringLiteral("DELETE FROM LostAndFound WHERE ItemID = ? AND ItemStatus = ?"),
                         {item.id, lf::Lost}) > 0;
    });
}

// The parts are joined without a separator, so DatabaseFolder must already end with one.
QString PhotoFolder() { return App().DatabaseFolder + QStringLiteral("FoundImages/"); }

// Accepts a name that can only mean a file directly in the folder. "bag.jpg" passes; a blank name,
// "../bag.jpg", "old/bag.jpg", a name starting with a dot and one with a control character are
// refused.
bool IsPlainPhotoName(const QString& name) {
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    for (const QChar ch : name)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control) return false;
    return true;
}

// An empty result means the name was refused, and callers must test for it before using the path.
// A path that is returned does not mean the file exists.
QString PhotoPath(const QString& name) {
    if (!IsPlainPhotoName(name)) return QString();
    return PhotoFolder() + name;
}

} // namespace brv
