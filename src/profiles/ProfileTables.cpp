/*
 * Builds the schema of the guest profiles. Each table definition takes its columns from a struct
 * and gets its indexes here, and ProfileTables gathers them into one set named "profiles".
 */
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
    // The index on ProfileID and SequenceNo lets one profile's indicators be read in their order,
    // and its leading column serves a lookup by ProfileID alone.
    TableDef indicators = tableOf<ProfilePITable>({Index({"ProfileID", "SequenceNo"}), Index({"PreferenceType"})});
    TableDef indicatorTypes = tableOf<ProfileTSTable>({Index({"PreferenceType"})});
    TableDef cards = tableOf<ProfileCCTable>({Index({"ProfileID"})});
    TableDef history = tableOf<ProfileCHTable>({Index({"ProfileID", "ContactDate"})});
    TableDef groupLinks = tableOf<ProfileGLTable>({Index({"ProfileID"})});
    // Filled outside the desk; the desk only deletes a profile's rows.
    TableDef outside{"ProfileLCD", {Int("ProfileID")}, {Index({"ProfileID"})}};
    TableDef trips = tableOf<ProfileTHTable>({Index({"ProfileID"})});
    return {"profiles", {profileTable(), indicators, indicatorTypes, cards, history, groupLinks, outside, trips}, {}};
}

} // namespace brv
