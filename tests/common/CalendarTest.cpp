/*
 * Drives the two calendar windows and the keys that step a date box, with the fixture's clock
 * stopped at 15 March 2009 so that presets, year limits and "today" have fixed answers. In the
 * picking tests, pick() queues a handler on the scripted desk and then calls OpenCalendarFor. The
 * handler works the shown window through its controls, its result goes back to the opener, and the
 * test then reads the date and the box. The three-month window is built directly and needs no
 * handler. The last test stands outside the fixture and gives its own dates, so it needs no
 * stopped clock.
 */
#include "app/AppState.h"
#include "common/frmCalendar.h"
#include "common/frmQuarter.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "support/Controls.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// Members are built in this order and destroyed in reverse, so the scripted desk is in place
// before the widgets and outlives them. The owner must come before the box, whose initializer
// takes it as parent; as parent it also deletes the box.
class CalendarTest : public ::testing::Test {
protected:
    test::ScopedUi ui;
    QWidget owner;
    QLineEdit* box = new QLineEdit(&owner);

    void SetUp() override {
        // The state is reset first and the clock set before a window is built. The years expected
        // below follow from this date: 2009 - 3 = 2006 is the first in the list, 2009 + 10 = 2019
        // the last.
        ResetAppState();
        Clock::set(QDateTime(QDate(2009, 3, 15), QTime(10, 0)));
    }
    void TearDown() override {
        // The clock is set through static calls and so outlives the fixture; without the release,
        // later tests in the same run would still see March 2009.
        Clock::release();
        ResetAppState();
    }

    // Opens the calendar for the box and lets the handler act on the shown window; the date
    // the calendar answered with (none after Cancel).
    QDate pick(std::function<void(frmCalendar*)> act) {
        // The handler holds this local by reference, so it has to run before OpenCalendarFor
        // returns. If it never runs, the date stays null and a test that expects a day fails.
        QDate picked;
        ui->modalHandlers.push_back([act, &picked, this](QDialog* d) {
            auto* calendar = qobject_cast<frmCalendar*>(d);
            EXPECT_NE(calendar, nullptr);
            // ASSERT_NE cannot be used here because it returns void from a lambda that returns
            // int. EXPECT_NE only records the failure, so this return keeps the null pointer from
            // being used below. The cast gives both returns the type int, which the deduced return
            // type needs.
            if (!calendar) return int(QDialog::Rejected);
            EXPECT_EQ(calendar->target(), box);
            calendar->show(); // what showing it modally does first
            act(calendar);
            // Read after act has finished and while the dialog is still at hand; the caller gets
            // only this copy.
            picked = calendar->picked();
            return calendar->result();
        });
        OpenCalendarFor(box);
        return picked;
    }

    // Column (Sunday = 1) and week (1 to 6) of a day label in its month's grid.
    static QPoint cellOf(const QLabel* label) {
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
        const int index = grid ? grid->indexOf(label) : -1;
        // A label outside a grid gives (0, 0). Real cells have columns from 1, so this never
        // matches an expected cell.
        if (index < 0) return {};
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Only the column is shifted, from the grid's count from 0 to Sunday = 1. The row is used
        // as it is, since the first week sits in grid row 1.
        return {column + 1, row};
    }
    static bool highlighted(const QLabel* label) {
        // Both halves matter: a label paints its window colour only when it fills its background,
        // so a white palette alone is no highlight.
        return label->autoFillBackground() && label->palette().color(QPalette::Window) == QColor(Qt::white);
    }
};

