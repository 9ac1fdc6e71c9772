// Whole tables as CSV files in the user's work folder, with the column headings a mail
// program's contact import reads: every contact ("AllContacts.csv"), every event
// ("AllEvents.csv") and every profile the user may see ("AllProfiles.csv"). Every field is in
// double quotes (inner quotes doubled), with the desk's formula guard (but for a phone number
// in the contact file's "Business Phone" and the profile file's "Home Phone", "Mobile Phone"
// and "Business Phone", which the mail program takes as they stand); dates are
// "yyyy/mm/dd". Each file is written whole or not at all: after a failure an older file of
// that name stays as it was. Each procedure shows its own box on failure and answers
// whether the file was written; none opens the file (the caller does).
#pragma once
#include "app/UserState.h"

#include <QString>

namespace brv {

// The heading line has nine fields and every contact line ten: the last, without a heading,
// is the contact's update date.
bool BuildAllContactCSV();
bool BuildAllEventsCSV();
// Private profiles only for an administrator; the last column, "Arrival Date" (the profile's
// indicator of that type), only with the option XKDRProperty on.
bool BuildAllProfileCSV(const UserState& user);

} // namespace brv
