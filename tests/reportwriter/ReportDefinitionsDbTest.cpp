// The saved report definitions: the list, a round trip of every column (texts with
// apostrophes, "True " as a name), Nulls, the dates of the codes on the clock, two desks
// deleting and saving the same definition, and failures with their boxes.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "logbook/LogbookSeed.h"
#include "platform/Clock.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterSeed.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"

using namespace brv;
using namespace brv::test;

namespace {

class ReportDefinitionsTest : public DeskFixture {};

void expectSame(const RWDefinition& a, const RWDefinition& b) {
    EXPECT_EQ(a.defaultId, b.defaultId);
    EXPECT_EQ(a.definition, b.definition);
    EXPECT_EQ(a.category, b.category);
    EXPECT_EQ(QStringList({a.firstDEE, a.secondDEE, a.thirdDEE}), QStringList({b.firstDEE, b.secondDEE, b.thirdDEE}));
    EXPECT_EQ(a.concierge, b.concierge);
    EXPECT_EQ(a.dniCancel, b.dniCancel);
    EXPECT_EQ(a.exportAll, b.exportAll);
    EXPECT_EQ((std::vector<int>{a.currentArch, a.status, a.date1, a.date2, a.date3}),
              (std::vector<int>{b.currentArch, b.status, b.date1, b.date2, b.date3}));
}

TEST_F(ReportDefinitionsTest, StoresRewritesListsAndDeletesDefinitionsAsTyped) {
    // The staff the definitions name are on the desk.
    AppSeed(conn).other("MsgGroup", "Tom's Team");
    SecuritySeed(conn).member("Tom O'Neil", "TO");
    RWDefinition d;
    d.definition = "True ";  // kept as typed: never a boolean, never trimmed
    d.category = "Chef's Table";
    d.firstDEE = "Vendor's Name:";
    d.thirdDEE = "Tip:";
    d.concierge = "*Tom's Team";
    d.dniCancel = true;
    d.currentArch = 1;
    d.status = 2;
    d.date1 = 1;
    d.date2 = 4;
    d.date3 = 5;
    const std::optional<qint32> id = InsertRWDefaults(d);
    ASSERT_TRUE(id.has_value());
    d.defaultId = *id;
    EXPECT_EQ(scalar("SELECT Definition FROM RWDefaults WHERE DefaultID = ?", {*id}).toString(), "True ");
    RWDefinitionLoad load = GetRWDefault(*id, RWLoadMode::Edit);
    ASSERT_EQ(load.outcome, RWOutcome::Done);
    expectSame(load.definition, d);
    EXPECT_FALSE(load.from || load.through);  // dates only to build a search

    // A rewrite of every column; a second definition of the same name is its own row.
    d.definition = "O'Brien's Dining";
    d.category = "Dining";
    d.firstDEE = "Amount:";
    d.secondDEE = "Guests:";
    d.thirdDEE = "";
    d.concierge = "Tom O'Neil";
    d.dniCancel = false;
    d.exportAll = true;
    d.currentArch = 0;
    d.status = 1;
    d.date1 = 0;
    d.date2 = 2;
    d.date3 = 3;
    EXPECT_EQ(UpdateRWDefaults(d), RWOutcome::Done);
    expectSame(GetRWDefault(*id, RWLoadMode::Edit).definition, d);
    RWDefinition twin = d;
    const qint32 twinId = InsertRWDefaults(twin).value_or(0);
    const qint32 first = InsertRWDefaults(RWDefinition{.definition = "Arrivals", .category = "Dining"}).value_or(0);

    const auto list = GetRWDefaults();
    ASSERT_TRUE(list.has_value());
    std::vector<std::pair<qint32, QString>> listed;
    for (const RWDefinitionItem& item : *list) listed.push_back({item.defaultId, item.definition});
    EXPECT_EQ(listed, (std::vector<std::pair<qint32, QString>>{
                          {first, "Arrivals"}, {*id, "O'Brien's Dining"}, {twinId, "O'Brien's Dining"}}));

    EXPECT_EQ(DeleteRWDefault(*id), RWOutcome::Done);
    EXPECT_EQ(GetRWDefaults()->size(), 2u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportDefinitionsTest, NullsLoadAsEmptyTextsAndSwitchesOff) {
    const qint32 id = ReportWriterSeed(conn).definition(
        "Plain", "Dining", "Amount:",
        {{"SecondDEE", QVariant()}, {"ThirdDEE", QVariant()}, {"Concierge", QVariant()}, {"DNICancel", QVariant()},
         {"ExportAll", QVariant()}, {"CurrentArch", QVariant()}, {"Status", QVariant()}, {"Date1", QVariant()},
         {"Date2", QVariant()}, {"Date3", QVariant()}});
    const RWDefinitionLoad load = GetRWDefault(id, RWLoadMode::Build);
    ASSERT_EQ(load.outcome, RWOutcome::Done);
    expectSame(load.definition, RWDefinition{.defaultId = id, .definition = "Plain", .category = "Dining", .firstDEE = "Amount:"});
    EXPECT_EQ(load.from, Clock::today());
    EXPECT_EQ(load.through, Clock::today());
}

TEST_F(ReportDefinitionsTest, BuildWorksOutTheDatesFromToday) {
    const struct {
        QDate today;
        int from, through;
        std::optional<QDate> fromDate, throughDate;
    } cases[] = {
        {QDate(2026, 12, 13), 0, 0, QDate(2026, 12, 13), QDate(2026, 12, 13)},
        {QDate(2026, 12, 13), 3, 1, QDate(2026, 12, 12), QDate(2026, 12, 14)},   // yesterday, tomorrow
        {QDate(2026, 12, 13), 4, 5, QDate(2026, 12, 14), QDate(2026, 12, 12)},   // tomorrow, yesterday
        {QDate(2026, 12, 28), 1, 2, QDate(2026, 12, 1), QDate(2027, 1, 4)},      // seven days into the next year
        {QDate(2026, 3, 1), 1, 3, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {QDate(2026, 3, 31), 2, 4, QDate(2026, 2, 1), QDate(2026, 2, 28)},       // last month is February
        {QDate(2026, 1, 15), 2, 4, QDate(2025, 12, 1), QDate(2025, 12, 31)},     // January: December before
        {QDate(2024, 2, 10), 2, 3, QDate(2024, 1, 1), QDate(2024, 2, 29)},       // a leap year's February
        {QDate(2026, 2, 10), 0, 3, QDate(2026, 2, 10), QDate(2026, 2, 28)},
        {QDate(2024, 3, 30), 0, 4, QDate(2024, 3, 30), QDate(2024, 2, 29)},
        {QDate(2026, 12, 13), 5, 6, std::nullopt, std::nullopt},                 // unknown codes: no date
    };
    ReportWriterSeed seed(conn);
    for (const auto& c : cases) {
        Clock::set(QDateTime(c.today, QTime(23, 59)));
        const qint32 id = seed.definition("Dates", "Dining", "Amount:", {{"Date2", c.from}, {"Date3", c.through}});
        const RWDefinitionLoad load = GetRWDefault(id, RWLoadMode::Build);
        ASSERT_EQ(load.outcome, RWOutcome::Done);
        EXPECT_EQ(load.from, c.fromDate) << c.today.toString().toStdString() << " from " << c.from;
        EXPECT_EQ(load.through, c.throughDate) << c.today.toString().toStdString() << " through " << c.through;
    }
}

TEST_F(ReportDefinitionsTest, ADefinitionDeletedAtAnotherDeskIsRefusedThere) {
    const auto deskA = App().MainConnection;
    const auto deskB = testDb->connect();
    const qint32 id = ReportWriterSeed(conn).definition("Shared", "Dining", "Amount:");

    App().MainConnection = deskB;
    RWDefinition loaded = GetRWDefault(id, RWLoadMode::Edit).definition;
    App().MainConnection = deskA;
    EXPECT_EQ(DeleteRWDefault(id), RWOutcome::Done);

    App().MainConnection = deskB;
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Build).outcome, RWOutcome::Gone);
    loaded.definition = "Shared, changed";
    EXPECT_EQ(UpdateRWDefaults(loaded), RWOutcome::Gone);
    EXPECT_EQ(DeleteRWDefault(id), RWOutcome::Gone);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RWDefaults").toInt(), 0);
}

// Two desks rewriting one definition they both loaded: the later save is refused without a
// box and writes nothing; one loaded after the save may save over it.
TEST_F(ReportDefinitionsTest, ASaveOverAnotherDesksSaveIsRefused) {
    const qint32 id = ReportWriterSeed(conn).definition("Shared", "Dining", "Amount:");
    RWDefinition first = GetRWDefault(id, RWLoadMode::Edit).definition;
    RWDefinition second = GetRWDefault(id, RWLoadMode::Edit).definition;
    first.status = 2;
    ASSERT_EQ(UpdateRWDefaults(first), RWOutcome::Done);
    second.definition = "Shared, renamed";
    EXPECT_EQ(UpdateRWDefaults(second), RWOutcome::ChangedElsewhere);
    RWDefinition now = GetRWDefault(id, RWLoadMode::Edit).definition;
    EXPECT_EQ(now.definition, "Shared");
    EXPECT_EQ(now.status, 2);
    now.definition = "Shared, renamed";
    EXPECT_EQ(UpdateRWDefaults(now), RWOutcome::Done);
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Edit).definition.definition, "Shared, renamed");
    EXPECT_TRUE(ui->messages.empty());
}

