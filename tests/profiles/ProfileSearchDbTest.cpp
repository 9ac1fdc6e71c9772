// The profile list's search: each "Select by" criterion with the type filter, the three
// shapes, privacy, the sorts, the row colours, the status count, the reselected row and the
// lookups of the extra column.
#include "ProfileSearchFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "profiles/ProfileSearch.h"
#include "profiles/ProfileSeed.h"

#include <QLocale>

using namespace brv;
using namespace brv::profilekind;

namespace {

// Searches a small database of four profiles and compares the rows, headings, status text and
// colours that come back. SetUp inserts the profiles, a test adds contacts, indicators or raw
// updates, and run() passes a criterion with sort, filter and extra column to GetTheProfiles. The
// user is taken from App().User at each call, so setUser has to come before the search it is meant
// to affect. The expected lists depend on the exact names, states, types and addresses of the
// four, so changing one of them touches many tests.
class ProfileSearchTest : public test::ProfileSearchFixture {
protected:
    // Row ids filled by SetUp; tests use them to attach contacts and indicators and to update
    // single rows.
    qint32 miller = 0, gillespie = 0, obrien = 0, adams = 0;

    void SetUp() override {
        ProfileSearchFixture::SetUp();
        miller = profile("Miller", "Zoe", {{"StateS", "Texas"}, {"CityS", "Austin"}, {"ProfileType", "VIP"},
                                            {"EmailAddress", "zoe@example.com"}, {"Salutation", "Dr."}});
        gillespie = profile("Gillespie", "Amy", {{"StateS", "Texas"}, {"CityS", "Dallas"}, {"ProfileType", "Regular"},
                                                  {"EmailAddress", "amy@example.com"}});
        // Austintown contains "aus" just as Austin does, but lies in another state, so a search
        // that ignored the state would list this profile too.
        obrien = profile("O'Brien", "Sean", {{"StateS", "Ohio"}, {"CityS", "Austintown"}, {"ProfileType", "VIP"},
                                              {"EmailAddress", "sean@example.com"}, {"Title", "Chef & Owner"}});
        // The only private profile. It is also of type VIP, so it shows up in the type counts as
        // well as in the privacy tests.
        adams = profile("Adams", "Bea", {{"StateS", "Maine"}, {"PublicPrivate", 1}, {"ProfileType", "VIP"},
                                         {"EmailAddress", "bea@example.com"}});
    }
    // With the defaults this means sort order 0, no type filter and no extra column. An absent
    // filter differs from a filter text, hence the optional.
    ProfileList run(const ProfileCriterion& k, int sort = 0, std::optional<QString> filter = std::nullopt,
                    ProfileListColumn column = {}) {
        ProfileListSearch s;
        s.criterion = k;
        s.sortOrder = sort;
        s.filterType = std::move(filter);
        s.column = std::move(column);
        return GetTheProfiles(s, App().User);
    }
    // Cell 0 is the last name. The order of the rows is kept, so comparing the result checks the
    // sort as well.
    static QStringList lastNames(const ProfileList& list) {
        QStringList names;
        for (const ProfileListRow& r : list.rows) names << r.cells[0];
        return names;
    }
    static ProfileCriterion of(int kind, const QString& text = QString()) {
        ProfileCriterion k;
        k.kind = kind;
        k.text = text;
        return k;
    }
};

TEST_F(ProfileSearchTest, EachCriterionListsItsProfiles) {
    // Matching ignores letter case and both parts must hold: "tex" finds Miller and Gillespie, and
    // "aus" then leaves only Miller.
    ProfileCriterion stateCity = of(State, "tex");
    stateCity.city = "aus";
    ProfileCriterion byType = of(ProfileType);
    byType.type = "VIP";
    ProfileCriterion group = of(Group);
    group.groupId = 7;
    // The test creates no group 7; the number in Gillespie's row is enough for the search to find
    // it.
    execute("UPDATE Profile SET GroupID = 7 WHERE ProfileID = ?", {gillespie});
    const struct {
        const char* name;
        ProfileCriterion criterion;
        QStringList expected;
    } cases[] = {
        {"last name anywhere", of(LastName, "ill"), {"Gillespie", "Miller"}},
        {"apostrophe as typed", of(LastName, "O'Br"), {"O'Brien"}},
        {"first name", of(FirstName, "e"), {"Adams", "O'Brien", "Miller"}},
        {"state and city", stateCity, {"Miller"}},
        {"group", group, {"Gillespie"}},
        {"profile type", byType, {"Adams", "Miller", "O'Brien"}},
        {"private entries", of(Private), {"Adams"}},
        {"none", of(None), {"Adams", "Gillespie", "Miller", "O'Brien"}},
    };
    for (const auto& c : cases) {
        const ProfileList list = run(c.criterion);
        EXPECT_TRUE(list.complete) << c.name;
        QStringList got = lastNames(list);
        // For first names only the set of profiles counts, so both sides are sorted. The other
        // cases must arrive in last name order.
        if (c.criterion.kind == FirstName) got.sort();
        QStringList want = c.expected;
        if (c.criterion.kind == FirstName) want.sort();
        EXPECT_EQ(got, want) << c.name;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileSearchTest, PrivateProfilesAreListedForAdministratorsOnly) {
    // The fixture starts with an authorized user. From here on the private Adams must not appear,
    // even when private entries are asked for by name.
    setUser(false);
    ProfileList list = run(of(Private));
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(list.statusText, "0 Entries were selected");
    EXPECT_EQ(lastNames(run(of(None))), (QStringList{"Gillespie", "Miller", "O'Brien"}));
    // In the indicator shape neither a private profile nor a private value is listed.
    indicator(adams, "Spouse Name", "Cy");
    // Miller is public but this value is private, while Adams is private with a public value.
    // Either one alone hides the row from an ordinary user, which leaves Gillespie.
    indicator(miller, "Spouse Name", "Max", true);
    indicator(gillespie, "Spouse Name", "Al");
    ProfileCriterion k = of(Indicator);
    k.type = "Spouse Name";
    EXPECT_EQ(lastNames(run(k)), QStringList{"Gillespie"});
    setUser(true);
    EXPECT_EQ(lastNames(run(k)), (QStringList{"Adams", "Gillespie", "Miller"}));
}

// Miller's two Tea entries collapse into one row, but Tea and Coffee stay separate. With O'Brien's
// Iced tea that makes three rows; Gillespie's Tea cake is of another type.
TEST_F(ProfileSearchTest, IndicatorShapeListsAProfileOncePerDistinctValue) {
    indicator(miller, "Drink", "Tea");
    indicator(miller, "Drink", "Coffee");
    indicator(miller, "Drink", "Tea");
    indicator(obrien, "Drink", "Iced tea");
    indicator(gillespie, "Food", "Tea cake");
    ProfileCriterion k = of(Indicator);
    k.type = "drink"; // types compare without letter case
    // In this shape sort order 3 follows the value in cell 6, giving Coffee, Iced tea, Tea.
    ProfileList list = run(k, 3);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.header5, "Indicator");
    EXPECT_EQ(list.header6, "Selection");
    QStringList values;
    for (const auto& r : list.rows) values << r.cells[6];
    EXPECT_EQ(values, (QStringList{"Coffee", "Iced tea", "Tea"}));
    // The text narrows the values by containment, without regard to letter case: Tea and Iced tea
    // match, Coffee does not.
    k.text = "tea";
    EXPECT_EQ(run(k).rows.size(), 2u);
    // The current profile's last row is the one selected.
    ProfileListSearch s;
    s.criterion = of(Indicator);
    s.criterion.type = "Drink";
    s.shownProfileId = miller;
    s.sortOrder = 3;
    // Rows count from 1 here. Miller owns row 1 (Coffee) and row 3 (Tea), and the later one wins.
    EXPECT_EQ(GetTheProfiles(s, App().User).currentRow, 3);
    s.shownProfileId = 9999;
    // Zero means that the profile shown is not in the list.
    EXPECT_EQ(GetTheProfiles(s, App().User).currentRow, 0);
}

TEST_F(ProfileSearchTest, ContactTypeShapeWithDatesNoResultsAndFilter) {
    contact(miller, "2026/12/01", "Phone", "Booked");
    contact(miller, "2026/12/05", "Phone");
    contact(gillespie, "2026/12/10", "Phone");
    contact(obrien, "2026/12/05", "Letter");
    ProfileCriterion k = of(ContactType);
    k.type = "Phone";
    ProfileList list = run(k, 3);
    // One row per contact, not per profile: Miller's two phone contacts and Gillespie's one.
    EXPECT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.header5, "Contact Date");
    EXPECT_EQ(list.header6, "Contact Type");
    // Drops Miller's contact of 1 December, which has the result Booked, and keeps the one of 5
    // December.
    k.noResults = true;
    EXPECT_EQ(lastNames(run(k)), (QStringList{"Gillespie", "Miller"}));
    EXPECT_EQ(lastNames(run(k, 0, QString("VIP"))), QStringList{"Miller"});
    // With no type the letter to O'Brien counts too, and only the dates limit the list. Miller's
    // contact of 1 December falls before the range.
    k.type.reset();
    k.noResults = false;
    k.contactDates = std::make_pair(QDate(2026, 12, 5), QDate(2026, 12, 10)); // both ends included
    list = run(k);
    EXPECT_EQ(lastNames(list), (QStringList{"Gillespie", "Miller", "O'Brien"}));
    // The stored text 2026/12/05 is shown in the locale's short form, so the expectation is built
    // with the same locale instead of a fixed string.
    EXPECT_EQ(list.rows[1].cells[5], QLocale().toString(QDate(2026, 12, 5), QLocale::ShortFormat));
}

