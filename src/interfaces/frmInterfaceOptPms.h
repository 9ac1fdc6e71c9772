// Tab 4 of "Interface Options", "PMS Interface": the options of the property-management
// import file (the guest's salutation in the file, the file made by a scheduled job, and the
// format of its dates). The importer programs read them; nothing else in the desk does. "Save"
// stores what the tab changed since it was loaded, so another desk's save meanwhile survives.
#pragma once
#include "interfaces/PmsOptions.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace brv {

class frmInterfaceOpt;

class InterfacePmsPage : public QWidget {
    Q_OBJECT
public:
    explicit InterfacePmsPage(frmInterfaceOpt& window);

    // The stored options: the date button whose caption is the stored format exactly (none
    // when none is), and the two checks.
    void loadOptions();
    void optDate_Click(int index);
    void cmdSavePMS_Click();

    // The chosen date format; the stored one until a button is chosen.
    QString PmsDateFormat;

    std::array<QRadioButton*, 8> optDate{};
    QCheckBox* chkSalutation;
    QCheckBox* chkScheduled;
    QPushButton* cmdSavePMS;

private:
    PmsTabValues shown() const;
    frmInterfaceOpt& m_window;
    QButtonGroup* m_dates;
    PmsTabValues m_loaded; // what the tab showed once loaded, or stored last
};

} // namespace brv
