// The stored payment cards of a guest profile. Every card is stored masked for the lists
// ("xx/xx" for its expiry) and enciphered for use, keyed by the owning profile's ID, whatever
// the protection option says: that option only decides whether the editor's grid shows the
// cards deciphered or asks for the card-view password first. A card is shown in clear by
// ViewProfileCard only after its attempt was recorded.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// One row of ProfileCC as stored.
struct ProfileCardRow {
    qint32 ProfileCCID = 0;
    QString CreditCardType, CardNumber, Expires, EncCC, EncExp;
};

// The profile's cards by card type (then by ID). Empty after the failure was shown.
std::vector<ProfileCardRow> GetProfileCC(qint32 profileId);

// Whether a typed expiry is a whole "mm/yy" with a month from 01 to 12.
bool IsCardExpiry(const QString& expiry);

// Stores a card: the masked number, "xx/xx" and both values enciphered with the profile's ID.
// The new ProfileCCID, or 0 after the failure was shown (nothing stored).
qint32 InsertProfileCC(qint32 profileId, const QString& cardType, const QString& number, const QString& expiry);

// Rewrites the card of that ID (of that profile): its type, and the number and expiry given;
// a value left out keeps its stored cipher and masked form. False after the failure was
// shown (nothing changed), also when the profile holds no such card.
bool UpdateProfileCC(qint32 profileCCID, qint32 profileId, const QString& cardType,
                     const std::optional<QString>& number, const std::optional<QString>& expiry);

// Deletes the card of that ID (of that profile). 0, or the number of the error (nothing shown).
qint32 DeleteProfileCC(qint32 profileCCID, qint32 profileId);

// The view of one stored card: the card-view password is checked, the attempt recorded (the
// typed reason, or "~~ Invalid Password") and then, for the right password, the card read
// from the database and deciphered.
struct CardView {
    enum Outcome { Shown, WrongPassword, Failed } outcome = Failed;
    QString number, expiry;  // in clear when Shown (a value that could not be deciphered stays empty)
};
CardView ViewProfileCard(qint32 profileId, qint32 profileCCID, const QString& reason, const QString& password,
                         const UserState& user);

// A stored value as the grid shows it with protection off: deciphered, or as stored when it
// holds no cipher (an empty text for a cipher that cannot be read, after the box).
QString ClearCardValue(const QString& stored, const QString& enciphered, qint32 profileId);

} // namespace brv