TEST_F(CalendarTest, MonthLayoutsPlaceTheFirstByWeekdayAndShowOnlyTheMonthsDays) {
    struct Case {
        int year, month;
        int firstColumn;      // Sunday = 1
        bool show29, show30, show31;
    };
    // The four months have 29, 28, 30 and 31 days, so each way of hiding the last three labels
    // occurs once. 1 April 2009 is a Wednesday, hence column 4.
    const Case cases[] = {
        {2008, 2, 6, true, false, false},  // leap February, starts on Friday
        {2009, 2, 1, false, false, false}, // February 2009 starts on Sunday
        {2009, 4, 4, true, true, false},   // April: 30 days
        {2009, 8, 7, true, true, true},    // 1 August 2009 is a Saturday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        // The 10th exists in each month, and the years lie within 2006 to 2019, so the calendar
        // opens on the case's own month without falling back.
        box->setText(vb::dateText(QDate(c.year, c.month, 10)));
        pick([&](frmCalendar* cal) {
            EXPECT_EQ(cal->shownYear(), c.year);
            EXPECT_EQ(cal->shownMonth(), c.month);
            EXPECT_EQ(cal->cboMonth->currentText(), QDate(c.year, c.month, 1).toString("MMMM"));
            EXPECT_EQ(cal->cboYear->currentText(), QString::number(c.year));
            EXPECT_EQ(cellOf(cal->lblNumber[0]), QPoint(c.firstColumn, 1));
            // Every day follows the one before it, wrapping after Saturday.
            for (int i = 1; i < 31; ++i) {
                // All 31 labels are compared, also those hidden for a short month, so these must
                // keep their place in the grid. In February 2009 day 28 is at (7, 4), and the
                // hidden label for 29 is expected at (1, 5).
                const QPoint before = cellOf(cal->lblNumber[i - 1]), now = cellOf(cal->lblNumber[i]);
                if (before.x() == 7) EXPECT_EQ(now, QPoint(1, before.y() + 1)) << i;
                else EXPECT_EQ(now, QPoint(before.x() + 1, before.y())) << i;
            }
            // A label's index is its day less one, so 28, 29 and 30 stand for the 29th, 30th and
            // 31st.
            EXPECT_EQ(!cal->lblNumber[28]->isHidden(), c.show29);
            EXPECT_EQ(!cal->lblNumber[29]->isHidden(), c.show30);
            EXPECT_EQ(!cal->lblNumber[30]->isHidden(), c.show31);
            EXPECT_FALSE(cal->lblNumber[27]->isHidden());
            cal->cmdCancel_Click();
        });
    }
    // A Saturday 1st of a 31-day month puts the last two days in row 6.
    box->setText(vb::dateText(QDate(2009, 8, 1)));
    // The 1st is at (7, 1), the 2nd opens week 2, and the 9th, 16th, 23rd and 30th open weeks 3 to
    // 6.
    pick([](frmCalendar* cal) {
        EXPECT_EQ(cellOf(cal->lblNumber[29]), QPoint(1, 6));
        EXPECT_EQ(cellOf(cal->lblNumber[30]), QPoint(2, 6));
        cal->cmdCancel->click();
    });
}

TEST_F(CalendarTest, PresetComesFromTheBoxOrTodayAndFarYearsFallBackToThisYear) {
    struct Case {
        QString boxText;
        QDate shown; // year, month and highlighted day expected
    };
    // Only the year falls back; month and day stay. 4 July 2030 lies past 2019 and is shown as 4
    // July 2009, while 2006 and 2019 are the edges still accepted. Text that gives no date is
    // replaced by today as a whole.
    const Case cases[] = {
        {"", QDate(2009, 3, 15)},
        {"not a date", QDate(2009, 3, 15)},
        {ShortDateText(QDate(2030, 7, 4)), QDate(2009, 7, 4)},  // after this year + 10
        {ShortDateText(QDate(2006, 11, 20)), QDate(2006, 11, 20)}, // this year - 3 stays
        {"2019/05/02", QDate(2019, 5, 2)},                       // this year + 10 stays
        {"June 3, 2010", QDate(2010, 6, 3)},
        {ShortDateText(QDate(2005, 1, 9)), QDate(2009, 1, 9)},   // before this year - 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxText.toStdString());
        box->setText(c.boxText);
        pick([&](frmCalendar* cal) {
            EXPECT_EQ(cal->shownYear(), c.shown.year());
            EXPECT_EQ(cal->shownMonth(), c.shown.month());
            // Going through all 31 labels also shows that no second day is highlighted. For 15
            // March only index 14 may be.
            for (int i = 0; i < 31; ++i) EXPECT_EQ(highlighted(cal->lblNumber[i]), i == c.shown.day() - 1) << i;
            cal->cmdCancel_Click();
        });
        EXPECT_EQ(box->text(), c.boxText) << "Cancel leaves the box alone";
    }
}

TEST_F(CalendarTest, YearListRunsFromThreeYearsBackToTenAhead) {
    pick([](frmCalendar* cal) {
        // The count is 3 years back, this year and 10 ahead: 3 + 1 + 10 = 14. A failed ASSERT
        // leaves only this lambda, before the items are indexed; pick() then carries on.
        ASSERT_EQ(cal->cboYear->count(), 14);
        EXPECT_EQ(cal->cboYear->itemText(0), "2006");
        EXPECT_EQ(cal->cboYear->itemText(13), "2019");
        ASSERT_EQ(cal->cboMonth->count(), 12);
        EXPECT_EQ(cal->cboMonth->itemText(0), "January");
        // Each month entry carries a number beside its name; December, at index 11, carries 12.
        EXPECT_EQ(cal->cboMonth->itemData(11).toInt(), 12);
        cal->cmdCancel_Click();
    });
}

