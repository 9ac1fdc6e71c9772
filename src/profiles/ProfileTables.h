// The guest profiles' tables.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per guest. The home address's lines are Address/Address2, the others Address12/
// Address22 and so on; Address1S..PostalCodeS copy the address PrimaryAddress names, as it
// stood at the last save; DocumentLink holds the guest's unit number.
struct ProfileTable {
    static constexpr const char* name = "Profile";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ProfileID"),
        db::Text("FirstName", 50),
        db::Text("LastName", 50),
        db::Since(db::Text("Salutation", 25), 81054),
        db::Text("DocumentLink", 100),
        db::Text("Address", 50),
        db::Text("Address2", 50),
        db::Text("City", 50),
        db::Text("State", 50),
        db::Text("Country", 50),
        db::Text("PostalCode", 25),
        db::Text("Address12", 50),
        db::Text("Address22", 50),
        db::Text("City2", 50),
        db::Text("State2", 50),
        db::Text("Country2", 50),
        db::Text("PostalCode2", 25),
        db::Text("Address13", 50),
        db::Text("Address23", 50),
        db::Text("City3", 50),
        db::Text("State3", 50),
        db::Text("Country3", 50),
        db::Text("PostalCode3", 25),
        db::Int("PrimaryAddress", "0"),
        db::Text("Address1S", 50),
        db::Text("Address2S", 50),
        db::Text("CityS", 50),
        db::Text("StateS", 50),
        db::Text("CountryS", 50),
        db::Text("PostalCodeS", 25),
        db::Text("EmailAddress", 50),
        db::Text("EmailAddressB", 50),
        db::Text("HomePhone", 25),
        db::Text("FaxPhone", 25),
        db::Text("BusinessPhone", 25),
        db::Text("CellPhone", 25),
        db::Text("OtherPhone", 25),
        db::Text("Title", 50),
        db::Text("AsstName", 100),
        db::Text("AsstEmailAddress", 100),
        db::Text("AsstCellPhone", 25),
        db::Text("AsstBusinessPhone", 25),
        db::Text("AsstFaxPhone", 25),
        db::Text("CompanyName", 50),
        db::Text("ProfileColor", 11, "'&H00000000&'"),
        db::Text("ProfileType", 50),
        db::Bool("ColorCode"),
        db::Bool("PublicPrivate"),
        db::Int("GroupID", "0"),
        // the change stamp: the editor's save is refused over another desk's change
        db::Int("RowVersion", "0"),
        db::Bool("DNUSnailMail"),
        db::Bool("DNUEMail"),
        db::Bool("DNUEMailB"),
        db::Bool("DNUHomePhone"),
        db::Bool("DNUFaxPhone"),
        db::Bool("DNUBusinessPhone"),
        db::Bool("DNUCellPhone"),
        db::Bool("DNUOtherPhone")};
};

// Indicator values; PublicPrivate and SequenceNo are copies of the type's, kept in step.
struct ProfilePITable {
    static constexpr const char* name = "ProfilePI";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ProfilePIID"),       db::Int("ProfileID"),          db::Bool("PublicPrivate"),
        db::Int("SequenceNo", "0"),        db::Text("PreferenceType", 50), db::Text("PreferenceSelection", 250)};
};

// The indicator types.
struct ProfileTSTable {
    static constexpr const char* name = "ProfileTS";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("TypeID"),           db::Text("PreferenceType", 50), db::Text("EntryHint", 255),
        db::Text("EmailAddress", 255),    db::Bool("PublicPrivate"),      db::Int("SequenceNo", "0")};
};

// The contact history of a profile.
struct ProfileCHTable {
    static constexpr const char* name = "ProfileCH";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ContactHistoryID"), db::Int("ProfileID"),          db::Code("ContactDate", 10),
        db::Text("ContactType", 100),     db::Text("ContactResult", 100)};
};

// The trips of a profile.
struct ProfileTHTable {
    static constexpr const char* name = "ProfileTH";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ProfileTHID"),      db::Int("ProfileID"),          db::Text("Confirmation", 50),
        db::Text("ArrivalDate", 25),      db::Text("DepartureDate", 25)};
};

// A profile's payment cards: the shown number masked, the number and expiry kept encrypted.
struct ProfileCCTable {
    static constexpr const char* name = "ProfileCC";
    static constexpr db::ColumnDecl columns[] = {db::Identity("ProfileCCID"), db::Int("ProfileID"),
                                                 db::Text("CreditCardType", 50), db::Text("CardNumber", 50),
                                                 db::Text("Expires", 10), db::Memo("EncCC"), db::Memo("EncExp")};
};

// A profile's links to groups.
struct ProfileGLTable {
    static constexpr const char* name = "ProfileGL";
    static constexpr db::ColumnDecl columns[] = {db::Identity("ProfileGLID"), db::Int("ProfileID"), db::Int("GroupID"),
                                                 db::Code("CreationDate", 10)};
};

db::TableSet ProfileTables();

} // namespace brv
