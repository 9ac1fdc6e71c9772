// The built tabs of the reservation window, one part each: the booking grid with its booking
// fields, and the list set-up with the purge. Each builds and lays out its controls and sets
// the window's members to them.
#pragma once
#include <QWidget>

namespace brv {

class frmReservation;

class ReservationBookingPage : public QWidget {
    Q_OBJECT
public:
    ReservationBookingPage(frmReservation& w, QWidget* parent);
};

class ReservationSetupPage : public QWidget {
    Q_OBJECT
public:
    ReservationSetupPage(frmReservation& w, QWidget* parent);
};

} // namespace brv
