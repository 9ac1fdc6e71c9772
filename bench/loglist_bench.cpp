// The main window's logbook list on the logbook benchmark's million entries: from the Search
// button to the first screen of rows painted (and, as a counter, to the whole list painted), a list of some fifty thousand rows with the
// memory it adds, a header sort of those rows, and the count asked before an unfiltered
// list (the check of its limits, and the whole count a refusal shows), and the desk's resident
// memory with the long list open and at its peak while the list was read. Run by hand,
// offscreen, after logbook_bench has filled its databases:
//
//   QT_QPA_PLATFORM=offscreen BREVANE_BENCH_PG="Provider=PostgreSQL;..." build-release/bench/loglist_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench.
#include "BenchLogOn.h"
#include "DeskTables.h"
#include "InstallAreas.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "logbook/LogbookSearch.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/FlexGrid.h"
#include "requests/MainList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

using namespace brv;

namespace {

// The day logbook_bench builds its logbook around.
const QDate kToday(2026, 6, 30);

// The resident memory of the process, in megabytes.
double residentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// The peak of the resident memory (VmHWM) since the process started or the peak was last
// started anew, in megabytes.
double peakResidentMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts the peak anew at the present resident memory, so that each engine's case reports its
// own (Linux: 5 written to clear_refs).
void restartPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// One main window per database, logged on as the benchmark's manager, on the Logbook tab.
struct Desk {
    std::shared_ptr<db::Connection> connection;
    std::unique_ptr<frmSearch> window;

    void enter() {
        bench::LogOnBenchManager(connection);
        App().Options.TrueWord = "True";
        App().Options.FalseWord = "False";
        if (!window) {
            window = std::make_unique<frmSearch>();
            window->SetGridHeaders();
            window->resize(1280, 900);
            window->show();
        }
        window->tabControlMain->selectItem(2);
        App().Handover.CurrentListIndex = 2;
        QApplication::processEvents();
    }
    LogbookPage& page() { return *dynamic_cast<LogbookPage*>(window->tab(MainList::Logbook)); }
    FlexGrid& grid() { return *window->grdSearch[2]; }

    // The tab set to a kind of search: a select-by option, a category, a status.
    void set(int option, const QDate& from, const QDate& to, const QString& text, const QString& category, int status) {
        LogbookPage& p = page();
        p.optAccess[option]->click();
        p.datepickLogFrom->setDate(from);
        p.datepickLogTo->setDate(to);
        if (!text.isEmpty()) p.txtLogSearch->setText(text);
        p.cboCategory->setCurrentIndex(category.isEmpty() ? -1 : p.cboCategory->findText(category));
        p.optStatus[size_t(status)]->click();
    }
    // Search pressed, the first screen of rows painted (a long list paints its first screen
    // while the rest is read). Returns the rows listed; `firstPaint` and `whole` get the
    // seconds to the first paint of rows and to the whole list painted.
    int searchAndPaint(double* firstPaint = nullptr, double* whole = nullptr) {
        window->ClearCurrentList();
        QWidget* viewport = grid().findChild<QAbstractItemView*>()->viewport();
        PaintClock clock(grid());
        viewport->installEventFilter(&clock);
        clock.timer.start();
        page().SearchList();
        viewport->repaint();
        const double done = clock.timer.nsecsElapsed() / 1e9;
        viewport->removeEventFilter(&clock);
        if (firstPaint) *firstPaint = clock.firstPaint >= 0 ? clock.firstPaint : done;
        if (whole) *whole = done;
        return grid().listedRows();
    }

    // The time of the first paint that shows rows.
    struct PaintClock : QObject {
        explicit PaintClock(FlexGrid& g) : grid(g) {}
        FlexGrid& grid;
        QElapsedTimer timer;
        double firstPaint = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && firstPaint < 0 && grid.rows() > 1) firstPaint = timer.nsecsElapsed() / 1e9;
            return false;
        }
    };
};

std::vector<std::unique_ptr<Desk>>& desks() {
    static std::vector<std::unique_ptr<Desk>> all;
    return all;
}

