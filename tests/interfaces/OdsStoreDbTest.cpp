// The limousine dispatch's billing codes and field mapping: the next free code ID, trimmed
// texts, Nulls, the category of the first mapping row, a mapping save that fails part way
// (all or nothing), desks saving the mapping at once, and two desks adding a code under the
// same ID.
#include "interfaces/InterfaceSeed.h"
#include "interfaces/OdsStore.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"
#include "support/DeskRace.h"

using namespace brv;
using namespace brv::test;

namespace {

class OdsStoreTest : public DeskFixture {
protected:
    void addCode(int id, const QString& code = "100", const QString& text = "House") {
        test::InterfaceSeed(conn).billCode({qint16(id), code, text});
    }
    void addMapping(int id, const QString& shortName, const QVariant& element, const QVariant& category) {
        test::InterfaceSeed(conn).mapping({id, "Field " + QString::number(id), shortName, 0, 0, id % 2 == 1},
                                          {{"BvElementID", element}, {"LogbookCategoryID", category}});
    }
    std::vector<int> storedElements() {
        std::vector<int> all;
        for (const db::Row& r : conn->select("SELECT BvElementID FROM OdsLimoMapping ORDER BY ID"))
            all.push_back(r.isNull("BvElementID") ? -1 : r.int32("BvElementID"));
        return all;
    }
};

TEST_F(OdsStoreTest, TheNextCodeIdIsTheFirstGap) {
    const std::vector<std::pair<std::vector<int>, int>> cases{{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3, 4, 5}, 6}};
    for (const auto& [ids, next] : cases) {
        execute("DELETE FROM OdsLimoBillCodes");
        for (int id : ids) addCode(id);
        EXPECT_EQ(GetNextOdsBillingID(), next) << ids.size();
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OdsStoreTest, CodesAreStoredTrimmedAndListedInIdOrder) {
    std::vector<OdsBillingCode> codes{{9, "kept", "when the table is empty"}};
    GetOdsBillingCodes(codes);
    ASSERT_EQ(codes.size(), 1u);  // an empty table leaves the caller's list alone

    ASSERT_TRUE(SaveOdsBilling(2, "  4711 ", " Room charge  ", true));
    ASSERT_TRUE(SaveOdsBilling(1, "0815", "Guest's card", true));
    ASSERT_TRUE(SaveOdsBilling(2, " 4712", "Room charge, folio ", false));
    GetOdsBillingCodes(codes);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].ID, 1);
    EXPECT_EQ(codes[0].Description, "Guest's card");
    EXPECT_EQ(codes[1].OdsCode, "4712");
    EXPECT_EQ(codes[1].Description, "Room charge, folio");

    ASSERT_TRUE(DeleteOdsBillingCode(1));
    codes.clear();
    GetOdsBillingCodes(codes);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].ID, 2);
}

TEST_F(OdsStoreTest, ANullCodeIsAReadingErrorThatKeepsTheRowsBeforeIt) {
    addCode(1, "100", "House");
    test::InterfaceSeed(conn).billCode({2, {}, "Broken"}, {{"OdsCode", QVariant()}});
    addCode(3, "300", "Late");
    std::vector<OdsBillingCode> codes;
    GetOdsBillingCodes(codes);
    ASSERT_EQ(codes.size(), 1u);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->texts().first().contains("GetOdsBillingCodes of Module modDatabaseCommon"));
}

TEST_F(OdsStoreTest, MappingsReadNullsAsUnmappedAndTheFirstRowGivesTheCategory) {
    EXPECT_EQ(GetOdsMappingCategory(), 0);
    addMapping(5, "fname", QVariant(), 12);
    addMapping(2, "odsconf", 40, QVariant());
    addMapping(9, "bcode", 41, 7);
    std::vector<OdsFieldMapping> m;
    LoadOdsLabels(m);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].ID, 2);
    EXPECT_EQ(m[0].OdsElementShort, "odsconf");
    EXPECT_EQ(m[0].BvElementID, 40);
    EXPECT_EQ(m[0].LogbookCategoryID, 0);
    EXPECT_EQ(m[1].BvElementID, 0);
    EXPECT_TRUE(m[1].Required);
    EXPECT_EQ(GetOdsMappingCategory(), 0);  // the lowest ID decides, and its category is Null
    execute("UPDATE OdsLimoMapping SET LogbookCategoryID = 3 WHERE ID = 2");
    EXPECT_EQ(GetOdsMappingCategory(), 3);
}

