// The data of the guest itineraries: guests found by name or arrival date among the names on
// logbook entries, a guest's entries for the itinerary (cancelled entries and categories
// kept off itineraries left out, with their status colour), a group's itineraries, and the
// itinerary header, footer and confirmation footer kept per language.
#pragma once
#include "platform/Db.h"
#include "requests/ItineraryPrints.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace brv {

// A guest of the name lists: the display name in proper case, and the names as stored,
// which are what the entry reads take.
struct GuestName {
    QString display, lastName, firstName;
};

// The names whose last name holds the text; "Last, First" also needs a first name starting
// with what follows the character after the comma. An empty text lists every name. A
// failure shows its box and lists none.
std::vector<GuestName> GetGuestList(const QString& typed);
// The names on entries arriving on the date.
std::vector<GuestName> GetGuestListA(const QDate& arrival);

// A guest's entries for the itinerary, in date, time and category order, every stay.
std::vector<ItineraryRow> GetGuestDetails(const QString& lastName, const QString& firstName);
// The same, of one arrival date ("yyyy/mm/dd").
std::vector<ItineraryRow> GetGuestDetailsA(const QString& lastName, const QString& firstName, const QString& arrival);
// The entries of a Guest ID; each row's guestName is the entry's first and last name.
std::vector<ItineraryRow> GetGuestDetailsByGuestID(const QString& guestId);
// False when the category is kept off itineraries, or is not found (its box shown).
bool PrintOnIntinerary(const QString& category);

// A group's itineraries: every guest of the group (one name pair is one guest) in last and
// first name order, each with their entries. hasEntries is true when any entry, of any
// state, carries the group; false also after a failure (its box shown).
struct GroupItineraries {
    bool hasEntries = false;
    std::vector<ItineraryRow> rows;
};
GroupItineraries GetGroupItineraries(qint32 groupId);

// The itinerary header, footer and confirmation footer of a language.
struct ItineraryTexts {
    QString header, footer, confirmationFooter;
    bool operator==(const ItineraryTexts&) const = default;
};
// The text types of a language: "H", "F" or "S" followed by the language's number.
QString ItineraryTextType(QChar letter, qint32 languageId);
ItineraryTexts GetItineraryTexts(qint32 languageId);
// Replaces the language's three texts in one transaction; a blank text leaves none. Given the
// texts the window loaded, texts equal to them are left alone, a set another desk saved since
// is not overwritten (changed elsewhere, no box) and, once saved, `loaded` holds the texts as
// stored; two desks saving one language wait for each other. Given useHeadFoot, the default of the itinerary windows'
// "Use Default Heading and Footer" box is stored in the same transaction. Failed after a
// failure (its box shown), with nothing changed.
db::SaveResult SaveItineraryTexts(qint32 languageId, const ItineraryTexts& texts, ItineraryTexts* loaded = nullptr,
                                  std::optional<bool> useHeadFoot = std::nullopt);
// The same on a connection of the caller's; errors reach the caller.
db::SaveResult SaveItineraryTextsOn(db::Connection& c, qint32 languageId, const ItineraryTexts& texts,
                                    ItineraryTexts* loaded = nullptr, std::optional<bool> useHeadFoot = std::nullopt);
// Removes the language's three texts, in one transaction; 0, or the error's number after its
// box.
qint32 DeleteItineraryTexts(qint32 languageId);

} // namespace brv
