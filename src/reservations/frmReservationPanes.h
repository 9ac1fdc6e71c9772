// The tabs of the reservation window, one part each: the booking grid with its booking
// fields, the list set-up with the purge, the three look-up tabs (searches by list and by
// name, counts and wait list), and the row limits and sign-up sheets. Each builds and lays
// out its controls and sets the window's members to them.
#pragma once
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QVBoxLayout;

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

private:
    // The steps of the builder, each one group of controls, in the order the tab goes
    // through them; the frames and layouts returned are placed by layOut.
    QGroupBox* buildTypeAndInterval(frmReservation& w);
    QGridLayout* buildTimes(frmReservation& w);
    QGroupBox* buildPriceAndDays(frmReservation& w);
    QVBoxLayout* buildOptions(frmReservation& w);
    void buildItemControls(frmReservation& w);
    void layOut(frmReservation& w, QGroupBox* fraType, QGridLayout* times, QGroupBox* fraDays, QVBoxLayout* options);
    void connectHandlers(frmReservation& w);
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
