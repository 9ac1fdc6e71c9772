// What the logbook entry window's profile pane reads of the guest profiles: the profiles
// that match the entry's guest, one profile's contact details, its indicators and its stored
// cards. The profiles area sits above the logbook, so it hands the window these reads at
// start (SetProfilePaneReads); while nothing is set every read answers nothing.
#pragma once
#include "platform/ProcessWide.h"
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// One profile of the pane's selection grid, its eleven cells as the grid shows them:
// 0 the display name, 1 city and state, 2 empty, 3 the ProfileID, 4 the first name as the
// entry takes it (with the salutation), 5 the last name, 6 the GroupID, 7 to 9 the
// "GuestID", "Arrival Date" and "Departure Date" indicators, 10 the unit.
struct GuestSelectionRow {
    static constexpr int Columns = 11;
    std::array<QString, Columns> cells;
};

struct GuestSelections {
    std::vector<GuestSelectionRow> rows;
    int linkedRow = -1;     // the index in rows of the entry's linked profile; -1 none
    bool complete = true;   // false: a failure (shown) ended the read; rows holds what was read
};

// The contact details of one profile as the pane shows them.
struct ProfileDisplay {
    qint32 profileId = 0;
    QString name, address, emailAddress, emailAddressB, telephone, cellPhone, businessPhone, facsimile, unit, notes;
};

// One indicator value: its type, the value and the row's ID.
struct PaneIndicator {
    QString type, value;
    qint32 id = 0;
};

// One stored card as stored: type, number and expiry for display, the row's ID and the
// enciphered number and expiry.
struct PaneCard {
    QString type, number, expires;
    qint32 id = 0;
    QString encNumber, encExpiry;
};

struct ProfilePaneReadSet {
    // The profiles of a guest by the typed guest ID (exact "GuestID" indicator) or, when
    // byGuestId is false, by a fragment of the last name; private profiles never.
    std::function<GuestSelections(const QString& text, bool byGuestId, qint32 linkedProfileId)> guestSelections;
    // Nothing when the profile does not exist or the read failed (shown).
    std::function<std::optional<ProfileDisplay>(qint32 profileId)> display;
    // Private values only for a user who is an administrator.
    std::function<std::vector<PaneIndicator>(qint32 profileId, const UserState& user)> indicators;
    std::function<std::vector<PaneCard>(qint32 profileId)> cards;
};

inline ProfilePaneReadSet& ProfilePaneReads() {
    static ProcessWide<ProfilePaneReadSet> reads;
    return *reads;
}
inline void SetProfilePaneReads(ProfilePaneReadSet reads) { ProfilePaneReads() = std::move(reads); }

} // namespace brv
