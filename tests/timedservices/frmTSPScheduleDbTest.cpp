// The schedule exceptions window through the scripted UI: exceptions with their date checks
// and kept dates, masters, deletes and the rotation of the masters into weeks.
#include "app/UserState.h"
#include "app/AppState.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "timedservices/TSWeekEditorUi.h"
#include "timedservices/TimedServiceSeed.h"
#include "timedservices/WeekSchedule.h"
#include "timedservices/frmTSPSchedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace brv;
using namespace brv::test;

namespace {

// Each test works the schedule window of one provider and then reads the ProviderSchedule table to
// see what was stored. Exceptions and masters share that table: an exception has its two dates in
// StartDate and EndDate, while a master has the word Master in StartDate and its name in EndDate,
// and `rows` tells them apart by that. The handlers take an index that selects the action: for
// `cmdSaveP_Click`, 1 sets the times of the checked days, 2 stores an exception, 3 stores a master
// and 4 rotates the masters into weeks. A test has to call `open` before it uses the control
// helpers, which look in the current window.
class ScheduleWindowTest : public DeskFixture {
protected:
    qint32 kim = 0;
    // Counts the calls of the callback given to the window, which stands for the providers page
    // rereading its list.
    int refreshed = 0;
    std::unique_ptr<frmTSPSchedule> w;