void registerFor(const QString& name, Desk* desk) {
    const std::string prefix = name.toStdString() + "/";
    struct Search {
        const char* what;
        int option;
        QDate from, to;
        QString text, category;
        int status;
    };
    const Search searches[] = {
        {"TodaysEntries", 6, kToday, kToday, {}, {}, 2},
        {"WeekOfReferDates", 6, kToday.addDays(-7), kToday.addDays(-1), {}, {}, 2},
        {"CategoryOpen", 7, kToday, kToday, {}, "Spa", 0},
        {"GuestName", 2, kToday, kToday, "Libermo", {}, 2}, // a generated name, over all dates
        {"FiftyThousandRows", 7, kToday, kToday, {}, "Dining", 2},
    };
    for (const Search& s : searches) {
        benchmark::RegisterBenchmark((prefix + "SearchToScreen/" + s.what).c_str(), [desk, s](benchmark::State& state) {
            desk->enter();
            desk->set(s.option, s.from, s.to, s.text, s.category, s.status);
            int rows = 0;
            double wholeTotal = 0;
            for (auto _ : state) {
                double firstPaint = 0, whole = 0;
                rows = desk->searchAndPaint(&firstPaint, &whole);
                state.SetIterationTime(firstPaint);
                wholeTotal += whole;
            }
            state.counters["rows"] = rows;
            // The whole list painted, in milliseconds, for comparison.
            state.counters["wholeMs"] = benchmark::Counter(wholeTotal * 1000, benchmark::Counter::kAvgIterations);
        })->Unit(benchmark::kMillisecond)->UseManualTime();
    }
    benchmark::RegisterBenchmark((prefix + "FiftyThousandRowsMemory").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        desk->set(7, kToday, kToday, {}, "Dining", 2);
        double added = 0, resident = 0;
        int rows = 0;
        // The peak starts from the desk without a list.
        desk->window->ClearCurrentList();
        malloc_trim(0);
        restartPeak();
        for (auto _ : state) {
            state.PauseTiming();
            desk->window->ClearCurrentList();
            malloc_trim(0);
            const double before = residentMB();
            state.ResumeTiming();
            rows = desk->searchAndPaint();
            state.PauseTiming();
            // What the list keeps, once the search's own buffers have gone back.
            malloc_trim(0);
            resident = residentMB();
            added = resident - before;
            state.ResumeTiming();
        }
        state.counters["rows"] = rows;
        state.counters["addedMB"] = added;
        // The whole desk's resident memory with the list open (a memory map of the database
        // file counts).
        state.counters["residentMB"] = resident;
        // Its peak while the list was read and shown, the search's own buffers included.
        state.counters["peakMB"] = peakResidentMB();
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // The fifty thousand rows scrolled to their end a page at a time, as the grid reads them when
    // the user reaches the rows read so far: the time spent reading, then the desk's resident
    // memory with the whole list held and at its peak.
    benchmark::RegisterBenchmark((prefix + "FiftyThousandRowsScrolledToTheEnd").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        desk->set(7, kToday, kToday, {}, "Dining", 2);
        restartPeak();
        int rows = 0;
        for (auto _ : state) {
            state.PauseTiming();
            desk->searchAndPaint();
            state.ResumeTiming();
            QElapsedTimer fetching;
            fetching.start();
            while (desk->grid().fetchMoreRows(1000)) {
            }
            state.SetIterationTime(fetching.nsecsElapsed() / 1e9);
            rows = desk->grid().rows() - 1;
        }
        desk->grid().findChild<QAbstractItemView*>()->viewport()->repaint();
        state.counters["rows"] = rows;
        state.counters["residentMB"] = residentMB();
        state.counters["peakMB"] = peakResidentMB();
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    // The same rows read by the list's pager alone, without the grid.
    benchmark::RegisterBenchmark((prefix + "FiftyThousandRowsPagesRead").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        LogbookSearch search;
        search.criteria.category = QStringLiteral("Dining");
        size_t rows = 0;
        for (auto _ : state) {
            rows = 0;
            auto pages = OpenLogbookPages(search, App().User);
            while (!pages->atEnd()) rows += pages->next(1000).size();
        }
        state.counters["rows"] = double(rows);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // The same rows read whole in one statement, as prints read them.
    benchmark::RegisterBenchmark((prefix + "FiftyThousandRowsReadWhole").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        LogbookSearch search;
        search.criteria.category = QStringLiteral("Dining");
        size_t rows = 0;
        for (auto _ : state) rows = GetTheLogEntries(search, App().User)->rows.size();
        state.counters["rows"] = double(rows);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark((prefix + "HeaderSortOfFiftyThousandRows").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        desk->set(7, kToday, kToday, {}, "Dining", 2);
        desk->searchAndPaint();
        FlexGrid& g = desk->grid();
        auto* header = static_cast<QTableView*>(g.findChild<QAbstractItemView*>())->horizontalHeader();
        int column = 0;
        for (auto _ : state) {
            column = column == 0 ? 2 : 0; // last name, room
            const QRect cell = g.cellRect(0, column);
            const QPointF pos = header->viewport()->mapFrom(&g, cell.center() / FlexGrid::TwipsPerPixel);
            QMouseEvent press(QEvent::MouseButtonPress, pos, header->viewport()->mapToGlobal(pos), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, pos, header->viewport()->mapToGlobal(pos), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &press);
            QApplication::sendEvent(header->viewport(), &release);
            g.findChild<QAbstractItemView*>()->viewport()->repaint();
        }
        state.counters["rows"] = g.rows() - 1;
    })->Unit(benchmark::kMillisecond);
    // The check before every unfiltered list: whether the count passes the limits.
    benchmark::RegisterBenchmark((prefix + "UnfilteredCountCheck").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        qint32 n = 0;
        for (auto _ : state) n = GetLogbookCountUpTo(false, 1001, App().User);
        state.counters["entries"] = n;
    })->Unit(benchmark::kMillisecond);
    // The whole count, which only a refusal reads (it shows the figure).
    benchmark::RegisterBenchmark((prefix + "UnfilteredCountOfARefusal").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        qint32 n = 0;
        for (auto _ : state) n = GetLogbookCount(false, App().User);
        state.counters["entries"] = n;
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    InstallAreas();
    Clock::set(QDateTime(kToday, QTime(12, 0)));
    const bool opened = bench::OpenBenchLogbooks([](const QString& name, std::shared_ptr<db::Connection> c) {
        desks().push_back(std::make_unique<Desk>());
        desks().back()->connection = std::move(c);
        registerFor(name, desks().back().get());
    });
    if (!opened) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& desk : desks()) desk->window.reset();
    App().MainConnection.reset();
    return 0;
}
