// The group list and detail windows through their controls: the overlay's figures, the list of
// a day, the add and purge rights, the print request, the record's checks in their order, a
// new group's save, a failed save keeping the window, meetings and the export file; the
// detail window's buttons by user kind, its delete, the lookup-list refill and the windows its
// actions open with the group.
#include "groups/GroupSeed.h"
#include "contacts/ContactSeed.h"
#include "security/SecuritySeed.h"
#include "groups/frmGroups.h"
#include "groups/frmGroupsD.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "common/frmCalendar.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmGroupLog.h"
#include "requests/frmOtherData.h"
#include "requests/frmPrintObj.h"
#include "requests/frmReservation.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

class GroupWindowsTest : public DeskFixture {
protected:
    // Tests start as an authorized user, so a test about a refusal has to take the right away
    // itself. The base fixture is set up first, because the user fields are laid over the state it
    // leaves.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Jane Doe";
        App().User.IsAuthorized = true;
    }
};

} // namespace

// The expected figures follow the text's width. At 929 the overlay is 300 wider than the text,
// 1229; from 6300 on it stays at 6600 and grows in height by 210 for each further line of 6300. A
// text of 19600 needs four lines, so 285 + 3 * 210 = 915. The pair 928 and 929 pins the point
// where a cell of 1000 stops being enough.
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

// Row counts include the heading row. The list opens on a day that has Acme alone, and Up moves it
// to December 14, when Acme leaves and Beta arrives, so both the arrival and the departure day
// count as days in-house.
TEST_F(GroupWindowsTest, ListsTheDayStepsByKeysAndRefusesAddWithoutTheRight) {
    GroupSeed(conn).group("Acme", "2026/12/13", "2026/12/14");
    GroupSeed(conn).group("Beta", "2026/12/14", "2026/12/15");
    frmGroups list;
    auto* grid = control<FlexGrid>(&list, "grdGroup");
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 0), "Acme");
    list.txtSelect_KeyDown(Qt::Key_Up);
    ASSERT_EQ(grid->rows(), 3);
    // Text that is no date empties the list down to its heading row and raises no message, which
    // is why the refusal below is the first one recorded.
    control<QLineEdit>(&list, "txtSelect(0)")->setText("not a date");
    EXPECT_EQ(grid->rows(), 1);
    // The right is taken away after the window was built, so this shows that the click itself
    // checks it.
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
        // The test asks isHidden and not isVisible, because the window is never shown: isVisible
        // would be false for every control, while isHidden tells whether the button was itself
        // hidden.
        EXPECT_TRUE(control<QPushButton>(&list, "cmdGroupOldDelete")->isHidden());
        list.cmdGroupOldDelete_Click();  // not run without the right, nothing asked
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 1);
    }
    App().User.IsAuthorized = true;
    // A second window is built because the first was made while the right was missing and had its
    // purge button hidden then.
    frmGroups list;
    control<QCheckBox>(&list, "chkShowAll")->setChecked(true);
    list.chkShowAll_Click();
    // The purge asks before it deletes, so the Yes has to be waiting when the click handler runs.
    ui->answers.push_back(vb::vbYes);
    list.cmdGroupOldDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 0);
    // One row is the heading alone: the purge reloaded the list, and with no group left to purge
    // its button is disabled.
    EXPECT_EQ(control<FlexGrid>(&list, "grdGroup")->rows(), 1);
    EXPECT_FALSE(control<QPushButton>(&list, "cmdGroupOldDelete")->isEnabled());
}

