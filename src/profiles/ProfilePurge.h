// Database maintenance: the profiles of guests who left before a date, with everything that
// hangs on them (cards, contact history, group links, indicators, stays and the rows filled
// outside the desk); their current logbook entries stay, naming no profile. Their notes,
// document links, card-view records and archived entries stay as they are.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

// Whether this site writes its short dates day first: the workstation's regional short date
// format, in which the desk's date boxes show and read dates.
bool SiteDatesDayFirst();

// A "Departure Date" value as a date: the whole text when it is a date, else its first ten
// characters when they are one; none otherwise. Dates read as the desk stores and types them:
// year/month/day always, else in the site's order, day/month/year or month/day/year (a
// two-digit year in 1930 to 2029), with "/", "-" or ".".
std::optional<QDate> ReadDepartureDate(const QString& value, bool dayFirst);

struct PurgeResult {
    int purged = 0;
    bool ok = true;  // false: a failure (shown) stopped the purge; the profile in hand is whole
};

// Purges every profile (of that profile type; "" every type) whose latest "Departure Date"
// value lies before the purge date; a value that is no date counts as today plus 30 days,
// and a profile without such a value stays. Each profile goes in one transaction.
PurgeResult PurgeProfiles(const QString& profileType, const QDate& purgeDate, bool dayFirst = SiteDatesDayFirst());

} // namespace brv
