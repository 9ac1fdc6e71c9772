// The recurring-contacts window: what it shows from the editor's values, its checks before a
// series is written, and the series it writes.
#include "ProfileFixture.h"
#include "common/frmCalendar.h"
#include "profiles/frmProfileCHR.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace brv;

// Builds the recurring-contacts window for one guest, fills its boxes and options by hand and
// calls its handlers without showing it. The tests cover what the window displays, the ranges it
// refuses and the ProfileCH rows a save writes. Dates go in as short date text through sd() and
// are read back by stored() as year/month/day text, so each test compares what was typed with what
// reached the table.
class ProfileCHRTest : public test::ProfileFixture {
protected:
    qint32 guest = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        guest = addProfile("Ann", "Able");
    }
    static QString sd(int y, int m, int d) { return ShortDateText(QDate(y, m, d)); }
    // Year first with padded months and days, the text sorts in date order, so the list can be
    // compared directly with an expected series.
    QStringList stored() {
        QStringList out;
        for (const db::Row& r : conn->select("SELECT ContactDate FROM ProfileCH WHERE ProfileID = ? ORDER BY ContactDate", {guest}))
            out << r.text("ContactDate");
        return out;
    }
};

TEST_F(ProfileCHRTest, ShowsTheTypeTheStartsWeekdayAndThePatternsBox) {
    frmProfileCHR w(guest, "Spa Visit", sd(2024, 1, 31));
    EXPECT_EQ(w.windowTitle(), "Setup Recurring Contacts");
    EXPECT_EQ(w.lblCaption[2]->text(), "Spa Visit");
    // Qt counts weekdays from Monday as 1, so 3 matches 31 January 2024 in whatever language the
    // locale names it.
    EXPECT_EQ(w.lblDoW->text(), QLocale().dayName(3));  // a Wednesday
    EXPECT_EQ(w.txtDayOfMonth->text(), "31");
    EXPECT_TRUE(w.txtSelect[1]->text().isEmpty());
    // isHidden is used because the window is not shown: isVisible would be false for every box,
    // hidden on purpose or not.
    EXPECT_TRUE(w.fraFramer[1]->isHidden() && w.fraFramer[2]->isHidden());
    w.optRecur_Click(2);
    EXPECT_FALSE(w.fraFramer[1]->isHidden());
    EXPECT_EQ(w.lblEvery->text(), "Every Other");
    w.optRecur_Click(3);
    EXPECT_TRUE(w.fraFramer[1]->isHidden());
    EXPECT_FALSE(w.fraFramer[2]->isHidden());
    EXPECT_EQ(w.Pattern, RecurPattern::Monthly);
    // A start that is no date changes nothing shown.
    w.txtSelect[0]->setText("31/31");
    EXPECT_EQ(w.txtDayOfMonth->text(), "31");
}

TEST_F(ProfileCHRTest, RefusesBadRangesAndWritesNothing) {
    struct Case {
        const char* name;
        QString start, through;
        int pattern;
        QString day;
        QString message;
    };
    // The two monthly cases have a good date range, so only the day can be at fault.
    const Case cases[] = {
        {"empty through date takes the start", sd(2024, 1, 1), "", 0, "", "The Through date must be greater than Starting date."},
        {"equal dates", sd(2024, 1, 1), sd(2024, 1, 1), 0, "", "The Through date must be greater than Starting date."},
        {"through before start", sd(2024, 1, 5), sd(2024, 1, 1), 0, "", "The Through date must be greater than Starting date."},
        {"no starting date", "soon", sd(2024, 1, 1), 0, "", "Please enter a valid date range."},
        {"no through date", sd(2024, 1, 1), "later", 0, "", "Please enter a valid date range."},
        {"monthly without a day", sd(2024, 1, 1), sd(2024, 3, 1), 3, "", "Please enter the day of the month this Contact occurs."},
        {"monthly day 0", sd(2024, 1, 1), sd(2024, 3, 1), 3, "0", "Please enter the day of the month this Contact occurs."},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        frmProfileCHR w(guest, "Spa", c.start);
        w.txtSelect[1]->setText(c.through);
        w.optRecur_Click(c.pattern);
        // Set last, to replace the day the window took from the start; otherwise the case without
        // a day would find a 1 there and pass the check.
        w.txtDayOfMonth->setText(c.day);
        w.cmdSave_Click();
        ASSERT_EQ(ui->messages.size(), 1u) << c.name;
        EXPECT_EQ(ui->messages[0].text, c.message) << c.name;
        EXPECT_EQ(w.written(), 0) << c.name;
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ProfileCHRTest, WritesTheSeriesUpToTheThroughDate) {
    {
        // Day 31 is cut back to the end of shorter months, giving 29 February and 30 April. The
        // next, 31 May, lies past 1 May, so four are written.
        frmProfileCHR w(guest, "Spa", sd(2024, 1, 31));
        w.txtSelect[1]->setText(sd(2024, 5, 1));
        w.optRecur_Click(3);
        EXPECT_EQ(w.txtDayOfMonth->text(), "31");
        w.cmdSave_Click();
        EXPECT_EQ(w.written(), 4);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stored(), (QStringList{"2024/01/31", "2024/02/29", "2024/03/31", "2024/04/30"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCH WHERE ContactResult IS NULL AND ContactType = 'Spa'").toInt(), 4);

    // Empties the table so that stored() sees only the next series.
    execute("DELETE FROM ProfileCH");
    {
        frmProfileCHR w(guest, "Spa", sd(2024, 1, 10));
        // The last day of March is the 31st, one day past this through date, so the series ends in
        // February.
        w.txtSelect[1]->setText(sd(2024, 3, 30));
        w.optRecur_Click(3);
        w.txtDayOfMonth->setText("99");  // the last day of each month
        w.cmdSave_Click();
    }
    EXPECT_EQ(stored(), (QStringList{"2024/01/31", "2024/02/29"}));

    execute("DELETE FROM ProfileCH");
    {
        frmProfileCHR w(guest, "Spa", sd(2024, 1, 1));
        // Every other week from 1 January leads next to 15 January, one day too late, so only the
        // start is written.
        w.txtSelect[1]->setText(sd(2024, 1, 14));
        w.optRecur_Click(2);
        w.cmdSave_Click();
        w.cmdClose_Click();
    }
    EXPECT_EQ(stored(), QStringList{"2024/01/01"});  // the next one would fall after the through date
    EXPECT_TRUE(ui->messages.empty());
}