TEST_F(GroupWindowsTest, ThePrintRequestCarriesTheListOnceItsRoutineExists) {
    GroupSeed(conn).group("Acme", "2026/12/13", "2026/12/14");
    GroupListPrint printed;
    {
        // Not offered without the report printer.
        Launcher::remove(win::frmPrintObj);
        // This window lives in its own block, since whether the print button is offered is settled
        // for a window built while the printer is unregistered; the later one is built after the
        // registrations.
        frmGroups list;
        EXPECT_TRUE(control<QToolButton>(&list, "imgPrint")->isHidden());
    }
    Launcher::add(win::frmPrintObj, [&](const WindowRequest& r) -> QWidget* {
        printed = RequestedValue(rpt::obj::PrintGroupList);
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    // The routine does nothing; it is registered so that the report counts as existing, and this
    // has to happen before the next list window is built.
    RegisterReport(rpt::obj::PrintGroupList, [](PrintWindowBase&, const GroupListPrint&) {});
    frmGroups list;
    EXPECT_FALSE(control<QToolButton>(&list, "imgPrint")->isHidden());
    list.imgPrint_DblClick();
    EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintGroupList.text());
    // The printed rows leave out the grid's heading row, so a single seeded group gives exactly
    // one.
    EXPECT_EQ(printed.rows.size(), 1u);
    EXPECT_TRUE(printed.criteria.startsWith("Groups in-house as of "));
}

TEST_F(GroupWindowsTest, SaveChecksInOrderThenStoresTheCleanedGroup) {
    int refreshed = 0;
    // An id of 0 opens the window for a new group, and the callback counts how often the window
    // asks its opener to refresh.
    frmGroupsD d({0, [&] { ++refreshed; }});
    auto set = [&](const char* name, const QString& text) { control<QLineEdit>(&d, name)->setText(text); };
    // Each row fails at the first check its values do not satisfy, which pins the order of the
    // checks. Attendees of "1.5" and "-" are not empty, so they pass the check for a missing
    // number and fail at the minimum of 2. The last row has two valid dates and fails because the
    // 19th lies before the 20th.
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
        // Cleared for each case, so that the count of one below proves the save stopped at its
        // first failing check and did not report the later ones too.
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
    // The other boxes keep the values of the last failing case, 2 attendees and an arrival on
    // 12/20/2026. With the departure on the same day the save goes through, so a stay may begin
    // and end on one date.
    d.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(refreshed, 1);
    // The ampersand is spelled out as "and", while the apostrophe reaches the table unchanged. The
    // contact, never filled in, is stored as a single space and not as an empty text.
    EXPECT_EQ(scalar("SELECT GroupName FROM GroupName").toString(), "Smith and O'Neil");
    EXPECT_EQ(scalar("SELECT GroupContact FROM GroupName").toString(), " ");
    // Until the save the label stands at "0"; a number there, together with the hidden picFrame,
    // shows that the window now works on a stored group.
    EXPECT_NE(control<QLabel>(&d, "lblGroupID")->text(), "0");
    EXPECT_TRUE(control<QWidget>(&d, "picFrame")->isHidden());
}

TEST_F(GroupWindowsTest, AnUntouchedDepartureFollowsTheWholeArrival) {
    frmGroupsD d({0, {}});
    auto* arrival = control<QLineEdit>(&d, "txtSelect(1)");
    auto* departure = control<QLineEdit>(&d, "txtSelect(2)");
    // The arrival grows in steps, as if typed. Had the copying stopped after its first step, the
    // departure would read "1" and not the whole date.
    for (const QString& typed : QStringList{"1", "12", "12/2", "12/20/2026"}) arrival->setText(typed);
    EXPECT_EQ(departure->text(), "12/20/2026");

    // Typed key by key, the arrival is copied when the box is left, not at each key.
    frmGroupsD t({0, {}});
    arrival = control<QLineEdit>(&t, "txtSelect(1)");
    departure = control<QLineEdit>(&t, "txtSelect(2)");
    // Key events are sent straight to the box, which unlike setText goes through the line edit's
    // own typing path. The key code can be 0 because the line edit inserts the event's text.
    auto type = [](QLineEdit* box, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    };
    // The window is never shown, so no real focus change can be relied on; the focus-out event is
    // delivered by hand to stand for leaving the box.
    auto leave = [](QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    type(arrival, "12/15/2026");
    EXPECT_EQ(departure->text(), "");
    leave(arrival);
    EXPECT_EQ(departure->text(), "12/15/2026");
    // Typing over the copied departure replaces it, and the save takes both dates.
    departure->selectAll();
    type(departure, "12/18/2026");
    EXPECT_EQ(departure->text(), "12/18/2026");
    // The arrival changes a second time, now that the departure has been typed by hand. Leaving
    // the box must not copy the 16th over the 18th.
    arrival->selectAll();
    type(arrival, "12/16/2026");
    leave(arrival);
    EXPECT_EQ(departure->text(), "12/18/2026") << "a departure typed by the user stays";
}

TEST_F(GroupWindowsTest, MeetingsStayWithinTheStayAndLoadBackByDoubleClick) {
    AppSeed(conn).other("Venue", "Ballroom");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    frmGroupsD d({id, {}});
    // Selecting the entry is followed by the click handler for that box, called by hand. Boxes 0
    // to 2 hold the start's hour, minute and AM or PM, and boxes 3 to 5 the same for the end.
    auto pick = [&](int i, const QString& text) {
        auto* box = control<QComboBox>(&d, QStringLiteral("cboTime(%1)").arg(i));
        box->setCurrentIndex(box->findText(text));
        d.cboTime_Click(i);
    };
    // The group leaves on the 12th, so the 13th is the first date past its stay; the 12th itself
    // is accepted a few lines below.
    control<QLineEdit>(&d, "txtSelect(3)")->setText("12/13/2026");
    d.cmdSaveMS_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The Event Date must be Equal to or Earlier than the Departure Date.  Thank you.");
    control<QLineEdit>(&d, "txtSelect(3)")->setText("12/12/2026");
    // Twelve o'clock is where a conversion to 24 hours goes wrong most easily: 12:00 AM has to be
    // stored as 00:00, and 12:30 PM as 12:30.
    for (const auto& [i, t] : std::vector<std::pair<int, QString>>{{0, "12"}, {1, "00"}, {2, "AM"}, {3, "12"}, {4, "30"}, {5, "PM"}})
        pick(i, t);
    control<QComboBox>(&d, "cboVenue")->setCurrentIndex(0);
    d.cmdSaveMS_Click();
    // The name was left blank and is stored as one space, hence the space after the last dash.
    EXPECT_EQ(scalar("SELECT MeetingTime || '-' || EndTime || '-' || MeetingName FROM GroupSchedule").toString(), "00:00-12:30- ");
    // The cleared editor's labels no longer show the saved times.
    EXPECT_EQ(control<QLabel>(&d, "lblStartTime")->text(), "12:00 AM");
    EXPECT_EQ(control<QLabel>(&d, "lblEndTime")->text(), "12:00 AM");
    auto* grid = control<FlexGrid>(&d, "grdSchedule");
    ASSERT_EQ(grid->rows(), 2);
    // The grid turns the stored 00:00 and 12:30 back into the 12-hour form.
    EXPECT_EQ(grid->textMatrix(1, 1), "12:00 AM");
    EXPECT_EQ(grid->textMatrix(1, 2), "12:30 PM");
}

// A meeting's times loaded by double-click show to the minute in their boxes, a minute the list
// lacks (one another program stored) among them, and a save that leaves them stores what they
// show; the minute the list lacked goes with the next meeting's times.
TEST_F(GroupWindowsTest, MeetingTimesLoadToTheMinuteAndASaveKeepsWhatTheyShow) {
    AppSeed(conn).other("Venue", "Ballroom");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // These are the times whose minutes, 15 and 05, the boxes do not offer by themselves; the id
    // is kept so that this very row can be read after the save.
    const qint32 odd = GroupSeed(conn).meeting(id, "2026/12/10", {{"MeetingTime", "18:15"}, {"EndTime", "19:05"}});
    GroupSeed(conn).meeting(id, "2026/12/11", {{"MeetingTime", "09:20"}, {"EndTime", "10:30"}});
    frmGroupsD d({id, {}});
    d.show();
    // Showing the window only posts its layout requests. They are delivered here, so that the cell
    // position used for the mouse events is the laid-out one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* grid = control<FlexGrid>(&d, "grdSchedule");
    // Joins three neighbouring boxes: 0 gives the start time and 3 the end time, so 18:15 reads
    // "06|15|PM|".
    const auto shown = [&](int first) {
        QString t;
        for (int i = first; i < first + 3; ++i) t += control<QComboBox>(&d, QStringLiteral("cboTime(%1)").arg(i))->currentText() + "|";
        return t;
    };
    // Dates are compared after parsing and not as texts, since the grid need not write a date the
    // way the caller does. The first matching row is double-clicked.
    const auto load = [&](const QString& date) {
        for (int r = 1; r < grid->rows(); ++r)
            if (ReadDateText(grid->textMatrix(r, 0)) == vb::parseDateText(date)) {
                // A real double-click on the meeting's row.
                auto* view = grid->findChild<QTableView*>();
                // The grid gives the cell in twips while mouse events need pixels, so the centre
                // is divided by TwipsPerPixel and then mapped from the grid to the viewport of the
                // view inside it.
                const QRect twips = grid->cellRect(r, 0);
                const QPointF at = view->viewport()->mapFrom(
                    grid, QPoint(twips.center().x() / FlexGrid::TwipsPerPixel, twips.center().y() / FlexGrid::TwipsPerPixel));
                // Qt reports a double-click as press, release, double-click, release. On a release
                // the left button is no longer among the held buttons, so that event carries
                // NoButton there.
                for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                        QEvent::MouseButtonRelease}) {
                    const bool up = type == QEvent::MouseButtonRelease;
                    QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, up ? Qt::NoButton : Qt::LeftButton,
                                  Qt::NoModifier);
                    QApplication::sendEvent(view->viewport(), &e);
                }
                return;
            }
        ADD_FAILURE() << "no meeting on " << date.toStdString();
    };
    load("2026/12/10");
    EXPECT_EQ(shown(0), "06|15|PM|");
    EXPECT_EQ(shown(3), "07|05|PM|");
    // No time box is touched between the load and this save, so whatever is stored comes from what
    // the boxes show.
    d.cmdSaveMS_Click();
    EXPECT_EQ(ui->texts(), QStringList());
    EXPECT_EQ(scalar("SELECT MeetingTime || '-' || EndTime FROM GroupSchedule WHERE GroupScheduleID = ?", {odd}).toString(),
              "18:15-19:05");
    load("2026/12/11");
    EXPECT_EQ(shown(0), "09|20|AM|");
    EXPECT_EQ(shown(3), "10|30|AM|");
    // Loading the second meeting has to take out the minutes added for the first; otherwise 15 and
    // 05 would stay on offer for meetings that never had them.
    EXPECT_EQ(control<QComboBox>(&d, "cboTime(1)")->findText("15"), -1);
    EXPECT_EQ(control<QComboBox>(&d, "cboTime(4)")->findText("05"), -1);
}

