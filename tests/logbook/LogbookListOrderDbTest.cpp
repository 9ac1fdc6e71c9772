// The logbook list's usual order (reference date, time, names, ID) is the order of an index,
// so that a range of reference dates is read in it without a sort of the names first.
#include "support/DeskFixture.h"

using namespace brv;

namespace {

// The plan the engine chooses for a statement, as one text.
QString planOf(db::Connection& c, const QString& sql) {
    const bool sqlite = c.engine() == db::Engine::SQLite;
    QString plan;
    for (const auto& row : c.select((sqlite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + sql))
        plan += row.record().value(sqlite ? 3 : 0).toString() + "\n";
    return plan;
}

} // namespace

class LogbookListOrderTest : public test::DeskFixture {};

TEST_F(LogbookListOrderTest, ARangeOfReferenceDatesIsReadInTheListsOrderWithoutASort) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    // A table this small is read whole where the engine may: only the ways by an index count.
    if (!sqlite) execute("SET enable_seqscan = off");
    if (!sqlite) execute("SET enable_sort = off");
    const QString order = " ORDER BY ReferDate, ReferTime, LastName, FirstName, LogID";
    for (const QString& range : {QString("ReferDate >= '2026/06/23' AND ReferDate <= '2026/06/29'"),
                                 QString("ReferDate = '2026/06/30'")}) {
        const QString plan = planOf(*conn, "SELECT LogID, NoteField FROM LogBook WHERE " + range + order);
        EXPECT_FALSE(plan.contains(sqlite ? "TEMP B-TREE" : "Sort")) << plan.toStdString();
        EXPECT_TRUE(plan.contains("ix_logbook_referdate_refertime_lastname_firstname_logid")) << plan.toStdString();
    }
}
