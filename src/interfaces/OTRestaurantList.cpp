/*
 * Lists the partner restaurants of one metropolitan area that are not yet linked, writes a chosen
 * one into the Contact table and marks it in the partner's file. A PartnerRestaurant carries the
 * data: GetOpenTableIL fills it, InsertContactI or UpdateContactI stores it, and its listId tells
 * UpdateOTList which row to mark. Contact and file lie in two databases without a common
 * transaction, so the mark has to come last, after the contact was written. Errors become a box
 * and a failure value in reporting; only the InsertContactI that takes a connection lets them
 * through.
 */
#include "interfaces/OTRestaurantList.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "contacts/ContactsConnection.h"
#include "platform/Clock.h"
#include "platform/DesktopDb.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

namespace brv {

namespace {

// The advisory lock of adding one partner restaurant (with its partner ID) on PostgreSQL.
constexpr int kRestaurantLock = 0x4F545253;

// A listed restaurant's number (its partner ID, its list ID); a text that is none raises.
qint32 wholeNumberOTRestaurantList(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt32(text.trimmed().toDouble());
}

// The partner's restaurant list file: one row per restaurant of a metro area. The file is the
// partner's; the desk reads it and never writes it.
struct RestaurantFileTable {
    // OTListID is a number in the file but travels as text in PartnerRestaurant, while OTID is
    // text in the file and a number in the contact. That is why both pass through
    // wholeNumberOTRestaurantList before they are written or compared.
    static constexpr const char* name = "Restaurant";
    static constexpr db::ColumnDecl columns[] = {
        db::Int("OTListID"),          db::Text("MetroArea", 255),  db::Text("Imported", 255), db::Text("Restaurant", 255),
        db::Text("Phone", 255),       db::Text("Address", 255),    db::Text("City", 255),     db::Text("Cuisine", 255),
        db::Text("State", 255),       db::Text("PostalCode", 255), db::Text("Neighborhood", 255),
        db::Text("Price", 255),       db::Text("OTID", 255)};
};

// A restaurant without a name or partner ID cannot be linked: the list ends there (Strict).
const db::RowMap<PartnerRestaurant, RestaurantFileTable>& restaurantFileRow() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // MetroArea and Imported have no entry: GetOpenTableIL uses the one in its condition and reads
    // the other straight from the row.
    static const db::RowMap<PartnerRestaurant, RestaurantFileTable> map{
        {"Restaurant", &PartnerRestaurant::name, db::Strict},
        {"Phone", &PartnerRestaurant::phone},
        {"Address", &PartnerRestaurant::address},
        {"City", &PartnerRestaurant::city},
        {"Cuisine", &PartnerRestaurant::cuisine},
        {"State", &PartnerRestaurant::state},
        {"PostalCode", &PartnerRestaurant::postalCode},
        {"OTListID", &PartnerRestaurant::listId},
        {"Neighborhood", &PartnerRestaurant::neighborhood},
        {"Price", &PartnerRestaurant::price},
        {"OTID", &PartnerRestaurant::partnerId, db::Strict}};
    return map;
}

// Makes the listed restaurant from a file row. The telephone is formatted here and nowhere later,
// because PartnerPhoneText counts characters and would garble a number that already has its
// punctuation.
PartnerRestaurant restaurantOf(const db::Row& r) {
    PartnerRestaurant p = restaurantFileRow().read(r);
    p.phone = PartnerPhoneText(p.phone);
    return p;
}

// Runs the work and turns a standard exception into a box under the procedure's name and the
// result false. What the work had already put into the caller's variables stays there, which is
// how GetOpenTableIL keeps the restaurants read before a failure.
template <typename Fn>
bool reporting(const char* procedure, Fn&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QLatin1String(procedure), kModDatabase, asProcError(e));
        return false;
    }
}

