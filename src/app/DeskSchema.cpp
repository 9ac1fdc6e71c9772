/*
 * Keeps the registered table sets and brings a database to them and to a target level.
 * SetDeskTables replaces the core-only starting list, so it has to run before DeskTables() is used
 * for a whole desk database. UpgradeDatabase does its work under the schema lock: tables and first
 * rows in one transaction, then each level step in its own, then a last completion.
 */
#include "app/DeskSchema.h"

#include "app/AppTables.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "platform/ProcessWide.h"

namespace brv {

using namespace db;

namespace {

std::vector<TableSet>& registeredSets() {
    static ProcessWide<std::vector<TableSet>> sets([] { return std::vector<TableSet>{AppTables()}; });
    return *sets;
}

UpgradeProgressWindow& progressWindow() {
    static ProcessWide<UpgradeProgressWindow> window;
    return *window;
}

std::vector<TableDef> allTables(const std::vector<TableSet>& sets) {
    std::vector<TableDef> all;
    for (const auto& set : sets) all.insert(all.end(), set.tables.begin(), set.tables.end());
    return all;
}

// The level stored in the option row; the target level for a database that has none yet.
int storedLevel(Connection& c, int targetLevel) {
    // A database without the option table or its row is taken to be at the target level, so no
    // level step runs on it.
    if (!c.tableExists("GlobalValues")) return targetLevel;
    const QVariant level =
        c.scalar(OptionColumnQuery(opt::DBUpdateLevel));
    return level.isValid() ? level.toInt() : targetLevel;
}

} // namespace

void SetDeskTables(std::vector<TableSet> sets) {
    registeredSets() = std::move(sets);
    DeclareTables(allTables(registeredSets()));
}

const std::vector<TableSet>& DeskTables() { return registeredSets(); }

void SetUpgradeProgressWindow(UpgradeProgressWindow window) { progressWindow() = std::move(window); }

// Returns null when no window is installed; the caller has to test for it.
std::unique_ptr<UpgradeProgress> OpenUpgradeProgress() {
    const auto& window = progressWindow();
    return window ? window() : nullptr;
}

QStringList UpgradeDatabase(Connection& c, const std::vector<TableSet>& sets, int targetLevel, std::vector<KeyClash>* clashes) {
    Completion done;
    done.level = targetLevel;
    const std::vector<TableDef> tables = allTables(sets);
    // A step's error is held here rather than thrown through the lock, so the clashes found so far
    // still reach the caller before it is rethrown.
    std::exception_ptr failure;
    withSchemaLock(c, [&] {
        prepareEngine(c);
        // Read under the lock: a workstation that waited finds the work done.
        const int level = storedLevel(c, targetLevel);
        // Columns that a level step adds are left to that step, which may act on the fact.
        inTransaction(c, [&] {
            for (const auto& set : sets)
                if (set.prepare) set.prepare(c, done);
            completeTables(c, tables, level, done);
            for (const auto& set : sets)
                if (set.seed) set.seed(c, done);
        });
        for (const auto& step : LevelSteps()) {
            // With level 81055 stored and target 81061, a step for 81055 is skipped and those from
            // 81056 to 81061 run. They run in the order LevelSteps() lists them; nothing sorts
            // them here.
            if (step.level <= level || step.level > targetLevel) continue;
            try {
                inTransaction(c, [&] { step.run(c); });
                done.report << QStringLiteral("Upgraded to level %1").arg(step.level);
            } catch (...) {
                failure = std::current_exception();
                return;
            }
        }
        // Now with the target level, so that columns held back for the level steps are completed
        // too. A failed step returns before this.
        inTransaction(c, [&] { completeTables(c, tables, targetLevel, done); });
    });
    if (clashes) *clashes = done.clashes;
    if (failure) std::rethrow_exception(failure);
    return done.report;
}

QStringList CreateDeskDatabase(Connection& c, const std::vector<TableSet>& sets, int atLevel) {
    QStringList done = UpgradeDatabase(c, sets, atLevel);
    if (done.isEmpty()) done << "The database is complete.";
    return done;
}

} // namespace brv
