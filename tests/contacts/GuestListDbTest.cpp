// The guest list: the count is the number of rows the print shows, for every selection.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/GuestList.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"

using namespace brv;

// Checks the guest list against a fixed set of seven contacts: which of them a selection returns,
// what text each row carries, and how the handout lays the rows out. SetUp stores the contacts for
// each test, with one contact for each reason to be left out, so the expected lists depend on this
// set. GetGuestListData and CountGLContacts are asked with the same criteria and must agree,
// because the handout is given a count made before its rows are read. The last test passes wrong
// counts on purpose and reads the tables of the print window.
class GuestListTest : public test::ContactsFixture {
protected:
    void SetUp() override {
        ContactsFixture::SetUp();
        // Stores one contact that qualifies for the list by default. The more callback runs last,
        // just before the contact is added, so it can undo a default, as Unlisted Spa does with
        // Commissionable.
        auto listed = [&](const QString& name, const QString& keywords, const QString& city, const QString& area,
                          const QString& text, auto&& more) {
            ContactRecord c = contact(name, keywords, city);
            c.DocumentLink = area;
            c.GuestList = text;
            c.Commissionable = true;
            more(c);
            add(c);
        };
        auto plain = [](ContactRecord&) {};
        listed("Zen Spa", "Day Spa", "Boston", "Back Bay", QString(300, 'z'), plain);
        listed("Aqua O'Spa", "Spa, Pool", "Cambridge", "Harvard", "Bring a swimsuit", plain);
        listed("No Text Spa", "Spa", "Boston", "Harvard", "", plain);
        listed("Closed Spa", "Spa", "Boston", "", "x", [](ContactRecord& c) { c.IsClosed = true; });
        listed("Private Spa", "Spa", "Boston", "", "x", [](ContactRecord& c) { c.PublicPrivate = true; });
        listed("Unlisted Spa", "Spa", "Boston", "", "x", [](ContactRecord& c) { c.Commissionable = false; });
        // The language option is switched only around this add. The contact is found with language
        // 2 in the criteria and not with language 0, so putting the option back keeps anything a
        // test adds later out of language 2.
        App().Options.CurrentLanguageID = 2;
        listed("Spa Allemand", "Spa", "Boston", "", "x", plain);
        App().Options.CurrentLanguageID = 0;
    }
    // Keeps the rows in the order the query gives them, so the comparisons below check the order
    // by name too.
    QStringList names(const GuestListCriteria& k) {
        QStringList out;
        for (const auto& row : GetGuestListData(k, App().User)) out << row.name;
        return out;
    }
};

// The third value of the criteria decides what the second is matched against. With false it is the
// city, so Boston gives two contacts. With true it is the area, so Harvard finds one contact in
// Cambridge and one in Boston. The keyword is looked up in the contact's keywords and not in its
// name, which is why O'Spa finds nothing although a contact's name holds it.
TEST_P(GuestListTest, TheCountIsTheNumberOfRowsPrinted) {
    const struct {
        const char* what;
        GuestListCriteria criteria;
        QStringList expected;
    } cases[] = {
        {"keyword anywhere", {"Spa", "", false, 0}, {"Aqua O'Spa", "No Text Spa", "Zen Spa"}},
        {"a city", {"Spa", "Boston", false, 0}, {"No Text Spa", "Zen Spa"}},
        {"an area", {"Spa", "Harvard", true, 0}, {"Aqua O'Spa", "No Text Spa"}},
        {"a quote in the keyword", {"O'Spa", "", false, 0}, {}},
        {"another language", {"Spa", "", false, 2}, {"Spa Allemand"}},
        {"nothing", {"Golf", "", false, 0}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(c.criteria), c.expected) << c.what;
        EXPECT_EQ(CountGLContacts(c.criteria, App().User), c.expected.size()) << c.what;
    }
    // An authorized user also gets Private Spa, which makes four rows. The closed and the unlisted
    // contact stay out even then.
    App().User.IsAuthorized = true;
    const GuestListCriteria all{"Spa", "", false, 0};
    EXPECT_EQ(names(all), QStringList({"Aqua O'Spa", "No Text Spa", "Private Spa", "Zen Spa"}));
    EXPECT_EQ(CountGLContacts(all, App().User), 4);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(GuestListTest, EachRowCarriesItsGuestListText) {
    const auto rows = GetGuestListData({"Spa", "", false, 0}, App().User);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (GuestListRow{"Aqua O'Spa", "Bring a swimsuit"}));
    EXPECT_EQ(rows[1], (GuestListRow{"No Text Spa", ""}));
    EXPECT_EQ(rows[2].text, QString(300, 'z'));
    // Both connections are dropped, so the count fails in the shared and in the main run alike,
    // and a failed count reads as 0.
    App().MainConnection.reset();
    App().CommonConnection.reset();
    EXPECT_EQ(CountGLContacts({"Spa", "", false, 0}, App().User), 0);
}

