// The restaurant partner's list of its restaurants, and their linking to the contact
// directory. A site places the list as the desktop file "OTList.sqlite" in the database
// folder (table Restaurant, one row per restaurant, with its metropolitan area and the mark
// "Yes" in Imported once the desk has linked it). A restaurant is linked by making a new
// contact of it or by giving an existing contact its partner ID and address; only then is
// it marked in the file, so that one whose contact could not be written stays listed.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

inline constexpr char kRestaurantListBaseName[] = "OTList";
// The list's path in a database folder, and its file name as the messages name it.
QString RestaurantListPath(const QString& databaseFolder);
QString RestaurantListFileName();

// One restaurant of the list as the incoming list shows it: texts as the file holds them
// (a missing value empty), the telephone formatted.
struct PartnerRestaurant {
    QString name, phone, address, city, cuisine, state, postalCode, listId, neighborhood, price, partnerId;
};

// "(" digits 1-3 ") " digits 4-6 "-" digits 7-10 of the file's ten-digit telephone; a
// shorter one gives what it has, an empty one the punctuation alone.
QString PartnerPhoneText(const QString& phone);

// The restaurants of the area not marked "Yes" (exactly; "yes" is listed), in the file's
// order. A restaurant without a name or a partner ID ends the list there; that failure, or
// one of the file, shows its box and the restaurants read before are given.
std::vector<PartnerRestaurant> GetOpenTableIL(const QString& path, const QString& metroArea);

// What adding a restaurant as a contact came to: a new contact, the contact that already
// carries the restaurant's partner ID (another desk added it meanwhile; nothing is written),
// or a failure (its box shown).
struct RestaurantContact {
    enum Outcome { Added, AlreadyLinked, Failed } outcome = Failed;
    qint32 contactId = 0;
    QString contactName;
};
// A new partner contact of the restaurant, in the default language, filed under the
// category, its partner host the one given, unless a contact carries its partner ID already.
// One transaction under the restaurant's lock, so that of desks adding it at once one makes
// the contact and the others find it.
RestaurantContact InsertContactI(const PartnerRestaurant& restaurant, const QString& category, const QString& host);
// The same on a connection to the contacts' database, without a box; raises a database error.
RestaurantContact InsertContactI(db::Connection& c, const PartnerRestaurant& restaurant, const QString& category,
                                 const QString& host);
// The contact takes the restaurant's partner ID, address and partner details; its name,
// contact data, keywords, category, country and host stay. False after a failure, a contact
// no longer there included (its box shown).
bool UpdateContactI(const PartnerRestaurant& restaurant, qint32 contactId);
// Marks the restaurant of that list ID (a whole number as text) as linked in the file. False
// after a failure (its box shown).
bool UpdateOTList(const QString& path, const QString& listId);

} // namespace brv
