// The availability calendar through the scripted UI, opened from the booking page: its two
// views, the location columns a choice leaves, the free services and providers at a time,
// and the picks handed back to the page (free, taken, too late, booked).
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "timedservices/DayGrid.h"
#include "timedservices/TimedServiceSeed.h"
#include "timedservices/frmTSCalendar.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace brv;
using namespace brv::test;

namespace {

// Each test stores bookings for one day, opens the booking page on that day and works the calendar
// window the page puts up, then checks the calendar's grid or what a pick left on the page.
// `onCalendar` joins the two windows: it queues a step for the modal dialog, presses the page's
// calendar button, and the step runs while the dialog is open. The fixture seeds two providers
// with different hours and three services in two categories, and the expected row counts and times
// follow from those hours. The day here and the date text in `book` must name the same day.
const QDate kDayTSCalendar(2026, 12, 16); // a Wednesday

class CalendarWindowTest : public DeskFixture {
protected:
    qint32 spa = 0, golf = 0, room1 = 0, room2 = 0, tee = 0, kim = 0, lee = 0, massage = 0, facial = 0, lesson = 0;
    std::unique_ptr<frmTimedService> page;

    void SetUp() override {
        DeskFixture::SetUp();
        Clock::set(QDateTime(kDayTSCalendar, QTime(9, 0)));
        App().User.IsAuthorized = true;
        App().User.CurrentInitials = "AD";
        AppSeed app(conn);
        spa = app.other("TService", "Spa");
        golf = app.other("TService", "Golf");
        // Room 2 is stored before Room 1, so a list in stored order would differ from the list by
        // name that the column test expects. No service is seeded at Room 2, so it shows only when
        // nothing narrows the locations.
        room2 = app.other("TSVenue", "Room 2");
        room1 = app.other("TSVenue", "Room 1");
        tee = app.other("TSVenue", "Tee");
        TimedServiceSeed seed(conn);
        kim = seed.provider("Kim");
        // Lee's hours are wider than Kim's 09:00 to 17:00 at both ends. The calendar therefore has
        // rows outside Kim's day, which the count of grey rows and the pick at 05:00 PM depend on.
        lee = seed.provider("Lee", {{"StartArray", TimedServiceSeed::everyDay("08:00")},
                                    {"EndArray", TimedServiceSeed::everyDay("18:30")}});
        massage = seed.service("Massage", spa, room1);
        facial = seed.service("Facial", spa, room1, {{"Duration", 30}});
        lesson = seed.service("Lesson", golf, tee);
        // The factory must be registered before the page's calendar button is pressed; it unpacks
        // the request the page sends and hands the owner on.
        Launcher::add(win::frmTSCalendar, [](const WindowRequest& r) -> QWidget* {
            return new frmTSCalendar(r.value.value<TimedServiceCalendarRequest>(), r.owner);
        });
    }
    void TearDown() override {
        // As a member the page would otherwise live until the fixture object is destroyed, which
        // is after the base teardown has run.
        page.reset();
        DeskFixture::TearDown();
    }
    template <typename T>
    T* in(QWidget& w, const QString& name) {
        return control<T>(w, name);
    }
    // The booking page on the day with the choices given; the calendar opened from it is
    // driven by the step, and its result (accepted or not) returned.
    bool onCalendar(std::function<void(frmTSCalendar&)> step, const QString& service = "Massage",
                    const QString& provider = "Kim") {
        // Choices are made only on a new page. A test that wants other choices, or a page without
        // the last case's booking, has to reset `page` first.
        if (!page) {
            page = std::make_unique<frmTimedService>();
            // The date goes in first: a change of date while no provider is chosen clears the
            // category and the service.
            in<QLineEdit>(*page, "txtSelect(11)")->setText(ShortDateText(kDayTSCalendar));
            auto choose = [&](const char* name, const QString& text) {
                QComboBox* box = in<QComboBox>(*page, name);
                box->setCurrentIndex(box->findText(text));
            };
            choose("cboCategorySS", "Spa");
            if (!service.isEmpty()) choose("cboServiceSS", service);
            if (!provider.isEmpty()) choose("cboProviderSS", provider);
        }
        // Stays -1 if no dialog runs the handler, so the call then reports "not accepted" instead
        // of passing for a pick.
        int result = -1;
        // Queued before the button is pressed, because the dialog runs inside that click. The
        // handler refers to locals of this call, so it has to run before the call returns.
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* calendar = qobject_cast<frmTSCalendar*>(d);
            EXPECT_NE(calendar, nullptr);
            if (!calendar) return 0;
            step(*calendar);
            result = calendar->result();
            return result;
        });
        page->bookingPage().cmdCheckCal_Click();
        return result == QDialog::Accepted;
    }
    static QStringList headers(FlexGrid* g) {
        QStringList out;
        for (int c = 1; c < g->cols(); ++c) out << g->textMatrix(0, c);
        return out;
    }
    static int rowOf(FlexGrid* g, const QString& time) {
        for (int r = 1; r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == time) return r;
        // A missing time fails the test without stopping it; row 1 is returned so that the cell
        // reads that follow still have a row.
        ADD_FAILURE() << "no row " << time.toStdString();
        return 1;
    }
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    qint32 book(qint32 service, qint32 provider, qint32 location, const QString& time,
                const FieldsOf<TimedServiceTable>& fields = {}) {
        return TimedServiceSeed(conn).booking(service, provider, location, "2026/12/16", time, fields);
    }
};

