/*
 * Makes the rental window reachable: it registers a factory under the window's id, then adds a
 * launch pad entry that opens the window by that id as a modal one.
 */
#include "rentals/InstallRentalUi.h"

#include "common/DeskPictures.h"
#include "rentals/frmRental1.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmRental1.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

// The use test and the refusal text name the same right, so a change of right must be made in
// both.
void InstallRental() {
    RegisterWindow(win::frmRental1, [](QWidget* owner) { return new frmRental1(owner); });
    // Each opening from the launch pad starts afresh.
    AddLaunchPadEntry({.command = cmd::Rentals,
                       .caption = QStringLiteral("Work with the Rental and Inventory Items"),
                       .icon = DeskSignIcon(QColor(0, 137, 123), QStringLiteral("R")),
                       .mayUse = AdministratorOrRight(right::others::WorkWithRentalItems),
                       .refusal = RightRefusal(right::others::WorkWithRentalItems),
                       .window = win::frmRental1,
                       .run = [](QWidget* origin) { OpenModal(win::frmRental1, origin); }});
}

} // namespace brv
