// The saved export definitions: the text of a set of criteria and its reading back, with the
// sections that are passed over and the first misfit; the stored rows (names, create, save,
// load, delete), a save refused over another desk's save, and their failures.
#include "app/UserState.h"
#include "export/ExportDefinitions.h"
#include "export/ExportFixture.h"
#include "export/ExportSeed.h"
#include "itineraries/DesignStore.h"
#include "support/DeskRace.h"

using namespace brv;
using namespace brv::test;

namespace {

// Checks export definitions in two halves: criteria written as text and read back, and the stored
// rows that hold such texts. Reading needs an offer of what may be ticked; offer() builds it from
// the IDs the fixture seeded, so expected texts are put together from those IDs and not from fixed
// numbers. The stored half turns on the row version: a load hands it out, a save gives it back,
// and a save with an outdated version is refused. Failures are checked through the messages the
// test desk collects.
class ExportDefinitionsTest : public ExportFixture {
protected:
    // The order of these lists matters to the tests: Regular stands before VIP, and ticked rows
    // come back in this order whatever order the text names them in.
    ExportOffer offer() {
        ExportOffer o;
        o.categories = {{dining, "Dining"}, {spa, "Spa"}, {tours, "Tours"}};
        o.profileTypes = {{regular, "Regular"}, {vip, "VIP"}};
        o.concierges = {{ann, "Ann Ray"}, {pat, "Pat Lee"}};
        o.groups = {{wedding, "Wedding"}};
        // The fields come from the fixture's members, not from the database, so they keep the
        // seeded IDs even after a design save. The lambda holds this fixture, so an offer must not
        // outlive it.
        o.fieldsOf = [this](qint32 id) { return category(id).fields; };
        return o;
    }
    ExportDefinitionRead read(const QString& text, const ExportCriteria& start = {}) {
        return ReadExportDefinition(text, offer(), start);
    }
    QString n(qint32 id) const { return QString::number(id); }
    // Gives a category with its ticked fields in brackets. "Dining()" therefore means that Dining
    // is listed with no field ticked, which differs from Dining being absent.
    static QStringList chosenFields(const ExportCriteria& c) {
        QStringList out;
        for (const ExportCategory& category : c.categories) {
            QStringList fields;
            for (const BackPanelItem& f : category.fields)
                if (f.Chosen) fields << f.LabelText;
            out << category.name + "(" + fields.join(",") + ")";
        }
        return out;
    }
};

} // namespace

TEST_F(ExportDefinitionsTest, TheTextOfEveryChoiceReadsBackToTheSameChoices) {
    ExportCriteria c;
    // Spa comes before Dining although Dining was seeded first, so the text has to follow the
    // order of the criteria and not that of the IDs.
    c.categories = {category(spa, {treatment}), category(dining, {partySize, notes})};
    c.useDates = true;
    c.byEntryDate = true;
    c.from = QDate(2007, 3, 1);
    c.to = QDate(2007, 3, 31);
    c.useProfileTypes = true;
    c.profileTypes = {{regular, "Regular"}, {vip, "VIP"}};
    c.useConcierges = true;
    c.concierges = {{pat, "Pat Lee"}};
    c.useGroups = true; // switched on with nothing ticked: not written
    c.useStatus = true;
    c.status = 2;
    c.cancelled = 0;
    // The four pairs are written flat, one after the other: {3,0},{4,1} and two empty pairs become
    // "3,0,4,1,0,0,0,0".
    c.sorts = {{{3, 0}, {4, 1}, {0, 0}, {0, 0}}};
    const QString text = ExportDefinitionText(c);
    // The character between sections. Inside a section, colons and commas do the dividing.
    // Building it from its code point keeps the test independent of the source file's encoding.
    const QString s = QString(QChar(0x00F1));
    EXPECT_EQ(text, "Logbook Categories:" + n(spa) + "=" + n(treatment) + ":" + n(dining) + "=" + n(partySize) + "," +
                        n(notes) + s + "Date Ranges:Type=Entry Date:DateFrom=03/01/2007:DateTo=03/31/2007" + s +
                        "Profile Types:" + n(regular) + "," + n(vip) + s + "Concierge:" + n(pat) + s + "Status:2,0" + s +
                        "Sort:3,0,4,1,0,0,0,0");

    const ExportDefinitionRead back = read(text);
    // The text behind << is evaluated when the assertion fails, which is just when there is a
    // misfit to dereference.
    ASSERT_FALSE(back.misfit.has_value()) << back.misfit->description().toStdString();
    EXPECT_EQ(chosenFields(back.criteria), (QStringList{"Spa(Treatment)", "Dining(Party Size,Notes)"}));
    EXPECT_EQ(back.criteria.profileTypes, c.profileTypes);
    EXPECT_FALSE(back.criteria.useGroups) << "a list section without rows is left out";
    c.useGroups = false;
    // Writing the criteria read back must give the first text again, which covers the status and
    // sort values not compared one by one here.
    EXPECT_EQ(ExportDefinitionText(back.criteria), text);
    EXPECT_EQ(back.criteria.from, c.from);
    EXPECT_TRUE(back.criteria.byEntryDate);

    // Nothing chosen: the first section has no colon, and reading it chooses nothing.
    const QString bare = ExportDefinitionText(ExportCriteria{});
    // The sort section is written even when it holds nothing but zeros, while the unused criteria
    // leave no section at all.
    EXPECT_EQ(bare, "Logbook Categories" + s + "Sort:0,0,0,0,0,0,0,0");
    const ExportDefinitionRead none = read(bare);
    EXPECT_FALSE(none.misfit.has_value());
    EXPECT_TRUE(none.criteria.categories.empty());
}

