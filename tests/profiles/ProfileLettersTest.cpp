// The merge of a letter template with a profile's values, as a table of cases: the blank
// rule with CR LF, a lone LF and no break after the code, the city-state-postal line, codes
// that always take their value, letter case, and the logbook's codes left alone.
#include "profiles/ProfileLetters.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

LetterValues guest() {
    LetterValues v;
    v.ProfileID = 5;
    v.Addresses[0] = {"1 Elm St", "", "Boston", "", "USA", "02110"};
    v.Addresses[1] = {"9 Quay", "Suite 4", "", "MA", "", "02111"};
    v.FirstName = "Ann";
    v.LastName = "O'Neil";
    v.JobTitle = "  ";
    v.GroupName = "Bridge Club";
    v.Sender = "Ann Porter";
    v.SpouseName = "Tom";
    v.TodayLong = "Sunday, December 13, 2026";
    v.TodayShort = "12/13/2026";
    return v;
}

struct MergeCase {
    const char* name;
    QString templ;
    QString expected;
};

} // namespace

TEST(MergeProfileLetterTest, TableOfCases) {
    const MergeCase cases[] = {
        {"a blank line and its CR LF go", "A\r\n~~~AddressHomeLine2\r\nB", "A\r\nB"},
        {"a blank line and its lone LF go", "A\n~~~AddressHomeLine2\nB", "A\nB"},
        {"a blank code at the end goes alone", "A\r\n~~~AddressHomeLine2", "A\r\n"},
        {"every occurrence goes", "~~~JobTitle\r\nX ~~~JobTitle Y", "X  Y"},
        {"a filled line stays untrimmed", "~~~AddressHomeLine1\r\n", "1 Elm St\r\n"},
        {"city, empty state and postal code", "~~~AddressHomeCityStatePostal", "Boston,  02110"},
        {"no city: the whole line goes", "A\r\n~~~AddressBusinessCityStatePostal\r\nB", "A\r\nB"},
        {"business lines", "~~~AddressBusinessLine1\r\n~~~AddressBusinessLine2\r\n", "9 Quay\r\nSuite 4\r\n"},
        {"empty other address leaves nothing",
         "~~~AddressOtherLine1\r\n~~~AddressOtherLine2\r\n~~~AddressOtherCityStatePostal\r\n~~~AddressOtherCountry\r\nEnd",
         "End"},
        {"names, group, sender, spouse and dates",
         "~~~NameBothFirstLast/~~~NameFirst/~~~NameLast/~~~GroupName/~~~NameSender/~~~NameSpouse/~~~DateTodayLong/~~~DateTodayShort",
         "Ann O'Neil/Ann/O'Neil/Bridge Club/Ann Porter/Tom/Sunday, December 13, 2026/12/13/2026"},
        {"other letter case is no code", "~~~namefirst ~~~NAMELAST", "~~~namefirst ~~~NAMELAST"},
        {"logbook codes stay", "Room ~~~LogRoomNumber\r\n", "Room ~~~LogRoomNumber\r\n"},
        {"an empty template", "", ""},
    };
    for (const MergeCase& c : cases) EXPECT_EQ(MergeProfileLetter(c.templ, guest()), c.expected) << c.name;

    // A name code keeps its line when its value is empty.
    LetterValues noFirst = guest();
    noFirst.FirstName.clear();
    EXPECT_EQ(MergeProfileLetter("Dear ~~~NameFirst\r\nB", noFirst), "Dear \r\nB");
}