// A partner's value as the contact's column holds it: the partner's list is not the user's
// typing, so a longer text is cut to its column rather than refused.
QString fit(const char* column, const QString& text) {
    // The width comes from the Contact table's own declaration of the column, so the column name
    // given here must be the one the value is written to.
    return db::cutToColumn(QStringLiteral("Contact"), QLatin1String(column), text);
}

} // namespace

QString RestaurantListPath(const QString& databaseFolder) {
    return DesktopDbPath(databaseFolder, QLatin1String(kRestaurantListBaseName));
}

// Uses the same base name as RestaurantListPath, so the name shown in messages follows if the base
// name changes.
QString RestaurantListFileName() { return QLatin1String(kRestaurantListBaseName) + QLatin1String(kDesktopDbSuffix); }

QString PartnerPhoneText(const QString& phone) {
    // "1234567890" becomes "(123) 456-7890", and "12345" becomes "(123) 45-": mid() past the end
    // gives an empty text and no error. Characters after the tenth are dropped.
    return QStringLiteral("(") + phone.mid(0, 3) + QStringLiteral(") ") + phone.mid(3, 3) + QStringLiteral("-") +
           phone.mid(6, 4);
}

std::vector<PartnerRestaurant> GetOpenTableIL(const QString& path, const QString& metroArea) {
    std::vector<PartnerRestaurant> list;
    // The result of reporting is not used: after a failure the box has been shown, and the list,
    // declared outside the work, is returned as far as it got.
    reporting("GetOpenTableIL", [&] {
        auto file = DesktopDb::open(path);
        file->forEachRow(QStringLiteral("SELECT * FROM Restaurant WHERE MetroArea = ?"), {metroArea},
                         [&](const db::Row& r) {
                             // Tested before restaurantOf, so that a restaurant already linked
                             // cannot end the list by lacking a name or partner ID.
                             if (db::textOf<RestaurantFileTable>(r, "Imported") == QLatin1String("Yes")) return;
                             list.push_back(restaurantOf(r));
                         });
        file->close();
    });
    return list;
}

RestaurantContact InsertContactI(const PartnerRestaurant& restaurant, const QString& category, const QString& host) {
    RestaurantContact result;
    // A throw leaves the outcome at Failed, the default of RestaurantContact, with contact ID 0.
    if (!reporting("InsertContactI", [&] { result = InsertContactI(ContactsConnection(), restaurant, category, host); }))
        result = {};
    return result;
}

