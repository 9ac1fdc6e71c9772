// Row mappings on the engine of this run: a record written through its mapping reads back the
// same by name and by place, a Null reads as each kind of field declares, and a column the
// row lacks is an error unless the field allows it. The table is declared for the test alone.
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/Schema.h"
#include "platform/VbError.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace brv;
using namespace brv::db;

namespace {

struct GadgetTable {
    static constexpr const char* name = "Gadget";
    static constexpr ColumnDecl columns[] = {Identity("GadgetID"), Text("Label", 20), Bool("Active"), Int("Rank", "3"),
                                             Int("Shelf"),         Dbl("Weight"),      Int("Small"),    Int("RowVersion", "0")};
};

struct Gadget {
    qint32 id = 0;
    QString label;
    bool active = false;
    qint32 rank = 0;
    qint32 shelf = 0;
    double weight = 0;
    qint16 small = 0;
    qint32 stamp = -1;
};

const RowMap<Gadget, GadgetTable>& gadgetRow() {
    static const RowMap<Gadget, GadgetTable> map{
        {"GadgetID", &Gadget::id, ReadOnly},   {"Label", &Gadget::label},    {"Active", &Gadget::active},
        {"Rank", &Gadget::rank, NullGives(3)}, {"Shelf", &Gadget::shelf, Lenient}, {"Weight", &Gadget::weight},
        {"Small", &Gadget::small},             {"RowVersion", &Gadget::stamp, ReadOnly | IfPresent}};
    return map;
}

// The same table read strictly where the first reads leniently or with a value for Null.
const RowMap<Gadget, GadgetTable>& strictRow() {
    static const RowMap<Gadget, GadgetTable> map{
        {"Active", &Gadget::active, Strict}, {"Rank", &Gadget::rank}, {"Shelf", &Gadget::shelf}};
    return map;
}

} // namespace

class RowMapDbTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    std::shared_ptr<Connection> c = testDb.connect();
    void SetUp() override {
        Completion done;
        inTransaction(*c, [&] { completeTables(*c, {tableOf<GadgetTable>()}, 0, done); });
    }
    qint64 insertNulls() {
        return c->insert("Gadget", "GadgetID", {{"Label", QVariant()}, {"Active", QVariant()}, {"Rank", QVariant()},
                                                {"Shelf", QVariant()}, {"Weight", QVariant()}, {"Small", QVariant()}});
    }
    Row row(qint64 id, const QString& columns = QStringLiteral("*")) {
        return *c->selectOne("SELECT " + columns + " FROM Gadget WHERE GadgetID = ?", {id});
    }
};

TEST_F(RowMapDbTest, TheDeclaredListMakesTheTable) {
    const TableDef t = tableOf<GadgetTable>();
    EXPECT_EQ(t.name, "Gadget");
    ASSERT_EQ(t.columns.size(), 8u);
    EXPECT_EQ(t.columns[1].name, "Label");
    EXPECT_EQ(t.columns[1].size, 20);
    EXPECT_EQ(t.columns[3].defaultValue, "3");
    EXPECT_EQ(t.columns[2].defaultValue, "0");
    EXPECT_EQ(columnSql(c->engine(), t.columns[2]), columnSql(c->engine(), db::Bool(QStringLiteral("Active"))));
}

TEST_F(RowMapDbTest, ARecordWrittenThroughItsMappingReadsBackByNameAndByPlace) {
    const Gadget g{0, "Lamp", true, 2, 7, 1.25, 12, 0};
    const ColumnValues values = gadgetRow().values(g);
    // The key and the stamp are read only; a yes/no is written as 1 or 0.
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0].first, "Label");
    EXPECT_EQ(values[1].second, QVariant(1));
    const qint64 id = c->insert("Gadget", "GadgetID", values);

    const Gadget byName = gadgetRow().read(row(id));
    EXPECT_EQ(byName.id, id);
    EXPECT_EQ(byName.label, "Lamp");
    EXPECT_TRUE(byName.active);
    EXPECT_EQ(byName.rank, 2);
    EXPECT_EQ(byName.shelf, 7);
    EXPECT_DOUBLE_EQ(byName.weight, 1.25);
    EXPECT_EQ(byName.small, 12);
    EXPECT_EQ(byName.stamp, 0);

    Gadget byPlace;
    c->forEachValues("SELECT 99, " + gadgetRow().selectList() + " FROM Gadget", {},
                     [&](const RowValues& r) { gadgetRow().readInto(r, byPlace, 1); });
    EXPECT_EQ(byPlace.id, id);
    EXPECT_EQ(byPlace.label, "Lamp");
    EXPECT_TRUE(byPlace.active);
    EXPECT_EQ(byPlace.shelf, 7);
    EXPECT_DOUBLE_EQ(byPlace.weight, 1.25);
    EXPECT_EQ(byPlace.small, 12);

    // An update of the same values, and a value put over one of them.
    Gadget changed = byName;
    changed.label = "Desk lamp";
    changed.active = false;
    ColumnValues update = gadgetRow().values(changed);
    setValue<GadgetTable>(update, "Shelf", 9);
    EXPECT_EQ(updateByKey(*c, "Gadget", update, "GadgetID", id), 1);
    const Gadget again = gadgetRow().read(row(id));
    EXPECT_EQ(again.label, "Desk lamp");
    EXPECT_FALSE(again.active);
    EXPECT_EQ(again.shelf, 9);
}