TEST_F(ExportDefinitionsTest, ReadingSkipsWhatItDoesNotKnowAndStopsAtTheFirstMisfit) {
    const QString s = QString(QChar(0x00F1));
    const QString sort = "Sort:0,0,0,0,0,0,0,0";
    ExportCriteria start; // the window after a reset: its dates and buttons stay where they were
    // This date shows up again in the date cases that fail: "entry 20261213" means that the start
    // date was left as it was.
    start.from = start.to = QDate(2026, 12, 13);
    // Set to entry dates so that the reference dates case has to switch it over to pass.
    start.byEntryDate = true;
    start.status = 1;
    start.categories = {category(dining)}; // shown after the reset, nothing chosen
    struct Case {
        const char* what;
        QString text;
        long misfit; // 0: none
        QStringList categories;
        QString checks; // what else is read, as a word for each criterion in use
    };
    // Turns the criteria into one line that can be compared at a glance. A criterion that is off
    // adds no word, but the first sort key is given even when it is 0, so a sort section that was
    // not reached shows as "sort 0".
    auto inUse = [](const ExportCriteria& c) {
        QStringList words;
        if (c.useDates) words << (c.byEntryDate ? "entry " : "reference ") + c.from.toString("yyyyMMdd");
        // The three list criteria share one loop. The tuples hold pointers to the lists, so no
        // list is copied.
        for (const auto& [on, rows, name] :
             {std::tuple{c.useProfileTypes, &c.profileTypes, "types"}, std::tuple{c.useConcierges, &c.concierges, "staff"},
              std::tuple{c.useGroups, &c.groups, "groups"}}) {
            if (!on) continue;
            QStringList texts;
            for (const ExportChoice& r : *rows) texts << r.text;
            words << QString(name) + "[" + texts.join(",") + "]";
        }
        if (c.useStatus) words << QString("status %1,%2").arg(c.status).arg(c.cancelled);
        words << QString("sort %1").arg(c.sorts[0].key);
        return words.join(" ");
    };
    // The expected categories name those read from the text first, in text order, then the Dining
    // shown after the reset. Misfit cases also pin how far the reading got. With "Status:0,1",
    // then Pat and 99999, then "Sort:3,...", the status is taken and Pat is ticked, 99999 stops
    // the reading, and the sort key stays 0. "Status:3,0" ends as "status 1,1": the criterion is
    // switched on, but neither of its two values is taken.
    const Case cases[] = {
        {"an empty list section switches its criterion on", "Group:" + s + sort, 0, {"Dining()"}, "groups[] sort 0"},
        {"unknown heads and empty sections are passed over, the known ones read in text order",
         "Bogus:1" + s + s + "Status:1,0" + s + "Logbook Categories:" + n(spa) + "=" + n(treatment) + s + "Sort:2,0,0,0,0,0,0,0",
         0, {"Spa(Treatment)", "Dining()"}, "status 1,0 sort 2"},
        {"a repeated list section starts over", "Concierge:" + n(ann) + "," + n(pat) + s + "Concierge:" + n(pat) + s + sort, 0,
         {"Dining()"}, "staff[Pat Lee] sort 0"},
        {"rows come in the list's order", "Profile Types:" + n(vip) + "," + n(regular) + s + sort, 0, {"Dining()"},
         "types[Regular,VIP] sort 0"},
        {"a repeated categories section adds",
         "Logbook Categories:" + n(dining) + "=" + n(time) + s + "Logbook Categories:" + n(spa) + "=" + n(treatment) + s + sort,
         0, {"Dining(Time)", "Spa(Treatment)"}, "sort 0"},
        {"a category with an empty field list is shown, not chosen", "Logbook Categories:" + n(spa) + "=" + s + sort, 0,
         {"Spa()", "Dining()"}, "sort 0"},
        {"reference dates", "Date Ranges:Type=Reference Date:DateFrom=02/28/2026:DateTo=03/01/2026" + s + sort, 0,
         {"Dining()"}, "reference 20260228 sort 0"},
        {"a staff member deleted since: the sections after it keep the reset state",
         "Status:0,1" + s + "Concierge:" + n(pat) + ",99999" + s + "Sort:3,0,0,0,0,0,0,0", 35601, {"Dining()"},
         "staff[Pat Lee] status 0,1 sort 0"},
        {"a field the category does not have", "Logbook Categories:" + n(dining) + "=" + n(treatment) + s + sort, 35601,
         {"Dining()"}, "sort 0"},
        {"a category without \"=\"", "Logbook Categories:" + n(dining) + s + sort, 5, {"Dining()"}, "sort 0"},
        {"a category not offered", "Logbook Categories:99999=1" + s + sort, 35601, {"Dining()"}, "sort 0"},
        {"a field of a category without fields", "Logbook Categories:" + n(tours) + "=1" + s + sort, 35601, {"Dining()"},
         "sort 0"},
        {"a status outside its buttons", "Status:3,0" + s + sort, 340, {"Dining()"}, "status 1,1 sort 0"},
        {"fewer than eight sort values", "Sort:1,0,0,0", 9, {"Dining()"}, "sort 0"},
        {"a sort position outside its box", "Sort:0,0,7,0,0,0,0,0", 380, {"Dining()"}, "sort 0"},
        {"a date that is none", "Date Ranges:Type=Entry Date:DateFrom=13/45/2026:DateTo=01/01/2027" + s + sort, 13,
         {"Dining()"}, "entry 20261213 sort 0"},
        {"dates the workstation wrote with another separator", "Date Ranges:Type=Entry Date:DateFrom=03.01.2007:DateTo=03.31.2007" + s + sort,
         13, {"Dining()"}, "entry 20261213 sort 0"},
    };
    for (const Case& c : cases) {
        // The same start goes into each case, so nothing read in one case carries over to the
        // next.
        const ExportDefinitionRead r = read(c.text, start);
        // No misfit counts as 0, matching the table. The case's description is added because the
        // texts hold seeded IDs and are hard to tell apart.
        EXPECT_EQ(r.misfit ? r.misfit->number() : 0, c.misfit) << c.what;
        EXPECT_EQ(chosenFields(r.criteria), c.categories) << c.what;
        EXPECT_EQ(inUse(r.criteria), c.checks) << c.what;
    }
}

