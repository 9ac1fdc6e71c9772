// The support console's shift of every stored date: the earliest logbook reference date comes
// to the first of this month and every shifted date moves with it, on the main database and
// on the shared events' one, all or nothing.
#include "app/AppState.h"
#include "app/SettingKeys.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "config/frmQMaster.h"
#include "contacts/SharedDeskFixture.h"
#include "events/EventSeed.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfileSeed.h"
#include "quickviewer/QuickViewerSeed.h"
#include "rentals/RentalSeed.h"
#include "reservations/ReservationSeed.h"
#include "security/SecurityLog.h"
#include "support/Controls.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace brv;
using namespace brv::test;

namespace {

// The clock stands at 2026/12/13: dates move to the first of December 2026.
class DateShiftTest : public SharedDeskFixture {
protected:
    std::unique_ptr<frmQMaster> w;
    qint32 earliest = 0;

    void SetUp() override {
        openDesks(&AppState::CommonEventsOn);
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        setSetting(setting::QueryMasterUsers, "SUPPORT");
        App().User.CurrentUserProfile = "SUPPORT";
        App().User.IsAuthorized = true;
        w.reset(frmQMaster::OpenFor(nullptr));
        ASSERT_TRUE(w);
    }
    // Runs the shift, answering the question with Yes; the result lines.
    QStringList shift() {
        ui->answers.push_back(vb::vbYes);
        w->imgReset_DblClick();
        QStringList all;
        auto* list = control<QListWidget>(*w, "lstResults");
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }
    QString text(db::Connection& c, const QString& sql, const QVariant& id) { return c.scalar(sql, {id}).toString(); }
    QString main(const QString& sql, const QVariant& id) { return text(*conn, sql, id); }
    QStringList logbook() {
        QStringList rows;
        for (const auto& r : conn->select("SELECT ReferDate, ArrivalDate, EntryDate FROM LogBook ORDER BY LogID"))
            rows << r.text("ReferDate") + "|" + r.text("ArrivalDate") + "|" + r.text("EntryDate");
        return rows;
    }
};

const QString kDone = "All Logbook, Event, Group, Rental, Reservation and Daily Diary Dates have been incremented by 780 days.";

} // namespace

