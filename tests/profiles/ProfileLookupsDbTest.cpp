// The logbook window's profile reads: the guest's profiles by guest ID or by a fragment of
// the last name, one profile's details, and its indicators and cards.
#include "ProfileSearchFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "profiles/ProfileCards.h"
#include "profiles/ProfileLookups.h"
#include "profiles/ProfileSeed.h"

using namespace brv;

namespace {

// Five guests are seeded anew before each test: three with the fixture's own privacy, one private
// and one whose PublicPrivate is NULL. Four of the last names contain "ith", so the fragment
// search has to drop two of them by privacy and not by name.
class ProfileLookupsTest : public test::ProfileSearchFixture {
protected:
    qint32 smith = 0, whitham = 0, lee = 0, secret = 0, unknown = 0;
    void SetUp() override {
        ProfileSearchFixture::SetUp();
        smith = profile("Smith", "John", {{"Salutation", "Mr."}, {"City", "Austin"}, {"State", "TX"}, {"GroupID", 4},
                                          {"DocumentLink", "12B"}});
        whitham = profile("Whitham", "Ann", {{"City", "Leeds"}, {"State", ""}});
        lee = profile("Lee", "Ann", {{"Salutation", "   "}});
        secret = profile("Smithers", "Al", {{"PublicPrivate", 1}});
        unknown = profile("Smithson", "Bo", {{"PublicPrivate", QVariant()}});
        // The same ID is stored twice on purpose: a search that listed a row for each matching
        // indicator would show Smith twice, where GuestsByGuestIdEachOnce expects a single row.
        indicator(smith, "GuestID", "G-77");
        indicator(smith, "GuestID", "G-77");
        indicator(smith, "Arrival Date", "2026/12/20");
        indicator(smith, "Departure Date", "2026/12/24");
        // Lower case here and upper case in the search text, so Lee is found just if the
        // comparison ignores case.
        indicator(lee, "GuestID", "g-77");
        indicator(secret, "GuestID", "G-77");
    }
};

TEST_F(ProfileLookupsTest, GuestsByLastNameFragment) {
    // Whitham is passed as the linked profile, and linkedRow gives her index in the rows found.
    // She comes before Smith although her last name sorts after his and she was added later, so
    // neither of these orders the list.
    GuestSelections found = GetGuestSelections("ith", false, whitham);
    ASSERT_TRUE(found.complete);
    ASSERT_EQ(found.rows.size(), 2u); // never the private one, nor one of unknown privacy
    const auto& ann = found.rows[0].cells;
    const auto& john = found.rows[1].cells;
    EXPECT_EQ(ann[5], "Whitham");
    EXPECT_EQ(ann[0], "Ann Whitham");
    EXPECT_EQ(ann[1], "Leeds, ");
    EXPECT_EQ(ann[10], "");
    EXPECT_EQ(found.linkedRow, 0);
    EXPECT_EQ(john[0], "Mr. John Smith");
    EXPECT_EQ(john[1], "Austin, TX");
    EXPECT_EQ(john[3], QString::number(smith));
    EXPECT_EQ(john[4], "Mr. John");
    EXPECT_EQ(john[6], "4");
    EXPECT_EQ(john[7], "G-77");
    EXPECT_EQ(john[8], "2026/12/20");
    EXPECT_EQ(john[9], "2026/12/24");
    EXPECT_EQ(john[10], "12B");
    // A salutation of blanks counts as none; a "%" typed is a letter like any other.
    found = GetGuestSelections("Lee", false, 0);
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(found.rows[0].cells[0], "Ann Lee");
    EXPECT_EQ(found.rows[0].cells[4], "Ann");
    EXPECT_EQ(found.linkedRow, -1);
    EXPECT_TRUE(GetGuestSelections("%", false, 0).rows.empty());
}

TEST_F(ProfileLookupsTest, GuestsByGuestIdEachOnce) {
    setUser(true);
    const GuestSelections found = GetGuestSelections("G-77", true, smith);
    QStringList ids;
    for (const auto& r : found.rows) ids << r.cells[3];
    // Equal as the database compares text; private profiles not even for an administrator.
    EXPECT_EQ(ids, (QStringList{QString::number(smith), QString::number(lee)}));
    EXPECT_EQ(found.linkedRow, 0);
    // A guest ID has to match as a whole: "G-7" is the start of "G-77" and still finds nothing,
    // unlike a fragment of a last name.
    EXPECT_TRUE(GetGuestSelections("G-7", true, 0).rows.empty());
}

TEST_F(ProfileLookupsTest, DetailsIndicatorsAndCards) {
    // SetUp filled City and State, which are enough for the search's "Austin, TX"; the street and
    // postal code of the address expected below come from the columns set here.
    execute("UPDATE Profile SET Address1S = '1 Main', CityS = 'Austin', StateS = 'TX', PostalCodeS = '73301', "
            "EmailAddress = 'j@x.com', CellPhone = '555-4', FaxPhone = '555-2' WHERE ProfileID = ?",
            {smith});
    InsertEvConText(smith, "P", "Likes O'Hara's & co.");
    std::optional<ProfileDisplay> d = GetProfileDisplayInformation(smith);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->name, "Mr. John Smith");
    EXPECT_EQ(d->address, "1 Main\nAustin, TX  73301");
    EXPECT_EQ(d->emailAddress, "j@x.com");
    EXPECT_EQ(d->cellPhone, "555-4");
    EXPECT_EQ(d->facsimile, "555-2");
    EXPECT_EQ(d->unit, "12B");
    EXPECT_EQ(d->notes, "Likes O'Hara's & co.");
    EXPECT_EQ(GetProfileDisplayInformation(lee)->name, "Ann Lee");
    EXPECT_FALSE(GetProfileDisplayInformation(9999).has_value());
    EXPECT_TRUE(ui->messages.empty());

