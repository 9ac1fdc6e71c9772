// The report writer's search on the logbook benchmark's million entries: a category's month
// of 3,000 entries, each with three data-entry values (a fifth of them with the rest of their
// note in a further piece), listed with the totals; the goal is under a second. Run by hand,
// after logbook_bench has filled its databases:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;..." build/bench/reportwriter_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench. The
// month's entries are added for the run and removed again after it.
#include "BenchLogOn.h"
#include "BenchLogbook.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"
#include "reportwriter/ReportWriterSearch.h"

#include <QCoreApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;

namespace {

const QString kCategory = QStringLiteral("Report Writer Bench");
constexpr qint32 kFirstId = 5000000;  // above the kept logbook's IDs
constexpr int kEntries = 3000;

void removeMonth(db::Connection& c) {
    c.execute("DELETE FROM LogText WHERE LogID >= ?", {kFirstId});
    c.execute("DELETE FROM LogBook WHERE LogID >= ?", {kFirstId});
}

void addMonth(db::Connection& c) {
    removeMonth(c);
    db::inTransaction(c, [&] {
        bench::BatchInsert logbook(c, "LogBook",
                                   {"LogID", "LastName", "FirstName", "EntryType", "ReferDate", "ReferTime", "EntryDate",
                                    "EntryTime", "Initials", "EnteredBy", "RoomNumber", "Complete", "Cancelled",
                                    "NoteField"});
        bench::BatchInsert texts(c, "LogText", {"LogID", "Sequence", "NoteField"});
        for (int i = 0; i < kEntries; ++i) {
            const qint32 id = kFirstId + i;
            const QString day = QStringLiteral("2026/05/%1").arg(1 + i % 31, 2, 10, QLatin1Char('0'));
            QString note = QStringLiteral("Vendor: Restaurant %1\r\nAmount: %2.50\r\n").arg(i % 40).arg(20 + i % 90);
            const bool long_ = i % 5 == 0;
            if (!long_) note += QStringLiteral("Guests: %1\r\n").arg(1 + i % 6);
            note += QStringLiteral("Table by the window, please confirm by phone.");
            logbook.add({id, bench::lastName(i % 24, (i / 24) % 24, (i / 576) % 24), bench::kFirstNames[i % 20], kCategory,
                         day, QStringLiteral("19:30"), day, QStringLiteral("10:00"), QStringLiteral("BM"),
                         QStringLiteral("Bench Manager"), QString::number(100 + i % 900), i % 3 == 0, i % 50 == 0,
                         note.left(255)});
            if (long_)
                texts.add({id, 1, QStringLiteral(" The guest asked twice.\r\nGuests: %1\r\n").arg(1 + i % 6)});
        }
        logbook.flush();
        texts.flush();
    });
}

void registerFor(const QString& engine, const std::shared_ptr<db::Connection>& c) {
    VenComCriteria criteria;
    criteria.from = QDate(2026, 5, 1);
    criteria.through = QDate(2026, 5, 31);
    criteria.category = kCategory;
    criteria.elements = {QStringLiteral("Vendor:"), QStringLiteral("Amount:"), QStringLiteral("Guests:")};
    criteria.maskCards = true;
    benchmark::RegisterBenchmark((engine + "/a category's month, three elements").toStdString().c_str(),
                                 [c, criteria](benchmark::State& state) {
                                     bench::LogOnBenchManager(c);
                                     size_t rows = 0;
                                     for (auto _ : state) {
                                         const auto result = GetTheVCLogEntries(criteria);
                                         rows = result ? result->rows.size() : 0;
                                     }
                                     state.counters["rows"] = double(rows);
                                 })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Clock::set(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
    SetDeskTables(DeskTableList());
    return bench::RunOnBenchLogbooks(
        [](const QString& engine, const std::shared_ptr<db::Connection>& c) {
            addMonth(*c);
            registerFor(engine, c);
        },
        [](db::Connection& c) { removeMonth(c); });
}
