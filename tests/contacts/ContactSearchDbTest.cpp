// The contact search of the contacts tab, the city list and the picker's criterion and rows.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/ContactSearch.h"
#include "contacts/ContactSeed.h"

using namespace brv;

// Runs searches over six stored contacts and compares the names, cells, colours and messages that
// come back. SetUp writes the contacts through the fixture's add, five in language 0, one of them
// private, and one in language 1, so every test starts from the same rows. A test sets rights and
// options on App() first, then builds its criteria with by, passes them to GetTheContactsSQL and
// reduces the list with names. The picker takes another path: BuildWhereGetContact makes a
// criterion and GetTheContactsB turns it into rows.
class ContactSearchTest : public test::ContactsFixture {
protected:
    void SetUp() override {
        ContactsFixture::SetUp();
        // The change is applied between contact and add, so a row is stored once with all its
        // fields set.
        auto make = [&](const QString& name, const QString& keywords, const QString& city, auto&& more) {
            ContactRecord c = contact(name, keywords, city);
            more(c);
            return add(c);
        };
        auto none = [](ContactRecord&) {};
        make("Anthony's Steakhouse", "Dining, Steak", "Boston", [](ContactRecord& c) {
            c.NickName = "617-555-0101";
            c.Address = "10 Beacon St";
            c.Ranking = 2;
            c.Rating = 3;
            // DocumentLink holds the area. Criteria with area set look for their place here, so
            // "Back Bay" finds this contact and Cafe Luna, while "Boston" without area is matched
            // with City.
            c.DocumentLink = "Back Bay";
            c.OTRestaurantID = 77;
        });
        make("Bella Spa", "Day Spa, Wellness", "Cambridge", [](ContactRecord& c) {
            c.Address = "4 Mass Ave";
            c.Ranking = 1;
            c.Rating = 5;
            c.IsClosed = true;
            c.IsReserved = true;
        });
        make("Cafe Luna", "Dining", "Boston", [](ContactRecord& c) {
            // The leading blank is part of the data: a starts-with search for " 617" must find
            // this row and pass over Anthony's "617-555-0101".
            c.NickName = " 617-555-0199";
            c.Address = "22 Beacon St";
            c.Ranking = 3;
            c.Rating = 1;
            c.DocumentLink = "Back Bay";
            c.IsReserved = true;
        });
        make("Secret Club", "Nightlife, Spa Services", "Boston", [](ContactRecord& c) {
            c.Ranking = 3;
            c.PublicPrivate = true;
        });
        make("Dana's 100% Tours", "Tours", "", none);
        // A new contact takes its language from CurrentLanguageID, so the option is 1 for this one
        // row and goes back to 0 at once. Otherwise the tests would start in the wrong language.
        App().Options.CurrentLanguageID = 1;
        make("Boston Spa (fr)", "Spa", "Lyon", none);
        App().Options.CurrentLanguageID = 0;
        // Set by SQL past the store, so that one row has a known update date for the sort and the
        // date cells.
        shared->execute("UPDATE Contact SET UpdateDate = '2026/01/02' WHERE ContactName = 'Cafe Luna'");
        App().Options.GridColors.GridSearchAltColor1 = 111;
        App().Options.GridColors.GridSearchAltColor2 = 222;
        setOption(opt::ColorProfile, "4227327");
    }

    // A refused search (no list) and a search without hits both give an empty list here, so a test
    // that must tell them apart checks the optional itself.
    QStringList names(const std::optional<ContactList>& list) {
        QStringList out;
        if (list)
            for (const auto& row : list->rows) out << row.cells[0];
        return out;
    }
    // The types used below are 10 name, 11 contact data (NickName), 12 address, 13 keyword, 14 no
    // filter and 15 partner restaurants. Type 13 reads keyword, not text.
    ContactCriteria by(int type, const QString& text = {}) {
        ContactCriteria k;
        k.type = type;
        k.text = text;
        return k;
    }
};