    // Smith now has five indicators, the four of SetUp and this one. With the last argument true
    // it drops out for the ordinary user, 5 against 4, while the doubled GuestID counts twice
    // here.
    indicator(smith, "Allergy", "Nuts", true);
    EXPECT_EQ(GetPaneIndicators(smith, App().User).size(), 5u);
    setUser(false);
    const auto values = GetPaneIndicators(smith, App().User);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].type, "Arrival Date");

    protectCards(true);
    test::ProfileSeed seed(conn);
    seed.card(smith, "Visa", {{"CardNumber", "xxxx1111"}, {"Expires", "xx/xx"}, {"EncCC", "enc1"}, {"EncExp", "enc2"}});
    // NULL in the encrypted columns has to come back as an empty string, and Amex has to lead
    // although Visa was added first.
    seed.card(smith, "Amex", {{"CardNumber", "xxxx0005"}, {"Expires", "01/29"}, {"EncCC", QVariant()}, {"EncExp", QVariant()}});
    const auto cards = GetPaneCards(smith);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].type, "Amex");
    EXPECT_EQ(cards[0].encNumber, "");
    EXPECT_EQ(cards[1].number, "xxxx1111");
    EXPECT_EQ(cards[1].encExpiry, "enc2");

    // Without protection the pane reads the card as the editor's grid does: deciphered.
    protectCards(false);
    // Smith's seeded cards go, and Lee's is stored through InsertProfileCC, so that the pane has a
    // really enciphered number to turn back.
    execute("DELETE FROM ProfileCC");
    ASSERT_GT(InsertProfileCC(lee, "Visa", "4111111111111111", "07/29"), 0);
    const auto clear = GetPaneCards(lee);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].number, "4111111111111111");
    EXPECT_EQ(clear[0].expires, "07/29");
    EXPECT_NE(clear[0].encNumber, "4111111111111111");
}

} // namespace
