#include "profiles/ProfileTables.h"

namespace brv {

using namespace db;

namespace {

TableDef profileTable() {
    return tableOf<ProfileTable>({Prefix("LastName"), Index({"FirstName"}), Index({"ProfileType"}), Index({"GroupID"}),
                                  Index({"CompanyName"})});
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