TEST_P(ContactSearchTest, CriteriaSelectTheContactsOfTheLanguage) {
    // Without this the private Secret Club would be missing from the expected lists.
    App().User.IsAuthorized = true;
    struct Case {
        const char* what;
        ContactCriteria criteria;
        QStringList expected;
    };
    // Takes the criteria by value and returns the changed copy, so a case can be written as one
    // expression in the table.
    auto with = [](ContactCriteria k, auto&& change) {
        change(k);
        return k;
    };
    // Without a sort the lowest Ranking comes first: Bella Spa 1, Anthony's 2, then Cafe Luna and
    // Secret Club, both 3, in name order. Sort 14 puts the highest Rating first: 5, 3, 1. The name
    // search for "a" leaves out Secret Club for its letters and Boston Spa (fr) for its language.
    const Case cases[] = {
        {"name contains", by(10, "a"), {"Bella Spa", "Anthony's Steakhouse", "Cafe Luna", "Dana's 100% Tours"}},
        {"name, any case", by(10, "LUNA"), {"Cafe Luna"}},
        {"apostrophe as typed", by(10, "Anthony's"), {"Anthony's Steakhouse"}},
        {"wildcards are plain text", by(10, "100%"), {"Dana's 100% Tours"}},
        {"starts with", with(by(10, "c"), [](auto& k) { k.startsWith = true; }), {"Cafe Luna"}},
        {"leading blank kept", with(by(11, " 617"), [](auto& k) { k.startsWith = true; }), {"Cafe Luna"}},
        {"contact data", by(11, "0101"), {"Anthony's Steakhouse"}},
        {"address", by(12, "Beacon"), {"Anthony's Steakhouse", "Cafe Luna"}},
        {"keyword anywhere in the set", with(by(13), [](auto& k) { k.keyword = "Spa"; }), {"Bella Spa", "Secret Club"}},
        {"none", by(14), {"Bella Spa", "Anthony's Steakhouse", "Cafe Luna", "Dana's 100% Tours", "Secret Club"}},
        {"none in a city", with(by(14), [](auto& k) { k.place = "Boston"; }), {"Anthony's Steakhouse", "Cafe Luna", "Secret Club"}},
        {"none in an area", with(by(14), [](auto& k) { k.place = "Back Bay"; k.area = true; }), {"Anthony's Steakhouse", "Cafe Luna"}},
        {"partner restaurants in an area", with(by(15), [](auto& k) { k.place = "Back Bay"; k.area = true; }), {"Anthony's Steakhouse"}},
        {"name in a city", with(by(10, "Spa"), [](auto& k) { k.place = "Cambridge"; }), {"Bella Spa"}},
        {"another language", with(by(14), [](auto& k) { k.language = 1; }), {"Boston Spa (fr)"}},
        {"sort by name", with(by(14), [](auto& k) { k.sort = 11; }), {"Anthony's Steakhouse", "Bella Spa", "Cafe Luna", "Dana's 100% Tours", "Secret Club"}},
        {"sort by rating", with(by(10, "a"), [](auto& k) { k.sort = 14; }), {"Bella Spa", "Anthony's Steakhouse", "Cafe Luna", "Dana's 100% Tours"}},
        {"sort by city", with(by(10, "e"), [](auto& k) { k.sort = 15; }), {"Anthony's Steakhouse", "Cafe Luna", "Secret Club", "Bella Spa"}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(GetTheContactsSQL(c.criteria, App().User)), c.expected) << c.what;
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactSearchTest, PrivateContactsAreListedToAdministratorsOnly) {
    EXPECT_FALSE(names(GetTheContactsSQL(by(14), App().User)).contains("Secret Club"));
    const auto list = GetTheContactsSQL(by(14), App().User);
    ASSERT_TRUE(list);
    // Five contacts are of language 0 and the private one is not counted, so the text gives away
    // nothing about it.
    EXPECT_EQ(list->statusText, "4 Entries were selected");
    App().User.IsAuthorized = true;
    EXPECT_TRUE(names(GetTheContactsSQL(by(14), App().User)).contains("Secret Club"));
}

TEST_P(ContactSearchTest, CellsHeadersAndColours) {
    setOption(opt::OpenTable, true);    // partner restaurants marked
    setOption(opt::CrossStreets, true); // cross streets in column 3
    ContactCriteria k = by(10, "a");
    // Sort 17 works on the update date and also changes what column 5 shows, hence the header and
    // the date in cell 5. Cell 11 keeps the date as stored.
    k.sort = 17;
    const auto list = GetTheContactsSQL(k, App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->column5Header, "Last Updated");
    ASSERT_EQ(list->rows.size(), 4u);
    const ContactListRow& first = list->rows[0];  // Cafe Luna, updated first
    EXPECT_EQ(first.cells[0], "Cafe Luna");
    EXPECT_EQ(first.cells[5], QLocale::system().toString(QDate(2026, 1, 2), QLocale::ShortFormat));
    EXPECT_EQ(first.cells[11], "2026/01/02");
    EXPECT_EQ(first.cells[8], QString::number(first.contactId));
    EXPECT_EQ(first.backColor, 222);     // grid row 1: the second colour
    // Cafe Luna is reserved and open, so it takes the ColorProfile number. Dana's is neither
    // reserved nor closed and gets -1.
    EXPECT_EQ(first.foreColor, 4227327); // colour-coded
    EXPECT_EQ(list->rows[1].backColor, 111);
    for (const auto& row : list->rows) {
        if (row.cells[0].startsWith("Anthony")) {
            EXPECT_EQ(row.cells[0], "Anthony's Steakhouse (OT)");
            EXPECT_EQ(row.cells[9], "");
        }
        if (row.cells[0] == "Bella Spa") { EXPECT_EQ(row.foreColor, 255); }  // closed wins over colour-coded
        if (row.cells[0].startsWith("Dana")) { EXPECT_EQ(row.foreColor, -1); }
    }
    setOption(opt::OpenTable, false);
    EXPECT_EQ(names(GetTheContactsSQL(by(15), App().User))[0], "Anthony's Steakhouse");
    EXPECT_EQ(GetTheContactsSQL(by(14), App().User)->column5Header, "Proximity");
}

TEST_P(ContactSearchTest, MissingCriteriaAndEmptyResults) {
    const struct {
        ContactCriteria criteria;
    } missing[] = {{by(10, "   ")}, {by(12, "")}, {by(13)}};
    // Blanks alone count as no text, and a keyword search without a keyword is refused too. Each
    // refusal returns no list and shows one message.
    for (const auto& m : missing) EXPECT_FALSE(GetTheContactsSQL(m.criteria, App().User));
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->last().text, "Please enter the information you wish to use to filter your selections.");
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    const auto none = GetTheContactsSQL(by(10, "zzz"), App().User);
    // No hit is not a refusal: the list is there, with no rows and a count of 0.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->rows.empty());
    EXPECT_EQ(none->statusText, "0 Entries were selected");

    // A colour-code colour that is no number stops the search with its box.
    setOption(opt::ColorProfile, "red");
    // Type 14 needs no text or keyword, so only the colour can stop this search.
    EXPECT_FALSE(GetTheContactsSQL(by(14), App().User));
    EXPECT_TRUE(ui->last().text.contains("Procedure: GetTheContactsSQL of Module modDatabase"));
}

