// A design save that changes two captions of a category whose notes hold them, in tables of
// 100,000 current and 100,000 archived entries: every note of the category is rewritten, with
// its history row for the current ones, in one transaction. The category holds every entry,
// or one in ten. On SQLite and on PostgreSQL. Run by hand:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;Host=...;Database=...;User ID=..." build/bench/itineraries_bench
//
// BREVANE_BENCH_SQLITE names the SQLite file (default /tmp/brevane-itineraries-bench.db);
// without BREVANE_BENCH_PG only SQLite is measured. The desk's tables are made anew in each
// database for each case (the PostgreSQL database must exist); BREVANE_BENCH_ENTRIES sets
// another number of entries per table.
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"

#include <QCoreApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

using namespace brv;

namespace {

int entriesWanted() {
    const int n = qEnvironmentVariableIntValue("BREVANE_BENCH_ENTRIES");
    return n > 0 ? n : 100000;
}

// Rows in multi-row inserts of bound values, in one transaction: every `oneIn`th entry of the
// design's category "Dinner", the others of "Lunch".
void fillEntries(db::Connection& c, const QString& table, int first, int count, int oneIn) {
    const int perStatement = c.engine() == db::Engine::SQLite ? 50 : 500;
    db::inTransaction(c, [&] {
        for (int done = 0; done < count; done += perStatement) {
            const int rows = std::min(perStatement, count - done);
            QStringList values;
            db::Params params;
            for (int i = 0; i < rows; ++i) {
                const int id = first + done + i;
                values << QStringLiteral("(?, ?, ?, ?)");
                params.push_back(id);
                params.push_back(id % oneIn == 0 ? QStringLiteral("Dinner") : QStringLiteral("Lunch"));
                params.push_back(QStringLiteral("Guest%1").arg(id % 997));
                params.push_back(QStringLiteral("Table: %1\r\nGuests: %2\r\nAsked for a quiet Table: please (AB 2026/06/01 10:00)")
                              .arg(id % 40)
                              .arg(id % 9));
            }
            c.execute(QStringLiteral("INSERT INTO %1 (LogID, EntryType, LastName, NoteField) VALUES ").arg(table) +
                          values.join(QStringLiteral(", ")),
                      params);
        }
    });
}

// The desk's tables made anew, with `entries` current and as many archived entries, every
// `oneIn`th of the design's category.
void fill(db::Connection& c, int entries, int oneIn) {
    for (const auto& set : DeskTableList())
        for (const auto& table : set.tables)
            if (c.tableExists(table.name)) c.execute("DROP TABLE " + table.name);
    CreateDeskDatabase(c, DeskTableList());
    const qint32 dinner = qint32(c.insert("LogType", "LogTypeID", {{"LogType", QStringLiteral("Dinner")}}));
    c.execute("INSERT INTO DEDesign (LogTypeID, SequenceNo, LabelText) VALUES (?, 0, 'Table:'), (?, 1, 'Guests:')",
              {dinner, dinner});
    fillEntries(c, QStringLiteral("LogBook"), 1, entries, oneIn);
    fillEntries(c, QStringLiteral("LogbookArch"), entries + 1, entries, oneIn);
    if (c.engine() == db::Engine::PostgreSQL) c.execute("ANALYZE");
}

// The cases: every entry of the category (each table's every row rewritten), and the category
// one of ten, as a desk's logbook holds its categories side by side (a tenth of the rows).
struct Case {
    const char* name;
    int oneIn;
};
const Case kCases[] = {{"SaveChangingTwoCaptions", 1}, {"SaveChangingTwoCaptionsOneCategoryOfTen", 10}};

void registerFor(const char* engine, std::shared_ptr<db::Connection> c) {
    for (const Case& k : kCases) {
        const std::string name = QStringLiteral("%1/%2").arg(QLatin1String(k.name), QLatin1String(engine)).toStdString();
        benchmark::RegisterBenchmark(name.c_str(),
                                     [c, k](benchmark::State& state) {
                                         fill(*c, entriesWanted(), k.oneIn);
                                         App().MainConnection = c;
                                         const qint32 dinner =
                                             c->scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dinner'").toInt();
                                         bool forth = true;
                                         for (auto _ : state) {
                                             DataEntryDesign d = GetDEEditDefinition(dinner);
                                             d[0].label = forth ? QStringLiteral("Seat:") : QStringLiteral("Table:");
                                             d[1].label = forth ? QStringLiteral("Party:") : QStringLiteral("Guests:");
                                             if (!UpdateDEDefinition(dinner, QStringLiteral("Dinner"), d, App().User))
                                                 state.SkipWithError("the save failed");
                                             forth = !forth;
                                         }
                                         state.counters["entries"] = 2.0 * entriesWanted() / k.oneIn;
                                     })
            ->Unit(benchmark::kSecond)
            ->Iterations(2)
            ->UseRealTime();
    }
}

// The figures the save is judged by, after Google Benchmark's own table: each engine's time
// (the aim: under 5 s) and PostgreSQL's beside SQLite's (the aim: at most 2), from this run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        const auto seconds = [&](const std::string& name) {
            const auto it = m_seconds.find(name);
            return it == m_seconds.end() ? -1.0 : it->second;
        };
        for (const Case& k : kCases) {
            const std::string name = k.name;
            const double sqlite = seconds(name + "/sqlite/iterations:2/real_time");
            const double postgres = seconds(name + "/postgres/iterations:2/real_time");
            out << "\n" << name << ": " << entriesWanted() / k.oneIn << " current and " << entriesWanted() / k.oneIn
                << " archived entries of the category rewritten, in tables of " << entriesWanted()
                << " entries each (within this run; aims: under 5 s, postgres / sqlite at most 2):\n";
            if (sqlite > 0) out << "  sqlite: " << QString::number(sqlite, 'f', 2).toStdString() << " s\n";
            if (postgres > 0) out << "  postgres: " << QString::number(postgres, 'f', 2).toStdString() << " s\n";
            if (sqlite > 0 && postgres > 0)
                out << "  postgres / sqlite: " << QString::number(postgres / sqlite, 'f', 2).toStdString() << "\n";
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Clock::set(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
    SetDeskTables(DeskTableList());
    App().User.CurrentInitials = QStringLiteral("AB");
    std::vector<std::shared_ptr<db::Connection>> kept;
    try {
        const QString file = qEnvironmentVariable("BREVANE_BENCH_SQLITE", QStringLiteral("/tmp/brevane-itineraries-bench.db"));
        kept.push_back(db::Connection::open("Provider=SQLite;Data Source=" + file));
        registerFor("sqlite", kept.back());
        const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG");
        if (!pg.isEmpty()) {
            kept.push_back(db::Connection::open(pg));
            registerFor("postgres", kept.back());
        }
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Could not prepare the benchmark's database: " << e.what() << "\n";
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    App().MainConnection.reset();
    return 0;
}
