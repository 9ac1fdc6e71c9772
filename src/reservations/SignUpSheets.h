// Sign-up sheets: a named activity with the text its participants sign under, kept as an
// entry of the "SignUp" lookup list (its OtherID is the sheet's key) with its text in the text
// store under the same key. Names need not be unique: every change finds a sheet by its key.
// Also the names booked on the list a sheet is named after, for its print.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

inline const QString kSignUpType = QStringLiteral("SignUp");

struct SignUpSheetEntry {
    QString name;
    qint32 id = 0;
};
// The sheets by name; nothing after a failure (its box shown).
std::optional<std::vector<SignUpSheetEntry>> GetSignUpSheets();
// Whether a sheet of that name exists (exactly as written); false also after a failure.
bool SignUpSheetExists(const QString& name);
// A sheet's text, its pieces joined.
QString GetSignUpText(qint32 sheetId);

// A new sheet and its text, in one transaction; its key (from its own insert), or nothing
// after the box.
std::optional<qint32> InsertSignUpSheet(const QString& name, const QString& text);
// Rewrites a sheet's text and, when newName is given, renames that sheet only; in one
// transaction. False after the box.
bool UpdateSignUpSheet(qint32 sheetId, const std::optional<QString>& newName, const QString& text);
// Deletes a sheet and its text (the shared sign-up documents stay), in one transaction.
bool DeleteSignUpSheet(qint32 sheetId);

// The text a sheet made from a list type starts with: the price as shown, or "Complimentary"
// for a price of ".00".
QString SignUpTextForPrice(const QString& priceShown);

// The names booked on the lists named like the sheet and offered on the activity date's
// weekday (by name, then as defined: two lists of one name both give theirs), in the order they
// were booked (a booking of several slots once per slot); none when no such list is offered
// that day. Nothing after a failure (its box shown).
std::optional<QStringList> GetReservationNames(const QString& sheetName, const QDate& activityDate);

} // namespace brv
