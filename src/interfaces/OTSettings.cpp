/*
 * Builds the partner client from the desk's settings and the user's concierge ID, and lists the
 * contacts that can be booked through the partner. The two functions work independently of each
 * other. GetOpenTableService answers missing values with a message and null but lets errors
 * through, while GetOpenTables shows an error itself.
 */
#include "interfaces/OTSettings.h"

#include "app/ErrorBoxes.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/SettingKeys.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "contacts/ContactTables.h"
#include "contacts/ContactsConnection.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"
#include "staff/StaffMaintenance.h"

namespace brv {

std::shared_ptr<OTService> GetOpenTableService(const UserState& user) {
    const QString host = GetSetting(setting::PartnerConciergeHost).trimmed();
    const qint32 concierge = GetOpenTableConciergeID(user);
    const auto hotel = qint32(GetOption(opt::OTHotelID));
    const qint32 partner = GetOption(opt::OTPartnerID);
    const auto area = qint32(GetOption(opt::OTAreaID));
    // The settings tab stores a blank hotel or area number as 0, so 0 counts as missing here. The
    // host was trimmed above, so one made of blanks counts as missing too.
    if (host.isEmpty() || hotel == 0 || partner == 0 || area == 0) {
        Ui().msgBox(QStringLiteral("Missing one or more OpenTable configuration elements. Please use the Configuration "
                                   "Options panel and ensure all elements have a value."));
        return nullptr;
    }
    if (concierge == 0) {
        Ui().msgBox(QStringLiteral("Missing Open Table ID for logged in user. Please use the Concierge Staff panel to "
                                   "set the proper value."));
        return nullptr;
    }
    auto service = std::make_shared<OTService>();
    // The four numbers have to keep this order (concierge, hotel, partner, area): all are plain
    // integers, so a swap would compile unnoticed.
    service->Initialize(host, concierge, hotel, partner, area, GetSetting(setting::PartnerCAFile).trimmed());
    return service;
}

namespace {

// A partner restaurant is a directory contact with the partner's restaurant ID; a column
// without a value reads as an empty text.
const db::RowMap<OTRestaurant, ContactTable>& restaurantRow() {
    using R = OTRestaurant;
    // GetOpenTables takes both its column list and its reading of the rows from this map, so a new
    // entry extends the query and the result together.
    static const db::RowMap<OTRestaurant, ContactTable> map{
        {"ContactID", &R::ContactID},           {"ContactName", &R::Contact},
        {"OTRestaurantID", &R::OTRestaurantID}, {"OTCuisine", &R::OTCuisine},
        {"OTNeighborhood", &R::OTNeighborhood}, {"OTPrice", &R::OTPrice},
        {"OTHost", &R::OTHost}};
    return map;
}

} // namespace

std::vector<OTRestaurant> GetOpenTables() {
    std::vector<OTRestaurant> restaurants;
    try {
        const QString fallbackHost = GetSetting(setting::PartnerConciergeHost);
        // The comparison with 0 also leaves out contacts whose partner ID is NULL. ContactID
        // settles the order of contacts with the same name.
        const auto rows = ContactsConnection().select("SELECT " + restaurantRow().selectList() +
                                                      " FROM Contact WHERE OTRestaurantID > 0 ORDER BY ContactName, ContactID");
        for (const auto& row : rows) {
            OTRestaurant r = restaurantRow().read(row);
            // Only a blank host is replaced; one named by the contact is kept as stored, outer
            // blanks included.
            if (r.OTHost.trimmed().isEmpty()) r.OTHost = fallbackHost;
            restaurants.push_back(r);
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetOpenTables"), kModDatabase, asProcError(e));
    }
    return restaurants;
}

} // namespace brv