TEST_F(ProfileSearchTest, FilterJoinsTheCriterion) {
    // Gillespie also contains an "i" but is of type Regular, so the filter removes it from the
    // three names that match.
    EXPECT_EQ(lastNames(run(of(LastName, "i"), 0, QString("VIP"))), (QStringList{"Miller", "O'Brien"}));
    EXPECT_EQ(lastNames(run(of(None), 0, QString("Regular"))), QStringList{"Gillespie"});
    ProfileCriterion k = of(ProfileType);
    k.type = "VIP";
    // Criterion and filter must both hold. Two different types contradict each other and give an
    // empty list, not the union.
    EXPECT_TRUE(run(k, 0, QString("Regular")).rows.empty());
    EXPECT_EQ(GetProfileCount(QString("VIP")), 3);
    EXPECT_EQ(GetProfileCount(std::nullopt), 4);
}

TEST_F(ProfileSearchTest, SortOrdersAndTheExtraColumn) {
    execute("UPDATE Profile SET ColorCode = 1, ProfileColor = '&H000000FF&' WHERE ProfileID = ?", {gillespie});
    // O'Brien gets two contacts so that the later one has to be picked. Sorted on Last Contacted,
    // the profiles without a contact come first, then Miller of October, then O'Brien of December.
    contact(obrien, "2026/11/01", "Phone");
    contact(obrien, "2026/12/02", "Letter");
    contact(miller, "2026/10/01", "Visit");
    const struct {
        int sort;
        ProfileListColumn column;
        QStringList expected;
    } cases[] = {
        {0, {}, {"Adams", "Gillespie", "Miller", "O'Brien"}},
        {1, {}, {"Gillespie", "Adams", "O'Brien", "Miller"}},
        {2, {}, {"Adams", "O'Brien", "Miller", "Gillespie"}},
        {3, {}, {"Gillespie", "Adams", "O'Brien", "Miller"}},
        {3, {"Last Contacted", false}, {"Gillespie", "Adams", "Miller", "O'Brien"}},
        {4, {}, {"Adams", "Miller", "O'Brien", "Gillespie"}},
    };
    // Order 1 follows the first name, order 2 the state and then the city: Maine, Ohio, Texas with
    // Austin, Texas with Dallas.
    for (const auto& c : cases) EXPECT_EQ(lastNames(run(of(None), c.sort, std::nullopt, c.column)), c.expected) << c.sort;

    const ProfileList list = run(of(None), 0, std::nullopt, {"Last Contacted", false});
    EXPECT_EQ(list.header6, "Last Contacted");
    // Row 3 is O'Brien under last name order. The extra column keeps the date as stored, unlike
    // the contact list, which uses the locale's form.
    EXPECT_EQ(list.rows[3].cells[6], "2026/12/02 - Letter");
    EXPECT_EQ(list.rows[0].cells[6], "");
    EXPECT_EQ(run(of(None), 0, std::nullopt, {"Job/Title", false}).rows[3].cells[6], "Chef & Owner");
    EXPECT_EQ(run(of(None), 0, std::nullopt, {"Group Name", false}).rows[3].cells[6], "");
    // Inserted as Tea, Ale, Rum and expected as "Ale, Rum, Tea", so the joined text is sorted. Rum
    // is private and drops out once the user is no longer authorized.
    indicator(obrien, "Drink", "Tea");
    indicator(obrien, "Drink", "Ale");
    indicator(obrien, "Drink", "Rum", true);
    EXPECT_EQ(run(of(None), 0, std::nullopt, {"Drink", true}).rows[3].cells[6], "Ale, Rum, Tea");
    setUser(false);
    EXPECT_EQ(GetProfileIndicators(obrien, "Drink", App().User), "Ale, Tea");
}

