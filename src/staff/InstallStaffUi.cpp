/*
 * Registers a factory for each of the two staff windows under its window id, and binds the command
 * that opens the language list as a modal window over the one it came from.
 */
#include "staff/InstallStaffUi.h"

#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "requests/frmLanguage.h"
#include "requests/frmStaffPlus.h"
#include "staff/frmLanguage.h"
#include "staff/frmStaffPlus.h"

namespace brv {

void InstallStaff() {
    RegisterWindow(win::frmStaffPlus, [](QWidget* owner) { return new frmStaffPlus(owner); });
    RegisterWindow(win::frmLanguage, [](QWidget* owner) { return new frmLanguage(owner); });
    // F5: the staff members by language, from every window.
    Commands::add(cmd::StaffByLanguage, [](QWidget* origin) { OpenModal(win::frmLanguage, origin); }, win::frmLanguage);
}

} // namespace brv
