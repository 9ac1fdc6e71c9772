// "User Rights", tab 4 of the configuration window: which information only authorized users
// may change, what restricted users do not see, their rental rights, and what the guest user
// may do (disabled, or allowed to print: not both).
#pragma once
#include <QWidget>
#include <array>

class QCheckBox;

namespace brv {

class frmConfigOpt;
struct ConfigOptionsSave;

class ConfigRightsPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigRightsPage(frmConfigOpt& w, QWidget* parent = nullptr);

    // The boxes as stored now. Both guest options stored on show the guest disabled alone.
    void load();
    void fillSave(ConfigOptionsSave& save) const;

    // Ticking one of the two guest options clears the other.
    void chkDisableGuest_Click();
    void chkGuestCanPrint_Click();

private:
    QCheckBox* chkSecureContacts;
    QCheckBox* chkSecureEvents;
    QCheckBox* chkSecureGroups;
    QCheckBox* chkSecureProfiles;
    QCheckBox* chkGNotifys;
    std::array<QCheckBox*, 4> chkHideRestrict{};
    QCheckBox* chkRental4Restrict;
    QCheckBox* chkDisableGuest;
    QCheckBox* chkGuestCanPrint;
};

} // namespace brv
