// The desk database as a whole: the table sets of every area (handed over once at start),
// the update level the program brings a database to, and the one upgrade that every open of
// a desk database runs under the schema lock: missing tables, columns, indexes and unique
// keys are added, the areas' first rows put in, then the steps of each update level run,
// each in its own transaction with its level.
#pragma once
#include "platform/Schema.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace brv {

// The update level the program brings every database to.
constexpr int CurrentDBLevel = 81061;

// The table sets of every area, in the order the program lists them. Until they are set
// only the core's own tables are known. Setting them also hands their columns to the data
// layer's checks (widths, change stamps).
void SetDeskTables(std::vector<db::TableSet> sets);
const std::vector<db::TableSet>& DeskTables();

// The progress window of a long upgrade step: which table, how far.
class UpgradeProgress {
public:
    virtual ~UpgradeProgress() = default;
    virtual void setProcess(const QString& text) = 0;
    virtual void setStatus(const QString& text) = 0;
};
using UpgradeProgressWindow = std::function<std::unique_ptr<UpgradeProgress>()>;
// The windowed layer installs its progress window; without one a step shows none.
void SetUpgradeProgressWindow(UpgradeProgressWindow window);
std::unique_ptr<UpgradeProgress> OpenUpgradeProgress();

// Brings the database to the declarations and to the target level, under the schema lock.
// Returns what it did, one line each. A failed level step stops it: the steps before it stay
// recorded, and the error reaches the caller. A unique key whose rows clash is left out (the
// start goes on) and handed to `clashes` when given.
QStringList UpgradeDatabase(db::Connection& c, const std::vector<db::TableSet>& sets, int targetLevel = CurrentDBLevel,
                            std::vector<db::KeyClash>* clashes = nullptr);

// Creates a desk database or completes one that lacks something (a new database starts at
// the given level). Returns what it did; "The database is complete." when nothing was needed.
QStringList CreateDeskDatabase(db::Connection& c, const std::vector<db::TableSet>& sets, int atLevel = CurrentDBLevel);
inline QStringList CreateDeskDatabase(db::Connection& c, int atLevel = CurrentDBLevel) {
    return CreateDeskDatabase(c, DeskTables(), atLevel);
}

// The steps of the update levels, for the upgrade (modWhereDBUpgrade.cpp).
struct LevelStep {
    int level;
    std::function<void(db::Connection& c)> run;
};
std::vector<LevelStep> LevelSteps();

} // namespace brv