// The last value of each list is the count handed to the print. The table gets two rows for each
// contact, for whichever is larger, the count or the contacts found: a count of 5 with three
// contacts gives 10 rows, a count of 1 with three contacts gives 6.
TEST_P(GuestListTest, TheHandoutGivesEachContactTwoRowsAtLeastAsManyAsCounted) {
    const QString zen = "Zen Spa|" + QString(300, 'z');
    const struct {
        const char* what;
        ContactGuestListPrint list;
        QStringList filled; // the contacts' rows; every row after each stays empty
        int rows;
    } cases[] = {
        {"as counted", {"Spa", "", false, 0, 3}, {"Aqua O'Spa|Bring a swimsuit", "No Text Spa|", zen}, 6},
        {"fewer than counted: the surplus rows stay empty", {"Spa", "", false, 0, 5},
         {"Aqua O'Spa|Bring a swimsuit", "No Text Spa|", zen}, 10},
        {"more than counted: the table grows", {"Spa", "", false, 0, 1},
         {"Aqua O'Spa|Bring a swimsuit", "No Text Spa|", zen}, 6},
        {"a city", {"Spa", "Boston", false, 0, 2}, {"No Text Spa|", zen}, 4},
        {"an area", {"Spa", "Harvard", true, 0, 2}, {"Aqua O'Spa|Bring a swimsuit", "No Text Spa|"}, 4},
    };
    for (const auto& c : cases)
        for (const bool letterhead : {false, true}) {
            QStringList cells, titles;
            // Queued before the print is requested, since the window can only be read while it is
            // open. It gathers the first run of each filled paragraph as a title and joins the two
            // cells of each table row with a bar, so an empty row becomes a lone bar.
            ui->modalHandlers.push_back([&](QDialog* d) {
                auto* w = qobject_cast<PrintWindowBase*>(d);
                if (!w) return 0;
                for (const FlowBlock& b : w->doc().flow()) {
                    if (b.kind == FlowBlock::Paragraph && !b.runs.empty()) titles << b.runs.front().text;
                    if (b.kind != FlowBlock::Table) continue;
                    for (int r = 0; r < b.table->rows; ++r) cells << b.table->cell(r, 0).text + "|" + b.table->cell(r, 1).text;
                }
                return 0;
            });
            if (letterhead) RequestPrint(rpt::lh::PrintContactGL, c.list, nullptr, "Guest Contact List");
            else RequestPrint(rpt::obj::PrintContactGL, c.list, nullptr, "Guest Contact List");
            // Each contact's row is followed by its empty second row, then empty rows are added up
            // to the expected number. For the count of 5 that is three pairs and four more empty
            // rows.
            QStringList expected;
            for (const QString& row : c.filled) expected << row << "|";
            while (expected.size() < c.rows) expected << "|";
            EXPECT_EQ(cells, expected) << c.what << (letterhead ? " on letterhead" : "");
            EXPECT_EQ(titles, QStringList{"Spa"}) << c.what;
        }
    EXPECT_TRUE(ui->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Contacts, GuestListTest, ::testing::Bool(), test::SharedName);
