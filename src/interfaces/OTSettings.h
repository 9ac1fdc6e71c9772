// The restaurant-booking partner's set-up as the booking and cancellation windows use it: the
// client for the logged-on concierge and the partner restaurants of the contact directory.
#pragma once
#include "interfaces/PartnerTransport.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace brv {

struct UserState;

// One partner restaurant that is a contact (or, with ContactID 0, one that is not).
struct OTRestaurant {
    qint32 ContactID = 0;
    qint32 OTRestaurantID = 0;
    QString Contact; // the contact's name
    QString OTCuisine, OTNeighborhood, OTPrice;
    QString OTHost; // the partner host named by the contact, else the desk's
};

// A ready client for the user, or null after telling the user what is missing (the partner
// host and the hotel's three numbers first, then the user's own partner ID). Each call makes
// a new client.
std::shared_ptr<OTService> GetOpenTableService(const UserState& user);

// Every contact that is a partner restaurant, in name order; no language, privacy or closed
// filter applies. After a failure (shown) the restaurants read so far.
std::vector<OTRestaurant> GetOpenTables();

} // namespace brv
