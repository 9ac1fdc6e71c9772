#include "groups/InstallGroupsUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "groups/GroupLogs.h"
#include "groups/GroupRecords.h"
#include "logbook/EntryWindowReads.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileStore.h"
#include "requests/MainWindowSources.h"

namespace brv {

void InstallGroups() {
    SetProfileGroupReads({[] {
                              std::vector<ProfileGroup> out;
                              for (const auto& [id, name] : GetGroupNames()) out.push_back({id, name});
                              return out;
                          },
                          GetGroupName, CountGroupLogs});
    SetGroupLogCreator([](const GroupLogRunRequest& request) { return CreateGroupLogEntries(request, App().User); });
    MainWindowSources::setGroupNames([] {
        std::vector<GroupName> out;
        for (const auto& [id, name] : GetGroupNames()) out.push_back({name, id});
        return out;
    });
    SetGroupsComboReader(GetTheGroupsCombo);
}

} // namespace brv
