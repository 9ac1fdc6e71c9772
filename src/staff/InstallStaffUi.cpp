#include "staff/InstallStaffUi.h"

#include "platform/Launcher.h"
#include "staff/frmLanguage.h"
#include "staff/frmStaffPlus.h"

namespace brv {

void InstallStaff() {
    Launcher::add("frmStaffPlus", [](const WindowRequest& r) { return new frmStaffPlus(r.owner); });
    Launcher::add("frmLanguage", [](const WindowRequest& r) { return new frmLanguage(r.owner); });
}

} // namespace brv
