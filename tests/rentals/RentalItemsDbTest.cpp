// Rental items: what a save stores, the listing a user may see by category rights, the
// re-stock list, issuing from stock below zero, and a delete that takes the item's history.
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalSeed.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// The helpers read the tables with their own SQL and not through the rental functions, so a fault
// in a read function cannot hide one in a save.
class RentalItemsTest : public DeskFixture {
protected:
    // The column becomes part of the SQL text, because a placeholder can stand for a value but not
    // for a name. The id is bound.
    QString text(const QString& column, qint32 id) {
        return scalar("SELECT " + column + " FROM Stuff WHERE StuffID = ?", {id}).toString();
    }
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    // The order of the rows is kept, so comparing with a list of names checks the sorting as well.
    QStringList names(const std::vector<RentalItemRow>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.itemName;
        return out;
    }
};

} // namespace

TEST_F(RentalItemsTest, ASaveStoresTheCleanedTextsAndNumbers) {
    // The texts are trimmed and some characters replaced: "&" becomes "and" and "|" becomes "!",
    // so "Rods & Reels|Pack" is stored as "Rods and Reels!Pack".
    const struct {
        const char* name;
        const char* number;
        const char* storedName;
        const char* storedNumber;
    } cases[] = {
        {"  Bike  ", "", "Bike", " "},                      // a blank number is one blank
        {"O'Neil's Bike", "B-1", "O'Neil's Bike", "B-1"},   // an apostrophe stays single
        {"Rods & Reels|Pack", "  7  ", "Rods and Reels!Pack", "7"},
    };
    for (const auto& c : cases) {
        RentalItemValues v;
        v.kind = DailyItem;
        v.category = "Sports";
        v.itemName = c.name;
        v.itemNumber = c.number;
        // Period and charge are handed over as typed text, and the save turns them into numbers.
        // par and onHand keep their defaults, which a save accepts.
        v.period = "3";
        v.charge = "12.5";
        const auto id = InsertItem(v);
        // The id is dereferenced from here on, so a failed insert has to end the test.
        ASSERT_TRUE(id) << c.name;
        EXPECT_EQ(text("ItemName", *id), c.storedName);
        EXPECT_EQ(text("ItemNumber", *id), c.storedNumber);
        EXPECT_EQ(scalar("SELECT RentalCharge FROM Stuff WHERE StuffID = ?", {*id}).toDouble(), 12.5);
        EXPECT_EQ(scalar("SELECT RentalDays FROM Stuff WHERE StuffID = ?", {*id}).toInt(), 3);
        // Saving the stored text again stores it the same.
        v.id = *id;
        // The stored name goes back in as if a user had opened and saved the item. Cleaning must
        // not change it a second time, while the number is still the typed text.
        v.itemName = text("ItemName", *id);
        v.kind = InventoryItem;  // the frame's kind is written again
        ASSERT_TRUE(UpdateItem(v));
        EXPECT_EQ(text("ItemName", *id), c.storedName);
        // InventoryItem is stored as 6, so an update replaces the daily kind written by the
        // insert.
        EXPECT_EQ(scalar("SELECT StuffType FROM Stuff WHERE StuffID = ?", {*id}).toInt(), 6);
    }
    EXPECT_TRUE(ui->messages.empty());

    // A period, par, on hand or charge that is not a number writes nothing, after the box.
    const int before = count("Stuff");
    // Each pass spoils one field and keeps the other three good, so the refusal can be put down to
    // that field. An empty on hand is refused as well; it does not count as zero.
    for (const char* bad : {"period", "charge", "par", "onHand"}) {
        RentalItemValues v;
        v.category = "Sports";
        v.itemName = "Kayak";
        // The name is wrapped in a QString because == on two const char pointers would compare
        // addresses and not text.
        v.period = QString(bad) == "period" ? "two" : "2";
        v.charge = QString(bad) == "charge" ? "1.2.3" : "5";
        v.par = QString(bad) == "par" ? "x" : "0";
        v.onHand = QString(bad) == "onHand" ? "" : "0";
        EXPECT_FALSE(InsertItem(v)) << bad;
    }
    EXPECT_EQ(count("Stuff"), before);
    // One box per refused insert: a save stops at its bad field and reports it once.
    ASSERT_EQ(ui->messages.size(), 4u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertItem of Module modDatabase"));
    // No item has the id 999, so the update finds no row. It must return false and show the text
    // for a vanished record, not report success.
    RentalItemValues gone;
    gone.id = 999;
    gone.itemName = "Gone";
    EXPECT_FALSE(UpdateItem(gone));
    EXPECT_EQ(ui->messages.back().text, kRecordGoneText);
}

TEST_F(RentalItemsTest, TheListingFollowsTheCategoryRights) {
    RentalSeed seed(conn);
    seed.item(HourlyItem, "Sports", "Tennis Racket", {{"ReturnDate", "2026/12/14"}, {"RenterName", "Lind"}});
    seed.item(HourlyItem, "Beach", "Umbrella");
    // Chair 2 is seeded before Chair 1, so getting number 1 first can come only from the sorting.
    seed.item(HourlyItem, "Beach", "Chair", {{"ItemNumber", "2"}});
    seed.item(HourlyItem, "Beach", "Chair", {{"ItemNumber", "1"}});
    seed.item(DailyItem, "Beach", "Cabana");
    seed.item(InventoryItem, "Toiletries", "Toothbrush", {{"Par", 5}, {"OnHand", 2}});
    SecuritySeed staff(conn);
    const qint32 all = staff.member("All", "AA", {{"AllRentals", 1}});
    const qint32 some = staff.member("Some", "SO", {{"AllRentals", 0}});
    const qint32 none = staff.member("None", "NO", {{"AllRentals", 0}});
    // The "R" row names a category this member may see. The member "None" has neither such a row
    // nor AllRentals.
    AppSeed(conn).text(some, "R", 1, "Beach");

    // A restricted user and the guest viewer see the whole list even without rights of their own.
    // Only a signed-in, unrestricted user without AllRentals is held to the "R" rows, and with no
    // rows the list is empty but still a success.
    const struct {
        const char* who;
        qint32 id;
        bool restricted;
        const char* profile;
        QStringList hourly;
    } cases[] = {
        {"all categories", all, false, "all", {"Chair", "Chair", "Umbrella", "Tennis Racket"}},
        {"\"R\" rows", some, false, "some", {"Chair", "Chair", "Umbrella"}},
        {"none", none, false, "none", {}},
        {"restricted", none, true, "none", {"Chair", "Chair", "Umbrella", "Tennis Racket"}},
        {"guest viewer", 0, false, "Guest", {"Chair", "Chair", "Umbrella", "Tennis Racket"}},
    };
    for (const auto& c : cases) {
        // The user is built here and passed in, so a case depends on these three fields and not on
        // who is signed in.
        UserState user;
        user.CurrentConciergeID = c.id;
        user.IsRestricted = c.restricted;
        user.CurrentUserProfile = c.profile;
        // The kind is filtered too: the daily Cabana is in the Beach category but must not appear
        // among the hourly items.
        const auto rows = GetRentalItems1(HourlyItem, user);
        ASSERT_TRUE(rows) << c.who;
        EXPECT_EQ(names(*rows), c.hourly) << c.who;
        // This function answers for the "R" rows alone and ignores letter case. It is false even
        // for the user with AllRentals, so false does not by itself mean that the category is out
        // of sight.
        EXPECT_EQ(GetCategoryAllowedR("beach", user), c.id == some) << c.who;
    }
    UserState user;
    user.CurrentConciergeID = all;
    const auto rows = *GetRentalItems1(HourlyItem, user);
    EXPECT_EQ(rows[0].itemNumber, "1");  // by category, description, then number
    EXPECT_FALSE(rows[0].isOut());
    EXPECT_TRUE(rows[3].isOut());
    EXPECT_EQ(rows[3].renterName, "Lind");
    // The re-stock list ignores the rights.
    const auto restock = GetReStockItems();
    ASSERT_TRUE(restock);
    ASSERT_EQ(restock->size(), 1u);
    EXPECT_EQ((*restock)[0].itemName, "Toothbrush");
    // The amount to order is par less on hand: 5 - 2 = 3.
    EXPECT_EQ((*restock)[0].toPar(), 3);
}

TEST_F(RentalItemsTest, TheReStockListShowsOnlyItemsBelowPar) {
    RentalSeed seed(conn);
    // Razor stands exactly at par and is left out, since only a count below par needs ordering.
    // Comb is below zero, so 5 - (-1) = 6 are needed, more than par itself. Chair is no inventory
    // item and never qualifies.
    seed.item(InventoryItem, "Toiletries", "Razor", {{"Par", 5}, {"OnHand", 5}});
    seed.item(InventoryItem, "Toiletries", "Comb", {{"Par", 5}, {"OnHand", -1}});
    seed.item(HourlyItem, "Beach", "Chair");
    seed.item(InventoryItem, "Toiletries", "Brush", {{"Par", 4}, {"OnHand", 3}});
    const auto rows = GetReStockItems();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    // Brush was seeded after Comb, so its first place shows that the list is sorted.
    EXPECT_EQ((*rows)[0].itemName, "Brush");
    EXPECT_EQ((*rows)[0].toPar(), 1);
    EXPECT_EQ((*rows)[1].itemName, "Comb");
    EXPECT_EQ((*rows)[1].toPar(), 6);
}

TEST_F(RentalItemsTest, IssuingLowersTheCountInOneStepBelowZeroToo) {
    const qint32 id = RentalSeed(conn).item(InventoryItem, "Toiletries", "Toothbrush", {{"OnHand", 3}});
    // The cases build on each other with one item: 3 - 5 = -2, then issuing -4 puts four back and
    // gives 2, then 2 - 1000 = -998. The last three are refused and leave -998; 40000 is a number
    // but beyond what an issue accepts.
    const struct {
        const char* quantity;
        bool ok;
        int onHand;
    } cases[] = {{"5", true, -2}, {"-4", true, 2}, {"1,000", true, -998}, {"one", false, -998}, {"", false, -998},
                 {"40000", false, -998}};
    for (const auto& c : cases) {
        EXPECT_EQ(IssueItem(id, c.quantity), c.ok) << c.quantity;
        EXPECT_EQ(scalar("SELECT OnHand FROM Stuff WHERE StuffID = ?", {id}).toInt(), c.onHand) << c.quantity;
    }
    // Each of the three refused quantities shows one box. This is counted before the missing item
    // is tried, so that call does not enter into it.
    EXPECT_EQ(ui->messages.size(), 3u);
    EXPECT_FALSE(IssueItem(999, "1"));  // an item that is gone
}

TEST_F(RentalItemsTest, ADeleteTakesTheItemsHistoryWithIt) {
    RentalSeed seed(conn);
    const qint32 bike = seed.item(DailyItem, "Sports", "Bike");
    const qint32 kayak = seed.item(DailyItem, "Sports", "Kayak");
    // Bike has a returned loan and an open one, to show that a delete takes both and is not held
    // up by the open one. Kayak's loan is there to catch a delete that reaches too far.
    seed.loan(bike, "Lind", "2026/12/01", {{"ReturnDate", "2026/12/02"}});
    seed.loan(bike, "Berg", "2026/12/10");
    seed.loan(kayak, "Lind", "2026/12/01");
    ASSERT_TRUE(DeleteRentalItem(bike));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stuff").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM StuffArch WHERE StuffID = ?", {bike}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM StuffArch WHERE StuffID = ?", {kayak}).toInt(), 1);
}
