#include "profiles/InstallProfileListUi.h"

#include "common/MainIcons.h"
#include "platform/Commands.h"
#include "profiles/ProfileLookups.h"
#include "profiles/ProfilesPageUi.h"
#include "profiles/frmGetProfile.h"
#include "requests/CommandIds.h"
#include "requests/MainTabsUi.h"
#include "requests/frmGetProfile.h"

namespace brv {

void InstallProfileList() {
    // The picker takes a ProfilePickRequest from its opener; F7 opens it without one. One
    // picker at a time: F7 inside it opens nothing.
    RegisterWindow(win::frmGetProfile, [](QWidget* owner, const std::shared_ptr<ProfilePickRequest>& request) -> QWidget* {
        if (frmGetProfile::isOpen()) return nullptr;
        return new frmGetProfile(owner, request);
    });
    // F7: the picker only to look up, from every window.
    Commands::add(
        cmd::PickProfile, [](QWidget* origin) { OpenModal(win::frmGetProfile, origin, nullptr); }, win::frmGetProfile);
    InstallProfilePaneReads();
    // The main window's Profiles tab: the profile list and its commands.
    AddMainTab({MainList::Profiles, QStringLiteral("Profiles"), MainIcon(MainListNumber(MainList::Profiles) + 1),
                [](MainWindowHost& host) { return new ProfilesPage(host); }});
}

} // namespace brv
