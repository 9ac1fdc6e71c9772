// The group list and detail windows through their controls: the overlay's figures, the list of
// a day, the add and purge rights, the print request, the record's checks in their order, a
// new group's save, a failed save keeping the window, meetings and the export file.
#include "groups/GroupSeed.h"
#include "groups/frmGroups.h"
#include "groups/frmGroupsD.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmPrintObj.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

class GroupWindowsTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Jane Doe";
        App().User.IsAuthorized = true;
    }
};

} // namespace

TEST_F(GroupWindowsTest, OverlayFigures) {
    const struct {
        int text, cell;
        bool shown;
        int width, height;
    } cases[] = {{928, 1000, false, 0, 0},        {929, 1000, true, 1229, 285},   {6300, 1000, true, 6600, 285},
                 {6301, 1000, true, 6600, 495},   {19800 - 300 + 100, 2580, true, 6600, 915}};
    for (const auto& c : cases) {
        const GroupOverlay o = GroupOverlayOf(c.text, c.cell);
        EXPECT_EQ(o.shown, c.shown) << c.text;
        EXPECT_EQ(o.width, c.width) << c.text;
        EXPECT_EQ(o.height, c.height) << c.text;
    }
}

TEST_F(GroupWindowsTest, ListsTheDayStepsByKeysAndRefusesAddWithoutTheRight) {
    GroupSeed(conn).group("Acme", "2026/12/13", "2026/12/14");
    GroupSeed(conn).group("Beta", "2026/12/14", "2026/12/15");
    frmGroups list;
    auto* grid = control<FlexGrid>(&list, "grdGroup");
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 0), "Acme");
    list.txtSelect_KeyDown(Qt::Key_Up);
    ASSERT_EQ(grid->rows(), 3);
    control<QLineEdit>(&list, "txtSelect(0)")->setText("not a date");
    EXPECT_EQ(grid->rows(), 1);
    App().User.IsAuthorized = false;
    list.cmdAdd_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "You are not authorized to Add Groups.");
}

TEST_F(GroupWindowsTest, PurgeIsOfferedOnlyToThoseWhoMayDeleteGroups) {
    GroupSeed(conn).group("Gone", "2026/12/01", "2026/12/02");
    App().User.IsAuthorized = false;
    {
        frmGroups list;
        EXPECT_TRUE(control<QPushButton>(&list, "cmdGroupOldDelete")->isHidden());
        list.cmdGroupOldDelete_Click();  // not run without the right, nothing asked
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 1);
    }
    App().User.IsAuthorized = true;
    frmGroups list;
    control<QCheckBox>(&list, "chkShowAll")->setChecked(true);
    list.chkShowAll_Click();
    ui->answers.push_back(vb::vbYes);
    list.cmdGroupOldDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 0);
    EXPECT_EQ(control<FlexGrid>(&list, "grdGroup")->rows(), 1);
    EXPECT_FALSE(control<QPushButton>(&list, "cmdGroupOldDelete")->isEnabled());
}

