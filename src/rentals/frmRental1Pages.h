// The tabs of the rental window, one part each: the items out with the return panel and the
// re-stock list, an item tab (built for kinds 4, 5 and 6), the archive search and the default
// values. Each builds and lays out its controls and sets the window's members to them.
#pragma once
#include <QWidget>

class QHBoxLayout;

namespace brv {

class frmRental1;

class RentalOutPage : public QWidget {
    Q_OBJECT
public:
    RentalOutPage(frmRental1& w, QWidget* parent);
};

class RentalItemPage : public QWidget {
    Q_OBJECT
public:
    RentalItemPage(frmRental1& w, int k, QWidget* parent);

private:
    // The steps of the builder, each one group of controls, in the order the frame tabs
    // through them.
    void buildItemControls(frmRental1& w, int k);
    void buildGuestControls(frmRental1& w, int k);
    QHBoxLayout* layOutFields(frmRental1& w, int k);
    void buildSidePanels(frmRental1& w, int k, QHBoxLayout* upper);
};

class RentalSearchPage : public QWidget {
    Q_OBJECT
public:
    RentalSearchPage(frmRental1& w, QWidget* parent);
};

class RentalDefaultsPage : public QWidget {
    Q_OBJECT
public:
    RentalDefaultsPage(frmRental1& w, QWidget* parent);
};

} // namespace brv
