#include "rentals/InstallRentalUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "rentals/frmRental1.h"
#include "requests/CommandIds.h"
#include "requests/frmRental1.h"
#include "security/Rights.h"

namespace brv {

void InstallRental() {
    RegisterWindow(win::frmRental1, [](QWidget* owner) { return new frmRental1(owner); });
    // The launch pad's "Work with the Rental and Inventory Items": the Others right 2 unless
    // an administrator; each opening starts afresh.
    Commands::add(
        cmd::Rentals,
        [](QWidget* origin) {
            if (!App().User.IsAuthorized && !CheckSecurity(QStringLiteral("Others"), 2, App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to Work with Rental and Inventory Items."));
                return;
            }
            OpenModal(win::frmRental1, origin);
        },
        win::frmRental1);
}

} // namespace brv
