// A profile's logbook entries (current or archived) with the colour of each entry's status,
// and the guest's stays as they were recorded outside the desk.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct ProfileLogbookRow {
    qint32 LogID = 0;
    QString ReferDate;  // as stored, "yyyy/mm/dd"
    QString EntryType;
    QString GroupName;  // "" when the entry has no group or the group is not known
    // The colour number of the entry's status (cancelled, pending, complete, else incomplete);
    // none when that colour option holds no colour: the list's default colour.
    std::optional<qint64> Color;
};

// The profile's entries of the current logbook, or of the archive, newest reference date
// first. Empty after the failure was shown.
std::vector<ProfileLogbookRow> GetProfileLB(qint32 profileId, bool archive);

struct TripRow {
    qint32 ProfileTHID = 0;
    QString Confirmation, ArrivalDate, DepartureDate;  // as stored; "" for Null
};

// The profile's stays, latest arrival first. Empty after the failure was shown.
std::vector<TripRow> GetTripHistory(qint32 profileId);

// A colour text of the options ("&H" and eight hexadecimal digits and "&", of which the first
// ten characters count, or a decimal number) as a colour number; none when it is neither.
std::optional<qint64> ColorNumberOf(const QString& colourText);

} // namespace brv
