/*
 * Connects the profile code to the rest of the program through registrations: e-mail lookup for
 * guests, the profile edit window, the profile report and an administration page.
 */
#include "profiles/InstallProfilesUi.h"

#include "logbook/EntryWindowReads.h"
#include "printing/PrintOutput.h"
#include "printing/PrintWindowUi.h"
#include "profiles/AdminIndicatorsPageUi.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileReportUi.h"
#include "profiles/ProfileStore.h"
#include "profiles/frmProfileEdit.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmProfileEdit.h"

namespace brv {

void InstallProfiles() {
    // The groups area registers its reads (SetProfileGroupReads, SetGroupLogCreator) when
    // it is installed.
    SetGuestEmailReader(GetEmailAddress);
    SetGuestEmailLookup(GetEmailAddress);
    RegisterWindow(win::frmProfileEdit,
                   [](QWidget* owner, const ProfileEditRequest& request) { return new frmProfileEdit(request, owner); });
    RegisterReport(rpt::obj::PrintProfileReport, PrintProfileReport);
    // Nothing is built yet: the page is made when this function is called, with the caller's
    // widget as parent, which then owns it.
    AddAdminPage({AdminPage::Indicators, QStringLiteral("Profile Indicators"),
                  [](QWidget* page) { return new AdminIndicatorsPage(page); }});
}

} // namespace brv
