// The guest itineraries on the logbook benchmark's million entries: the name search (a whole
// last name, and a last name with the start of a first name), a guest's entries by name, the
// entries of a Guest ID, and the itineraries of a group of 300 guests. Run by hand, after
// logbook_bench has filled its databases:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;..." build/bench/guest_itinerary_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench. The
// group's 900 entries are added for the run and removed again after it.
#include "BenchLogOn.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "itineraries/ItineraryData.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"

#include <QCoreApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;

namespace {

const qint32 kBenchGroup = 999999;

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// A guest of the kept logbook, and a group of 300 guests with three entries each.
struct Guest {
    QString last, first, guestId;
};

Guest guestOf(db::Connection& c, qint32 logId) {
    auto r = c.selectOne("SELECT LastName, FirstName, GuestID FROM LogBook WHERE LogID = ?", {logId});
    if (!r) return {};
    return {r->text("LastName"), r->text("FirstName"), r->text("GuestID")};
}

void addGroup(db::Connection& c) {
    c.execute("DELETE FROM LogBook WHERE GroupID = ?", {kBenchGroup});
    db::inTransaction(c, [&] {
        for (int g = 0; g < 300; ++g) {
            const Guest guest = guestOf(c, 1000 + g * 3001);
            for (int e = 0; e < 3; ++e)
                c.insert("LogBook", "LogID",
                         {{"LastName", guest.last}, {"FirstName", guest.first}, {"GroupID", kBenchGroup},
                          {"EntryType", e == 2 ? "Spa" : "Dining"}, {"ReferDate", QString("2026/07/0%1").arg(e + 1)},
                          {"ReferTime", "19:00"}, {"ArrivalDate", "2026/07/01"}, {"NoteField", "Table: 4\r\n"}});
        }
    });
}

void registerFor(const QString& engine, const std::shared_ptr<db::Connection>& c) {
    const Guest guest = guestOf(*c, 500000);
    auto add = [&](const QString& name, std::function<size_t()> run) {
        benchmark::RegisterBenchmark((engine + "/" + name).toStdString().c_str(), [c, run](benchmark::State& state) {
            bench::LogOnBenchManager(c);
            size_t rows = 0;
            for (auto _ : state) rows = run();
            state.counters["rows"] = double(rows);
        })->Unit(benchmark::kMillisecond);
    };
    add("name search", [guest] { return GetGuestList(guest.last).size(); });
    add("name search, first name", [guest] { return GetGuestList(guest.last + ", " + guest.first.left(2)).size(); });
    add("guest's entries", [guest] { return GetGuestDetails(guest.last, guest.first).size(); });
    add("Guest ID", [guest] { return GetGuestDetailsByGuestID(guest.guestId).size(); });
    add("group of 300 guests", [] { return GetGroupItineraries(kBenchGroup).rows.size(); });
}

std::shared_ptr<db::Connection> open(const QString& name, const QString& connectionString) {
    auto c = db::Connection::open(connectionString);
    if (!c->tableExists("BvSettings") || c->scalar("SELECT Value FROM BvSettings WHERE Key = 'BenchLogbookEntries'").toInt() == 0) {
        err() << name << ": no benchmark logbook; run logbook_bench first\n" << Qt::flush;
        return nullptr;
    }
    addGroup(*c);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Clock::set(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
    SetDeskTables(DeskTableList());
    std::vector<std::shared_ptr<db::Connection>> kept;
    try {
        const QString file = qEnvironmentVariable("BREVANE_BENCH_SQLITE", QStringLiteral("/tmp/brevane-logbook-bench.db"));
        if (auto c = open("sqlite", "Provider=SQLite;Data Source=" + file)) {
            kept.push_back(c);
            registerFor("sqlite", c);
        }
        const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG");
        if (!pg.isEmpty()) {
            if (auto c = open("postgres", pg)) {
                kept.push_back(c);
                registerFor("postgres", c);
            }
        }
    } catch (const std::exception& e) {
        err() << "Could not open the benchmark's database: " << e.what() << "\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& c : kept) c->execute("DELETE FROM LogBook WHERE GroupID = ?", {kBenchGroup});
    App().MainConnection.reset();
    return 0;
}
