// The criteria of the profile list and of the picker: what each choice asks for, what it
// searches for, the texts put back into the boxes and the description of the selection.
#include "profiles/ProfileSearch.h"

#include <gtest/gtest.h>

using namespace brv;
using namespace brv::profilekind;

namespace {

// Feeds the choices of the search tab and of the picker to the functions that build a criterion,
// and checks the result without a database. This helper fills the three common inputs; tests set
// the rest, such as city or dates, on the value it returns. An accepted choice yields a criterion,
// a description and cleaned texts for the boxes. A refused one yields a warning, and for the tab
// also the control that should get the focus.
ProfileTabValues tab(int selectBy, const QString& text = QString(), std::optional<QString> choice = std::nullopt) {
    ProfileTabValues v;
    v.selectBy = selectBy;
    v.text = text;
    v.choice = std::move(choice);
    return v;
}

TEST(ProfileSelectionTest, DescriptionsAndCleanedTexts) {
    // The blanks around the text have to disappear from the description, which reads "contains
    // Texas And City contains Austin".
    ProfileTabValues state = tab(State, " Texas ");
    state.city = "Austin";
    ProfileTabValues unit = tab(State, "12B");
    // The same kind of search then asks for a unit: the text 12B is described as a unit and the
    // criterion's unit flag is set.
    unit.residential = true;
    ProfileTabValues contactDates = tab(ContactType);
    // Dates without a contact type are a selection of their own. With neither, a contact search is
    // described like no criterion at all, and that text carries no sort clause.
    contactDates.byDate = true;
    contactDates.dateFrom = QDate(2026, 12, 1);
    contactDates.dateTo = QDate(2026, 12, 3);
    // A bar typed into the text becomes an exclamation mark, so "a|b" is searched as "a!b".
    // Apostrophes stay single, both in typed texts and in chosen types such as V'IP.
    const struct {
        ProfileTabValues values;
        QString description;
    } cases[] = {
        {tab(LastName, "  O'Brien "), "Where Last Name contains O'Brien, Sorted by Last Name"},
        {tab(FirstName, "a|b"), "Where First Name contains a!b, Sorted by Last Name"},
        {state, "Where State contains Texas And City contains Austin, Sorted by Last Name"},
        {unit, "Where Unit contains 12B, Sorted by Last Name"},
        {tab(Indicator, "", QString("Drink")), "Where Indicator = Drink, Sorted by Last Name"},
        {tab(Indicator, "tea", QString("Drink")), "Where Indicator Drink contains tea, Sorted by Last Name"},
        {tab(ContactType, "", QString("Phone")), "Where Contact without Results is Phone, Sorted by Last Name"},
        {tab(ContactType), "Where All Entries Have Been Selected "},
        {contactDates, "Where Contacts without Results Have Been Selected , Sorted by Last Name"},
        {tab(ProfileType, "", QString("V'IP")), "Where Profile Type = V'IP, Sorted by Last Name"},
        {tab(None), "Where All Entries Have Been Selected "},
        {tab(Private), "Where Profile Is Viewable Only By Authorized Users., Sorted by Last Name"},
    };
    for (const auto& c : cases) {
        const ProfileSelection s = BuildProfileSelectionString(c.values);
        EXPECT_FALSE(s.refused) << c.description.toStdString();
        EXPECT_EQ(s.description, c.description);
    }
    // The typed name goes back into the box as searched, its apostrophe as typed.
    const ProfileSelection s = BuildProfileSelectionString(tab(LastName, "  O'Brien "));
    // The question mark stands for a missing value, so an absent text shows up as a plain
    // mismatch.
    EXPECT_EQ(s.shownText.value_or("?"), "O'Brien");
    EXPECT_EQ(s.criterion.text, "O'Brien");
    // Searching again with the cleaned text must give the same text, so repeating a search does
    // not double the apostrophe.
    EXPECT_EQ(BuildProfileSelectionString(tab(LastName, s.criterion.text)).criterion.text, "O'Brien");
    EXPECT_EQ(BuildProfileSelectionString(state).shownCity.value_or("?"), "Austin");
    EXPECT_TRUE(BuildProfileSelectionString(unit).criterion.unit);
    const ProfileCriterion dated = BuildProfileSelectionString(contactDates).criterion;
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(dated.contactDates.has_value());
    EXPECT_EQ(dated.contactDates->second, QDate(2026, 12, 3));
}

// Blanks alone count as no text. For the indicator a typed "tea" does not replace the missing
// choice, so the warning asks for the choice and the focus goes there. Group and profile type need
// a choice in the same way.
TEST(ProfileSelectionTest, MissingInputsAreRefused) {
    const struct {
        ProfileTabValues values;
        QString warning;
        ProfileSelectionFocus focus;
    } cases[] = {
        {tab(LastName, "   "), "Please enter the information you wish to use to filter your selections.", ProfileSelectionFocus::Text},
        {tab(State), "Please enter the information you wish to use to filter your selections.", ProfileSelectionFocus::Text},
        {tab(Indicator, "tea"), "Please select the Indicator you wish to use to filter your selections.", ProfileSelectionFocus::Choice},
        {tab(Group), "Please select the Group you wish to use to filter your selections.", ProfileSelectionFocus::Choice},
        {tab(ProfileType), "Please select the Profile Type you wish to use to filter your selections.", ProfileSelectionFocus::Choice},
    };
    for (const auto& c : cases) {
        const ProfileSelection s = BuildProfileSelectionString(c.values);
        // Not fatal, so warning and focus are still compared and a failure shows all the
        // differences at once.
        EXPECT_TRUE(s.refused);
        EXPECT_EQ(s.warning, c.warning);
        EXPECT_EQ(s.focus, c.focus);
    }
}

// The picker's first argument selects the kind of search: 0 and 1 use the typed text, 2 uses the
// chosen type. Success is shown by the criterion being present, a refusal by its absence together
// with a warning.
TEST(ProfilePickerCriterionTest, NamesTypesAndRefusals) {
    ProfilePickerSelection s = BuildWhereGetProfile(0, " O'Neil | Co ", std::nullopt);
    ASSERT_TRUE(s.criterion.has_value());
    // Trimmed at both ends and the bar replaced, as on the tab. The inner blanks stay, and the
    // same text goes back into the box.
    EXPECT_EQ(s.criterion->text, "O'Neil ! Co");
    EXPECT_EQ(s.cleanedText.value_or("?"), "O'Neil ! Co");
    EXPECT_EQ(BuildWhereGetProfile(1, "Ann & Bo", std::nullopt).criterion->text, "Ann & Bo");
    EXPECT_EQ(BuildWhereGetProfile(2, "", QString("Sp'a")).criterion->type.value_or("?"), "Sp'a");
    // "No Filter" is a valid choice: it gives a criterion without a type, unlike a missing choice,
    // which is refused.
    EXPECT_FALSE(BuildWhereGetProfile(2, "", QString("No Filter")).criterion->type.has_value());
    s = BuildWhereGetProfile(0, "  ", std::nullopt);
    EXPECT_FALSE(s.criterion.has_value());
    EXPECT_EQ(s.warning, "Please enter the information you wish to use to filter your selections.");
    // The typed Smith does not count for kind 2, so the warning is about the missing profile type
    // and not about the text.
    s = BuildWhereGetProfile(2, "Smith", std::nullopt);
    EXPECT_FALSE(s.criterion.has_value());
    EXPECT_EQ(s.warning, "Please select the Profile Type you wish to use to filter your selections.");
}

} // namespace
