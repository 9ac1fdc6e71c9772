// The hotel's letter templates for guests: named letters (lookup list "B") whose plain-text
// templates live in the text store (type "B") under the letter's ID, and the merge of a
// template with the values of one profile. Merge codes begin with "~~~" and match exactly,
// letter case included; the logbook's codes ("~~~Log...") are left for the logbook's letters.
#pragma once
#include "profiles/ProfileStore.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace brv {

inline const QString kLetterList = QStringLiteral("B");

// The values a profile letter is merged with, as the editor shows them (unsaved edits
// included), and the texts of the day and the sender.
struct LetterValues {
    qint32 ProfileID = 0;
    std::array<ProfileAddress, 3> Addresses;  // home, business, other
    QString GroupName, JobTitle, FirstName, LastName, EmailAddress;
    QString SpouseName;                       // the profile's "Spouse Name" indicator
    QString Sender;                           // the logged-on user's display name
    QString TodayLong, TodayShort;            // today in the long and the short date form
};

// The template with every profile code replaced by its value. A code whose value may be
// blank (addresses, group, job title) is removed when its value is blank, together with the
// line break (CR LF, or a lone LF) right after it, so that its line disappears; the other
// codes always take their value.
QString MergeProfileLetter(const QString& templateText, const LetterValues& values);

struct LetterName {
    qint32 OtherID = 0;
    QString Name;
};
// The letters by name; none after the failure was shown.
std::vector<LetterName> GetLetterNames();
// A letter's template; "" when it has none.
QString GetLetterTemplate(qint32 letterId);

// Adds a letter name to list "B" and returns the ID of that insert (never an older letter
// of the same name); 0 after the failure was shown.
qint32 InsertCorrespondenceType(const QString& name);

} // namespace brv
