// The tabs of the reservation window, one part each: the booking grid with its booking
// fields, the list set-up with the purge, the three look-up tabs (searches by list and by
// name, counts and wait list), and the row limits and sign-up sheets. Each builds and lays
// out its controls and sets the window's members to them.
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

// Tab 2, 3 or 4.
class ReservationSearchPage : public QWidget {
    Q_OBJECT
public:
    ReservationSearchPage(frmReservation& w, int tab, QWidget* parent);
};

// Tab 6 or 7.
class ReservationSheetPage : public QWidget {
    Q_OBJECT
public:
    ReservationSheetPage(frmReservation& w, int tab, QWidget* parent);
};

} // namespace brv
