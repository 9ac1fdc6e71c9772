// The itinerary e-mail: its subject and body made from the itinerary rows, what is looked up
// for them and the window's options, and the lookups read for a set of rows.
#pragma once
#include "requests/ItineraryPrints.h"

#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace brv {

inline constexpr int kDesignFields = 15;

// What the body reads beside the rows.
struct ItineraryMailLookups {
    std::array<QString, 12> labels; // the guest-form labels 0 to 11 of the language ("" when none)
    QString header, footer;         // the language's itinerary header and footer
    bool printTeam = false;         // leave out who completed each entry
    QString confirmationText1;      // the subject's hotel line
    QString recipient;              // the first address found for the rows' profiles
    QHash<QString, qint32> categoryIds;                       // case-folded category name -> LogTypeID; 0 or missing: not found
    QHash<qint32, std::array<QString, kDesignFields>> design; // a category's data-entry labels, " " where none prints
    QHash<qint32, QString> confirmations;                     // a category's guest confirmation text
    QHash<qint32, QString> concierges;                        // an entry's concierge, by LogID
    QHash<qint32, QString> overflow;                          // an entry's note beyond its first piece, by LogID
};

// The window's options the body follows.
struct ItineraryMailOptions {
    QString guest;        // first name, a blank and last name
    bool useHeadFoot = false;
    bool signature = false;
    QString closingText;
};

struct ItineraryMail {
    QString to, subject, body;
};

// The mail of the rows: a pure function of its arguments.
ItineraryMail ComposeItineraryMail(const std::vector<ItineraryRow>& rows, const ItineraryMailOptions& options,
                                   const ItineraryMailLookups& lookups);
// Reads the lookups for the rows in the language.
ItineraryMailLookups LoadItineraryMailLookups(const std::vector<ItineraryRow>& rows, qint32 languageId);

} // namespace brv
