// The Administration tab's window buttons and its first page: each button by user kind and
// right (refusal, bold mark, window, modal or not), offered only once its window is
// registered, and the page the tab opens on for who logs on.
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/MainWindowFixture.h"

#include <QPushButton>
#include <QTabWidget>

using namespace brv;
using namespace brv::test;

namespace {

class AdministrationButtons : public MainWindowFixture {
protected:
    AdministrationPage& admin() { return *window->tabPageAdministration; }
    // The bold buttons of the column, by object name.
    QStringList bold() {
        QStringList names;
        for (QPushButton* b : admin().findChildren<QPushButton*>())
            if (b->font().bold() && (b->objectName().startsWith("cmd"))) names << b->objectName();
        return names;
    }
};

} // namespace

TEST_F(AdministrationButtons, EachWindowButtonByUserKindAndRight) {
    for (const char* name : {"frmStaffPlus", "frmConfigOpt", "frmPrintOpt", "frmInterfaceOpt"}) standIn(name);
    load();
    ASSERT_FALSE(admin().cmdStaff->isHidden());
    ASSERT_FALSE(admin().cmdPrintOpt->isHidden());
    const QString general = "You are not authorized to use this Administration feature.";
    struct Button {
        QPushButton* AdministrationPage::*button;
        void (AdministrationPage::*click)();
        int position;
        QString refusal;
        QString window;
        bool modal;
    } buttons[] = {
        {&AdministrationPage::cmdStaff, &AdministrationPage::cmdStaff_Click, 5,
         "You are not authorized to Maintain Staff Information.", "frmStaffPlus", true},
        {&AdministrationPage::cmdConfigOpt, &AdministrationPage::cmdConfigOpt_Click, 10, general, "frmConfigOpt", true},
        {&AdministrationPage::cmdPrintOpt, &AdministrationPage::cmdPrintOpt_Click, 11, general, "frmPrintOpt", false},
        {&AdministrationPage::cmdInterOpt, &AdministrationPage::cmdInterOpt_Click, 12, general, "frmInterfaceOpt", true},
    };
    struct Who {
        Kind kind;
        bool granted; // the position is set in the rights
        bool opens;
    } users[] = {
        {Kind::Admin, false, true},
        {Kind::Restricted, false, true},
        {Kind::User, true, true},
        {Kind::User, false, false},
    };
    int n = 0;
    for (const Button& b : buttons) {
        for (const Who& who : users) {
            QString rights(15, '1');
            rights[b.position - 1] = who.granted ? '1' : '0';
            const QString id = QString::number(++n);
            logOn(addStaff("U" + id, "User " + id, "U" + id, who.kind, {{"Administration", rights}}));
            // Another button was the bold one before.
            admin().cmdSelect_Click(5);
            ui->messages.clear();
            ui->windowsShown.clear();
            if (who.opens && b.modal) ui->modalHandlers.push_back(accept);
            App().LastActivityTime = {};
            (admin().*b.click)();
            QPushButton* pressed = admin().*b.button;
            const std::string label = b.window.toStdString() + " user " + id.toStdString();
            if (!who.opens) {
                EXPECT_EQ(ui->texts(), QStringList{b.refusal}) << label;
                EXPECT_TRUE(openings.empty()) << label;
                EXPECT_EQ(bold(), QStringList{"cmdSelect(5)"}) << label << " a refusal changes nothing";
                continue;
            }
            EXPECT_TRUE(ui->messages.empty()) << label << ui->texts().join("|").toStdString();
            ASSERT_EQ(opened(), QStringList{b.window}) << label;
            EXPECT_EQ(openings[0].owner, "frmSearch");
            EXPECT_EQ(bold(), QStringList{pressed->objectName()}) << label;
            EXPECT_EQ(admin().shownPage(), 5) << "the page stays";
            if (!b.modal) {
                EXPECT_EQ(ui->windowsShown, std::vector<QString>{b.window}) << "without waiting";
                EXPECT_FALSE(App().LastActivityTime.isValid());
                delete Launcher::openWindow(b.window);
            } else {
                // The staff and configuration windows stamp the activity when they close.
                EXPECT_EQ(App().LastActivityTime.isValid(), b.position == 5 || b.position == 10) << label;
            }
        }
    }
}

TEST_F(AdministrationButtons, AButtonIsOfferedOnlyWhileItsWindowIsRegistered) {
    Launcher::remove("frmStaffPlus");
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    // The print and interface options are not built yet; the configuration window is.
    EXPECT_TRUE(admin().cmdStaff->isHidden());
    EXPECT_FALSE(admin().cmdConfigOpt->isHidden());
    EXPECT_TRUE(admin().cmdPrintOpt->isHidden());
    EXPECT_TRUE(admin().cmdInterOpt->isHidden());
    admin().cmdStaff_Click();
    EXPECT_TRUE(ui->modalsShown.size() == 1) << "only the logon";

    for (const char* name : {"frmStaffPlus", "frmPrintOpt", "frmInterfaceOpt"}) standIn(name);
    window->ApplyOffered();
    for (QPushButton* b : {admin().cmdStaff, admin().cmdConfigOpt, admin().cmdPrintOpt, admin().cmdInterOpt})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // The column: the first four pages, the staff window, the next four pages, the options.
    // Pages whose page is not built are not offered.
    for (int i : {0, 1, 2, 3, 7}) EXPECT_TRUE(admin().cmdSelect[size_t(i)]->isHidden()) << i;
    for (int i : {4, 5, 6}) EXPECT_FALSE(admin().cmdSelect[size_t(i)]->isHidden()) << i;
}

TEST_F(AdministrationButtons, TheLogOffSkipsOnlyTheStaffButtonsCheck) {
    standIn("frmStaffPlus");
    standIn("frmConfigOpt");
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Administration", QString(15, '0')}}));
    window->SkipAdminRightCheck = true;
    ui->modalHandlers.push_back(accept);
    admin().cmdStaff_Click();
    admin().cmdConfigOpt_Click();
    window->SkipAdminRightCheck = false;
    EXPECT_EQ(opened(), QStringList{"frmStaffPlus"});
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to use this Administration feature."});
}

TEST_F(AdministrationButtons, TheTabOpensOnTheFirstPageTheUserMayUse) {
    load();
    struct Case {
        Kind kind;
        QString rights;
        int page;     // -1: none is opened
        bool kept;    // the page holds for the logon
    } cases[] = {
        {Kind::Admin, "", 4, true},
        {Kind::User, "000001000000000", 4, true},
        {Kind::User, "000000100000000", 5, false},
        {Kind::User, "000010000000000", -1, false}, // the staff window's position opens no page
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString::number(++n);
        logOn(addStaff("U" + id, "User " + id, "U" + id, c.kind, {{"Administration", c.rights}, {"Tabs", "1111111"}}));
        ASSERT_EQ(window->tabControlMain->currentIndex(), 0) << "each logon starts on Contacts";
        ASSERT_TRUE(window->tabControlMain->selectItem(6)) << n;
        // The log-off left the first page shown, reset without a check; a user without any
        // page keeps that (empty) page.
        EXPECT_EQ(admin().shownPage(), c.page < 0 ? 0 : c.page) << n;
        EXPECT_EQ(admin().AdminPageShown, c.kept) << n;
        if (c.page >= 0) {
            EXPECT_TRUE(admin().cmdSelect[size_t(c.page)]->font().bold()) << n;
        }
        EXPECT_TRUE(ui->messages.empty()) << n << ui->texts().join("|").toStdString();
    }
}
