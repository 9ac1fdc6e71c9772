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
    TableDef indicators = tableOf<ProfilePITable>({Index({"ProfileID", "SequenceNo"}), Index({"PreferenceType"})});
    TableDef indicatorTypes = tableOf<ProfileTSTable>({Index({"PreferenceType"})});
    TableDef cards{"ProfileCC",
                   {Identity("ProfileCCID"), Int("ProfileID"), Text("CreditCardType", 50), Text("CardNumber", 50),
                    Text("Expires", 10), Memo("EncCC"), Memo("EncExp")},
                   {Index({"ProfileID"})}};
    TableDef history = tableOf<ProfileCHTable>({Index({"ProfileID", "ContactDate"})});
    TableDef groupLinks{"ProfileGL",
                        {Identity("ProfileGLID"), Int("ProfileID"), Int("GroupID"), Code("CreationDate", 10)},
                        {Index({"ProfileID"})}};
    // Filled outside the desk; the desk only deletes a profile's rows.
    TableDef outside{"ProfileLCD", {Int("ProfileID")}, {Index({"ProfileID"})}};
    TableDef trips = tableOf<ProfileTHTable>({Index({"ProfileID"})});
    return {"profiles", {profileTable(), indicators, indicatorTypes, cards, history, groupLinks, outside, trips}, {}};
}

} // namespace brv