// Each pick of a time part rewrites the label beside the boxes; the panel stays where it is.
TEST_F(GroupWindowsTest, PickingATimeDoesNotMoveTheMeetingPanel) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    frmGroupsD d({id, {}});
    d.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* hour = control<QComboBox>(&d, "cboTime(0)");
    auto* shown = control<QLabel>(&d, "lblStartTime");
    // Both figures are taken before the first pick. The hour box's position is measured against
    // the window, so a shift of any container between them would show as well.
    const int left = hour->mapTo(&d, QPoint()).x(), width = shown->width();
    for (const auto& [i, t] : std::vector<std::pair<int, QString>>{{0, "09"}, {1, "10"}, {2, "PM"}, {0, "11"}}) {
        auto* box = control<QComboBox>(&d, QStringLiteral("cboTime(%1)").arg(i));
        box->setCurrentIndex(box->findText(t));
        d.cboTime_Click(i);
        // A new label text may only post a request for layout; without delivering it here, the
        // comparison could pass on positions that are about to change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(shown->width(), width) << shown->text().toStdString();
        EXPECT_EQ(hour->mapTo(&d, QPoint()).x(), left) << shown->text().toStdString();
    }
}

TEST_F(GroupWindowsTest, TheExportWritesTheStaffFileAndOpensItOnlyWhenWritten) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // A raw row: the logbook's seed builder is not linked by this program.
    conn->insert("LogBook", "LogID",
                 {{"FirstName", "Ann"}, {"LastName", "\"Quote\", Jr"}, {"EntryType", "=SUM(A1)"}, {"GroupID", id},
                  {"ReferDate", "2026/12/11"}, {"EnteredBy", "JD"}});
    // The folder ends in a slash because the file name is appended to it directly, as in the path
    // opened below.
    App().WorkFolder = home.path() + "/";
    frmGroupsD d({id, {}});
    d.imgCSV_DblClick();
    QFile f(App().WorkFolder + "AllGroupLogEntries.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("\"Group Name:\",\"Acme\",\"\",\"Arriving:\",\"2026/12/10\""));
    // Quotes inside a value are doubled and the value is quoted as a whole, so the comma in the
    // last name does not split the column.
    EXPECT_TRUE(text.contains("\"\"\"Quote\"\", Jr\""));
    // A value starting with an equals sign gets an apostrophe in front, so that a spreadsheet
    // reads it as text and does not evaluate it as a formula.
    EXPECT_TRUE(text.contains("\"'=SUM(A1)\""));
    ASSERT_EQ(ui->opened.size(), 1u);
}

