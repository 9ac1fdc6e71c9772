// The logbook entry window's reads of guest profiles: the profiles that match the entry's
// guest, one profile's contact details, and its indicators and stored cards for the pane.
// Installed into the window's profile pane at start (requests/ProfilePaneReads.h).
#pragma once
#include "requests/ProfilePaneReads.h"

namespace brv {

// The profiles of the guest: by guest ID, those whose "GuestID" indicator equals the text
// (each once); else those whose last name holds the text anywhere, by first and last name.
// Private profiles are never listed, nor those whose privacy is not set either way.
// linkedRow names the row of the entry's linked profile (the last when several).
GuestSelections GetGuestSelections(const QString& text, bool byGuestId, qint32 linkedProfileId);
// Nothing when the profile does not exist (silent) or after a failure (shown).
std::optional<ProfileDisplay> GetProfileDisplayInformation(qint32 profileId);
// The profile's indicator values by sequence, type and value; private values only for a user
// who is an administrator.
std::vector<PaneIndicator> GetPaneIndicators(qint32 profileId, const UserState& user);
// The profile's stored cards by card type.
std::vector<PaneCard> GetPaneCards(qint32 profileId);

// Hands the logbook window these reads.
void InstallProfilePaneReads();

} // namespace brv
