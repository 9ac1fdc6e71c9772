// The interfaces' translations: a round trip of all 34 columns (apostrophes kept), one request
// type in two languages listed twice, the interfaces by name, deleting, and desks rewriting one
// translation at once.
#include "app/ErrorBoxes.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/InterfaceTranslations.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"

using namespace brv;
using namespace brv::test;

namespace {

// Runs the translation store against a test database: rows built by one helper are inserted,
// listed by interface, reloaded, rewritten and deleted. An insert yields an ID only when it
// succeeds, and that ID is the key for the later reads and the delete. Results are checked through
// the store's own reads, through direct SQL counts and through the messages the desk was shown.
// Rewrites start from a loaded copy that carries its row version, which the last test uses to set
// six desks against each other.
class InterfaceTranslationsTest : public DeskFixture {};

InterfaceTranslation translation(const QString& request, qint32 language) {
    InterfaceTranslation t;
    t.TypeOfInterface = "Web Interface";
    t.TypeOfRequest = request;
    t.LogType = "Chef's Table";
    t.LanguageCode = language;
    // Only the first and last field pairs are filled, so a shifted or dropped column shows on
    // reload; the apostrophes would end a quoted SQL value if they were not handled.
    t.IFDE[0] = "guest's name";
    t.DEElement[0] = "Name:";
    t.IFDE[14] = "last";
    t.DEElement[14] = "Notes:";
    return t;
}

TEST_F(InterfaceTranslationsTest, StoresListsReloadsRewritesAndDeletes) {
    // An interface without translations gives an empty list, not a missing result.
    EXPECT_EQ(GetIFCategorys("Web Interface")->size(), 0u);
    const std::optional<qint32> french = InsertInterfaceTranslation(translation("Spa", 1));
    const std::optional<qint32> english = InsertInterfaceTranslation(translation("Spa", 0));
    const std::optional<qint32> dining = InsertInterfaceTranslation(translation("Dining", 0));
    ASSERT_TRUE(french && english && dining);
    // A row of another interface, to show that the listing filters by interface and that the later
    // delete leaves it alone.
    InterfaceTranslation xkdr = translation("Spa", 0);
    xkdr.TypeOfInterface = "XKDR Export";
    ASSERT_TRUE(InsertInterfaceTranslation(xkdr));

    const auto listed = GetIFCategorys("Web Interface");
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 3u);
    EXPECT_EQ((*listed)[0].text, "Dining");
    EXPECT_EQ((*listed)[1].text, "Spa");
    EXPECT_EQ((*listed)[2].text, "Spa");  // one per language, each its own row
    // Both "Spa" rows tie on their text; the one inserted first is expected first.
    EXPECT_EQ((*listed)[1].id, *french);

    std::optional<InterfaceTranslation> t = GetIFCategory(*french);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->LanguageCode, 1);
    EXPECT_EQ(t->LogType, "Chef's Table");
    EXPECT_EQ(t->IFDE[0], "guest's name");
    EXPECT_EQ(t->DEElement[14], "Notes:");
    EXPECT_EQ(t->IFDE[7], "");

    t->TypeOfRequest = "Spa & Pool";
    t->DEElement[14] = "";
    t->IFDE[14] = "";
    ASSERT_EQ(UpdateInterfaceTranslation(*t), db::StampCheck::Written);
    EXPECT_EQ(GetIFCategory(*french)->TypeOfRequest, "Spa & Pool");
    EXPECT_EQ(GetIFCategory(*french)->IFDE[14], "");
    EXPECT_EQ(GetIFCategory(*english)->TypeOfRequest, "Spa");

    EXPECT_EQ(DeleteIFTranslate(*french), 0);
    EXPECT_FALSE(GetIFCategory(*french));
    // Deleting an ID that no row has also returns 0, so the result means "no error" and is not a
    // count of deleted rows. Four rows were inserted and one deleted, hence the three counted
    // next.
    EXPECT_EQ(DeleteIFTranslate(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IFTranslate").toInt(), 3);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(InterfaceTranslationsTest, InterfacesAreListedByName) {
    EXPECT_TRUE(GetIFParameters().empty());
    test::InterfaceSeed seed(conn);
    // Seeded against the alphabet, so a list in order of insertion would fail.
    seed.interface("XKDR Export", 4);
    seed.interface("Web Interface", 7);
    const std::vector<InterfaceListItem> items = GetIFParameters();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Web Interface");
    EXPECT_EQ(items[1].text, "XKDR Export");
}

TEST_F(InterfaceTranslationsTest, AFailedWriteIsShownAndStoresNothing) {
    InterfaceTranslation t = translation("Spa", 0);
    t.LogType = QString(51, 'x');  // longer than the category column: plain words
    EXPECT_FALSE(InsertInterfaceTranslation(t));
    EXPECT_EQ(ui->texts(), QStringList{TooLongFieldText("log type", 51, 50)});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IFTranslate").toInt(), 0);
    ui->messages.clear();
    // Without the table the insert meets a real database error, whose message must name the
    // failing call.
    execute("DROP TABLE IFTranslate");
    EXPECT_FALSE(InsertInterfaceTranslation(translation("Spa", 0)));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->texts().first().contains("InsertInterfaceTranslation"));
}

// Several desks rewriting the translation they loaded at the same moment: exactly one is
// stored, every other refused as changed elsewhere, none meets a database error.
TEST_F(InterfaceTranslationsTest, DesksRewritingOneTranslationAtOnceStoreExactlyOne) {
    const qint32 id = *InsertInterfaceTranslation(translation("Spa", 0));
    const InterfaceTranslation loaded = *GetIFCategory(id);
    constexpr int desks = 6;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        // Each desk starts from the same loaded copy and so the same row version; a version
        // exactly one higher afterwards shows that a single write went through.
        InterfaceTranslation mine = loaded;
        mine.TypeOfRequest = QString("Desk %1").arg(n);
        return test::OutcomeOf(StoreInterfaceTranslation(c, mine));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    EXPECT_EQ(GetIFCategory(id)->RowVersion, loaded.RowVersion + 1);
    EXPECT_TRUE(GetIFCategory(id)->TypeOfRequest.startsWith("Desk "));
}

} // namespace