TEST_F(CalendarWindowTest, BothViewsLayOutTheDayWithBookingsHoursAndMeals) {
    book(massage, kim, room1, "10:00 AM", {{"FirstName", "Ann"}, {"LastName", "Guest"}, {"CategoryID", spa}});
    onCalendar(
        [&](frmTSCalendar& cal) {
            FlexGrid* g = in<FlexGrid>(cal, "grdCalendar");
            EXPECT_EQ(in<QLineEdit>(cal, "txtSelect(0)")->text(), ShortDateText(kDayTSCalendar));
            EXPECT_EQ(in<QComboBox>(cal, "cboSelect(2)")->currentText(), "Spa");
            EXPECT_EQ(g->rows(), 1) << "bookings show once a view is asked for";
            cal.cmdSearch_Click();
            // Lee's day sets the rows: 08:00 AM to 06:20 PM in steps of ten minutes gives 63, and
            // the header makes 64. The last row starts ten minutes before the day ends at 18:30.
            ASSERT_EQ(g->rows(), 64);
            EXPECT_EQ(g->textMatrix(1, 0), "08:00 AM");
            EXPECT_EQ(g->textMatrix(63, 0), "06:20 PM");
            EXPECT_EQ(headers(g), QStringList{"Room 1"}) << "the service's location";
            // The booking lasts 60 minutes and so takes six rows, 10:00 to 10:50. The guest is on
            // the first, the category and service on the second, and the colour still holds on the
            // sixth; `ten + 6` is 11:00, free again.
            const int ten = rowOf(g, "10:00 AM");
            EXPECT_EQ(g->textMatrix(ten, 1), "Ann Guest");
            EXPECT_EQ(g->textMatrix(ten + 1, 1), "Spa: Massage");
            EXPECT_EQ(g->cellBackColor(ten + 5, 1), vb::colorFromNumber(kOwnColour));
            EXPECT_EQ(g->textMatrix(ten + 6, 1), "");

            cal.cmdProvider_Click();
            EXPECT_EQ(headers(g), (QStringList{"Kim", "Lee"}));
            const QColor grey = QApplication::palette().color(QPalette::Button);
            QStringList greyed, meals;
            for (int r = 1; r < g->rows(); ++r) {
                if (g->cellBackColor(r, 1) == grey) greyed << g->textMatrix(r, 0);
                if (g->textMatrix(r, 1) == "Meal Break") meals << g->textMatrix(r, 0);
            }
            // Kim's column is grey for six rows before work, 08:00 to 08:50, and eight after it,
            // 05:10 to 06:20 PM. The row at the closing time itself, 05:00 PM, is not grey.
            EXPECT_EQ(greyed.size(), 6 + 8) << greyed.join(",").toStdString();
            EXPECT_FALSE(greyed.contains("05:00 PM"));
            EXPECT_TRUE(greyed.contains("05:10 PM"));
            // The meal from 12:00 to 1:00 PM is marked at both ends: 60 / 10 + 1 = 7 rows.
            EXPECT_EQ(meals.size(), 7);
            EXPECT_EQ(meals.front(), "12:00 PM");
            EXPECT_EQ(g->cellBackColor(rowOf(g, "12:30 PM"), 1),
                      vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor1));
            // `ten` was looked up in the location view and still fits, because both views have the
            // same time rows.
            EXPECT_EQ(g->textMatrix(ten, 1), "Ann Guest");
            EXPECT_EQ(g->textMatrix(ten, 2), "");
            cal.grdCalendar_DblClick(3, 2);
            EXPECT_EQ(lastMessage(), "We cannot book reservations from the Provider Search display.");
            cal.cmdClose_Click(0);
        },
        "Massage", "");
}

TEST_F(CalendarWindowTest, TheLocationColumnsFollowTheChoices) {
    onCalendar(
        [&](frmTSCalendar& cal) {
            FlexGrid* g = in<FlexGrid>(cal, "grdCalendar");
            auto columns = [&] {
                cal.cmdSearch_Click();
                return headers(g);
            };
            EXPECT_EQ(columns(), QStringList{"Room 1"}) << "service chosen";
            // Without a service the category decides. Massage and Facial are both at Room 1, so
            // the location appears once, not once for each service.
            cal.imgClear_Click(1);
            EXPECT_EQ(columns(), QStringList{"Room 1"}) << "the category's";
            in<QComboBox>(cal, "cboSelect(1)")->setCurrentIndex(0);
            cal.imgClear_Click(0);
            EXPECT_EQ(columns(), (QStringList{"Room 1", "Room 2", "Tee"})) << "every location, by name";
            // Golf has the single service Lesson, held at Tee.
            in<QComboBox>(cal, "cboSelect(2)")->setCurrentIndex(in<QComboBox>(cal, "cboSelect(2)")->findText("Golf"));
            EXPECT_EQ(g->rows(), 1) << "a choice empties the grid";
            EXPECT_EQ(columns(), QStringList{"Tee"});
            cal.cmdClose_Click(0);
        },
        "Massage", "");
}