// Several desks saving the definition they loaded at the same moment: exactly one save is
// stored, every other is refused as changed elsewhere, and none meets a database error.
TEST_F(ReportDefinitionsTest, DesksSavingOneDefinitionAtOnceStoreExactlyOne) {
    const qint32 id = ReportWriterSeed(conn).definition("Shared", "Dining", "Amount:");
    const RWDefinition loaded = GetRWDefault(id, RWLoadMode::Edit).definition;
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        RWDefinition mine = loaded;
        mine.definition = QStringLiteral("Desk %1").arg(n);
        switch (UpdateRWDefaults(c, mine)) {
        case RWOutcome::Done: return test::DeskOutcome::Saved;
        case RWOutcome::ChangedElsewhere: return test::DeskOutcome::Refused;
        default: return test::DeskOutcome::Failed;
        }
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    EXPECT_TRUE(GetRWDefault(id, RWLoadMode::Edit).definition.definition.startsWith("Desk "));
    EXPECT_EQ(scalar("SELECT RowVersion FROM RWDefaults WHERE DefaultID = ?", {id}).toInt(), loaded.rowVersion + 1);
}

TEST_F(ReportDefinitionsTest, FailuresShowTheirBoxAndStoreNothing) {
    const qint32 id = ReportWriterSeed(conn).definition("Kept", "Dining", "Amount:");
    // A name longer than its column is refused before anything is written.
    RWDefinition tooLong{.defaultId = id, .definition = QString(256, 'x'), .category = "Dining", .firstDEE = "Amount:"};
    EXPECT_FALSE(InsertRWDefaults(tooLong).has_value());
    EXPECT_EQ(UpdateRWDefaults(tooLong), RWOutcome::Failed);
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Edit).definition.definition, "Kept");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RWDefaults").toInt(), 1);

    execute("DROP TABLE RWDefaults");
    EXPECT_FALSE(GetRWDefaults().has_value());
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Edit).outcome, RWOutcome::Failed);
    EXPECT_EQ(DeleteRWDefault(id), RWOutcome::Failed);
    QStringList named;
    for (const auto& m : ui->messages) named << m.text.section("Occurred at:  ", 1).section(' ', 0, 0);
    EXPECT_EQ(named, QStringList({"", "", "GetRWDefaults", "GetRWDefault", "DeleteRWDefault"}));
    // The name too long for its column is refused in plain words.
    EXPECT_EQ(ui->messages[0].text, TooLongFieldText("definition", 256, 255));
    EXPECT_EQ(ui->messages[1].text, TooLongFieldText("definition", 256, 255));
}

