// What the main window offers: nothing that would do nothing (the incident entry, the event
// search of an area not built, a button without a command), prints only where their report
// routine is registered, and the administrator's warning about the installation's secrets.
#include "mainwindow/AdministrationPageUi.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "messaging/MessagesPageUi.h"
#include "mainwindow/OthersPageUi.h"
#include "profiles/ProfilesPageUi.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

namespace {

class MainWindowOffered : public MainWindowFixture {
protected:
    frmSearch& everyRight(Kind kind = Kind::Admin) {
        frmSearch& w = load();
        logOn(addStaff("ADA", "Ada Admin", "AA", kind,
                       {{"Tabs", "11111111"}, {"AddOns", QString(30, '1')}, {"Others", QString(25, '1')},
                        {"Globals", QString(20, '1')}}));
        return w;
    }
};

} // namespace

TEST_F(MainWindowOffered, NothingThatWouldDoNothingIsOffered) {
    frmSearch& w = everyRight();
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    EXPECT_TRUE(w.tabPageOthers->imgOthers[3]->isHidden()) << "no incident window, even for an administrator";
    EXPECT_TRUE(w.tabPageOthers->lblOthers[3]->isHidden());
    EXPECT_TRUE(tabPage<MessagesPage>(MainList::Messages)->pbMsgButton0->isHidden());
    EXPECT_TRUE(tabPage<ProfilesPage>(MainList::Profiles)->optExtract[3]->isHidden()) << "\"Not Used\"";
    // Every page button on show chooses its page.
    for (int i = 0; i < 8; ++i) {
        if (w.tabPageAdministration->cmdSelect[size_t(i)]->isHidden()) continue;
        w.tabPageAdministration->cmdSelect_Click(i);
        EXPECT_EQ(w.tabPageAdministration->shownPage(), i);
    }
}

TEST_F(MainWindowOffered, APrintIsOfferedOnlyWhereItsRoutineIsRegistered) {
    standIn("frmPrintObj");
    frmSearch& w = everyRight();
    auto printShown = [&](int tab) {
        EXPECT_TRUE(w.tabControlMain->selectItem(tab)) << tab;
        EXPECT_EQ(w.commandShown(cmd::PrintBar), w.commandShown(cmd::PrintMenu)) << tab;
        return w.commandShown(cmd::PrintBar);
    };
    // Every list prints from the start (the printing and logbook areas register the routines).
    for (int tab : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(printShown(tab)) << tab;
    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    w.grdSearch[2]->setRows(3);
    ui->modalHandlers.push_back(accept);
    w.CommandBarMain_Execute(cmd::PrintBar);
    ASSERT_EQ(opened(), QStringList{"frmPrintObj"});
    EXPECT_EQ(openings[0].print.ReportName, rpt::obj::PrintLogbookList.text());

    // The guest list of the contacts prints on the papers whose window has the routine: the
    // contacts area registers it for both, and without the letterhead printer plain paper is left.
    ContactsPage& contacts = *tabPage<ContactsPage>(MainList::Contacts);
    EXPECT_FALSE(contacts.cmdPrintGLc->isHidden());
    EXPECT_FALSE(contacts.optPaper3->isHidden());
    EXPECT_FALSE(contacts.optPaper2->isHidden());
    Launcher::remove(win::frmPrintLH);
    w.ApplyOffered();
    EXPECT_FALSE(contacts.cmdPrintGLc->isHidden());
    EXPECT_TRUE(contacts.optPaper2->isHidden());
    EXPECT_TRUE(contacts.optPaper3->isChecked()) << "the one paper there is";
    // The profile list's two prints are offered with the printing area's routines.
    ProfilesPage& profiles = *tabPage<ProfilesPage>(MainList::Profiles);
    EXPECT_FALSE(profiles.optExtract[0]->isHidden());
    EXPECT_FALSE(profiles.optExtract[1]->isHidden());
    EXPECT_EQ(profiles.ExtractFormat, 0);

    // Without the report printer no list print is offered, and so the tabs without a list
    // have nothing to say either.
    Launcher::remove(win::frmPrintObj);
    w.ApplyOffered();
    for (int tab : {0, 1, 2, 3, 4, 5, 6}) EXPECT_FALSE(printShown(tab)) << tab << " no report printer";
    // Run all the same (a key, a stale menu), a print that is not offered opens nothing.
    openings.clear();
    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    w.grdSearch[2]->setRows(3);
    w.PrintMain();
    EXPECT_TRUE(openings.empty());
}

TEST_F(MainWindowOffered, AnAdministratorIsWarnedOfTheInstallationsSecretsAtLogon) {
    frmSearch& w = load();
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User);
    struct Case {
        bool ownPhrase, readableByAll;
        QStringList says; // parts of the warning; none: no box
    } cases[] = {
        {false, false, {"The built-in pass phrase is in use", "\"PassPhrase\""}},
        {true, true, {"can be read by every user"}},
        {false, true, {"The built-in pass phrase is in use", "can be read by every user"}},
        {true, false, {}},
    };
    for (const Case& c : cases) {
        writeMachineSettings(c.ownPhrase, c.readableByAll);
        ui->messages.clear();
        logOn(sam);
        EXPECT_TRUE(ui->messages.empty()) << "other users are not told";
        logOn(ada);
        if (c.says.isEmpty()) {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
        for (const QString& part : c.says) EXPECT_TRUE(ui->messages[0].text.contains(part)) << part.toStdString();
    }
    // In the masked mode the masked pass phrase counts.
    writeMachineSettings(true, false);
    App().MaskedMode = true;
    ui->messages.clear();
    logOn(ada);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("\"MaskedPassPhrase\""));
    App().MaskedMode = false;
    (void)w;
}
