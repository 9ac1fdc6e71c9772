// What the card screening of a window records: the suspicious-activity row of a card number
// that a user chose to keep in free text, and the audit line of each decision.
#pragma once
#include <QString>

namespace brv {

struct UserState;

// Every card number of the text masked as MaskCardNumber masks one ("xxxxxxxxxxxx1111", the
// separators inside the number dropped), a "Tracking Number" after it or not, so that a kept
// text can be listed and exported without showing a number in clear.
QString MaskEveryCardNumber(const QString& text);

// Records a card number that the user let through: one Suspicious row with this workstation,
// the current user and now, the record text, the form title, the field name and the text,
// every card number in the last four masked; a value longer than its column is cut to it. False after an
// error, shown in the procedure's box; nothing was written.
bool InsertSuspcious(const QString& recordText, const QString& formTitle, const QString& fieldName,
                     const QString& data, const UserState& user);

// The audit line of one decision of the screening: the number was removed ("Prevented") or
// kept ("Allowed") in the form for the record; card numbers in the form title and the record
// text are masked.
QString CardScreeningLogLine(bool prevented, const QString& formTitle, const QString& recordText,
                             const UserState& user);

} // namespace brv
