#include "reportwriter/InstallReportWriterUi.h"

#include "app/Addressee.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "itineraries/DesignStore.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/frmRWDefaults.h"
#include "reportwriter/frmVenCom.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmRWDefaults.h"
#include "requests/frmVenCom.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallReportWriter() {
    // The report writer asks its right itself whoever opens it (the launch pad, the print
    // options), and stands beside the main window without waiting.
    RegisterWindow(win::frmVenCom, [](QWidget* owner) -> QWidget* {
        return frmVenCom::MayOpen() ? new frmVenCom(owner) : nullptr;
    });
    RegisterWindow(win::frmRWDefaults, [](QWidget* owner) { return new frmRWDefaults(owner); });
    // On the launch pad for administrators and, by its option, for the other users the logon
    // finds.
    AddLaunchPadEntry({.command = cmd::ReportWriter,
                       .caption = QStringLiteral("Work with the Logbook Report Writer"),
                       .icon = DeskSignIcon(QColor(84, 110, 122), QStringLiteral("RW")),
                       .mayUse = AdministratorOrRight(right::others::WorkWithReportWriter),
                       .refusal = RightRefusal(right::others::WorkWithReportWriter),
                       .shownAtLogon =
                           [](const UserState& user) {
                               return !user.CurrentConcierge.isEmpty() && (user.IsAuthorized || GetOption(opt::ShowReport));
                           },
                       .window = win::frmVenCom,
                       .run = [](QWidget* origin) { OpenModeless(win::frmVenCom, origin); }});
    // A definition's staff follows its member's or group's rename.
    AddStoredAddresseeRename(RenameDefinitionStaff);
    AddStoredAddresseeUses(DefinitionStaffUses);
    // A definition's data-entry elements follow their captions' renames in the design.
    AddDesignSaveStep(CarryDefinitionCaptions);
}

} // namespace brv
