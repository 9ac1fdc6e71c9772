#include "profiles/InstallProfilesUi.h"

#include "common/ProfileEditRequest.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Launcher.h"
#include "printing/PrintOutput.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileStore.h"
#include "profiles/frmProfileCor.h"
#include "profiles/frmProfileEdit.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void InstallProfiles() {
    // The groups area registers its reads after this, when it is installed.
    SetProfileGroupReads({});
    SetGroupLogCreator({});
    SetGuestEmailReader(GetEmailAddress);
    SetGuestEmailLookup(GetEmailAddress);
    RegisterReport(kPrintLH, QStringLiteral("PrintLetter"), PrintLetter);
    // The request value: a ProfileEditRequest.
    Launcher::add(QStringLiteral("frmProfileEdit"), [](const WindowRequest& r) {
        return new frmProfileEdit(r.value.value<ProfileEditRequest>(), r.owner);
    });
}

} // namespace brv
