// A new desk through its windows alone: the first-run account logs on and changes its
// password, opens the staff window from the Administration tab and creates a member with the
// configuration right, logs off; the member logs on (changing the password the staff window
// gave), and reaches the configuration window.
#include "app/AppState.h"
#include "app/UserState.h"
#include "config/frmConfigOpt.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "security/InstallSecurityUi.h"
#include "security/frmChangePW.h"
#include "security/frmLogon.h"
#include "staff/frmStaffPlus.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace brv;
using namespace brv::test;

namespace {

class NewSite : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        InstallSecurity(); // the real logon dialog in place of the fixture's stand-in
    }
    // The next logon dialog is typed into and confirmed; the change of password it leads to
    // gets the new password.
    void typeLogon(const QString& name, const QString& password, const QString& newPassword) {
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<frmLogon*>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return 0;
            dlg->txtLogonName->setText(name);
            dlg->txtPassword->setText(password);
            dlg->cmdOK_Click();
            return dlg->result();
        });
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<frmChangePW*>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return 0;
            dlg->txtNewPassword->setText(newPassword);
            dlg->txtVerify->setText(newPassword);
            dlg->cmdOK_Click();
            return dlg->result();
        });
    }
};

} // namespace

TEST_F(NewSite, TheFirstRunAccountCreatesAMemberWhoReachesTheConfigurationWindow) {
    frmSearch& w = load();
    AdministrationPage& admin = *w.tabPageAdministration;

    // The first-run account, with the first-run password, which it must change.
    typeLogon("CONCIERGE", "WHARFEN", "Harbor5x");
    w.Form_Activate();
    ASSERT_EQ(App().User.CurrentConcierge, "Concierge Wharfen");

    ASSERT_TRUE(w.tabControlMain->selectItem(6));
    ASSERT_FALSE(admin.cmdStaff->isHidden());
    bool created = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* staff = qobject_cast<frmStaffPlus*>(d);
        EXPECT_NE(staff, nullptr);
        if (!staff) return 0;
        staff->txtConcierge->setText("Dee Fox");
        staff->txtInitials->setText("DF");
        staff->txtUserProfile->setText("dfox");
        staff->cmdChange_Click();
        EXPECT_NE(staff->lblConciergeID->text(), "0") << "the member is saved";
        // The rights: the Administration tab and its configuration options (position 10).
        staff->tsTab->setCurrentIndex(2);
        staff->chkTabs[6]->setChecked(true);
        staff->chkTab[7][9]->setChecked(true);
        staff->cmdSave_Click(1);
        created = true;
        return 0;
    });
    admin.cmdStaff->click();
    ASSERT_TRUE(created);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    w.CommandBarMain_Execute(cmd::Logoff);
    ASSERT_TRUE(App().User.CurrentConcierge.isEmpty());

    // The member's first logon: the password the staff window gave is the logon name.
    typeLogon("dfox", "dfox", "Lantern4q");
    w.CommandBarMain_Execute(cmd::Logon);
    ASSERT_EQ(App().User.CurrentConcierge, "Dee Fox");
    EXPECT_FALSE(App().User.IsAuthorized);

    ASSERT_TRUE(w.tabControlMain->selectItem(6)) << ui->texts().join("|").toStdString();
    ASSERT_FALSE(admin.cmdConfigOpt->isHidden());
    bool reached = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* options = qobject_cast<frmConfigOpt*>(d);
        EXPECT_NE(options, nullptr);
        reached = options != nullptr;
        return 0;
    });
    ui->messages.clear();
    admin.cmdConfigOpt->click();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}
