// The restaurant partner's settings as the interface options' settings tab shows and stores
// them: the hotel's three numbers at the partner in the option row, the metropolitan area,
// the logbook category of partner bookings and the captions of its six booking fields as
// named option texts, and the telephone used when a guest has none as a key/value setting.
#pragma once
#include "app/OptionWriters.h"

#include <QString>
#include <array>
#include <optional>

namespace brv {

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
// Stores the tab: the options (SetOptions3, which shows its own box on failure) and the
// default telephone.
void SavePartnerSettings(const PartnerOptionValues& values, const QString& defaultPhone);

} // namespace brv