TEST_F(CalendarTest, DayClickAndTodayAnswerThroughTheBoxAndThePickedDate) {
    box->setText("2009/06/01");
    QDate picked = pick([](frmCalendar* cal) {
        // Index 22 is the 23rd. The press and release are sent to the label itself, so the pick
        // has to come from its mouse handling and not from a direct call to the click method.
        QLabel* day = cal->lblNumber[22];
        const QPoint inside(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, inside, day->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, day->mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(day, &press);
        QApplication::sendEvent(day, &release);
    });
    EXPECT_EQ(picked, QDate(2009, 6, 23));
    EXPECT_EQ(box->text(), ShortDateText(QDate(2009, 6, 23)));
    EXPECT_EQ(ReadDateText(box->text()), QDate(2009, 6, 23)) << "the box reads back as the same date";

    // The box now holds 23 June, so the answer shows that Today follows the clock and not the
    // preset.
    EXPECT_EQ(pick([](frmCalendar* cal) { cal->cmdToday->click(); }), QDate(2009, 3, 15));
    EXPECT_EQ(box->text(), ShortDateText(QDate(2009, 3, 15)));

    // A month chosen in the list before the pick.
    box->setText("2009/06/01");
    picked = pick([](frmCalendar* cal) {
        // Index 1 is February and index 2 is 2006 + 2 = 2008. The 29th, label 28, belongs to the
        // month only once the leap year is chosen, so the click has to come last.
        cal->cboMonth->setCurrentIndex(1);
        cal->cboYear->setCurrentIndex(2); // 2008
        cal->lblNumber_Click(28);
        EXPECT_EQ(cal->result(), QDialog::Accepted);
    });
    EXPECT_EQ(picked, QDate(2008, 2, 29));
}

TEST_F(CalendarTest, ArrowsMoveAMonthAcrossYearsWithinTheYearList) {
    struct Case {
        QDate start;
        int arrow; // 1 next, 0 previous
        int year, month;
    };
    const Case cases[] = {
        {QDate(2009, 5, 1), 1, 2009, 6},  {QDate(2009, 5, 1), 0, 2009, 4},
        {QDate(2009, 12, 1), 1, 2010, 1}, {QDate(2009, 1, 1), 0, 2008, 12},
        {QDate(2006, 1, 1), 0, 2006, 1},  // before the first listed January: stays
        {QDate(2019, 12, 1), 1, 2019, 12}, // after the last listed December: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        box->setText(vb::dateText(c.start));
        pick([&](frmCalendar* cal) {
            // The table calls the double-click handler directly with the arrow's index; the mouse
            // events are tried after the loop. At both ends of the year list the month must stay
            // as well as the year, or December 2019 would turn into January 2019.
            cal->imgMove_DblClick(c.arrow);
            EXPECT_EQ(cal->shownYear(), c.year);
            EXPECT_EQ(cal->shownMonth(), c.month);
            EXPECT_EQ(cal->cboYear->currentText(), QString::number(c.year));
            EXPECT_EQ(cal->cboMonth->currentIndex(), c.month - 1);
            // The grid follows: the 1st sits on its weekday.
            EXPECT_EQ(cellOf(cal->lblNumber[0]).x(), QDate(c.year, c.month, 1).dayOfWeek() % 7 + 1);
            cal->cmdCancel_Click();
        });
    }
    // The arrows step one month on a click, and one on a double-click.
    box->setText("2009/05/01");
    pick([](frmCalendar* cal) {
        test::MouseClick(cal->imgMove[1]);
        EXPECT_EQ(cal->shownMonth(), 6);
        // A double-click begins with an ordinary click. An arrow that answered both would go from
        // June to August, so July shows that one step was taken.
        test::MouseDoubleClick(cal->imgMove[1]);
        EXPECT_EQ(cal->shownMonth(), 7);
        test::MouseClick(cal->imgMove[0]);
        EXPECT_EQ(cal->shownMonth(), 6);
        cal->cmdCancel_Click();
    });
}

TEST_F(CalendarTest, QuarterShowsLastThisAndNextMonthAndScrollsByMonths) {
    frmQuarter q;
    const QStringList opening = {q.lblTitle[0]->text(), q.lblTitle[1]->text(), q.lblTitle[2]->text()};
    EXPECT_EQ(opening, QStringList({"February 2009", "March 2009", "April 2009"}));
    // Each block is laid out for its own month: February 2009 starts on Sunday and has 28 days.
    EXPECT_EQ(cellOf(q.lblNumber[0][0]), QPoint(1, 1));
    // The window is never shown, so isVisible would be false for each label. isHidden tells the
    // label's own state.
    EXPECT_TRUE(q.lblNumber[0][28]->isHidden());
    EXPECT_EQ(cellOf(q.lblNumber[1][0]), QPoint(1, 1)); // 1 March 2009 is a Sunday too
    EXPECT_FALSE(q.lblNumber[1][30]->isHidden());
    EXPECT_EQ(cellOf(q.lblNumber[2][0]), QPoint(4, 1));
    EXPECT_TRUE(q.lblNumber[2][30]->isHidden());
    // The name joins block and label index in one number: 2 * 100 + 30 = 230.
    EXPECT_EQ(q.lblNumber[2][30]->objectName(), "lblNumber(230)");

    // The scroll value counts months from the current one to the first block: 0 is March 2009, 10
    // is January 2010 and -3 is December 2008. By that count the opening February is -1. setValue
    // clamps to the bar's range, so the bar must also allow -3.
    q.hsbScroll->setValue(0);
    EXPECT_EQ(q.lblTitle[0]->text(), "March 2009");
    q.hsbScroll->setValue(10);
    EXPECT_EQ(q.lblTitle[0]->text(), "January 2010");
    EXPECT_EQ(q.lblTitle[2]->text(), "March 2010");
    q.hsbScroll->setValue(-3);
    EXPECT_EQ(q.lblTitle[0]->text(), "December 2008");
}

TEST_F(CalendarTest, CaptionsOfBothCalendars) {
    // Neither window is opened here, so the constructors alone must have set these texts.
    frmCalendar calendar;
    frmQuarter quarter;
    EXPECT_EQ(calendar.windowTitle(), "Click to Select Date");
    EXPECT_EQ(quarter.windowTitle(), "Three Month Calendar View");
    EXPECT_EQ(calendar.cmdToday->text(), "&Today");
    EXPECT_EQ(calendar.cmdCancel->text(), "&Cancel");
    EXPECT_EQ(quarter.cmdClose[0]->text(), "Close") << "Alt+C is its twin's alone";
    EXPECT_EQ(quarter.cmdClose[1]->text(), "&Close");
    const QStringList headings = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(calendar.lblHeader[i]->text(), headings[i]);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(calendar.lblNumber[i]->text(), QString::number(i + 1));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(quarter.lblNumber[k][i]->text(), QString::number(i + 1));
    }
}

