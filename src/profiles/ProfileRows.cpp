/*
 * Pairs the columns of the Profile table with the members of the profile records, one mapping for
 * each group of columns. A single row can be read through several of them in turn, since each
 * takes up just its own columns. The mappings are built at the first call and then shared by
 * reference for the rest of the program, so callers need not keep copies.
 */
#include "profiles/ProfileRows.h"

namespace brv {

const db::RowMap<ProfileRecord, ProfileTable>& ProfileRow() {
    using P = ProfileRecord;
    const db::As& trimmed = db::Trimmed;
    // The unit number is kept in the DocumentLink column, so searches for a unit must go by that
    // column. A null GroupID is read as 0, which makes "no group" and group 0 look alike in the
    // record.
    static const db::RowMap<ProfileRecord, ProfileTable> map{
        {"ProfileID", &P::ProfileID, db::ReadOnly},
        {"FirstName", &P::FirstName, trimmed},
        {"LastName", &P::LastName, trimmed},
        {"Salutation", &P::Salutation, trimmed},
        {"DocumentLink", &P::Unit, trimmed},
        {"EmailAddress", &P::EmailAddress, trimmed},
        {"EmailAddressB", &P::EmailAddressB, trimmed},
        {"HomePhone", &P::HomePhone, trimmed},
        {"FaxPhone", &P::FaxPhone, trimmed},
        {"BusinessPhone", &P::BusinessPhone, trimmed},
        {"CellPhone", &P::CellPhone, trimmed},
        {"OtherPhone", &P::OtherPhone, trimmed},
        {"Title", &P::Title, trimmed},
        {"AsstName", &P::AsstName, trimmed},
        {"AsstEmailAddress", &P::AsstEmailAddress, trimmed},
        {"AsstCellPhone", &P::AsstCellPhone, trimmed},
        {"AsstBusinessPhone", &P::AsstBusinessPhone, trimmed},
        {"AsstFaxPhone", &P::AsstFaxPhone, trimmed},
        {"CompanyName", &P::CompanyName, trimmed},
        {"ProfileType", &P::ProfileType, trimmed},
        {"ProfileColor", &P::ProfileColor},
        {"ColorCode", &P::ColorCode},
        {"PublicPrivate", &P::PublicPrivate},
        {"GroupID", &P::GroupID, db::NullGives(0)},
        {"RowVersion", &P::RowVersion, db::ReadOnly | db::NullGives(0)}};
    return map;
}

// The index goes straight into the array, so it must be 0, 1 or 2.
const db::RowMap<ProfileAddress, ProfileTable>& ProfileAddressRow(int index) {
    using A = ProfileAddress;
    const db::As& trimmed = db::Trimmed;
    // The last digit of a column name is the number of the address, counted from 1, and the first
    // address has none: "Address12" is the first line of address 2, "Address23" the second line of
    // address 3.
    static const db::RowMap<ProfileAddress, ProfileTable> maps[] = {
        {{"Address", &A::Address, trimmed},
         {"Address2", &A::Address2, trimmed},
         {"City", &A::City, trimmed},
         {"State", &A::State, trimmed},
         {"Country", &A::Country, trimmed},
         {"PostalCode", &A::PostalCode, trimmed}},
        {{"Address12", &A::Address, trimmed},
         {"Address22", &A::Address2, trimmed},
         {"City2", &A::City, trimmed},
         {"State2", &A::State, trimmed},
         {"Country2", &A::Country, trimmed},
         {"PostalCode2", &A::PostalCode, trimmed}},
        {{"Address13", &A::Address, trimmed},
         {"Address23", &A::Address2, trimmed},
         {"City3", &A::City, trimmed},
         {"State3", &A::State, trimmed},
         {"Country3", &A::Country, trimmed},
         {"PostalCode3", &A::PostalCode, trimmed}}};
    return maps[index];
}

// Fills the same record type as the three addresses, from the columns ending in S. The profile
// list's state and city searches run on these columns.
const db::RowMap<ProfileAddress, ProfileTable>& PrimaryCopyRow() {
    using A = ProfileAddress;
    const db::As& trimmed = db::Trimmed;
    static const db::RowMap<ProfileAddress, ProfileTable> map{
        {"Address1S", &A::Address, trimmed}, {"Address2S", &A::Address2, trimmed},
        {"CityS", &A::City, trimmed},        {"StateS", &A::State, trimmed},
        {"CountryS", &A::Country, trimmed},  {"PostalCodeS", &A::PostalCode, trimmed}};
    return map;
}

// One flag for each way of contact; the postal flag has no address number, so it is not tied to
// one of the three addresses.
const db::RowMap<DoNotUseFlags, ProfileTable>& DoNotUseRow() {
    using D = DoNotUseFlags;
    static const db::RowMap<DoNotUseFlags, ProfileTable> map{
        {"DNUSnailMail", &D::SnailMail},         {"DNUEMail", &D::EMail},         {"DNUEMailB", &D::EMailB},
        {"DNUHomePhone", &D::HomePhone},         {"DNUFaxPhone", &D::FaxPhone},   {"DNUBusinessPhone", &D::BusinessPhone},
        {"DNUCellPhone", &D::CellPhone},         {"DNUOtherPhone", &D::OtherPhone}};
    return map;
}

} // namespace brv