TEST_P(ContactSearchTest, ManyRowsCountWithThousandsSeparators) {
    // One transaction round all the inserts spares a commit for each of the 1,234 rows.
    db::inTransaction(*shared, [&] {
        for (int i = 0; i < 1234; ++i)
            test::ContactSeed(shared).contact(QStringLiteral("Bulk %1").arg(i),
                                              {{"KeywordSet", "Bulk"}, {"CommissionType", "0"}, {"Ranking", 3}});
    });
    ContactCriteria k = by(13);
    k.keyword = "Bulk";
    const auto list = GetTheContactsSQL(k, App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->statusText, "1,234 Entries were selected");
}

TEST_P(ContactSearchTest, TheCityListHoldsEachCityOnceOfEveryLanguage) {
    // Seeded past the store, which trims a city, so the column really holds a Null here and two
    // blanks below. Neither may appear in the list, nor may Dana's empty city, and Boston's three
    // contacts give one entry.
    test::ContactSeed(shared).contact("x", {{"City", QVariant()}, {"CommissionType", "0"}});
    test::ContactSeed(shared).contact("y", {{"City", "  "}, {"CommissionType", "0"}});
    EXPECT_EQ(GetCityNames(), QStringList({"Boston", "Cambridge", "Lyon"}));
}

TEST_P(ContactSearchTest, ThePickersCriterionIsBoundAndItsRowsAreOfTheLanguage) {
    QString cleaned;
    // The text is trimmed, "|" becomes "!" and "&" becomes "and"; the apostrophe stays. The last
    // argument is optional and receives the same cleaned text.
    auto criterion = BuildWhereGetContact(0, "  Anthony's | Bed & Breakfast ", std::nullopt, &cleaned);
    ASSERT_TRUE(criterion);
    EXPECT_EQ(criterion->column, "ContactName");
    EXPECT_EQ(criterion->text, "Anthony's ! Bed and Breakfast");
    EXPECT_EQ(cleaned, criterion->text);

    criterion = BuildWhereGetContact(0, "Anthony's", std::nullopt);
    ASSERT_TRUE(criterion);
    const auto rows = GetTheContactsB(*criterion, 0, App().User);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[0], "Anthony's Steakhouse");
    // The picker's rows have their own layout: the contact's number is in cell 6, not in cell 8 as
    // in the search list.
    EXPECT_EQ(rows[0].cells[6], QString::number(rows[0].contactId));
    EXPECT_EQ(rows[0].cells[7], "77");

    // A quote cannot leave its value: "x' OR '1'='1" is only a text to look for.
    EXPECT_TRUE(GetTheContactsB(*BuildWhereGetContact(1, "x' OR '1'='1", std::nullopt), 0, App().User).empty());
    EXPECT_EQ(GetTheContactsB(*BuildWhereGetContact(2, "", QString("Spa")), 0, App().User).size(), 1u);  // private one left out
    // An empty criterion filters nothing, so language 1 alone decides and leaves the contact in
    // Lyon.
    EXPECT_EQ(GetTheContactsB(ContactCriterion{}, 1, App().User).size(), 1u);

    EXPECT_FALSE(BuildWhereGetContact(1, "  ", std::nullopt));
    // Kind 2 goes by the keyword, so typed text does not stand in for a missing one, and the
    // message differs.
    EXPECT_FALSE(BuildWhereGetContact(2, "typed", std::nullopt));
    EXPECT_EQ(ui->texts(), QStringList({"Please enter the information you wish to use to filter your selections.",
                                        "Please select the keyword you wish to use to filter your selections."}));
}

// Each test runs twice, for false and true.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactSearchTest, ::testing::Bool(), test::SharedName);
