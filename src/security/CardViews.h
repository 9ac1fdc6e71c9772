// Showing a stored payment card in clear: what the windows that show cards are given and give
// back, who may use them, and the row and audit line every attempt leaves. A card is shown
// only after its attempt was recorded.
#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

namespace brv {

// The card of a logbook entry or of a found item, for frmShowEncCC.
struct CardViewRequest {
    QString source;                   // "L" a logbook entry, "F" a lost-and-found item
    QString encipheredCard;           // the stored card text; emptied once the card was shown
    qint32 recordID = 0;              // the entry's LogID or the item's ItemID: the row's key
    std::optional<QString> clearCard; // the card in clear, once shown
};

// One stored card of a guest profile.
struct ProfileCard {
    qint32 profileCCID = 0;
    QString encipheredNumber, encipheredExpiry;
    // In clear once shown; a card whose attempt could not be recorded, or whose text could
    // not be deciphered, stays without.
    std::optional<QString> clearNumber, clearExpiry;
};

// Every stored card of a guest profile, for frmShowEncCCP. The cards' key is the profile's ID.
struct ProfileCardViewRequest {
    qint32 profileID = 0;
    QString reason; // recorded with each card shown
    std::vector<ProfileCard> cards;
};

// The launcher's request values of the two windows, and back.
QVariant CardViewRequestValue(const std::shared_ptr<CardViewRequest>& request);
std::shared_ptr<CardViewRequest> CardViewRequestOf(const QVariant& value);
QVariant ProfileCardViewRequestValue(const std::shared_ptr<ProfileCardViewRequest>& request);
std::shared_ptr<ProfileCardViewRequest> ProfileCardViewRequestOf(const QVariant& value);

// Whether the current user may see stored cards: not restricted, and an administrator or
// holding the right of the logbook area (18 for the card of an entry or a found item, 19 for
// a profile's cards). The refusal to show, or "" when allowed. Fails closed.
QString CardViewRefusal();
QString ProfileCardViewRefusal();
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
bool InsertLogbookCCV(bool viewed, qint32 recordID, const QString& source, const QString& reason);
// The same for one stored card of a guest profile.
bool InsertProfileCCV(bool viewed, qint32 profileID, qint32 profileCCID, const QString& reason);

// Whether a typed card-view password is the user's logon name (any letter case), which a
// reset leaves as the card-view password: the user must first choose one.
bool IsLogonNameAsPassword(const QString& typed);

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::CardViewRequest>)
Q_DECLARE_METATYPE(std::shared_ptr<brv::ProfileCardViewRequest>)
