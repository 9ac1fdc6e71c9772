// The restaurant partner's settings as the interface options' settings tab shows and stores
// them: the hotel's three numbers at the partner in the option row, the metropolitan area,
// the logbook category of partner bookings and the captions of its six booking fields as
// named option texts, and as key/value settings the telephone used when a guest has none,
// the partner's host and the site's certificate file.
#pragma once
#include "app/OptionWriters.h"

#include <QString>
#include <array>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// The three numbers as text, as their boxes show them.
struct PartnerNumbers {
    QString areaId, hotelId, partnerId;
};
// Nothing when the option table has no row; a number without a value raises (Invalid use of
// Null). Other errors reach the caller too.
std::optional<PartnerNumbers> ReadPartnerNumbers();

// The stored texts: the area name, the category and the captions of the booking fields in
// the order of the element lists (restaurant name, number in party, time, confirmation,
// special instructions, guest telephone).
struct PartnerCaptions {
    QString metroName, category;
    std::array<QString, 6> elements;
};
PartnerCaptions ReadPartnerCaptions();

// The partner number a new window shows, and what a blank box stores: the hotel and area
// numbers 0, the partner number 29.
inline constexpr char kDefaultPartnerId[] = "29";
// The boxes' texts with each blank (or all-blank) number replaced by its default.
void FillBlankPartnerNumbers(PartnerOptionValues& values);

// Everything the settings tab stores, as it shows it (blank numbers filled).
struct PartnerTabValues {
    bool interfaceOn = false; // the option "OpenTable": the desk books with the partner
    PartnerOptionValues options;
    QString defaultPhone;
    QString host;   // the partner's site: "name[:port]", or "http://name[:port]" for plain HTTP
    QString caFile; // a PEM file of the authorities to trust, or "" for the system's
};

// The host is checked by PartnerHostProblem (platform/SiteHost.h, which the contact window's
// own "Host:" box shares), the certificate file by CAFileProblem (platform/CAFileCheck.h).

// Stores the values that differ from those the tab loaded (or stored last), the switch of the
// interface among them, all in one transaction, so that another desk's save of other values since survives. False after a
// failure (its box shown, "SetOptions3"; nothing stored).
bool SavePartnerSettings(const PartnerTabValues& now, const PartnerTabValues& loaded);
// The same on a connection of the caller's; errors reach the caller.
void StorePartnerSettings(db::Connection& c, const PartnerTabValues& now, const PartnerTabValues& loaded);

} // namespace brv
