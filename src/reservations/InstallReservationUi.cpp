/*
 * Ties the reservation windows into the program at start: it registers a factory for the
 * reservation window and one for the wait list, adds the launch pad entry and binds the sign-up
 * sheet report to its print function. An opener passes only a window constant, an owner and a
 * request, and the matching factory here builds the window.
 */
#include "reservations/InstallReservationUi.h"

#include "common/DeskPictures.h"
#include "printing/PrintWindowUi.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/ReservationPrints.h"
#include "requests/frmReservation.h"
#include "requests/frmWaitList.h"
#include "reservations/SignUpSheetPrintUi.h"
#include "reservations/frmReservation.h"
#include "reservations/frmWaitList.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallReservation() {
    RegisterWindow(win::frmReservation,
                   [](QWidget* owner, const ReservationRequest& request) { return new frmReservation(request, owner); });
    // The request type of each factory has to match the type its window constant carries, here
    // WaitListRequest for frmWaitList.
    RegisterWindow(win::frmWaitList,
                   [](QWidget* owner, const WaitListRequest& request) { return new frmWaitList(request, owner); });
    // Each opening from the launch pad starts afresh with today's lists.
    AddLaunchPadEntry({.command = cmd::Reservations,
                       .caption = QStringLiteral("Work with Reservations"),
                       .icon = DeskSignIcon(QColor(57, 73, 171), QStringLiteral("Rv")),
                       .mayUse = AdministratorOrRight(right::others::WorkWithReservations),
                       .refusal = RightRefusal(right::others::WorkWithReservations),
                       .window = win::frmReservation,
                       .run = [](QWidget* origin) { OpenModal(win::frmReservation, origin, {}); }});
    // The sign-up sheet with the names booked for its activity date.
    RegisterReport(rpt::lh::PrintSignUpSheet, PrintSignUpSheet);
}

} // namespace brv
