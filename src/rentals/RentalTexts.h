// Rental confirmation texts and receipt options: each category's own text (RentalCT, one row
// per category), the default text of the option texts, and the two receipt options.
#pragma once
#include <QString>
#include <QtGlobal>
#include <utility>

namespace brv {

// A text as saved, in its two stored parts: cleaned (CleanStoredText; an empty text stays
// empty), the first 250 characters, then the rest.
std::pair<QString, QString> SplitConfirmation(const QString& typed);
// The category's text with its carriage returns removed; the default text (as stored) when
// the category has none or the read fails. Never a box.
QString GetRentalConfirmation(qint32 categoryId);
// Saves the category's text: one statement that inserts its row or updates it. False after
// the box.
bool UpdateRCRentalText(qint32 categoryId, const QString& typed);
// Saves the default text and the two receipt options in one transaction; false after the box
// (nothing stored).
bool UpdateRentalText(const QString& typed, bool printCheckOut, bool printCheckIn);
// The default text as stored.
QString DefaultRentalConfirmation();

} // namespace brv
