#include "reservations/InstallReservationUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmReservation.h"
#include "requests/frmWaitList.h"
#include "reservations/frmReservation.h"
#include "reservations/frmWaitList.h"
#include "security/Rights.h"

namespace brv {

void InstallReservation() {
    RegisterWindow(win::frmReservation,
                   [](QWidget* owner, const ReservationRequest& request) { return new frmReservation(request, owner); });
    RegisterWindow(win::frmWaitList,
                   [](QWidget* owner, const WaitListRequest& request) { return new frmWaitList(request, owner); });
    // The launch pad's "Work with Reservations": the Others right 3 unless an administrator;
    // each opening starts afresh with today's lists.
    Commands::add(
        cmd::Reservations,
        [](QWidget* origin) {
            App().LastActivityTime = Clock::now();
            if (!App().User.IsAuthorized && !CheckSecurity(QStringLiteral("Others"), 3, App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to Work with Reservations."));
                return;
            }
            OpenModal(win::frmReservation, origin, {});
        },
        win::frmReservation);
}

} // namespace brv
