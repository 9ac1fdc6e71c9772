// The profiles' seed rows.
#include "profiles/ProfileSeed.h"

namespace brv::test {

qint32 ProfileSeed::profile(const QVariant& lastName, const Fields& fields) {
    return insert("Profile", "ProfileID", {{"LastName", lastName}}, fields);
}

qint32 ProfileSeed::indicatorType(const QString& name, const Fields& fields) {
    return insert("ProfileTS", "TypeID", {{"PreferenceType", name}}, fields);
}

qint32 ProfileSeed::indicator(qint32 profileId, const QString& type, const QString& value, const Fields& fields) {
    return insert("ProfilePI", "ProfilePIID",
                  {{"ProfileID", profileId}, {"PreferenceType", type}, {"PreferenceSelection", value}}, fields);
}

qint32 ProfileSeed::card(qint32 profileId, const QString& cardType, const Fields& fields) {
    return insert("ProfileCC", "ProfileCCID", {{"ProfileID", profileId}, {"CreditCardType", cardType}}, fields);
}

qint32 ProfileSeed::contactHistory(qint32 profileId, const Fields& fields) {
    return insert("ProfileCH", "ContactHistoryID", {{"ProfileID", profileId}}, fields);
}

qint32 ProfileSeed::groupLink(qint32 profileId, qint32 groupId, const Fields& fields) {
    return insert("ProfileGL", "ProfileGLID", {{"ProfileID", profileId}, {"GroupID", groupId}}, fields);
}

void ProfileSeed::outsideData(qint32 profileId) { insert("ProfileLCD", "ProfileID", {{"ProfileID", profileId}}); }

qint32 ProfileSeed::trip(qint32 profileId, const Fields& fields) {
    return insert("ProfileTH", "ProfileTHID", {{"ProfileID", profileId}}, fields);
}

} // namespace brv::test
