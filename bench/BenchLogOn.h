// The benchmarks' user: the manager the logbook benchmark puts in its database, logged on to
// the given connection as the desk's main connection; and the logbook benchmark's databases
// for the benchmarks that read them.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Db.h"

#include <QTextStream>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

namespace brv::bench {

inline void LogOnBenchManager(const std::shared_ptr<db::Connection>& c) {
    App().MainConnection = c;
    UserState user;
    user.CurrentConciergeID = c->scalar("SELECT ConciergeID FROM Concierge WHERE Initials = 'BM'").toInt();
    user.CurrentConcierge = "Bench Manager";
    user.CurrentUserProfile = "BENCH";
    user.CurrentInitials = "BM";
    user.IsAuthorized = true;
    App().User = user;
}

// Opens the databases logbook_bench filled (BREVANE_BENCH_SQLITE, by default
// /tmp/brevane-logbook-bench.db, and BREVANE_BENCH_PG when set) and hands each to `use` with
// its engine's name; one that holds no benchmark logbook is named and left out. False when a
// database cannot be opened.
inline bool OpenBenchLogbooks(const std::function<void(const QString&, std::shared_ptr<db::Connection>)>& use) {
    QTextStream err(stderr);
    std::vector<std::pair<QString, QString>> targets = {
        {"sqlite", "Provider=SQLite;Data Source=" +
                       qEnvironmentVariable("BREVANE_BENCH_SQLITE", QStringLiteral("/tmp/brevane-logbook-bench.db"))}};
    if (const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG"); !pg.isEmpty()) targets.push_back({"postgres", pg});
    try {
        for (const auto& [name, connectionString] : targets) {
            auto c = db::Connection::open(connectionString);
            if (!c->tableExists("BvSettings") ||
                c->scalar("SELECT Value FROM BvSettings WHERE Key = 'BenchLogbookEntries'").toInt() == 0) {
                err << name << ": no benchmark logbook; run logbook_bench first\n" << Qt::flush;
                continue;
            }
            use(name, std::move(c));
        }
    } catch (const std::exception& e) {
        err << "Could not open the benchmark's database: " << e.what() << "\n" << Qt::flush;
        return false;
    }
    return true;
}

// Runs the registered benchmarks on the logbook benchmark's databases: `prepare` adds a run's
// rows to each and registers its benchmarks, `undo` takes the rows away after the run. The
// program's exit code.
inline int RunOnBenchLogbooks(const std::function<void(const QString&, const std::shared_ptr<db::Connection>&)>& prepare,
                              const std::function<void(db::Connection&)>& undo) {
    std::vector<std::shared_ptr<db::Connection>> kept;
    const bool opened = OpenBenchLogbooks([&](const QString& engine, std::shared_ptr<db::Connection> c) {
        prepare(engine, c);
        kept.push_back(std::move(c));
    });
    if (!opened) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& c : kept) undo(*c);
    App().MainConnection.reset();
    return 0;
}

} // namespace brv::bench