TEST_F(GroupWindowsTest, DetailButtonsFollowTheUsersKindAndRights) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    Launcher::add(win::frmContactDoc, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    // Shown and enabled are separate results. Securing the groups leaves the buttons visible but
    // disabled for a member with right 8, the last digit of the Others text, while the
    // administrator keeps them enabled under the same option.
    const struct {
        const char* who;
        bool admin, restricted, secure;
        QString others;  // the Others rights; "-" for no rights row
        bool shown, enabled;
    } cases[] = {
        {"administrator", true, false, true, "-", true, true},
        {"member with right 8", false, false, false, "00000001", true, true},
        {"member with right 8, groups secured", false, false, true, "00000001", true, false},
        {"member without right 8", false, false, false, "00000000", false, false},
        {"restricted", false, true, true, "-", false, false},
        {"Guest Viewer", false, false, false, "-", false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        const qint32 member = SecuritySeed(conn).member(QString::fromLatin1(c.who), QStringLiteral("M%1").arg(++n));
        // A dash leaves the member without a rights row, which is a different state from a row
        // whose digits are all 0.
        if (c.others != "-") SecuritySeed(conn).rights(member, {{"Others", c.others}});
        UserState& u = App().User;
        u.CurrentConciergeID = member;
        u.CurrentConcierge = QString::fromLatin1(c.who);
        u.IsAuthorized = c.admin;
        u.IsRestricted = c.restricted;
        App().Options.SecureGroupsFlag = c.secure;
        frmGroupsD d({id, {}});
        for (const char* name : {"cmdSave", "cmdDelete", "cmdClear", "cmdOther(1)", "cmdSaveMS", "cmdClearMS", "cmdDocLink", "cmdLogbook"}) {
            auto* b = control<QPushButton>(&d, name);
            EXPECT_EQ(b->isHidden(), !c.shown) << name;
            // The Save buttons wait for a change.
            if (c.shown && std::string(name) != "cmdSave" && std::string(name) != "cmdSaveMS") {
                EXPECT_EQ(b->isEnabled(), c.enabled) << name;
            }
        }
        auto* exit = control<QPushButton>(&d, "cmdExit");
        EXPECT_TRUE(!exit->isHidden() && exit->isEnabled());
        // Typing enables Save only for those who may change the group.
        emit control<QLineEdit>(&d, "txtGroupName")->textEdited("Acme");
        EXPECT_EQ(control<QPushButton>(&d, "cmdSave")->isEnabled(), c.shown && c.enabled);
    }
}

TEST_F(GroupWindowsTest, DeleteThroughTheWindowAsksThenRemovesTheGroupAndClears) {
    GroupSeed seed(conn);
    const qint32 id = seed.group("Acme", "2026/12/10", "2026/12/12");
    seed.meeting(id, "2026/12/11");
    int refreshed = 0;
    frmGroupsD d({id, [&] { ++refreshed; }});
    // The first answer is No, which must leave the group in place; the refresh count of one
    // further down shows that this click did not notify the opener either.
    ui->answers.push_back(vb::vbNo);
    d.cmdDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 1);
    ui->answers.push_back(vb::vbYes);
    d.cmdDelete_Click();
    // Both clicks asked, so index 1 is the question that was answered with Yes.
    EXPECT_EQ(ui->messages[1].text, "Press <Yes> to DELETE this Group record.\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupName").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GroupSchedule").toInt(), 0);
    EXPECT_EQ(refreshed, 1);
    // The window stays open but goes back to its state without a group: the id reads "0", Delete
    // is disabled and picFrame is back, the reverse of what a first save does.
    EXPECT_EQ(control<QLabel>(&d, "lblGroupID")->text(), "0");
    EXPECT_FALSE(control<QPushButton>(&d, "cmdDelete")->isEnabled());
    EXPECT_FALSE(control<QWidget>(&d, "picFrame")->isHidden());
}