TEST_P(DateShiftTest, EveryShiftedDateMovesBy780Days) {
    LogbookSeed log(conn);
    const qint32 first = log.entry({{"ReferDate", "2024/10/12"}, {"ArrivalDate", ""}, {"EntryDate", "2024/10/10"},
                                    {"DepartureDate", "2024/10/20"}, {"UpdatedDate", "2024/10/11"}, {"EntryTime", "08:15"}});
    log.entry({{"ReferDate", "2024/11/01"}, {"ArrivalDate", "2024/10/31"}, {"EntryDate", "2024/11/01"}});
    const qint32 old = log.entry({{"LastName", "Archived"}});
    log.archived(old, {{"ReferDate", "2023/01/02"}, {"ArrivalDate", " "}, {"EntryDate", "2023/01/01"}});
    execute("DELETE FROM LogBook WHERE LogID = ?", {old});
    EventSeed events(*shared);
    const qint32 event = events.event("Jazz", "2024/11/02", {{"ThroughDate", "2024/11/05"}});
    const qint32 undated = events.event("Someday", "", {{"ThroughDate", "2024/11/05"}});
    qint32 mainOnly = 0;
    if (GetParam()) mainOnly = EventSeed(conn).event("Left alone", "2024/11/02");
    GroupSeed groups(conn);
    const qint32 group = groups.group("Smith Wedding", "2024/11/01", "2024/11/04");
    const qint32 noArrival = groups.group("Open", "", "2024/11/04");
    const qint32 meeting = groups.meeting(group, "2024/11/02");
    const qint32 template_ = groups.log(group, "Dinner", "Dining", "", {{"ReferDate", "2024/11/02"}});
    ProfileSeed profiles(conn);
    const qint32 profile = profiles.profile("Berg");
    const qint32 link = profiles.groupLink(profile, group, {{"CreationDate", "2024/11/03"}});
    const qint32 history = profiles.contactHistory(profile, {{"ContactDate", "2024/11/03"}});
    RentalSeed rentals(conn);
    const qint32 out = rentals.item(1, "Bikes", "Bike 1", {{"ReturnDate", "2024/11/02"}, {"ReturnTime", "10:00 AM"}});
    const qint32 inStock = rentals.item(1, "Bikes", "Bike 2", {{"ReturnDate", ""}});
    ReservationSeed reservations(conn);
    const qint32 list = reservations.list("Spa");
    // The same place on the day the earlier booking moves to: the later one moves first.
    const qint32 early = reservations.booking(list, "2024/11/02", "Berg", {{"ListItem", "10:00"}, {"AvailableHere", "Room 1"}});
    const qint32 late = reservations.booking(list, "2026/12/22", "Lind", {{"ListItem", "10:00"}, {"AvailableHere", "Room 1"}});
    QuickViewerSeed quick(conn);
    const qint32 note = quick.note("2024/11/02", "Fire drill");
    const qint32 document = quick.document("Manual", "2024/11/01", {{"ExpirationDate", "9999/12/31"}});
    const qint32 readA = quick.confirmation(document, "AP", "2024/10/31");
    const qint32 readB = quick.confirmation(document, "BL", "2024/11/02");

    EXPECT_EQ(shift(), (QStringList{kDone, ShortDateText(QDate(2024, 10, 12)) + " has become " + ShortDateText(QDate(2026, 12, 1))}));
    EXPECT_TRUE(ui->messages.size() == 1 && ui->last().text == "Do you wish to reset all dates in the Database?");

    EXPECT_EQ(logbook(), (QStringList{"2026/12/01||2026/11/29", "2026/12/21|2026/12/20|2026/12/21"}));
    EXPECT_EQ(main("SELECT DepartureDate || UpdatedDate || EntryTime FROM LogBook WHERE LogID = ?", first), "2024/10/202024/10/1108:15");
    EXPECT_EQ(main("SELECT ReferDate || '|' || ArrivalDate || '|' || EntryDate FROM LogbookArch WHERE LogID = ?", old),
              "2025/02/20| |2025/02/19");
    EXPECT_EQ(text(*shared, "SELECT StartingDate || ThroughDate FROM Event WHERE EventID = ?", event), "2026/12/222026/12/25");
    EXPECT_EQ(text(*shared, "SELECT StartingDate || ThroughDate FROM Event WHERE EventID = ?", undated), "2024/11/05");
    if (GetParam()) {
        EXPECT_EQ(main("SELECT StartingDate FROM Event WHERE EventID = ?", mainOnly), "2024/11/02");
    }
    EXPECT_EQ(main("SELECT ArrivalDate || DepartureDate FROM GroupName WHERE GroupID = ?", group), "2026/12/212026/12/24");
    EXPECT_EQ(main("SELECT ArrivalDate || DepartureDate FROM GroupName WHERE GroupID = ?", noArrival), "2024/11/04");
    EXPECT_EQ(main("SELECT MeetingDate FROM GroupSchedule WHERE GroupScheduleID = ?", meeting), "2026/12/22");
    EXPECT_EQ(main("SELECT ReferDate FROM GroupLog WHERE GroupLogID = ?", template_), "2026/12/22");
    EXPECT_EQ(main("SELECT CreationDate FROM ProfileGL WHERE ProfileGLID = ?", link), "2026/12/23");
    EXPECT_EQ(main("SELECT ContactDate FROM ProfileCH WHERE ContactHistoryID = ?", history), "2026/12/23");
    EXPECT_EQ(main("SELECT ReturnDate || ReturnTime FROM Stuff WHERE StuffID = ?", out), "2026/12/2210:00 AM");
    EXPECT_EQ(main("SELECT ReturnDate FROM Stuff WHERE StuffID = ?", inStock), "");
    EXPECT_EQ(main("SELECT ReservationDate FROM Reservation WHERE ReservationID = ?", early), "2026/12/22");
    EXPECT_EQ(main("SELECT ReservationDate FROM Reservation WHERE ReservationID = ?", late), "2029/02/09");
    EXPECT_EQ(main("SELECT NoteDate FROM DayNotes WHERE NoteID = ?", note), "2026/12/22");
    EXPECT_EQ(main("SELECT Effective || ExpirationDate FROM Documents WHERE DocumentID = ?", document), "2026/12/219999/12/31");
    EXPECT_EQ(main("SELECT DateRead FROM DocsRead WHERE DocsReadID = ?", readA), "2026/12/20");
    EXPECT_EQ(main("SELECT DateRead FROM DocsRead WHERE DocsReadID = ?", readB), "2026/12/22");

    QFile securityLog(SecurityLogPath());
    ASSERT_TRUE(securityLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(securityLog.readAll().contains("moved every date of the desk by 780 days in the Master Control Center"));

    // Done: a second run finds every date current.
    ui->messages.clear();
    EXPECT_EQ(shift(), QStringList{"All Dates are current and will not be changed."});
    EXPECT_EQ(logbook(), (QStringList{"2026/12/01||2026/11/29", "2026/12/21|2026/12/20|2026/12/21"}));
}

TEST_P(DateShiftTest, TheGuardsChangeNothingAndSaySo) {
    struct Case {
        QStringList referDates;
        const char* noteDate; // a day note's date, or none
        QString message;      // the box, or "" for none
        QStringList results;
    } cases[] = {
        {{}, nullptr, "The Logbook holds no entries, so there is no date to start from.  No dates were changed.", {}},
        {{"", "2024/10/12"}, nullptr, "The earliest Logbook reference date, \"\", is not a date.  No dates were changed.", {}},
        {{"2026/12/01", "2026/12/02"}, nullptr, "", {"All Dates are current and will not be changed."}},
        {{"2024/10/12"}, "9999/11/01",
         "Moving the dates by 780 days would carry a date past 9999/12/31.  No dates were changed.", {}},
    };
    for (const Case& c : cases) {
        execute("DELETE FROM LogBook");
        execute("DELETE FROM DayNotes");
        for (const QString& date : c.referDates) LogbookSeed(conn).entry({{"ReferDate", date}, {"EntryDate", "2024/10/12"}});
        if (c.noteDate) QuickViewerSeed(conn).note(c.noteDate, "Far away");
        const QStringList before = logbook();
        ui->messages.clear();
        EXPECT_EQ(shift(), c.results) << c.message.toStdString();
        ASSERT_EQ(ui->messages.size(), c.message.isEmpty() ? 1u : 2u) << c.message.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui->last().text, c.message);
        }
        EXPECT_EQ(logbook(), before);
    }

    // "No" at the question changes nothing either.
    LogbookSeed(conn).entry({{"ReferDate", "2024/10/12"}, {"EntryDate", "2024/10/12"}});
    ui->answers.push_back(vb::vbNo);
    w->imgReset_DblClick();
    EXPECT_EQ(conn->scalar("SELECT MIN(ReferDate) FROM LogBook").toString(), "2024/10/12");
}

TEST_P(DateShiftTest, AFailureMidwayChangesNothingOnEitherConnection) {
    LogbookSeed(conn).entry({{"ReferDate", "2024/10/12"}, {"EntryDate", "2024/10/10"}});
    const qint32 event = EventSeed(*shared).event("Jazz", "2024/11/02", {{"ThroughDate", "2024/11/05"}});
    QuickViewerSeed quick(conn);
    const qint32 document = quick.document("Manual", "2024/11/01");
    quick.confirmation(document, "AP", ""); // the last table of the pass holds no date

    EXPECT_TRUE(shift().isEmpty()) << "no result lines after a failure";
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->last().text.contains("\nOccurred at:  UpdateAllDates of Module modDatabase\n")) << ui->last().text.toStdString();
    EXPECT_EQ(logbook(), QStringList{"2024/10/12||2024/10/10"});
    EXPECT_EQ(text(*shared, "SELECT StartingDate FROM Event WHERE EventID = ?", event), "2024/11/02");
    EXPECT_EQ(main("SELECT Effective FROM Documents WHERE DocumentID = ?", document), "2024/11/01");
}

INSTANTIATE_TEST_SUITE_P(Events, DateShiftTest, ::testing::Bool(), SharedName);
