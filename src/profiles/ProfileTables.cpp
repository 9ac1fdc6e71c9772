#include "profiles/ProfileTables.h"

namespace brv {

using namespace db;

TableSet ProfileTables() {
    TableDef profile{"Profile", {Identity("ProfileID"), Text("LastName", 50), Text("FirstName", 50),
                                 Since(Text("Salutation", 25), 81054), Text("ProfileType", 50)}};
    return {"profiles", {profile}, {}};
}

} // namespace brv