TEST_F(ProfileSearchTest, RowCellsAndColours) {
    // Miller's home number is flagged: cell 9 then carries the warning in place of the number,
    // which still appears in cell 13.
    execute("UPDATE Profile SET ColorCode = 1, ProfileColor = '&H000000FF&', DNUHomePhone = 1, HomePhone = '555-1', "
            "FaxPhone = '555-2', PostalCodeS = '73301', DocumentLink = 'U12' WHERE ProfileID = ?",
            {miller});
    execute("UPDATE Profile SET ColorCode = 1, ProfileColor = NULL WHERE ProfileID = ?", {gillespie});
    // A colour is stored but the code is 0, so it must be ignored and the row keeps -1 as its text
    // colour.
    execute("UPDATE Profile SET ColorCode = 0, ProfileColor = '&H000000FF&' WHERE ProfileID = ?", {obrien});
    // The fallback for a colour-coded profile without its own colour, here Gillespie, whose row
    // expects 0xFF00.
    setOption(opt::ColorProfile, "&H0000FF00&");
    App().Options.GridColors.GridSearchAltColor1 = 111;
    App().Options.GridColors.GridSearchAltColor2 = 222;
    ProfileList list = run(of(None));
    ASSERT_EQ(list.rows.size(), 4u);
    const ProfileListRow& m = list.rows[2];
    EXPECT_EQ(m.cells[1], "Dr. Zoe");
    EXPECT_EQ(m.cells[3], "Texas");
    EXPECT_EQ(m.cells[8], QString::number(miller));
    EXPECT_EQ(m.cells[9], "Do NOT Call");
    EXPECT_EQ(m.cells[10], "");
    EXPECT_EQ(m.cells[12], "555-2");
    EXPECT_EQ(m.cells[13], "555-1");
    EXPECT_EQ(m.cells[15], "73301");
    EXPECT_EQ(m.foreColor, 0xFF);
    EXPECT_EQ(list.rows[1].foreColor, 0xFF00); // colour-coded without a colour of its own
    EXPECT_EQ(list.rows[3].foreColor, -1);
    // Grid rows count from 1, so index 0 is row 1 and takes the second alternate colour, and index
    // 1 is row 2 and takes the first.
    EXPECT_EQ(list.rows[0].backColor, 222);    // the first listed row is odd
    EXPECT_EQ(list.rows[1].backColor, 111);
    setOption(opt::IsResidential, true);
    // With residential on, cell 3 shows the DocumentLink value U12 where it showed the state Texas
    // before.
    EXPECT_EQ(run(of(None)).rows[2].cells[3], "U12");

    // A colour that is no number ends the fill with the procedure's box; the rows read stay.
    execute("UPDATE Profile SET ColorCode = 1, ProfileColor = 'purple' WHERE ProfileID = ?", {obrien});
    list = run(of(None));
    EXPECT_FALSE(list.complete);
    // O'Brien comes last by name, so three rows were already read when the bad colour stopped the
    // fill.
    EXPECT_EQ(list.rows.size(), 3u);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetTheProfiles of Module modDatabase"));
}

