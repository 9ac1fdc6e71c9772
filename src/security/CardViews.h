// Showing a stored payment card in clear: who may see cards, and the row and audit line every
// attempt leaves (what the two card windows are handed and give back is in their request
// headers). A card is shown only after its attempt was recorded.
#pragma once
#include "requests/frmShowEncCC.h"
#include "requests/frmShowEncCCP.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// Whether the user may see stored cards: not restricted, and an administrator or
// holding the right of the logbook area (18 for the card of an entry or a found item, 19 for
// a profile's cards). The refusal to show, or "" when allowed. Fails closed.
QString CardViewRefusal(const UserState& user);
QString ProfileCardViewRefusal(const UserState& user);
// The refusal for a record that was never saved (no record ID yet).
inline const QString kCardRecordNotSaved =
    QStringLiteral("Entry must be <Saved> before the credit card may be decrypted.");

// The prompts of the windows that ask for the card-view password.
inline const QString kEnterCardPassword =
    QStringLiteral("Please enter the Password you created to view the Unmasked Credit Card Information.  Thank you.");
inline const QString kCardPasswordMismatch = QStringLiteral(
    "The Password you entered to view the actual Credit Card Number does not match the Password you created.");

// The reason recorded with a refused attempt.
inline const QString kInvalidPasswordReason = QStringLiteral("~~ Invalid Password");

// Records one attempt on the card of a logbook entry or found item (source "L" or "F"): the
// row with this workstation, the user, now and the reason (the typed one when viewed), then
// the audit line. False after an error, shown in the procedure's box: neither the row nor
// the line was written.
bool InsertLogbookCCV(bool viewed, qint32 recordID, const QString& source, const QString& reason, const UserState& user);
// The same for one stored card of a guest profile.
bool InsertProfileCCV(bool viewed, qint32 profileID, qint32 profileCCID, const QString& reason,
                      const UserState& user);

// Whether a typed card-view password is the user's logon name (any letter case), which a
// reset leaves as the card-view password: the user must first choose one.
bool IsLogonNameAsPassword(const QString& typed, const UserState& user);

} // namespace brv