TEST_F(CalendarWindowTest, APickGoesBackIntoTheBookingPageOrTheCalendarStays) {
    const qint32 own = book(massage, kim, room1, "02:00 PM", {{"CategoryID", spa}, {"LastName", "Own"}});
    const qint32 other = book(facial, lee, room1, "10:00 AM", {{"CategoryID", spa}, {"Duration", 30}});
    // Availability at 11:00 with no service chosen: the category's services, each with the
    // providers free then, by name.
    onCalendar(
        [&](frmTSCalendar& cal) {
            cal.imgClear_Click(1);
            cal.cmdSearch_Click();
            FlexGrid* g = in<FlexGrid>(cal, "grdCalendar");
            cal.grdCalendar_DblClick(rowOf(g, "11:00 AM"), 0);
            // `isHidden` reports the frame's own state; `isVisible` would also be false whenever
            // the window around it is not on screen.
            EXPECT_TRUE(in<QFrame>(cal, "picFrame")->isHidden()) << "the time column: nothing";
            cal.grdCalendar_DblClick(rowOf(g, "11:00 AM"), 1);
            FlexGrid* s = in<FlexGrid>(cal, "grdSelect");
            QStringList offers;
            for (int r = 1; r < s->rows(); ++r) offers << s->textMatrix(r, 1) + "/" + s->textMatrix(r, 2);
            // All four pairs are free at 11:00: Lee's facial ended at 10:30 and Kim's massage
            // starts at 2:00 PM. The order is by service first, then by provider.
            EXPECT_EQ(offers, (QStringList{"Facial/Kim", "Facial/Lee", "Massage/Kim", "Massage/Lee"}));
            EXPECT_FALSE(in<QFrame>(cal, "picFrame")->isHidden());
            cal.cmdClose_Click(0);
        },
        "", "");

    struct Case {
        const char* what;
        const char* time;
        // Only the sign is used below; the row to pick is found by Kim's name.
        int choice;          // the availability row picked (1 Massage/Kim; -1 none: a booked cell)
        bool closes;
        QString message;
        // Compared only when the calendar closes. "0" is what the page shows for a booking that
        // has not been stored.
        QString bookingId;   // on the page after a pick
    } cases[] = {
        {"free", "11:00 AM", 1, true, "", "0"},
        {"another's booking ahead at the location", "09:50 AM", 1, false,
         "This time slot is not available for the full duration of this service.", ""},
        {"past the day's end", "04:30 PM", 1, false, "This time slot is not available for the full duration of this service.", ""},
        {"missing row", "05:00 PM", 1, false, "This time slot is not available for the full duration of this service.", ""},
        {"inside own booking", "02:20 PM", -1, true, "", QString::number(own)},
        {"inside another's booking", "10:10 AM", -1, true, "", QString::number(other)},
    };
    // Massage needs 60 minutes. From 09:50 it would run into Lee's facial at 10:00, and from 04:30
    // PM it would end at 05:30, past Kim's 05:00. At 05:00 PM the calendar still has a row, thanks
    // to Lee, and offers Kim, but the page's grid for Kim stops at 04:50 PM and has no row to
    // select.
    for (const Case& k : cases) {
        page.reset();
        ui->messages.clear();
        const bool closed = onCalendar([&](frmTSCalendar& cal) {
            cal.cmdSearch_Click();
            FlexGrid* g = in<FlexGrid>(cal, "grdCalendar");
            cal.grdCalendar_DblClick(rowOf(g, QString::fromLatin1(k.time)), 1);
            // The double-click alone has settled the result here: a booked cell opens its booking
            // on the page, even Lee's while Kim is chosen.
            if (k.choice < 0) return; // a booked cell opens its booking
            FlexGrid* s = in<FlexGrid>(cal, "grdSelect");
            int row = 0;
            for (int r = 1; r < s->rows(); ++r)
                if (s->textMatrix(r, 2) == "Kim") row = r;
            // Row 0 is the header, so a list without Kim must end the step before the
            // double-click.
            ASSERT_GT(row, 0) << k.what;
            cal.grdSelect_DblClick(row);
            cal.cmdSelect_Click();
            if (!k.closes) {
                EXPECT_FALSE(in<QFrame>(cal, "picFrame")->isHidden()) << k.what;
            }
        });
        EXPECT_EQ(closed, k.closes) << k.what;
        EXPECT_EQ(lastMessage(), k.message) << k.what;
        if (k.closes) {
            EXPECT_EQ(in<QLabel>(*page, "lblTimedServiceID")->text(), k.bookingId) << k.what;
        }
    }
}

} // namespace
