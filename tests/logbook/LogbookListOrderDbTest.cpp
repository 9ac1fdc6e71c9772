// The logbook list's usual order (reference date, time, names, ID) is the order of an index,
// so that a range of reference dates is read in it without a sort of the names first; the
// activity counts read the dates with the category, author and time from an index alone.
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

// A range of either date with the category and the author, and a day's hours, are counted from
// the date's index alone, on the current logbook and on the archive.
TEST_F(LogbookListOrderTest, TheActivityCountsAreReadFromADateIndexAlone) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    if (!sqlite) execute("SET enable_seqscan = off");
    if (!sqlite) execute("SET enable_bitmapscan = off");
    const QString alone = sqlite ? "COVERING INDEX" : "Index Only Scan";
    for (const QString table : {"LogBook", "LogbookArch"}) {
        const QString prefix = "ix_" + table.toLower() + "_";
        for (const QString& column : {QString("ReferDate"), QString("EntryDate")}) {
            const QString index = prefix + column.toLower() + "_incl_" +
                                  (column == "EntryDate" ? "entrytime_entrytype_enteredby" : "entrytype_enteredby");
            const QString range = " FROM " + table + " WHERE " + column + " >= '2026/06/01' AND " + column + " <= '2026/06/30'";
            for (const QString& sql : {"SELECT EntryType, COUNT(EntryType)" + range + " AND EnteredBy = 'AB' GROUP BY EntryType",
                                       "SELECT EnteredBy, COUNT(EnteredBy)" + range + " GROUP BY EnteredBy"}) {
                const QString plan = planOf(*conn, sql);
                EXPECT_TRUE(plan.contains(alone) && plan.contains(index)) << sql.toStdString() << "\n" << plan.toStdString();
            }
        }
        const QString hours = "SELECT COUNT(EntryType) FROM " + table + " WHERE EntryDate = '2026/06/30' AND EntryTime LIKE '10:%'";
        const QString plan = planOf(*conn, hours);
        EXPECT_TRUE(plan.contains(alone) && plan.contains(prefix + "entrydate_incl_entrytime_entrytype_enteredby"))
            << plan.toStdString();
    }
}
