#include "staff/InstallStaffUi.h"

#include "requests/frmLanguage.h"
#include "requests/frmStaffPlus.h"
#include "staff/frmLanguage.h"
#include "staff/frmStaffPlus.h"

namespace brv {

void InstallStaff() {
    RegisterWindow(win::frmStaffPlus, [](QWidget* owner) { return new frmStaffPlus(owner); });
    RegisterWindow(win::frmLanguage, [](QWidget* owner) { return new frmLanguage(owner); });
}

} // namespace brv
