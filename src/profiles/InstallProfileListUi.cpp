#include "profiles/InstallProfileListUi.h"

#include "platform/Launcher.h"
#include "profiles/ProfileLookups.h"
#include "profiles/frmGetProfile.h"

namespace brv {

void InstallProfileList() {
    // The picker takes a ProfilePickRequest from its opener; F7 opens it without one. One
    // picker at a time: F7 inside it opens nothing.
    Launcher::add("frmGetProfile", [](const WindowRequest& r) -> QWidget* {
        if (frmGetProfile::isOpen()) return nullptr;
        return new frmGetProfile(r.owner, r.value.value<std::shared_ptr<ProfilePickRequest>>());
    });
    InstallProfilePaneReads();
}

} // namespace brv