TEST_F(CalendarTest, QuarterClosesWithEitherButton) {
    for (int i = 0; i < 2; ++i) {
        // A new window for each button, so the second is tried on one that has not been closed.
        // click() emits at once, so the flag is set before it is read.
        frmQuarter q;
        bool finished = false;
        QObject::connect(&q, &QDialog::finished, [&] { finished = true; });
        q.cmdClose[i]->click();
        EXPECT_TRUE(finished) << i;
    }
}

} // namespace

TEST(StepDateBox, UpAndDownMoveTheDateADayOtherKeysPass) {
    QLineEdit box;
    box.setText(ShortDateText(QDate(2026, 12, 31)));
    EXPECT_TRUE(StepDateBox(&box, Qt::Key_Up));
    EXPECT_EQ(ReadDateText(box.text()), QDate(2027, 1, 1));
    // Page Down moves one day like Down, not a month: from 1 January 2027 the two keys together
    // lead to 30 December 2026.
    EXPECT_TRUE(StepDateBox(&box, Qt::Key_PageDown));
    EXPECT_TRUE(StepDateBox(&box, Qt::Key_Down));
    EXPECT_EQ(ReadDateText(box.text()), QDate(2026, 12, 30));
    // The result tells whether the key was taken, not whether the date moved: false for Left, but
    // true for Page Up below even though the text cannot be stepped.
    EXPECT_FALSE(StepDateBox(&box, Qt::Key_Left));
    box.setText("no date");
    EXPECT_TRUE(StepDateBox(&box, Qt::Key_PageUp));  // taken, but nothing to move
    EXPECT_EQ(box.text(), "no date");
}
