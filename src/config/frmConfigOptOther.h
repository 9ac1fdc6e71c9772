// "Other Options", tab 5 of the configuration window: the logbook, search-list, messaging and
// name options, and the shared message-center page ("WebPages/Messages.htm" in the shared
// folder): "Create" makes it from the desk's template, "Edit" opens the messaging area's page
// editor on it; and who the desk's messages send users to for support.
#pragma once
#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class frmConfigOpt;
struct ConfigOptionsSave;

class ConfigOtherPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigOtherPage(frmConfigOpt& w, QWidget* parent = nullptr);

    // The boxes as stored now; "Edit" offered when the shared page exists, "Create" when not.
    void load();
    // The boxes as the page shows them, without the save's clearing.
    void putValues(ConfigOptionsSave& save) const;
    // Without guest IDs, "Make Mandatory" is cleared (and stored off); with them the
    // "GuestID" indicator type is made once.
    void fillSave(ConfigOptionsSave& save);

    // Ticking "Make Mandatory" ticks "Use Guest ID".
    void chkGuestIDMand_Click();
    void cmdCreateCenter_Click();
    void cmdEditCenter_Click();

    // The shared message-center page.
    static QString MessageCenterPath();

private:
    void offerCenter(bool exists);

    frmConfigOpt& w;
    QCheckBox* chkResidential;
    QCheckBox* chkProperCase;
    QCheckBox* chkDoNotSync;
    QCheckBox* chkGuestID;
    QCheckBox* chkGuestIDMand;
    QCheckBox* chkStartupToday;
    QCheckBox* chkShowAll;
    QCheckBox* chkYTasks;
    QCheckBox* chkAvailable;
    QCheckBox* chkMsgCtrControl;
    std::array<QRadioButton*, 2> optCityCross{};
    QCheckBox* chkAuthorizePurge;
    QCheckBox* chkDisableLUE;
    QCheckBox* chkReplaceWB;
    QCheckBox* chkRestrictMessaging;
    QPushButton* cmdCreateCenter;
    QPushButton* cmdEditCenter;
    // The add-ons of the main window's Others tab: switched off, an add-on is hidden and its
    // records are kept.
    QCheckBox* chkLostAndFound;
    QCheckBox* chkKeyControl;
    QCheckBox* chkTimedServices;
    // The support contact the desk's messages name: the telephone number a few error boxes end
    // with, and the address the missing-logo message offers for a logo's conversion.
    QLineEdit* txtSupportPhone;
    QLineEdit* txtSupportEmail;
};

} // namespace brv