// A design save that swaps two captions of a category and renames a third: the definitions of that
// category choose their elements under the new captions (compared exactly, as the definition's
// boxes choose them), those of another category keep theirs, and a definition the editor loaded
// before the save is refused rather than written back with the old captions.
TEST_F(ReportDefinitionsTest, TheElementsOfACategorysDefinitionsFollowItsDesignsRenames) {
    App().User.CurrentInitials = "AB";
    const qint32 dining = LogbookSeed(conn).category("Dining");
    DataEntryDesign design;
    for (const auto& [slot, label] : {std::pair<int, QString>{0, "Amount:"}, {1, "Tip:"}, {2, "Venue:"}})
        design[size_t(slot)].label = label;
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining", design, App().User));
    struct Case {
        const char* what;
        QString category;
        QStringList before, after;
    };
    const std::vector<Case> cases = {
        {"the category's definition", "Dining", {"Amount:", "Tip:", "Venue:"}, {"Tip:", "Amount:", "Place:"}},
        {"another letter case is no choice of the boxes", "Dining", {"amount:", "", "Tip:"}, {"amount:", "", "Amount:"}},
        {"another category's definition", "Spa", {"Amount:", "Tip:", "Venue:"}, {"Amount:", "Tip:", "Venue:"}},
    };
    std::vector<qint32> ids;
    for (const Case& c : cases)
        ids.push_back(ReportWriterSeed(conn).definition(c.what, c.category, c.before[0],
                                                        {{"SecondDEE", c.before[1]}, {"ThirdDEE", c.before[2]}}));
    const RWDefinition opened = GetRWDefault(ids[0], RWLoadMode::Edit).definition;

    DataEntryDesign renamed = GetDEEditDefinition(dining);
    renamed[0].label = "Tip:";
    renamed[1].label = "Amount:";
    renamed[2].label = "Place:";
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining", renamed, App().User));
    for (size_t i = 0; i < cases.size(); ++i) {
        const RWDefinition d = GetRWDefault(ids[i], RWLoadMode::Edit).definition;
        EXPECT_EQ(QStringList({d.firstDEE, d.secondDEE, d.thirdDEE}), cases[i].after) << cases[i].what;
    }
    EXPECT_EQ(UpdateRWDefaults(opened), RWOutcome::ChangedElsewhere);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

} // namespace
