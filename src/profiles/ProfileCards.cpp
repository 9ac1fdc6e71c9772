/*
 * Reads, writes, deletes and reveals the card rows of a guest profile in ProfileCC. Inserts and
 * updates pass typed values through protect, so the table receives a masked text for the lists
 * beside a cipher keyed by the profile's ID. Deciphering needs that same profile ID, and the
 * update, delete and view statements match ProfileID as well as the card's own ID. ViewProfileCard
 * runs in a fixed order: password check, record of the attempt, then the read. Errors of the
 * statements here end as an empty list, 0, false, an error number or a Failed outcome.
 */
#include "profiles/ProfileCards.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/RowMap.h"
#include "profiles/ProfileTables.h"
#include "security/CardViews.h"
#include "security/Passwords.h"
#include "security/modCommonCards.h"
#include "security/modCryption.h"

#include <QRegularExpression>

namespace brv {

namespace {

const QString kMaskedExpiry = QStringLiteral("xx/xx");

// The stored forms of a typed card value: masked and enciphered with the profile's ID.
struct StoredValue {
    QString shown, cipher;
};
// Enciphers before it masks, so a failed cipher throws while nothing has been written, and the
// catch of the calling insert or update turns that into its failure result. A typed expiry
// survives in the cipher alone: "04/27" is shown as "xx/xx".
StoredValue protect(const QString& typed, qint32 profileId, bool isNumber) {
    const auto cipher = EncryptCC(typed, profileId);
    // The cipher's own box was shown; nothing is stored rather than an empty card.
    if (!cipher) throw ProcError(5, QStringLiteral("Encryption Failed"));
    return {isNumber ? MaskCardNumber(QString(typed)) : kMaskedExpiry, *cipher};
}

} // namespace

namespace {

// Built on the first call and shared afterwards. A column added to the SELECT of GetProfileCC
// needs its pair here as well to reach the row.
const db::RowMap<ProfileCardRow, ProfileCCTable>& profileCardRow() {
    static const db::RowMap<ProfileCardRow, ProfileCCTable> map{
        {"ProfileCCID", &ProfileCardRow::ProfileCCID}, {"CreditCardType", &ProfileCardRow::CreditCardType},
        {"CardNumber", &ProfileCardRow::CardNumber},   {"Expires", &ProfileCardRow::Expires},
        {"EncCC", &ProfileCardRow::EncCC},             {"EncExp", &ProfileCardRow::EncExp}};
    return map;
}

} // namespace

std::vector<ProfileCardRow> GetProfileCC(qint32 profileId) {
    std::vector<ProfileCardRow> rows;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ProfileCCID, CreditCardType, CardNumber, Expires, EncCC, EncExp FROM ProfileCC "
                                "WHERE ProfileID = ? ORDER BY CreditCardType, ProfileCCID"),
                 {profileId}))
            rows.push_back(profileCardRow().read(r));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileCC"), kModDatabase, asProcError(e));
        // An error partway through may leave some rows read; clearing them gives the caller the
        // whole list or none of it.
        rows.clear();
    }
    return rows;
}

bool IsCardExpiry(const QString& expiry) {
    // Both sides need two digits: "09/27" passes, while "9/27", "00/27" and "13/27" fail. Only the
    // form is tested, so a month already past passes too.
    static const QRegularExpression re(QStringLiteral("^(0[1-9]|1[0-2])/[0-9]{2}$"));
    return re.match(expiry).hasMatch();
}

qint32 InsertProfileCC(qint32 profileId, const QString& cardType, const QString& number, const QString& expiry) {
    try {
        // Both values are enciphered before the insert runs, so a failure of either leaves no row
        // with one half missing.
        const StoredValue n = protect(number, profileId, true);
        const StoredValue x = protect(expiry, profileId, false);
        return qint32(RequireMainConnection().insert(QStringLiteral("ProfileCC"), QStringLiteral("ProfileCCID"),
                                                     {{"ProfileID", profileId},
                                                      {"CreditCardType", cardType},
                                                      {"CardNumber", n.shown},
                                                      {"Expires", x.shown},
                                                      {"EncCC", n.cipher},
                                                      {"EncExp", x.cipher}}));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfileCC"), kModDatabase, asProcError(e));
        return 0;
    }
}

bool UpdateProfileCC(qint32 profileCCID, qint32 profileId, const QString& cardType,
                     const std::optional<QString>& number, const std::optional<QString>& expiry) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Update update(QStringLiteral("ProfileCC"));
        // Set unconditionally, so the statement has a column to write even when number and expiry
        // are both left out.
        update.set(QStringLiteral("CreditCardType"), cardType);
        // Mask and cipher change as a pair; with one alone, the list would show a different card
        // from the one deciphered.
        if (number) {
            const StoredValue n = protect(*number, profileId, true);
            update.set(QStringLiteral("CardNumber"), n.shown).set(QStringLiteral("EncCC"), n.cipher);
        }
        if (expiry) {
            const StoredValue x = protect(*expiry, profileId, false);
            update.set(QStringLiteral("Expires"), x.shown).set(QStringLiteral("EncExp"), x.cipher);
        }
        db::Where where(c.engine());
        where.equals(QStringLiteral("ProfileCCID"), profileCCID).equals(QStringLiteral("ProfileID"), profileId);
        // A card that is gone, or that belongs to another profile, matches no row; changedOrGone
        // turns that into an error for the catch below.
        db::changedOrGone(c.execute(update.where(where)));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateProfileCC"), kModDatabase, asProcError(e));
        return false;
    }
}

qint32 DeleteProfileCC(qint32 profileCCID, qint32 profileId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProfileCC WHERE ProfileCCID = ? AND ProfileID = ?"),
                                        {profileCCID, profileId});
        return 0;
    } catch (const std::exception& e) {
        const qint32 number = qint32(asProcError(e).number());
        // An error without a number becomes 5, because 0 would tell the caller that the card was
        // deleted.
        return number != 0 ? number : 5;
    }
}

CardView ViewProfileCard(qint32 profileId, qint32 profileCCID, const QString& reason, const QString& password,
                         const UserState& user) {
    CardView view;
    // Checked before the record is written because the record carries the result; a wrong password
    // is recorded too, and the card is then not read.
    const bool matches = CheckCCViewPW(password, user);
    // Nothing is shown unless the attempt is on record.
    if (!InsertProfileCCV(matches, profileId, profileCCID, reason, user)) return view;
    if (!matches) {
        view.outcome = CardView::WrongPassword;
        return view;
    }
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT EncCC, EncExp FROM ProfileCC WHERE ProfileCCID = ? AND ProfileID = ?"),
            {profileCCID, profileId});
        if (!row) throw noCurrentRecordError();
        view.number = DecryptCC(row->text("EncCC"), profileId).value_or(QString());
        view.expiry = DecryptCC(row->text("EncExp"), profileId).value_or(QString());
        // Set last: an exception in the read or in either deciphering leaves the outcome at its
        // initial Failed.
        view.outcome = CardView::Shown;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("ViewProfileCard"), kModDatabase, asProcError(e));
    }
    return view;
}

QString ClearCardValue(const QString& stored, const QString& enciphered, qint32 profileId) {
    // The cipher column decides, not the look of the text: "xx/xx" beside a cipher is deciphered,
    // "xx/xx" beside an empty one is returned as it stands.
    if (enciphered.isEmpty()) return stored;
    return DecryptCC(enciphered, profileId).value_or(QString());
}

} // namespace brv