TEST_F(GroupWindowsTest, ThePrintRequestCarriesTheListOnceItsRoutineExists) {
    GroupSeed(conn).group("Acme", "2026/12/13", "2026/12/14");
    GroupListPrint printed;
    Launcher::add(win::frmPrintObj, [&](const WindowRequest& r) -> QWidget* {
        printed = App().Print.Value.value<GroupListPrint>();
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    {
        frmGroups list;
        EXPECT_TRUE(control<QToolButton>(&list, "imgPrint")->isHidden());
    }
    RegisterReport(win::frmPrintObj, "PrintGroupList", [](PrintWindowBase&) {});
    frmGroups list;
    EXPECT_FALSE(control<QToolButton>(&list, "imgPrint")->isHidden());
    list.imgPrint_DblClick();
    EXPECT_EQ(App().Print.ReportName, "PrintGroupList");
    EXPECT_EQ(printed.rows.size(), 1u);
    EXPECT_TRUE(printed.criteria.startsWith("Groups in-house as of "));
}

TEST_F(GroupWindowsTest, SaveChecksInOrderThenStoresTheCleanedGroup) {
    int refreshed = 0;
    frmGroupsD d({0, [&] { ++refreshed; }});
    auto set = [&](const char* name, const QString& text) { control<QLineEdit>(&d, name)->setText(text); };
    const struct {
        QString name, attendees, arrival, departure, message;
    } cases[] = {
        {" ", "", "", "", "Please enter the Group Name.  Thank you."},
        {"A", "", "", "", "Please enter the number of Attendees for this Group Entry.  Thank you."},
        {"A", "1.5", "", "", "At a minimum 2 Attendees are required for a Group Entry.  Thank you."},
        {"A", "-", "", "", "At a minimum 2 Attendees are required for a Group Entry.  Thank you."},
        {"A", "2", "x", "", "Please enter a valid Arrival Date for this Group Entry.  Thank you."},
        {"A", "2", "12/20/2026", "y", "Please enter a valid Departure Date for this Group Entry.  Thank you."},
        {"A", "2", "12/20/2026", "12/19/2026", "The Departure Date must be Equal to or Later than the Arrival Date.  Thank you."},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        set("txtGroupName", c.name);
        set("txtAttendees", c.attendees);
        set("txtSelect(1)", c.arrival);
        set("txtSelect(2)", c.departure);
        EXPECT_FALSE(d.SaveGroup());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 0);
    ui->messages.clear();
    set("txtGroupName", "Smith & O'Neil");
    set("txtSelect(2)", "12/20/2026");
    d.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(scalar("SELECT GroupName FROM GroupName").toString(), "Smith and O'Neil");
    EXPECT_EQ(scalar("SELECT GroupContact FROM GroupName").toString(), " ");
    EXPECT_NE(control<QLabel>(&d, "lblGroupID")->text(), "0");
    EXPECT_TRUE(control<QWidget>(&d, "picFrame")->isHidden());
}

TEST_F(GroupWindowsTest, AnUntouchedDepartureFollowsTheWholeArrival) {
    frmGroupsD d({0, {}});
    auto* arrival = control<QLineEdit>(&d, "txtSelect(1)");
    for (const QString& typed : QStringList{"1", "12", "12/2", "12/20/2026"}) arrival->setText(typed);
    EXPECT_EQ(control<QLineEdit>(&d, "txtSelect(2)")->text(), "12/20/2026");
}

TEST_F(GroupWindowsTest, MeetingsStayWithinTheStayAndLoadBackByDoubleClick) {
    AppSeed(conn).other("Venue", "Ballroom");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    frmGroupsD d({id, {}});
    auto pick = [&](int i, const QString& text) {
        auto* box = control<QComboBox>(&d, QStringLiteral("cboTime(%1)").arg(i));
        box->setCurrentIndex(box->findText(text));
        d.cboTime_Click(i);
    };
    control<QLineEdit>(&d, "txtSelect(3)")->setText("12/13/2026");
    d.cmdSaveMS_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The Event Date must be Equal to or Earlier than the Departure Date.  Thank you.");
    control<QLineEdit>(&d, "txtSelect(3)")->setText("12/12/2026");
    for (const auto& [i, t] : std::vector<std::pair<int, QString>>{{0, "12"}, {1, "00"}, {2, "AM"}, {3, "12"}, {4, "30"}, {5, "PM"}})
        pick(i, t);
    control<QComboBox>(&d, "cboVenue")->setCurrentIndex(0);
    d.cmdSaveMS_Click();
    EXPECT_EQ(scalar("SELECT MeetingTime || '-' || EndTime || '-' || MeetingName FROM GroupSchedule").toString(), "00:00-12:30- ");
    auto* grid = control<FlexGrid>(&d, "grdSchedule");
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 1), "12:00 AM");
    EXPECT_EQ(grid->textMatrix(1, 2), "12:30 PM");
}

TEST_F(GroupWindowsTest, TheExportWritesTheStaffFileAndOpensItOnlyWhenWritten) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // A raw row: the logbook's seed builder is not linked by this program.
    conn->insert("LogBook", "LogID",
                 {{"FirstName", "Ann"}, {"LastName", "\"Quote\", Jr"}, {"EntryType", "=SUM(A1)"}, {"GroupID", id},
                  {"ReferDate", "2026/12/11"}, {"EnteredBy", "JD"}});
    frmGroupsD d({id, {}});
    d.imgCSV_DblClick();
    QFile f(App().WorkFolder + "AllGroupLogEntries.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("\"Group Name:\",\"Acme\",\"\",\"Arriving:\",\"2026/12/10\""));
    EXPECT_TRUE(text.contains("\"\"\"Quote\"\", Jr\""));
    EXPECT_TRUE(text.contains("\"'=SUM(A1)\""));
    ASSERT_EQ(ui->opened.size(), 1u);
}
