// The profiles' seed rows.
#include "profiles/ProfileSeed.h"

namespace brv::test {

// Puts single rows into the profile tables for tests. Each method hands the inherited insert the
// table's key column, the columns its arguments fill and the caller's extra fields, and all but
// one return the key of the new row. A test makes a profile first and passes its ProfileID on to
// the methods that hang rows on it.
qint32 ProfileSeed::profile(const QVariant& lastName, const FieldsOf<ProfileTable>& fields) {
    return insert<ProfileTable>("ProfileID", {{"LastName", lastName}}, fields);
}

qint32 ProfileSeed::indicatorType(const QString& name, const FieldsOf<ProfileTSTable>& fields) {
    return insert<ProfileTSTable>("TypeID", {{"PreferenceType", name}}, fields);
}

qint32 ProfileSeed::indicator(qint32 profileId, const QString& type, const QString& value, const FieldsOf<ProfilePITable>& fields) {
    return insert<ProfilePITable>("ProfilePIID",
                  {{"ProfileID", profileId}, {"PreferenceType", type}, {"PreferenceSelection", value}}, fields);
}

qint32 ProfileSeed::card(qint32 profileId, const QString& cardType, const FieldsOf<ProfileCCTable>& fields) {
    return insert<ProfileCCTable>("ProfileCCID", {{"ProfileID", profileId}, {"CreditCardType", cardType}}, fields);
}

qint32 ProfileSeed::contactHistory(qint32 profileId, const FieldsOf<ProfileCHTable>& fields) {
    return insert<ProfileCHTable>("ContactHistoryID", {{"ProfileID", profileId}}, fields);
}

qint32 ProfileSeed::groupLink(qint32 profileId, qint32 groupId, const FieldsOf<ProfileGLTable>& fields) {
    return insert<ProfileGLTable>("ProfileGLID", {{"ProfileID", profileId}, {"GroupID", groupId}}, fields);
}

// The table is given by name here, with no table type and no extra fields. ProfileID is its key
// column and its only value, so there is no new number to hand back.
void ProfileSeed::outsideData(qint32 profileId) { insert("ProfileLCD", "ProfileID", {{"ProfileID", profileId}}); }

qint32 ProfileSeed::trip(qint32 profileId, const FieldsOf<ProfileTHTable>& fields) {
    return insert<ProfileTHTable>("ProfileTHID", {{"ProfileID", profileId}}, fields);
}

} // namespace brv::test
