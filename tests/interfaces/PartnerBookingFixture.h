// The desk the partner booking tests start from: the entry window's desk (Anna, "AN", logged
// on) with the partner stand-in speaking plain HTTP, and the hotel's partner settings set up
// by configure().
#pragma once
#include "PartnerStandIn.h"
#include "app/OptionKeys.h"
#include "app/SettingKeys.h"
#include "contacts/ContactSeed.h"
#include "logbook/EntryWindowFixture.h"

namespace brv::test {

inline QByteArray PartnerOffers(const QList<QByteArray>& values) {
    QByteArray page = "<html><form>";
    for (const QByteArray& v : values) page += "<input type=radio name=\"ReserveDetails\" value=\"" + v + "\">";
    return page + "</form></html>";
}

inline QByteArray PartnerConfirmation(const QByteArray& number) {
    return "<input type=hidden name=\"reservationID\" value=\"" + number + "\"></html>";
}

inline const QByteArray kPartnerErrorPage = "<html><head><meta name=\"description\" content=\"Error\"></head>"
                                            "<body><p>Unknown reservation</p></body></html>";

class PartnerBookingFixture : public EntryWindowFixture {
protected:
    PartnerStandIn site{nullptr};
    qint32 alpha = 0, zeta = 0;

    void SetUp() override {
        EntryWindowFixture::SetUp();
        ASSERT_GT(site.port, 0);
        ContactSeed contacts(conn);
        alpha = contacts.contact("Alpha Bistro", {{"OTRestaurantID", 7}, {"OTCuisine", "French"},
                                                  {"OTNeighborhood", "Harbour"}, {"OTPrice", "$$"}, {"Address", "1 Quay"}});
        zeta = contacts.contact("Zeta Grill", {{"OTRestaurantID", 9}});
        contacts.contact("Plain Cafe", {{"OTRestaurantID", 0}});
    }
    QString host() const { return QString("http://localhost:%1").arg(site.port); }
    // The partner host, the hotel's three numbers and Anna's own partner ID.
    void configure(const QString& partnerHost, double hotel, qint32 partner, double area, qint32 concierge) {
        setSetting(setting::PartnerConciergeHost, partnerHost);
        setOption(opt::OTHotelID, hotel);
        setOption(opt::OTPartnerID, partner);
        setOption(opt::OTAreaID, area);
        execute("UPDATE Concierge SET OTConciergeID = ? WHERE Initials = 'AN'", {concierge});
    }
    void configure() { configure(host(), 5, 29, 4, 15); }
};

} // namespace brv::test
