/*
 * Lists in one table which column goes with which member of a contact record, and how a NULL or a
 * read-only column is treated.
 */
#include "contacts/ContactRows.h"

namespace brv {

// The map is a function-local static: it is built on the first call, and later calls return a
// reference to the same object, which lives until the program ends.
const db::RowMap<ContactRecord, ContactTable>& ContactRow() {
    using C = ContactRecord;
    // Each entry pairs a column name with a member pointer. A NULL Ranking reads as 3, while a
    // NULL Rating, OTRestaurantID or RowVersion reads as 0.
    static const db::RowMap<ContactRecord, ContactTable> map{
        {"ContactID", &C::ContactID, db::ReadOnly},
        {"ContactName", &C::ContactName},
        {"NickName", &C::NickName},
        {"Address", &C::Address},
        {"CrossStreets", &C::CrossStreets},
        {"City", &C::City},
        {"State", &C::State},
        {"Country", &C::Country},
        {"PostalCode", &C::PostalCode},
        {"Affiliation", &C::Affiliation},
        {"CommissionType", &C::CommissionType, db::ReadOnly},
        {"EntryDate", &C::EntryDate, db::ReadOnly},
        {"EntryTime", &C::EntryTime, db::ReadOnly},
        {"EnteredBy", &C::EnteredBy, db::ReadOnly},
        {"OTRestaurantID", &C::OTRestaurantID, db::NullGives(0)},
        {"Rating", &C::Rating, db::NullGives(0)},
        {"Ranking", &C::Ranking, db::NullGives(3)},
        {"Proximity", &C::Proximity},
        {"KeywordSet", &C::KeywordSet},
        {"PublicPrivate", &C::PublicPrivate},
        {"Commissionable", &C::Commissionable},
        {"IsReserved", &C::IsReserved},
        {"IsClosed", &C::IsClosed},
        {"GraphicFile", &C::GraphicFile},
        {"DocumentLink", &C::DocumentLink},
        {"LUInitials", &C::LUInitials, db::ReadOnly},
        {"UpdateDate", &C::UpdateDate, db::ReadOnly},
        {"GuestInfo", &C::GuestInfo},
        {"OTCuisine", &C::OTCuisine},
        {"OTNeighborhood", &C::OTNeighborhood},
        {"OTPrice", &C::OTPrice},
        {"OTHost", &C::OTHost},
        {"RowVersion", &C::RowVersion, db::ReadOnly | db::IfPresent | db::NullGives(0)}};
    return map;
}

} // namespace brv