TEST_F(GroupWindowsTest, TheListEditorRefillsItsBoxOnlyWhenItChangedTheList) {
    AppSeed(conn).other("GroupMgr", "Ann");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    bool change = false;
    QString editedList;
    Launcher::add(win::frmOtherData, [&](const WindowRequest& r) -> QWidget* {
        const auto request = RequestOf(win::frmOtherData, r);
        editedList = request->list;
        AppSeed(conn).other("GroupMgr", change ? "Pat" : "Lee");
        if (change) request->changed = true;
        return new QDialog(r.owner);
    });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    frmGroupsD d({id, {}});
    auto* box = control<QComboBox>(&d, "cboGroupManager");
    d.cmdOther_Click(1);
    EXPECT_EQ(editedList, "GroupMgr");
    // "Lee" is in the table by now, yet the box still counts one entry: the refill follows the
    // request's changed flag and not the data.
    EXPECT_EQ(box->count(), 1);
    change = true;
    d.cmdOther_Click(1);
    // The refill picks up "Lee" from the first opening along with "Pat", which with "Ann" makes
    // three, and it leaves none of them selected.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(GroupWindowsTest, TheActionsOpenTheirWindowsWithTheGroup) {
    AppSeed(conn).other("Venue", "Ballroom");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    GroupSeed(conn).meeting(id, "2026/12/11");
    ContactDocRequest docs;
    RecordReminderRequest reminder;
    ReservationRequest reservation;
    GroupLogRequest set;
    int opened = 0;
    // Wraps a recorder into a window factory that also counts the opening, so one total covers the
    // four kinds of window.
    auto standIn = [&](auto record) {
        return [&, record](const WindowRequest& r) -> QWidget* {
            record(r);
            ++opened;
            return new QDialog(r.owner);
        };
    };
    Launcher::add(win::frmContactDoc, standIn([&](const WindowRequest& r) {
        docs = RequestOf(win::frmContactDoc, r);
        ContactSeed(conn).document(docs.ownerId, "G", {{"Description", "Floor plan"}, {"FileName", "plan.pdf"}});
    }));
    Launcher::add(win::frmEvtMessager, standIn([&](const WindowRequest& r) { reminder = RequestOf(win::frmEvtMessager, r); }));
    Launcher::add(win::frmReservation, standIn([&](const WindowRequest& r) { reservation = RequestOf(win::frmReservation, r); }));
    Launcher::add(win::frmGroupLog, standIn([&](const WindowRequest& r) { set = RequestOf(win::frmGroupLog, r); }));
    // One reply is queued for each of the four windows expected to open; the refused reservation
    // checks use none.
    for (int i = 0; i < 4; ++i) ui->modalHandlers.push_back([](QDialog*) { return 1; });
    frmGroupsD d({id, {}});

    d.cmdDocLink_Click();
    EXPECT_EQ(docs.ownerKind, "G");
    EXPECT_EQ(docs.ownerId, id);
    EXPECT_EQ(docs.ownerName, "Acme");
    auto* documents = control<FlexGrid>(&d, "grdDocument");
    ASSERT_EQ(documents->rows(), 2);
    EXPECT_EQ(documents->textMatrix(1, 0), "Floor plan");

    d.imgReminder_DblClick();
    EXPECT_EQ(reminder.kind, RecordReminderRequest::Kind::Group);
    ASSERT_EQ(reminder.values.size(), 8);
    EXPECT_EQ(reminder.values[0], "Acme");
    EXPECT_EQ(reminder.values[1], "10");

    d.cmdLogbook_Click();
    EXPECT_EQ(set.groupId, id);
    EXPECT_EQ(set.groupName, "Acme");
    // The arrival is handed over as the date box shows it and not in the form in which it was
    // seeded.
    EXPECT_EQ(set.arrival, control<QLineEdit>(&d, "txtSelect(1)")->text());
    ASSERT_EQ(set.meetings.size(), 1u);
    // A meeting travels as a row of five texts with the venue in the last place.
    EXPECT_EQ(set.meetings[0].size(), 5);
    EXPECT_EQ(set.meetings[0][4], "Ballroom");

    // The reservation check: a meeting first, then the guest is refused.
    d.imgResCheck_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please select the Event or Meeting first.  Thank you.");
    auto* grid = control<FlexGrid>(&d, "grdSchedule");
    grid->setRow(1);
    // The date and the venue are filled in beside the selected row, since the request checked
    // below carries both.
    control<QLineEdit>(&d, "txtSelect(3)")->setText(grid->textMatrix(1, 0));
    control<QComboBox>(&d, "cboVenue")->setCurrentIndex(0);
    d.imgResCheck_Click();
    EXPECT_EQ(reservation.from, ReservationRequest::From::Group);
    EXPECT_EQ(reservation.date, grid->textMatrix(1, 0));
    EXPECT_EQ(reservation.category, "Ballroom");
    EXPECT_EQ(reservation.groupName, "Acme");
    EXPECT_EQ(opened, 4);
    // Only the name changes, on the same open window and with the authorized flag still set, so
    // the refusal comes from the name read at the click. The count stays at four because no
    // further window opens.
    App().User.CurrentConcierge = "Guest Viewer";
    d.imgResCheck_Click();
    EXPECT_EQ(ui->messages.back().text,
              "As a Guest or Restricted User you do not have the ability to use Reservations.  Thank you.");
    EXPECT_EQ(opened, 4);
}
