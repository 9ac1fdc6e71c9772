// The launch pad of the Others tab: each entry's right and refusal, the windows it opens (the
// report writer without waiting), the personal message center's page, and the web-site
// import that reports completion only for a program that ran.
#include "app/HandoverState.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/OthersPageUi.h"
#include "security/MessageCenterPage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace brv;
using namespace brv::test;

class LaunchPad : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        for (const char* name : {"frmGroups", "frmRental1", "frmReservation", "frmEditMsgCtr", "frmVenCom",
                                 "frmLostAndFound", "frmKeyControl", "frmTimedService"})
            standIn(name);
    }
    OthersPage& pad() { return *window->tabPageOthers; }
    void click(QLabel* caption) {
        const QPoint at = caption->rect().center();
        QMouseEvent release(QEvent::MouseButtonRelease, at, caption->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(caption, &release);
    }
    void doubleClick(QLabel* icon) {
        const QPoint at = icon->rect().center();
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, icon->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(icon, &dbl);
    }
};

TEST_F(LaunchPad, EachEntryAsksItsRightAndOpensItsWindow) {
    struct Case {
        int index;
        QString area;
        int position;
        QString refusal;
        QString window; // empty: nothing opens
        bool modal;
    } cases[] = {
        {0, "Others", 1, "You are not authorized to Work with Groups and Conventions.", "frmGroups", true},
        {1, "Others", 2, "You are not authorized to Work with Rental and Inventory Items.", "frmRental1", true},
        {2, "Others", 3, "You are not authorized to Work with Reservations.", "frmReservation", true},
        {3, "AddOns", 4, "You are not authorized to Work with Incident Reporting.", "", false},
        {4, "Others", 4, "You are not authorized to Work with Your Personal Message Center.", "frmEditMsgCtr", true},
        {5, "Others", 5, "You are not authorized to Work with the Logbook Report Writer.", "frmVenCom", false},
        {7, "AddOns", 2, "You are not authorized to Work with Lost and Found.", "frmLostAndFound", true},
        {8, "AddOns", 1, "You are not authorized to Work with Key Control.", "frmKeyControl", true},
        {9, "AddOns", 3, "You are not authorized to Work with Timed Services.", "frmTimedService", true},
    };
    load();
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User, {{"Others", "000000"}, {"AddOns", "0000"}});
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {ada}); // an administrator is never asked
    for (const char* initials : {"SU", "AA"}) {
        CreatePersonalMessagePage(initials, "Somebody");
    }
    bool byCaption = false;
    for (const Case& c : cases) {
        for (qint32 who : {sam, ada}) {
            for (bool granted : {false, true}) {
                if (who == ada && !granted) continue;
                QString rights = c.area == "Others" ? QString(6, '0') : QString(4, '0');
                if (granted) rights[c.position - 1] = '1';
                execute(QStringLiteral("UPDATE VodezodizEver SET %1 = ? WHERE ConciergeID = ?").arg(c.area), {rights, sam});
                logOn(who);
                openings.clear();
                ui->messages.clear();
                ui->windowsShown.clear();
                if (granted && c.modal) ui->modalHandlers.push_back(accept);
                // A caption does what a double-click on its icon does.
                byCaption = !byCaption;
                if (byCaption) click(pad().lblOthers[size_t(c.index)]);
                else doubleClick(pad().imgOthers[size_t(c.index)]);

                if (!granted) {
                    EXPECT_EQ(ui->texts(), QStringList{c.refusal}) << c.index;
                    EXPECT_TRUE(openings.empty()) << c.index;
                    continue;
                }
                EXPECT_TRUE(ui->messages.empty()) << c.index << ui->texts().join("|").toStdString();
                EXPECT_EQ(opened(), c.window.isEmpty() ? QStringList{} : QStringList{c.window}) << c.index;
                if (!c.modal && !c.window.isEmpty()) {
                    EXPECT_EQ(ui->windowsShown, std::vector<QString>{c.window}) << "shown without waiting";
                    delete Launcher::openWindow(c.window);
                }
                if (c.index == 4) {
                    EXPECT_EQ(openings[0].value.toString(), PersonalMessagePagePath(who == ada ? "AA" : "SU"));
                }
                if (!openings.empty()) {
                    EXPECT_EQ(openings[0].owner, "frmSearch");
                }
            }
        }
    }
}

TEST_F(LaunchPad, APersonalPageThatDoesNotExistHasNothingToEdit) {
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    pad().imgOthers_DblClick(4);
    EXPECT_EQ(ui->texts(), QStringList{"You have not created your personal message DayBook.\r"
                                       "There is nothing to edit.  Thank you."});
    EXPECT_TRUE(openings.empty());
}

TEST_F(LaunchPad, TheWebSiteImportReportsCompletionOnlyAfterItsProgramRan) {
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User)); // no right is asked
    const QString question = "Do you wish to process the Web Site Import?";

    ui->answers.push_back(vb::vbNo);
    pad().imgOthers_DblClick(10);
    EXPECT_EQ(ui->texts(), QStringList{question});
    EXPECT_TRUE(ui->programs.empty());

    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    pad().lblOthers_Click(10);
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, App().DatabaseFolder + "WebImport.exe");
    EXPECT_TRUE(ui->programs[0].arguments.isEmpty());
    EXPECT_TRUE(ui->programs[0].waited);
    EXPECT_EQ(ui->texts(), (QStringList{question, "The Web Site Import process has completed."}));

    ui->messages.clear();
    ui->nextRunResult = {false, false, -1};
    ui->answers.push_back(vb::vbYes);
    pad().imgOthers_DblClick(10);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("Occurred at:  WaitForProcessToEnd of Module modCommon"));
}

TEST_F(LaunchPad, TheMapEntryGoesToTheAdministrationTabThroughItsRightCheck) {
    load();
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User,
                                {{"Others", "000001"}, {"Tabs", "1111110"}, {"Administration", "000000001"}});
    logOn(sam);
    ASSERT_TRUE(window->tabControlMain->selectItem(4));
    pad().imgOthers_DblClick(6);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to access this tab."});
    EXPECT_EQ(window->tabControlMain->currentIndex(), 4);
    EXPECT_EQ(App().Handover.CurrentListIndex, 4);
    EXPECT_EQ(window->tabPageAdministration->shownPage(), 0);

    ui->messages.clear();
    execute("UPDATE VodezodizEver SET Tabs = '1111111' WHERE ConciergeID = ?", {sam});
    pad().imgOthers_DblClick(6);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(window->tabControlMain->currentIndex(), 6);
    EXPECT_EQ(App().Handover.CurrentListIndex, 6);
    EXPECT_EQ(window->tabPageAdministration->shownPage(), 7);
}