    void SetUp() override {
        DeskFixture::SetUp();
        Clock::set(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        App().User.IsAuthorized = true;
        kim = TimedServiceSeed(conn).provider("Kim");
    }
    void TearDown() override {
        // The window goes first, since its callback points back into this fixture.
        w.reset();
        DeskFixture::TearDown();
    }
    frmTSPSchedule& open() {
        // The new window is built before the assignment destroys an old one; a test that wants the
        // old one gone first resets `w` itself.
        w = std::make_unique<frmTSPSchedule>(ProviderScheduleRequest{kim, "Kim", [this] { ++refreshed; }});
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    void type(const QString& box, const QString& text) { c<QLineEdit>(box)->setText(text); }
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    // Gives each row as "start-end", in order of start date. Dates are stored as yyyy/MM/dd, so
    // text order is date order; masters all have the same start and therefore come in the order
    // they were stored.
    QStringList rows(const QString& where = "StartDate <> 'Master'") {
        QStringList out;
        for (const auto& r : conn->select("SELECT StartDate, EndDate FROM ProviderSchedule WHERE ProvidersID = ? AND " +
                                              where + " ORDER BY StartDate, PScheduleID",
                                          {kim}))
            out << r.text("StartDate") + "-" + r.text("EndDate");
        return out;
    }
    QString d(int y, int m, int day) { return ShortDateText(QDate(y, m, day)); }
};

TEST_F(ScheduleWindowTest, ExceptionSaveChecksItsDatesAndKeepsThemOnceStored) {
    open();
    EXPECT_EQ(c<QLabel>("lblName")->text(), "Kim");
    EXPECT_EQ(c<QLabel>("lblStartP")->text(), "00:00");
    struct Case {
        QString start, through;
        QString message; // "" stored
        QStringList stored;
    } cases[] = {
        {"", "", "Please enter a valid Starting Date for this Schedule Exception.  Thank you.", {}},
        {"later", "", "Please enter a valid Starting Date for this Schedule Exception.  Thank you.", {}},
        {d(2024, 5, 10), "soon", "Please enter a valid Through Date for this  Schedule Exception.  Thank you.", {}},
        {d(2024, 5, 10), d(2024, 5, 9), "The Through Date must be Equal to or Later than the Starting Date.  Thank you.", {}},
        {d(2024, 5, 10), d(2024, 5, 10), "", {"2024/05/10-2024/05/10"}},
        {d(2024, 6, 1), "", "", {"2024/05/10-2024/05/10", "2024/06/01-2024/06/01"}},
    };
    // One window serves all cases, so the stored rows add up: the last case still expects the row
    // of the case before it. A Through Date equal to the start is accepted, and a blank one is
    // stored as the start date, giving 2024/06/01-2024/06/01.
    for (const Case& k : cases) {
        ui->messages.clear();
        type("txtSelect(0)", k.start);
        type("txtSelect(1)", k.through);
        w->cmdSaveP_Click(2);
        EXPECT_EQ(lastMessage(), k.message) << k.start.toStdString() << " " << k.through.toStdString();
        EXPECT_EQ(rows(), k.stored);
    }
    EXPECT_EQ(refreshed, 2) << "the providers page rereads its list after each save";
    ASSERT_EQ(c<FlexGrid>("grdScheduleDates")->rows(), 3);

    // Opened, the dates are locked; a new week is stored under the same dates.
    w->grdScheduleDates_Click(2); // latest start first: 2024/05/10
    EXPECT_EQ(c<QLineEdit>("txtSelect(0)")->text(), d(2024, 5, 10));
    EXPECT_TRUE(c<QLineEdit>("txtSelect(0)")->isReadOnly());
    // Days count from 0 for Sunday, so 2 is Tuesday, the third character of the stored "0010000".
    c<QCheckBox>("chkOnOff(2)")->setChecked(true);
    const auto week = [&] { return scalar("SELECT WorkSchedule FROM ProviderSchedule WHERE StartDate = '2024/05/10'"); };
    // Kept to show that the refused save leaves the stored week as it was.
    const QVariant before = week();
    w->cmdSaveP_Click(1); // Set All: 00:00 to 00:00 on Tuesday, a day without time
    w->cmdSaveP_Click(2);
    EXPECT_EQ(lastMessage(), "The Work End must be later than the Work Start on the same day (Tuesday: 00:00 to 00:00).  "
                             "Thank you.");
    EXPECT_EQ(week(), before);
    c<QComboBox>("cboTime(2)")->setCurrentText("17");
    w->cmdSaveP_Click(1); // Set All: 00:00 to 17:00 on Tuesday
    w->cmdSaveP_Click(2);
    // Still two rows: saving an opened exception rewrites its row and adds none.
    EXPECT_EQ(rows(), (QStringList{"2024/05/10-2024/05/10", "2024/06/01-2024/06/01"}));
    const auto row = conn->selectOne("SELECT * FROM ProviderSchedule WHERE StartDate = '2024/05/10'");
    EXPECT_EQ(row->text("WorkSchedule"), "0010000");
    // Set All fills only the checked day. Two blank slots of five characters come before Tuesday
    // and four after it: 10 + 5 + 20 = 35 characters for seven days.
    EXPECT_EQ(row->text("StartArray"), QString(10, ' ') + "00:00" + QString(20, ' '));
    EXPECT_FALSE(c<QLineEdit>("txtSelect(0)")->isReadOnly()) << "cleared after the save";
}

TEST_F(ScheduleWindowTest, DeletesAskFirstAndNeedAnOpenRow) {
    TimedServiceSeed seed(conn);
    seed.schedule(kim, "2024/04/01", "2024/04/02");
    seed.schedule(kim, kMasterStart, "Early");
    open();
    struct Case {
        int index;
        QString message;
    } cases[] = {
        {0, "No Schedule Exception has been selected for deletion.\nNo action will occur.  Thank you."},
        {1, "No Master Schedule has been selected for deletion.\nNo action will occur.  Thank you."},
    };
    // With nothing opened the window only informs, so no answer has to be queued for these two.
    for (const Case& k : cases) {
        w->cmdDelete_Click(k.index);
        EXPECT_EQ(lastMessage(), k.message);
    }
    w->grdScheduleDates_Click(1);
    // The answer is queued before the click, because the question is asked and answered inside it.
    ui->answers.push_back(vb::vbNo);
    w->cmdDelete_Click(0);
    EXPECT_EQ(lastMessage(), "Press <Yes> to DELETE this Schedule Exception.\nPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(rows().size(), 1);
    ui->answers.push_back(vb::vbYes);
    // No grid click comes between: after a No the exception stays open, and the second Delete
    // works on the same row.
    w->cmdDelete_Click(0);
    EXPECT_TRUE(rows().isEmpty());
    w->grdMPS_Click(1);
    EXPECT_EQ(c<QLineEdit>("txtMPS")->text(), "Early");
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click(1);
    EXPECT_TRUE(rows("StartDate = 'Master'").isEmpty());
    EXPECT_EQ(c<FlexGrid>("grdMPS")->rows(), 1);
}

TEST_F(ScheduleWindowTest, MastersRotateIntoWeeksFromASunday) {
    open();
    // Two masters, stored from the editor (an empty name is a name too).
    for (const char* name : {"Late", "Early"}) {
        type("txtMPS", name);
        w->cmdSaveP_Click(3);
    }
    EXPECT_EQ(rows("StartDate = 'Master'"), (QStringList{"Master-Late", "Master-Early"}));
    EXPECT_EQ(c<FlexGrid>("grdMPS")->textMatrix(1, 1), "Early");

    // 6 March 2024 is a Wednesday; the handler moves it back to the Sunday that starts its week, 3
    // March.
    type("txtSelect(2)", d(2024, 3, 6));
    w->txtSelect2_Change();
    EXPECT_EQ(c<QLineEdit>("txtSelect(2)")->text(), "2024/03/03");

    // This exception reaches into the first week but starts before the period, so it must not stop
    // the rotation. It is stored behind the window's back, which is why the window is opened anew
    // before the rotation.
    TimedServiceSeed(conn).schedule(kim, "2024/02/25", "2024/03/05"); // overlaps only
    struct Case {
        QString weeks;
        QString message;
    } cases[] = {
        {"", "Please select the Number of Weeks."},
        {"0", "Please select the Number of Weeks."},
        {"2.5", "Please select the Number of Weeks."},
        {"3", "The Number of Weeks must be a multiple of the number of Master Schedules."},
    };
    w.reset();
    open();
    type("txtSelect(2)", "2024/03/03");
    // The date is valid throughout, so the number of weeks alone is tested. Three weeks cannot be
    // shared evenly by two masters (3 % 2 = 1), while the four used later can.
    for (const Case& k : cases) {
        type("txtWeeks", k.weeks);
        w->cmdSaveP_Click(4);
        EXPECT_EQ(lastMessage(), k.message) << k.weeks.toStdString();
    }
    type("txtSelect(2)", "");
    type("txtWeeks", "4");
    w->cmdSaveP_Click(4);
    EXPECT_EQ(lastMessage(), "Please enter a valid Starting Date for this Schedule Exception.  Thank you.");
    EXPECT_EQ(rows().size(), 1);

    type("txtSelect(2)", "2024/03/03");
    w->cmdSaveP_Click(4);
    // Four weeks from Sunday to Saturday, each ending six days after its start, beside the
    // untouched older exception.
    EXPECT_EQ(rows(), (QStringList{"2024/02/25-2024/03/05", "2024/03/03-2024/03/09", "2024/03/10-2024/03/16",
                                   "2024/03/17-2024/03/23", "2024/03/24-2024/03/30"}));
    const auto early = conn->selectOne("SELECT PScheduleID FROM ProviderSchedule WHERE EndDate = 'Early'");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProviderSchedule WHERE StartDate = '2024/03/17'").toInt(), 1);

    // Now an exception lies wholly inside the period: the rotation stops at its row.
    ui->messages.clear();
    // The weeks just stored are themselves exceptions inside the period, so the same rotation is
    // now refused. The count of five below shows that no week was written before the stop.
    w->cmdSaveP_Click(4);
    EXPECT_TRUE(lastMessage().startsWith("There is an Exception to the Default Schedule defined during the selected time "
                                         "frame.  Please see row number "))
        << lastMessage().toStdString();
    EXPECT_EQ(rows().size(), 5);
    ASSERT_TRUE(early);
}

TEST_F(ScheduleWindowTest, OneMasterRotatesAnyNumberOfWeeks) {
    open();
    w->cmdSaveP_Click(3); // a master without a name is stored all the same
    EXPECT_EQ(rows("StartDate = 'Master'"), QStringList{"Master-"});
    // With one master the multiple rule holds for every whole number of weeks, hence an odd count
    // here.
    type("txtSelect(2)", "2024/03/03");
    type("txtWeeks", "3");
    w->cmdSaveP_Click(4);
    EXPECT_EQ(rows(), (QStringList{"2024/03/03-2024/03/09", "2024/03/10-2024/03/16", "2024/03/17-2024/03/23"}));
    // Storing the master and rotating it bring one refresh between them, not two.
    EXPECT_EQ(refreshed, 1);
}

} // namespace
