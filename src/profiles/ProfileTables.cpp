#include "profiles/ProfileTables.h"

namespace brv {

using namespace db;

namespace {

// One row per guest. Address1S..PostalCodeS copy the address PrimaryAddress names, as it
// stood at the last save; DocumentLink holds the guest's unit number.
TableDef profileTable() {
    std::vector<ColumnDef> columns{Identity("ProfileID"), Text("FirstName", 50), Text("LastName", 50),
                                   Since(Text("Salutation", 25), 81054), Text("DocumentLink", 100)};
    for (const char* suffix : {"", "2", "3"}) {
        const QString s = QString::fromLatin1(suffix);
        // The home address's lines are Address/Address2; the others Address12/Address22 and so on.
        columns.push_back(Text(s.isEmpty() ? QStringLiteral("Address") : "Address1" + s, 50));
        columns.push_back(Text("Address2" + s, 50));
        columns.push_back(Text("City" + s, 50));
        columns.push_back(Text("State" + s, 50));
        columns.push_back(Text("Country" + s, 50));
        columns.push_back(Text("PostalCode" + s, 25));
    }
    columns.push_back(Int("PrimaryAddress", "0"));
    for (ColumnDef c : {Text("Address1S", 50), Text("Address2S", 50), Text("CityS", 50), Text("StateS", 50),
                        Text("CountryS", 50), Text("PostalCodeS", 25), Text("EmailAddress", 50),
                        Text("EmailAddressB", 50), Text("HomePhone", 25), Text("FaxPhone", 25),
                        Text("BusinessPhone", 25), Text("CellPhone", 25), Text("OtherPhone", 25), Text("Title", 50),
                        Text("AsstName", 100), Text("AsstEmailAddress", 100), Text("AsstCellPhone", 25),
                        Text("AsstBusinessPhone", 25), Text("AsstFaxPhone", 25), Text("CompanyName", 50),
                        Text("ProfileColor", 11, QStringLiteral("'&H00000000&'")), Text("ProfileType", 50),
                        Bool("ColorCode"), Bool("PublicPrivate"), Int("GroupID", "0"),
                        // the change stamp: the editor's save is refused over another desk's change
                        Int("RowVersion", "0")})
        columns.push_back(std::move(c));
    for (const char* flag : {"DNUSnailMail", "DNUEMail", "DNUEMailB", "DNUHomePhone", "DNUFaxPhone",
                             "DNUBusinessPhone", "DNUCellPhone", "DNUOtherPhone"})
        columns.push_back(Bool(QString::fromLatin1(flag)));
    return {"Profile", std::move(columns),
            {Prefix("LastName"), Index({"FirstName"}), Index({"ProfileType"}), Index({"GroupID"}),
             Index({"CompanyName"})}};
}

} // namespace

TableSet ProfileTables() {
    // Indicator values; PublicPrivate and SequenceNo are copies of the type's, kept in step.
    TableDef indicators{"ProfilePI",
                        {Identity("ProfilePIID"), Int("ProfileID"), Bool("PublicPrivate"), Int("SequenceNo", "0"),
                         Text("PreferenceType", 50), Text("PreferenceSelection", 250)},
                        {Index({"ProfileID", "SequenceNo"}), Index({"PreferenceType"})}};
    TableDef indicatorTypes{"ProfileTS",
                            {Identity("TypeID"), Text("PreferenceType", 50), Text("EntryHint", 255),
                             Text("EmailAddress", 255), Bool("PublicPrivate"), Int("SequenceNo", "0")},
                            {Index({"PreferenceType"})}};
    TableDef cards{"ProfileCC",
                   {Identity("ProfileCCID"), Int("ProfileID"), Text("CreditCardType", 50), Text("CardNumber", 50),
                    Text("Expires", 10), Memo("EncCC"), Memo("EncExp")},
                   {Index({"ProfileID"})}};
    TableDef history{"ProfileCH",
                     {Identity("ContactHistoryID"), Int("ProfileID"), Code("ContactDate", 10), Text("ContactType", 100),
                      Text("ContactResult", 100)},
                     {Index({"ProfileID", "ContactDate"})}};
    TableDef groupLinks{"ProfileGL",
                        {Identity("ProfileGLID"), Int("ProfileID"), Int("GroupID"), Code("CreationDate", 10)},
                        {Index({"ProfileID"})}};
    // Filled outside the desk; the desk only deletes a profile's rows.
    TableDef outside{"ProfileLCD", {Int("ProfileID")}, {Index({"ProfileID"})}};
    TableDef trips{"ProfileTH",
                   {Identity("ProfileTHID"), Int("ProfileID"), Text("Confirmation", 50), Text("ArrivalDate", 25),
                    Text("DepartureDate", 25)},
                   {Index({"ProfileID"})}};
    return {"profiles", {profileTable(), indicators, indicatorTypes, cards, history, groupLinks, outside, trips}, {}};
}

} // namespace brv