TEST_F(ExportDefinitionsTest, DefinitionsAreStoredListedLoadedAndDeleted) {
    ExportSeed seed(conn);
    // The names "later" and "earlier" mean the place in the list by name. The rows are made the
    // other way round, so a list in ID order would fail below.
    const qint32 later = seed.definition("Weekly spa", "Sort:0,0,0,0,0,0,0,0");
    const qint32 earlier = seed.definition("Daily dining", QVariant());
    // The blanks around the name are dropped on creation, while the comma and the blank inside it
    // stay.
    const std::optional<qint32> id = CreateExportDefinition("  Monthly, all  ");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(scalar("SELECT DefName FROM LogbookExportDefs WHERE ID = ?", {*id}).toString(), "Monthly, all");
    // A new definition has a Null text until its first save.
    EXPECT_TRUE(scalar("SELECT Definition FROM LogbookExportDefs WHERE ID = ?", {*id}).isNull());

    const auto names = ExportDefinitionNames();
    ASSERT_TRUE(names.has_value());
    QStringList listed;
    for (const auto& d : *names) listed << QString("%1 %2").arg(d.id).arg(d.name);
    EXPECT_EQ(listed, (QStringList{n(earlier) + " Daily dining", n(*id) + " Monthly, all", n(later) + " Weekly spa"}));

    // No length limit on the text, and IDs beyond 16 bits.
    const auto text = [](qint32 definition) {
        return LoadExportDefinition(definition).value_or(StoredExportDefinition{"<none>"}).text;
    };
    // Makes 3001 IDs in 6011 characters. The text is stored and loaded but not read as criteria,
    // so the IDs need not exist.
    const QString longText = "Concierge:" + QString("1,").repeated(3000) + "1";
    // A row that was just created has version 0, and this save raises it to 1.
    EXPECT_EQ(SaveExportDefinition(*id, longText, 0), db::StampCheck::Written);
    EXPECT_EQ(text(*id), longText);
    EXPECT_EQ(LoadExportDefinition(*id)->rowVersion, 1);
    const qint32 big = seed.definition("Wide", "Sort:1,0,0,0,0,0,0,0", {{"ID", 70000}});
    EXPECT_EQ(text(big), "Sort:1,0,0,0,0,0,0,0");
    EXPECT_EQ(text(earlier), "") << "no text yet";

    EXPECT_TRUE(DeleteExportDefinition(later));
    EXPECT_EQ(text(later), "") << "a row gone reads as empty";
    EXPECT_EQ(SaveExportDefinition(later, "Sort:0,0,0,0,0,0,0,0", 0), db::StampCheck::RowGone) << "a row gone takes nothing";
    // The refused save must not bring the deleted row back by inserting it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookExportDefs WHERE ID = ?", {later}).toInt(), 0);
    // The refusal for the missing row is told through the return value, without a box.
    EXPECT_TRUE(ui->messages.empty());
}

