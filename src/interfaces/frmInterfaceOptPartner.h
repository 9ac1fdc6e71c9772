// Tab 1 of "Interface Options", "Setup Open Table Interface": the restaurant partner's
// settings. Whether the desk uses the partner at all (which offers the staff's and the
// restaurants' partner IDs on their windows), the partner's site (its host, and the certificate file of the authorities to
// trust), the hotel's three numbers at the partner, the metropolitan area, the telephone a
// booking gives when the guest has none, the logbook category of partner bookings and which
// of that category's data-entry fields carries each detail of a booking. The tab shows what
// is stored when the window opens; "Save" checks the site's host and file and stores what
// the tab changed since, so another desk's save of other settings meanwhile survives.
#pragma once
#include "interfaces/OTOptions.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace brv {

class frmInterfaceOpt;

class InterfacePartnerPage : public QWidget {
    Q_OBJECT
public:
    explicit InterfacePartnerPage(frmInterfaceOpt& window);

    // The category list, cboCategory(0), which the window fills.
    QComboBox* categoryList() const { return cboCategory0; }

    // Fills the tab from the stored settings (the category list filled first).
    void GetOpenTableA();
    // The key/value settings' boxes (the default telephone, the partner's site); then the tab
    // remembers what it shows, which a save compares with.
    void loadSettings();
    // A category was chosen: each element list offers that category's field captions.
    void cboCategory_Click();
    void cmdSaveOptions_Click();

private:
    // What the tab shows, as a save would store it.
    PartnerTabValues shown() const;
    // The site's host and certificate file checked: false after saying what is wrong.
    bool siteFits();

    frmInterfaceOpt& m_window;
    PartnerTabValues m_loaded;
    QCheckBox* chkOpenTable;
    QLineEdit* txtPartnerHost;
    QLineEdit* txtPartnerCAFile;
    QLineEdit* txtOTHotelID;
    QLineEdit* txtOTPartnerID;
    QLineEdit* txtOTAreaID;
    QLineEdit* txtOTMetroName;
    QLineEdit* txtPhone;
    QComboBox* cboCategory0;
    // The fields of a booking: 0 restaurant name, 1 number in party, 2 reservation time,
    // 3 confirmation number, 4 special instructions, 5 guest telephone.
    std::array<QComboBox*, 6> cboDEElement{};
    QPushButton* cmdSaveOptions;
};

} // namespace brv