TEST_F(RowMapDbTest, ANullReadsAsItsFieldDeclares) {
    const qint64 id = insertNulls();
    // Text gives "", a yes/no no, NullGives its value, Lenient 0; by name and by place alike.
    const Row r = row(id, "GadgetID, Label, Active, Rank, Shelf, Weight");
    const RowMap<Gadget, GadgetTable> lenient{{"Label", &Gadget::label},
                                               {"Active", &Gadget::active},
                                               {"Rank", &Gadget::rank, NullGives(3)},
                                               {"Shelf", &Gadget::shelf, Lenient},
                                               {"Weight", &Gadget::weight, Lenient}};
    Gadget g{0, "x", true, 0, 5, 7.5};
    lenient.readInto(r, g);
    EXPECT_EQ(g.label, "");
    EXPECT_FALSE(g.active);
    EXPECT_EQ(g.rank, 3);
    EXPECT_EQ(g.shelf, 0);
    EXPECT_EQ(g.weight, 0);
    Gadget byPlace{0, "x", true, 0, 5, 7.5};
    c->forEachValues("SELECT " + lenient.selectList() + " FROM Gadget", {},
                     [&](const RowValues& v) { lenient.readInto(v, byPlace); });
    EXPECT_EQ(byPlace.label, "");
    EXPECT_FALSE(byPlace.active);
    EXPECT_EQ(byPlace.rank, 3);
    EXPECT_EQ(byPlace.shelf, 0);
    EXPECT_EQ(byPlace.weight, 0);

    // Strict reads refuse a Null, each kind as Row's own reads do.
    const auto nullRefused = [&](const RowMap<Gadget, GadgetTable>& map, const QString& column) {
        const RowMap<Gadget, GadgetTable>& m = map;
        try {
            Gadget out;
            for (const auto& f : m.fields())
                if (f.column() == column) f.read(row(id), out);
        } catch (const ProcError& e) {
            return e.number() == vberr::InvalidUseOfNull;
        }
        return false;
    };
    EXPECT_TRUE(nullRefused(strictRow(), "Active"));
    EXPECT_TRUE(nullRefused(strictRow(), "Rank"));
    EXPECT_TRUE(nullRefused(strictRow(), "Shelf"));
    EXPECT_TRUE(nullRefused(gadgetRow(), "Weight"));
    EXPECT_TRUE(nullRefused(gadgetRow(), "Small"));
}

TEST_F(RowMapDbTest, AColumnTheRowLacksIsAnErrorUnlessTheFieldAllowsIt) {
    const qint64 id = c->insert("Gadget", "GadgetID", gadgetRow().values(Gadget{0, "Lamp", false, 1, 1, 0, 0}));
    // The stamp may be missing: the member keeps what it held.
    const RowMap<Gadget, GadgetTable> withStamp{{"Label", &Gadget::label},
                                                {"RowVersion", &Gadget::stamp, ReadOnly | IfPresent}};
    const Gadget g = withStamp.read(row(id, "Label"));
    EXPECT_EQ(g.label, "Lamp");
    EXPECT_EQ(g.stamp, -1);
    // Any other column is "Item not found", as Row reads it.
    try {
        gadgetRow().read(row(id, "GadgetID, Label"));
        FAIL() << "a missing column was read";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.number(), vberr::ItemNotFound);
    }
}