RestaurantContact InsertContactI(db::Connection& c, const PartnerRestaurant& p, const QString& category,
                                 const QString& host) {
    // Converted before the transaction starts, so a partner ID that is no number raises before a
    // lock is taken or anything is written.
    const qint32 partnerId = wholeNumberOTRestaurantList(p.partnerId);
    // The lock must come before the search below: otherwise two desks could both find no contact
    // and both insert one. PostgreSQL holds it until the transaction ends, so it also covers the
    // insert. Its second key is the partner ID, so desks adding different restaurants do not wait
    // for each other.
    return db::inTransaction(c, [&] {
        // One desk at a time adds a restaurant (SQLite's write lock serves the same there).
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kRestaurantLock, partnerId});
        // An ID of 0 names no partner restaurant (GetOpenTables lists only IDs above 0), so it is
        // not searched for and a contact is added. If several contacts carry the same ID, the
        // order puts the lowest ContactID first.
        if (partnerId != 0)
            if (auto linked = c.selectOne(QStringLiteral("SELECT ContactID, ContactName FROM Contact WHERE OTRestaurantID = ? "
                                                         "ORDER BY ContactID"),
                                          {partnerId}))
                return RestaurantContact{RestaurantContact::AlreadyLinked, linked->int32(QStringLiteral("ContactID")),
                                         linked->text(QStringLiteral("ContactName"))};
        // The telephone is stored in NickName. The keywords are cut as one text, so the cuisine
        // "Italian" gives "Restaurant, Italian" and a very long cuisine loses its end. Category
        // and host are the caller's values, not the partner's, and go in without fit.
        const qint32 id = qint32(c.insert(QStringLiteral("Contact"), QStringLiteral("ContactID"),
                                    {{"ContactName", fit("ContactName", p.name)},
                                     {"NickName", fit("NickName", p.phone)},
                                     {"Address", fit("Address", p.address)},
                                     {"CrossStreets", QString()},
                                     {"City", fit("City", p.city)},
                                     {"State", fit("State", p.state)},
                                     {"Country", QStringLiteral("USA")},
                                     {"PostalCode", fit("PostalCode", p.postalCode)},
                                     {"Affiliation", category},
                                     {"OTRestaurantID", partnerId},
                                     {"PublicPrivate", 0},
                                     {"Rating", 0},
                                     {"Ranking", 3},
                                     {"Proximity", QString()},
                                     {"KeywordSet", fit("KeywordSet", QStringLiteral("Restaurant, ") + p.cuisine)},
                                     {"Commissionable", 0},
                                     {"CommissionType", QStringLiteral("0")},
                                     {"IsReserved", 0},
                                     {"IsClosed", 0},
                                     {"DocumentLink", QString()},
                                     {"UpdateDate", vb::dateText(Clock::today())},
                                     {"GuestInfo", QString()},
                                     {"OTCuisine", fit("OTCuisine", p.cuisine)},
                                     {"OTNeighborhood", fit("OTNeighborhood", p.neighborhood)},
                                     {"OTPrice", fit("OTPrice", p.price)},
                                     {"OTHost", host}}));
        // The name is cut again here so that the caller gets it as it was stored, not as the list
        // spells it.
        return RestaurantContact{RestaurantContact::Added, id, fit("ContactName", p.name)};
    });
}

bool UpdateContactI(const PartnerRestaurant& p, qint32 contactId) {
    return reporting("UpdateContactI", [&] {
        db::Connection& c = ContactsConnection();
        db::Update update(QStringLiteral("Contact"));
        // The partner ID is converted while the statement is being built, so a text that is no
        // number raises before execute and leaves the contact unchanged.
        update.set(QStringLiteral("Address"), fit("Address", p.address))
            .set(QStringLiteral("City"), fit("City", p.city))
            .set(QStringLiteral("State"), fit("State", p.state))
            .set(QStringLiteral("PostalCode"), fit("PostalCode", p.postalCode))
            .set(QStringLiteral("OTCuisine"), fit("OTCuisine", p.cuisine))
            .set(QStringLiteral("OTNeighborhood"), fit("OTNeighborhood", p.neighborhood))
            .set(QStringLiteral("OTPrice"), fit("OTPrice", p.price))
            .set(QStringLiteral("OTRestaurantID"), wholeNumberOTRestaurantList(p.partnerId))
            .set(QStringLiteral("UpdateDate"), vb::dateText(Clock::today()))
            // The contact window shows these columns: an open editor must not write over them.
            .assign(db::kMoveChangeStamp);
        // A contact deleted meanwhile took nothing: the restaurant is not linked.
        db::changedOrGone(c.execute(update.where(db::Where(c.engine()).equals(QStringLiteral("ContactID"), contactId))));
    });
}

// Sets the mark that GetOpenTableIL tests, spelled exactly "Yes", so the restaurant is left out of
// the next list. Marking it a second time changes nothing more.
bool UpdateOTList(const QString& path, const QString& listId) {
    return reporting("UpdateOTList", [&] {
        const qint32 id = wholeNumberOTRestaurantList(listId);
        auto file = DesktopDb::open(path);
        file->execute(QStringLiteral("UPDATE Restaurant SET Imported = ? WHERE OTListID = ?"),
                      {QStringLiteral("Yes"), id});
        // Closing belongs to the guarded work, so an error raised by it also makes the result
        // false.
        file->close();
    });
}

} // namespace brv
