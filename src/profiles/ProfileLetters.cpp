/*
 * Merges a letter template with one profile's values by plain text replacement, and reads and adds
 * the named letters the templates belong to. The merge works on strings alone and touches no
 * database. A letter is a row of table Other under the letter list's type, and its OtherID is the
 * key its template is fetched by. Listing and adding catch a database failure, show it and give
 * back an empty result.
 */
#include "profiles/ProfileLetters.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"

namespace brv {

namespace {


// A code and its value; blankable codes leave with their line when the test text is blank.
struct MergeCode {
    const char* code;
    QString value;
    bool blankable;
    // Kept apart from the value because a joined city line is never blank itself: three empty
    // address fields still give a comma and spaces.
    QString blankTest;
};

QString cityStatePostal(const ProfileAddress& a) { return a.City + ", " + a.State + " " + a.PostalCode; }

// The search resumes at the same position, since the removal pulls the following text there. The
// code must not be empty, or the loop would not end. "Dear\r\n~~~GroupName\r\nHello" becomes
// "Dear\r\nHello".
void removeCode(QString& text, const QString& code) {
    for (qsizetype at = text.indexOf(code); at >= 0; at = text.indexOf(code, at)) {
        qsizetype length = code.size();
        if (text.mid(at + length, 2) == QLatin1String("\r\n"))
            length += 2;
        else if (text.mid(at + length, 1) == QLatin1String("\n"))
            length += 1;
        text.remove(at, length);
    }
}

} // namespace

QString MergeProfileLetter(const QString& templateText, const LetterValues& v) {
    const ProfileAddress &home = v.Addresses[0], &business = v.Addresses[1], &other = v.Addresses[2];
    // The codes are replaced one after another in this order. None is the beginning of another; a
    // new code that starts with an existing one must stand before it, or the shorter one would eat
    // its front.
    const MergeCode codes[] = {
        {"~~~AddressBusinessLine1", business.Address, true, business.Address},
        {"~~~AddressBusinessLine2", business.Address2, true, business.Address2},
        {"~~~AddressBusinessCityStatePostal", cityStatePostal(business), true, business.City},
        {"~~~AddressBusinessCountry", business.Country, true, business.Country},
        {"~~~AddressOtherLine1", other.Address, true, other.Address},
        {"~~~AddressOtherLine2", other.Address2, true, other.Address2},
        {"~~~AddressOtherCityStatePostal", cityStatePostal(other), true, other.City},
        {"~~~AddressOtherCountry", other.Country, true, other.Country},
        {"~~~AddressHomeLine1", home.Address, true, home.Address},
        {"~~~AddressHomeLine2", home.Address2, true, home.Address2},
        {"~~~AddressHomeCityStatePostal", cityStatePostal(home), true, home.City},
        {"~~~AddressHomeCountry", home.Country, true, home.Country},
        {"~~~DateTodayLong", v.TodayLong, false, {}},
        {"~~~DateTodayShort", v.TodayShort, false, {}},
        {"~~~GroupName", v.GroupName, true, v.GroupName},
        {"~~~JobTitle", v.JobTitle, true, v.JobTitle},
        {"~~~NameFirst", v.FirstName, false, {}},
        {"~~~NameLast", v.LastName, false, {}},
        {"~~~NameBothFirstLast", v.FirstName + " " + v.LastName, false, {}},
        {"~~~NameSender", v.Sender, false, {}},
        {"~~~NameSpouse", v.SpouseName, false, {}},
    };
    QString text = templateText;
    for (const MergeCode& c : codes) {
        const QString code = QString::fromLatin1(c.code);
        // Spaces alone count as blank. City lines are tested by the city only, so a state or
        // postal code without a city goes with the line.
        if (c.blankable && c.blankTest.trimmed().isEmpty())
            removeCode(text, code);
        else
            text.replace(code, c.value, Qt::CaseSensitive);
    }
    return text;
}

std::vector<LetterName> GetLetterNames() {
    std::vector<LetterName> names;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT OtherID, OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherValue"), {kLetterList}))
            names.push_back({r.int32("OtherID"), r.text("OtherValue").trimmed()});
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetOtherData"), QStringLiteral("modDatabaseOther"), asProcError(e));
        // Rows read before the failure are dropped too, so the caller gets the whole list or none.
        names.clear();
    }
    return names;
}

QString GetLetterTemplate(qint32 letterId) { return GetECT(letterId, kLetterList); }

// No check for an existing name is made, and the name is stored as given; GetLetterNames trims it
// on reading.
qint32 InsertCorrespondenceType(const QString& name) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("Other"), QStringLiteral("OtherID"),
                                                     {{QStringLiteral("OtherType"), kLetterList},
                                                      {QStringLiteral("OtherValue"), name}}));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertCorrespondenceType"), kModDatabase, asProcError(e));
        return 0;
    }
}

} // namespace brv
