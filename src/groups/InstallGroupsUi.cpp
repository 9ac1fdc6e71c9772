/*
 * Makes the groups area known to the rest of the program: it registers three windows with the
 * launcher, adds the launch pad command and the itinerary report, and hands reader and creator
 * functions to the areas that need group data. The reads sit inside the functions passed on, so
 * they run when those areas call them and not during the installation.
 */
#include "groups/InstallGroupsUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "groups/GroupItineraryUi.h"
#include "groups/frmGroupLog.h"
#include "groups/frmGroups.h"
#include "groups/frmGroupsD.h"
#include "platform/Clock.h"
#include "printing/PrintWindowUi.h"
#include "requests/CommandIds.h"
#include "requests/GroupPrints.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmGroups.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "groups/GroupLogs.h"
#include "groups/GroupRecords.h"
#include "logbook/EntryWindowReads.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileStore.h"
#include "requests/MainWindowSources.h"

namespace brv {

void InstallGroups() {
    RegisterWindow(win::frmGroups, [](QWidget* owner) { return new frmGroups(owner); });
    RegisterWindow(win::frmGroupsD,
                   [](QWidget* owner, const GroupDetailRequest& request) { return new frmGroupsD(request, owner); });
    RegisterWindow(win::frmGroupLog,
                   [](QWidget* owner, const GroupLogRequest& request) { return new frmGroupLog(request, owner); });
    AddLaunchPadEntry({.command = cmd::Groups,
                       .caption = QStringLiteral("Work with Groups and Conventions"),
                       .icon = DeskSignIcon(QColor(121, 85, 72), QStringLiteral("G")),
                       .mayUse = AdministratorOrRight(right::others::WorkWithGroups),
                       .refusal = RightRefusal(right::others::WorkWithGroups),
                       .window = win::frmGroups,
                       .run = [](QWidget* origin) {
                           OpenModal(win::frmGroups, origin);
                           // Stamped once OpenModal has returned, so activity counts from the end
                           // of the window's use.
                           App().LastActivityTime = Clock::now();
                       }});
    SetProfileGroupReads({[] {
                              std::vector<ProfileGroup> out;
                              for (const auto& [id, name] : GetGroupNames()) out.push_back({id, name});
                              return out;
                          },
                          GetGroupName, CountGroupLogs});
    // The user is read when the creator runs, not when it is installed, so the entries carry
    // whoever is signed in at that moment.
    SetGroupLogCreator([](const GroupLogRunRequest& request) { return CreateGroupLogEntries(request, App().User); });
    MainWindowSources::setGroupNames([] {
        std::vector<GroupName> out;
        // GroupName takes the name first and the ID second, the reverse of ProfileGroup above.
        for (const auto& [id, name] : GetGroupNames()) out.push_back({name, id});
        return out;
    });
    SetGroupsComboReader(GetTheGroupsCombo);
    RegisterReport(rpt::lh::PrintGroupItinerary, PrintGroupItinerary);
}

} // namespace brv
