// Seed rows of profiles: profiles, indicator types and values, cards, contact history, group
// links, outside data and trips. See support/Seed.h.
#pragma once
#include "profiles/ProfileTables.h"
#include "support/Seed.h"

namespace brv::test {

class ProfileSeed : public Seed {
public:
    using Seed::Seed;
    // A profile by last name (a Null one with QVariant()); returns its ProfileID.
    qint32 profile(const QVariant& lastName, const FieldsOf<ProfileTable>& fields = {});
    // An indicator type; returns its TypeID.
    qint32 indicatorType(const QString& name, const FieldsOf<ProfileTSTable>& fields = {});
    // A profile's value of an indicator type.
    qint32 indicator(qint32 profileId, const QString& type, const QString& value, const FieldsOf<ProfilePITable>& fields = {});
    // A stored card of a profile.
    qint32 card(qint32 profileId, const QString& cardType, const FieldsOf<ProfileCCTable>& fields = {});
    // A line of a profile's contact history.
    qint32 contactHistory(qint32 profileId, const FieldsOf<ProfileCHTable>& fields = {});
    // A link of a profile to a group.
    qint32 groupLink(qint32 profileId, qint32 groupId, const FieldsOf<ProfileGLTable>& fields = {});
    // A profile's row of outside data.
    void outsideData(qint32 profileId);
    // A trip of a profile.
    qint32 trip(qint32 profileId, const FieldsOf<ProfileTHTable>& fields = {});
};

} // namespace brv::test
