// Dated status messages on both engines: when they apply, their purge and the template.
#include "MessagingFixture.h"
#include "app/Options.h"
#include "messaging/Ticklers.h"

using namespace brv;

// Checks the dated messages kept under an owner key such as L17: weekday masks, lookup by date,
// purge and template. A mask is seven characters of 0 and 1, Sunday first. A message applies when
// the date lies within its range and its weekday is set. The tests store rows and read them back,
// so a lookup's result depends on the rows inserted before it.
class TicklersTest : public test::MessagingFixture {};

TEST_F(TicklersTest, WeekdayMasks) {
    EXPECT_EQ(WeekdayText("1000011"), "SunFriSat");
    EXPECT_EQ(WeekdayMask("MonWedFri"), "0101010");
    struct Case {
        QDate start, through;
        QString mask;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 3), "1000011"},   // Friday to Sunday
        {QDate(2024, 3, 1), QDate(2024, 3, 7), "1111111"},   // six days later: every day
        {QDate(2024, 3, 1), QDate(2024, 3, 1), "0000010"},
        {QDate(2024, 3, 1), QDate(), "1111111"},             // open end
        {QDate(2024, 3, 2), QDate(2024, 3, 1), "0000000"},   // before the start: none
    };
    // Friday 1 March to Sunday 3 March touches positions 6, 7 and 1 of the mask, hence 1000011.
    for (const auto& c : cases) EXPECT_EQ(DerivedWeekdayMask(c.start, c.through), c.mask) << c.start.toString().toStdString();
}

TEST_F(TicklersTest, ApplicabilityByOwnerDayAndDates) {
    const auto cat = TicklerOwner::fromKey("L17");
    EXPECT_EQ(cat.type, 'L');
    EXPECT_EQ(cat.id, 17);
    ASSERT_TRUE(InsertTickler(cat, "2024/03/01", "2024/03/01", "0000010", "Closed Friday."));
    ASSERT_TRUE(InsertTickler(cat, "2024/03/01", kPerpetual, "1111111", "Chez Paul's open."));
    ASSERT_TRUE(InsertTickler(cat, "2024/03/01", "2024/03/31", "0101010", "MWF."));
    // The same number under another letter must stay apart from the L17 rows.
    ASSERT_TRUE(InsertTickler(TicklerOwner::fromKey("C17"), "2024/03/01", kPerpetual, "1111111", "Contact."));
    struct Case {
        QDate date;
        QString text;
    } cases[] = {
        {QDate(2024, 3, 1), "Closed Friday.Chez Paul's open.MWF."},
        {QDate(2024, 2, 29), ""},
        {QDate(2024, 3, 5), "Chez Paul's open."},          // a Tuesday: no MWF
        {QDate(2024, 3, 4), "Chez Paul's open.MWF."},
        {QDate(2030, 1, 1), "Chez Paul's open."},
        {QDate(), ""},
    };
    // Matching messages are joined without a separator. An invalid date gives an empty text even
    // though one row is open-ended.
    for (const auto& c : cases) EXPECT_EQ(GetTicklerL(17, c.date), c.text) << c.date.toString().toStdString();
    EXPECT_EQ(GetTicklerC(17, QDate(2024, 3, 5)), "Contact.");
    EXPECT_EQ(GetTicklerL(18, QDate(2024, 3, 5)), "");

    const auto rows = GetTicklers(cat);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].days, "Fri");
    ASSERT_TRUE(UpdateTickler(rows[0].id, "2024/03/02", "2024/03/02", "0000001", "Moved."));
    // 2 March is a Saturday, so the MWF row drops out.
    EXPECT_EQ(GetTicklerL(17, QDate(2024, 3, 2)), "Moved.Chez Paul's open.");
    EXPECT_TRUE(DeleteTickler(rows[0].id));
    EXPECT_EQ(GetTicklers(cat).size(), 2u);
    EXPECT_TRUE(GetTicklers(TicklerOwner::fromKey("L99")).empty());
}

TEST_F(TicklersTest, PurgeAfterFifteenDays) {
    const auto owner = TicklerOwner::fromKey("C1");
    InsertTickler(owner, "2026/11/01", "2026/11/27", "1111111", "16 days");
    InsertTickler(owner, "2026/11/01", "2026/11/28", "1111111", "15 days");
    InsertTickler(owner, "2026/11/01", kPerpetual, "1111111", "open");
    // Counted from 13 December, 27 November is 16 days back and goes, while 28 November is 15 back
    // and stays.
    DeleteTicklers(QDate(2026, 12, 13));
    QStringList left;
    for (const auto& r : GetTicklers(owner)) left << r.message;
    EXPECT_EQ(left, QStringList({"15 days", "open"}));
}

TEST_F(TicklersTest, Template) {
    EXPECT_EQ(TemplateToStore("Closed today"), "~~~ Closed today");
    // A text that already starts with the marker gets no second one.
    EXPECT_EQ(TemplateToStore("~~~ is closed\r\n on Mondays "), "~~~ is closed on Mondays");
    EXPECT_EQ(TemplateToStore(""), "~~~");
    SetTicklerTemplate("~~~ is closed on Mondays");
    EXPECT_EQ(TicklerTemplate(), "~~~ is closed on Mondays");
}
