// The quick viewer's activity counts on the logbook benchmark's history of a million entries
// over ten years, of which the oldest 900,000 are archived: a grouped count per category over a
// month, a year and the whole archive; a year table (12 counts); a month by day (31); a day by
// hour (20); last year's comparison of a window of 15 points; and a month's Graph click on the
// logbook panel to its chart drawn, offscreen. Run by hand:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;...;Database=brevane_stats_bench" build-release/bench/quickviewer_stats_bench
//
// It keeps databases of its own, apart from logbook_bench's (whose current logbook it would
// otherwise empty): BREVANE_BENCH_STATS_SQLITE names the SQLite file (default
// /tmp/brevane-stats-bench.db); without BREVANE_BENCH_PG only SQLite is measured. The first
// run fills each database with logbook_bench's builder and archives the oldest entries;
// BREVANE_BENCH_REBUILD=1 fills anew.
#include "BenchLogOn.h"
#include "BenchLogbook.h"
#include "InstallAreas.h"
#include "app/AppState.h"
#include "platform/BarChart.h"
#include "platform/Clock.h"
#include "quickviewer/ActivityCounts.h"
#include "quickviewer/frmQuickViewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;
using namespace brv::bench;

namespace {

constexpr int kArchived = 900000;
const QString kKeptArchive = QStringLiteral("BenchStatsArchived");

// The oldest entries move to the archive, in one transaction, once per database.
void archiveOldest(db::Connection& c) {
    if (c.scalar("SELECT Value FROM BvSettings WHERE Key = ?", {kKeptArchive}).toInt() == kArchived) return;
    const QString columns = QStringLiteral(
        "LogID, ProfileID, ContactID, GroupID, GuestID, OpenTableID, LastName, FirstName, RoomNumber, EntryType, "
        "Notified, ReferDate, ReferTime, ArrivalDate, DepartureDate, UpdatedDate, EnteredBy, Initials, EntryDate, "
        "EntryTime, Complete, Cancelled, Restricted, OnHold, Pending, NoteField, EncCC, WebResID, WebDNP, RowVersion");
    QElapsedTimer timer;
    timer.start();
    err() << "  archiving the oldest " << kArchived << " entries\n" << Qt::flush;
    db::inTransaction(c, [&] {
        c.execute("DELETE FROM LogbookArch");
        c.execute("INSERT INTO LogbookArch (" + columns + ") SELECT " + columns + " FROM LogBook WHERE LogID <= ?",
                  {kArchived});
        c.execute("DELETE FROM LogBook WHERE LogID <= ?", {kArchived});
        c.execute("DELETE FROM BvSettings WHERE Key = ?", {kKeptArchive});
        c.execute("INSERT INTO BvSettings (Key, Value) VALUES (?, ?)", {kKeptArchive, QString::number(kArchived)});
    });
    c.execute("ANALYZE");
    err() << "  archived in " << timer.elapsed() / 1000 << " s\n" << Qt::flush;
}

// A month well inside the archive, and its year.
const QDate kMonth(2022, 3, 1);

StatCriteria archive(const QDate& from, const QDate& through) {
    StatCriteria c;
    c.archive = true;
    c.referenceDate = true;
    c.from = from;
    c.through = through;
    return c;
}

void registerFor(const QString& name, const std::shared_ptr<db::Connection>& c) {
    const std::string prefix = name.toStdString() + "/";
    auto add = [&](const char* what, auto body) {
        benchmark::RegisterBenchmark((prefix + what).c_str(), [c, body](benchmark::State& state) {
            LogOnBenchManager(c);
            for (auto _ : state) benchmark::DoNotOptimize(body());
        })->Unit(benchmark::kMillisecond);
    };
    add("GroupedCountOfAMonth", [] { return CountLogEntries(archive(kMonth, kMonth.addMonths(1).addDays(-1))).total(); });
    add("GroupedCountOfAYear",
        [] { return CountLogEntries(archive(QDate(kMonth.year(), 1, 1), QDate(kMonth.year(), 12, 31))).total(); });
    add("GroupedCountOfTheArchive", [] { return CountLogEntries(archive(QDate(2000, 1, 1), kToday)).total(); });
    add("StaffCountOfAMonth",
        [] { return CountConciergeEntries(archive(kMonth, kMonth.addMonths(1).addDays(-1))).total(); });
    add("YearTable", [] {
        qint64 total = 0;
        StatCriteria c;
        for (int m = 1; m <= 12; ++m) {
            c.from = QDate(kMonth.year(), m, 1);
            c.before = c.from.addMonths(1);
            total += CountArchiveEntries(c);
        }
        return total;
    });
    add("MonthByDay", [] {
        qint64 total = 0;
        StatCriteria c;
        for (int d = 1; d <= kMonth.daysInMonth(); ++d) {
            c.day = QDate(kMonth.year(), kMonth.month(), d);
            total += CountEntriesByDay(c);
        }
        return total;
    });
    add("DayByHour", [] {
        qint64 total = 0;
        StatCriteria c;
        for (int i = 1; i <= 20; ++i) {
            c.day = i <= 18 ? kMonth.addDays(9) : kMonth.addDays(10);
            c.hour = (5 + i) % 24;
            total += CountEntriesByTime(c);
        }
        return total;
    });
    add("CompareFifteenRows", [] {
        // The window's categories of a month a year after the archived one.
        const StatCriteria c = archive(kMonth.addYears(1), kMonth.addYears(1).addMonths(1).addDays(-1));
        const GroupedCounts shown = CountLogEntries(archive(kMonth, kMonth.addMonths(1).addDays(-1)));
        qint64 total = 0;
        for (size_t i = 0; i < 15; ++i) total += CountLogArchEntries(c, shown.rows[i % shown.rows.size()].label);
        return total;
    });
    // The logbook panel: its month graphed from the archive and the chart drawn.
    benchmark::RegisterBenchmark((prefix + "GraphClickOfAMonth").c_str(), [c](benchmark::State& state) {
        LogOnBenchManager(c);
        frmQuickViewer w;
        w.show();
        w.lblFramed_Click(9);
        QApplication::processEvents();
        auto* graph = w.findChild<QPushButton*>("cmdGraph");
        auto* chart = w.findChild<BarChart*>("chtLogbook");
        w.findChild<QLineEdit*>("txtSelect(3)")->setText(kMonth.toString("MM/dd/yyyy"));
        w.findChild<QLineEdit*>("txtSelect(4)")->setText(kMonth.addMonths(1).addDays(-1).toString("MM/dd/yyyy"));
        for (auto _ : state) {
            graph->click();
            chart->refresh();
            chart->repaint();
        }
        state.counters["rows"] = chart->rowCount();
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    InstallAreas();
    Clock::set(QDateTime(kToday, QTime(12, 0)));
    SetDeskTables(DeskTableList());
    std::vector<std::shared_ptr<db::Connection>> kept;
    try {
        const QString file = qEnvironmentVariable("BREVANE_BENCH_STATS_SQLITE", QStringLiteral("/tmp/brevane-stats-bench.db"));
        kept.push_back(prepare("sqlite", "Provider=SQLite;Data Source=" + file));
        archiveOldest(*kept.back());
        registerFor("sqlite", kept.back());
        const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG");
        if (!pg.isEmpty()) {
            kept.push_back(prepare("postgres", pg));
            archiveOldest(*kept.back());
            registerFor("postgres", kept.back());
        }
    } catch (const std::exception& e) {
        err() << "Could not prepare the benchmark's database: " << e.what() << "\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    App().MainConnection.reset();
    return 0;
}
