// The logbook CSV export on the logbook benchmark's databases: 100,000 entries of one category,
// each with five data-entry values in its note, written with five data-entry columns into a
// CSV file; the goal is under five seconds. Run by hand, after logbook_bench has filled its
// databases:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;..." build/bench/export_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench. The
// category's entries are added for the run and removed again after it; the file is written
// into the temporary folder.
#include "BenchLogOn.h"
#include "BenchLogbook.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "export/LogbookExport.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;

namespace {

const QString kCategory = QStringLiteral("Export Bench");
constexpr qint32 kFirstId = 6000000; // above the kept logbook's IDs
constexpr int kEntries = 100000;
const QStringList kLabels = {QStringLiteral("Vendor"), QStringLiteral("Amount"), QStringLiteral("Guests"),
                             QStringLiteral("Pickup Time"), QStringLiteral("Special Requests")};

void removeEntries(db::Connection& c) { c.execute("DELETE FROM LogBook WHERE LogID >= ?", {kFirstId}); }

void addEntries(db::Connection& c) {
    removeEntries(c);
    db::inTransaction(c, [&] {
        bench::BatchInsert logbook(c, "LogBook",
                                   {"LogID", "LastName", "FirstName", "EntryType", "ReferDate", "ReferTime", "ArrivalDate",
                                    "EntryDate", "EntryTime", "Initials", "EnteredBy", "RoomNumber", "Complete", "Cancelled",
                                    "NoteField"});
        for (int i = 0; i < kEntries; ++i) {
            const QString day = QStringLiteral("2026/%1/%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            // Five values, one with a comma and one with a blank, as the entry window stores them.
            const QString note = QStringLiteral("Vendor: Restaurant %1, Harbour\r\nAmount: %2.50\r\nGuests: %3\r\n"
                                                "Pickup Time: 19:%4\r\nSpecial Requests: window table\r\n")
                                     .arg(i % 40)
                                     .arg(20 + i % 90)
                                     .arg(1 + i % 6)
                                     .arg(i % 60, 2, 10, QLatin1Char('0'));
            logbook.add({kFirstId + i, bench::lastName(i % 24, (i / 24) % 24, (i / 576) % 24), bench::kFirstNames[i % 20],
                         kCategory, day, QStringLiteral("19:30"), day, day, QStringLiteral("10:00"), QStringLiteral("BM"),
                         QStringLiteral("Bench Manager"), QString::number(100 + i % 900), i % 3 == 0, false,
                         note.left(255)});
        }
        logbook.flush();
    });
}

ExportCriteria criteria(const QString& path) {
    ExportCriteria c;
    ExportCategory category{1, kCategory, {}};
    for (int i = 0; i < kLabels.size(); ++i) {
        BackPanelItem field;
        field.DesignID = i + 1;
        field.LogTypeID = 1;
        field.LabelText = kLabels[i];
        field.Chosen = true;
        category.fields.push_back(field);
    }
    c.categories = {category};
    c.sorts[0] = {3, 0}; // by reference date
    c.path = path;
    return c;
}

void registerFor(const QString& engine, const std::shared_ptr<db::Connection>& c) {
    const QString path = QDir::temp().filePath(QStringLiteral("brevane-export-bench-%1.csv").arg(engine));
    benchmark::RegisterBenchmark((engine + "/100,000 entries, five data-entry columns").toStdString().c_str(),
                                 [c, path](benchmark::State& state) {
                                     bench::LogOnBenchManager(c);
                                     qint64 rows = 0;
                                     for (auto _ : state) rows = WriteExportFile(criteria(path), path);
                                     state.counters["rows"] = double(rows);
                                     state.counters["MB"] = double(QFile(path).size()) / 1e6;
                                     QFile::remove(path);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Clock::set(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
    SetDeskTables(DeskTableList());
    return bench::RunOnBenchLogbooks(
        [](const QString& engine, const std::shared_ptr<db::Connection>& c) {
            addEntries(*c);
            registerFor(engine, c);
        },
        [](db::Connection& c) { removeEntries(c); });
}