TEST_F(OdsStoreTest, AMappingSaveIsAllOrNothing) {
    for (int id = 1; id <= 15; ++id) addMapping(id, "f" + QString::number(id), QVariant(), QVariant());
    std::vector<OdsFieldMapping> m;
    LoadOdsLabels(m);
    ASSERT_EQ(m.size(), 15u);
    const std::vector<OdsFieldMapping> loaded = m;
    for (OdsFieldMapping& row : m) {
        row.BvElementID = 100 + row.ID;
        row.LogbookCategoryID = 4;
    }
    ASSERT_TRUE(SaveOdsMappings(m, loaded));
    const std::vector<OdsFieldMapping> stored = m;
    EXPECT_EQ(storedElements().front(), 101);
    EXPECT_EQ(GetOdsMappingCategory(), 4);

    // The eighth row's update fails: the seven before it are undone too.
    if (conn->engine() == db::Engine::PostgreSQL) {
        execute("CREATE FUNCTION ods_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql");
        execute("CREATE TRIGGER ods_refuse BEFORE UPDATE ON OdsLimoMapping FOR EACH ROW WHEN (NEW.ID = 8) "
                "EXECUTE FUNCTION ods_refuse()");
    } else {
        execute("CREATE TRIGGER ods_refuse BEFORE UPDATE ON OdsLimoMapping WHEN NEW.ID = 8 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    for (OdsFieldMapping& row : m) row.BvElementID = 200 + row.ID;
    EXPECT_EQ(SaveOdsMappings(m, stored).outcome, db::SaveOutcome::Failed);
    EXPECT_EQ(storedElements().front(), 101);
    EXPECT_EQ(storedElements()[6], 107);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->texts().first().contains("SaveOdsMappings"));

    EXPECT_EQ(SaveOdsMappings({}, {}).outcome, db::SaveOutcome::Failed);  // nothing to save is a failure, as before
    EXPECT_EQ(ui->messages.size(), 2u);
}

// Several desks saving the mapping they loaded at the same moment: exactly one is stored,
// whole; every other finds it changed and writes nothing; none meets a database error.
TEST_F(OdsStoreTest, DesksSavingTheMappingAtOnceStoreExactlyOne) {
    for (int id = 1; id <= 5; ++id) addMapping(id, "f" + QString::number(id), QVariant(), QVariant());
    std::vector<OdsFieldMapping> loaded;
    LoadOdsLabels(loaded);
    constexpr int desks = 6;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        std::vector<OdsFieldMapping> mine = loaded;
        for (OdsFieldMapping& row : mine) {
            row.BvElementID = 100 * (n + 1) + row.ID;
            row.LogbookCategoryID = n + 1;
        }
        return StoreOdsMappings(c, mine, loaded) ? test::DeskOutcome::Saved : test::DeskOutcome::Refused;
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    // The one stored is whole: every row of the same desk.
    const std::vector<int> elements = storedElements();
    const int desk = elements.front() / 100;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(elements[size_t(i)], 100 * desk + i + 1);
    EXPECT_EQ(GetOdsMappingCategory(), desk);
}

// One desk of the race below: both add a code under the same ID, as two desks that drew the
// same free number would.
TEST(OdsStoreDesk, DISABLED_AddsACode) {
    DeskSide desk;
    desk.waitForStart();
    desk.report(SaveOdsBilling(1, "10" + desk.value("DESK"), "Desk " + desk.value("DESK"), true) ? "saved" : "failed");
}

TEST_F(OdsStoreTest, TwoDesksAddingACodeUnderOneIdBothKeepTheirs) {
    QStringList outcomes;
    for (const DeskReport& desk : RunDesks(2, "OdsStoreDesk.DISABLED_AddsACode", testDb->connectionString())) {
        ASSERT_TRUE(desk.finished) << desk.output.toStdString();
        outcomes << desk.lines;
    }
    EXPECT_EQ(outcomes, QStringList({"saved", "saved"}));
    std::vector<OdsBillingCode> codes;
    GetOdsBillingCodes(codes);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].ID, 1);
    EXPECT_EQ(codes[1].ID, 2);
    EXPECT_NE(codes[0].OdsCode, codes[1].OdsCode);
}

} // namespace