// A save of a category's design gives its fields new row IDs: the definitions that choose the
// category's fields follow them (a renamed one with them), a field the save frees keeps its old ID
// for the reading to report, every other character stays, and a definition loaded before the
// save is refused rather than written back with the old IDs.
TEST_F(ExportDefinitionsTest, TheFieldsADefinitionChoosesFollowASaveOfTheirCategorysDesign) {
    App().User.CurrentInitials = "AB";
    const QString s = QString(QChar(0x00F1));
    const QString sort = "Sort:0,0,0,0,0,0,0,0";
    // The first text chooses fields of Dining, the second does not. The third carries the number
    // of the Time field in its staff section, where it is a staff ID and must not be replaced.
    const QStringList texts = {
        "Logbook Categories:" + n(spa) + "=" + n(treatment) + ":" + n(dining) + "=" + n(partySize) + "," + n(time) + "," +
            n(notes) + s + "Status:2,0" + s + sort,
        "Logbook Categories:" + n(spa) + "=" + n(treatment) + s + sort,
        "Logbook Categories" + s + "Concierge:" + n(time) + s + sort,
    };
    std::vector<qint32> ids;
    for (const QString& text : texts) ids.push_back(ExportSeed(conn).definition("Definition", text));
    // Loaded before the design is saved, so it holds the old field IDs and the old row version for
    // the refused save at the end.
    const StoredExportDefinition opened = *LoadExportDefinition(ids[0]);

    DataEntryDesign design = GetDEEditDefinition(dining);
    // Slot 1 is Time, which is renamed, and slot 2 is Notes, whose empty caption frees it. Slot 0,
    // Party Size, stays as it is but still gets a new ID.
    design[1].label = "Hour:";
    design[2].label = "";
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining", design, App().User));
    const auto fieldId = [&](int slot) {
        return n(scalar("SELECT DesignID FROM DEDesign WHERE LogTypeID = ? AND SequenceNo = ?", {dining, slot}).toInt());
    };
    // Without new IDs the comparisons below would prove nothing, so the test stops here if the
    // save kept the old one.
    ASSERT_NE(fieldId(1), n(time));
    // Party Size and Time are expected with the IDs now in their slots, Notes with its old one, as
    // no new row took its place.
    const QStringList expected = {
        "Logbook Categories:" + n(spa) + "=" + n(treatment) + ":" + n(dining) + "=" + fieldId(0) + "," + fieldId(1) + "," +
            n(notes) + s + "Status:2,0" + s + sort,
        texts[1],
        texts[2],
    };
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(LoadExportDefinition(ids[i])->text, expected[i]) << i;
    EXPECT_EQ(LoadExportDefinition(ids[1])->rowVersion, 0) << "a definition without the category's fields is not written";

    ExportOffer now = offer();
    // Reads the fields as the database now has them, because the fixture's own list still carries
    // the IDs from before the save.
    now.fieldsOf = [](qint32 id) { return GetLogbookBackPanelItems(id); };
    const ExportDefinitionRead back = ReadExportDefinition(expected[0], now, {});
    // The reading ticks Party Size and the renamed field, then stops at the old Notes ID, so both
    // choices survive the misfit.
    EXPECT_EQ(chosenFields(back.criteria), (QStringList{"Spa(Treatment)", "Dining(Party Size,Hour)"}));
    ASSERT_TRUE(back.misfit.has_value()) << "the freed field is reported";
    EXPECT_EQ(back.misfit->number(), 35601);
    EXPECT_EQ(SaveExportDefinition(ids[0], opened.text, opened.rowVersion), db::StampCheck::ChangedElsewhere);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Two desks saving the definition they both loaded: the later save is refused without a box
// and writes nothing; one loaded after the save may save over it.
TEST_F(ExportDefinitionsTest, ASaveOverAnotherDesksSaveIsRefused) {
    const qint32 id = ExportSeed(conn).definition("Shared", "Sort:0,0,0,0,0,0,0,0");
    // Both copies are loaded before either save and so carry the same row version.
    const StoredExportDefinition first = *LoadExportDefinition(id), second = *LoadExportDefinition(id);
    EXPECT_EQ(SaveExportDefinition(id, "Sort:1,0,0,0,0,0,0,0", first.rowVersion), db::StampCheck::Written);
    EXPECT_EQ(SaveExportDefinition(id, "Sort:2,0,0,0,0,0,0,0", second.rowVersion), db::StampCheck::ChangedElsewhere);
    const StoredExportDefinition now = *LoadExportDefinition(id);
    // The text shows that the refused save left the first desk's choice in place.
    EXPECT_EQ(now.text, "Sort:1,0,0,0,0,0,0,0");
    EXPECT_EQ(SaveExportDefinition(id, "Sort:2,0,0,0,0,0,0,0", now.rowVersion), db::StampCheck::Written);
    EXPECT_EQ(LoadExportDefinition(id)->text, "Sort:2,0,0,0,0,0,0,0");
    EXPECT_TRUE(ui->messages.empty());
}

// Several desks saving the definition they loaded at the same moment: exactly one save is
// stored, every other is refused as changed elsewhere, and none meets a database error.
TEST_F(ExportDefinitionsTest, DesksSavingOneDefinitionAtOnceStoreExactlyOne) {
    const qint32 id = ExportSeed(conn).definition("Shared", "Sort:0,0,0,0,0,0,0,0");
    // One version is shared by the racing desks, as if they had opened the definition together.
    const qint32 loaded = LoadExportDefinition(id)->rowVersion;
    constexpr int desks = 6;
    // Each desk saves over the connection it is handed, and its number goes into the sort value,
    // so the desks write different texts. The parameter n hides the fixture's helper of that name.
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        return test::OutcomeOf(StoreExportDefinition(c, id, QString("Sort:%1,0,0,0,0,0,0,0").arg(n), loaded));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    // A second save that got through would leave the version at loaded + 2, even if its text had
    // replaced the first without a trace.
    EXPECT_EQ(LoadExportDefinition(id)->rowVersion, loaded + 1);
}

TEST_F(ExportDefinitionsTest, EveryFailureIsReportedUnderItsOwnName) {
    // With the table gone, each call below meets a database error.
    execute("DROP TABLE LogbookExportDefs");
    EXPECT_FALSE(ExportDefinitionNames().has_value());
    EXPECT_FALSE(CreateExportDefinition("Daily").has_value());
    // A database error makes the result test as false, apart from the refusals, which come back as
    // db::StampCheck values.
    EXPECT_FALSE(SaveExportDefinition(1, "Sort:0,0,0,0,0,0,0,0", 0));
    EXPECT_FALSE(LoadExportDefinition(1).has_value());
    EXPECT_FALSE(DeleteExportDefinition(1));
    QStringList procedures;
    for (const ShownMessage& m : ui->messages) procedures << m.text.section("Procedure: ", 1);
    // Comparing the whole list also checks that each call showed one box, in the order of the
    // calls.
    EXPECT_EQ(procedures, (QStringList{"LoadSavedExportDefinitions of Form frmExport", "CreateExportDefinition of Form frmExport",
                                       "SaveExportDefinition of Form frmExport", "LoadExportDefinition of Form frmExport",
                                       "DeleteExportDefinition of Form frmExport"}));
}