TEST_F(ProfileSearchTest, StatusCountsListedRowsWithSeparator) {
    // 1230 added to the four of SetUp makes 1234, enough to need a thousands separator.
    many(1230);
    const ProfileList list = run(of(None));
    EXPECT_EQ(list.rows.size(), 1234u);
    EXPECT_EQ(list.statusText, "1,234 Entries were selected");
    setUser(false);
    // One fewer, because the private Adams is hidden from this user.
    EXPECT_EQ(run(of(None)).statusText, "1,233 Entries were selected");
    EXPECT_EQ(GetProfileCount(std::nullopt), 1234); // the count takes private ones too
}

TEST_F(ProfileSearchTest, LastContactOfLatestDateAndIndicatorTypes) {
    // No contact gives an empty text, not an error.
    EXPECT_EQ(GetLastContact(miller), "");
    contact(miller, "2026/01/05", "Phone");
    contact(miller, "2026/03/01", "Letter");
    EXPECT_EQ(GetLastContact(miller), "2026/03/01 - Letter");
    // Inserted out of alphabetical order, so the sorted result below cannot come from the order of
    // insertion. Allergy is private and is missing for the ordinary user.
    for (const auto& [name, isPrivate] : std::vector<std::pair<QString, int>>{{"Spouse Name", 0}, {"Allergy", 1}, {"Drink", 0}})
        test::ProfileSeed(conn).indicatorType(name, {{"PublicPrivate", isPrivate}});
    EXPECT_EQ(IndicatorTypeNames(App().User), (QStringList{"Allergy", "Drink", "Spouse Name"}));
    setUser(false);
    EXPECT_EQ(IndicatorTypeNames(App().User), (QStringList{"Drink", "Spouse Name"}));
}

} // namespace
