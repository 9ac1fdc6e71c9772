// The main window's logbook list printed: 5,000 entries of the logbook benchmark's database
// whose notes run past their first 255 characters, laid out by the report printer's routine
// (the rest of every note read in batches, the check marks, the titles on every page) and
// written as PDF. Goals: laid out in under 3 s, the PDF in under 5 s. Run by hand, offscreen,
// after logbook_bench has filled its databases:
//
//   QT_QPA_PLATFORM=offscreen BREVANE_BENCH_PG="Provider=PostgreSQL;..." build-release/bench/loglist_print_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench.
#include "BenchLogOn.h"
#include "InstallAreas.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "logbook/LogbookListReportUi.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/PageModel.h"
#include "printing/frmPrintObj.h"
#include "requests/LogbookPrints.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;

namespace {

const QDate kToday(2026, 6, 30);
constexpr int kRows = 5000;

// The newest entries with a note past its first part, as the list shows them.
LogbookListPrint listOf(db::Connection& c) {
    LogbookListPrint list;
    list.criteria = QStringLiteral("Where the benchmark's newest long notes are listed");
    list.headings = {"Last Name", "First Name", "Room #", "Category", "Notify", "Refer Date", "Time", "Who",
                     "Description", "", "0", "Sort Date", "Entered By", "Complete", "Arrival Date",
                     "Sort Refer Date", "Sort Refer Time", "ContactID"};
    c.forEachValues(QStringLiteral("SELECT LogID, LastName, FirstName, RoomNumber, EntryType, Notified, ReferDate, "
                                   "ReferTime, Initials, NoteField, Complete FROM LogBook "
                                   "WHERE LogID IN (SELECT LogID FROM LogText) ORDER BY LogID DESC LIMIT ?"),
                    {kRows}, [&](const db::RowValues& r) {
                        QStringList cells(list.headings.size());
                        for (int i = 0; i < 9; ++i) cells[i] = r.text(i + 1);
                        cells[8] = r.text(9);
                        cells[10] = QString::number(r.integer(0));
                        cells[13] = r.integer(10) ? QStringLiteral("True") : QStringLiteral("False");
                        list.rows.push_back({qint32(r.integer(0)), cells});
                    });
    return list;
}

// The report printer of one database, its styles recorded, with the list in its request.
struct Desk {
    std::shared_ptr<db::Connection> connection;
    LogbookListPrint list;
    std::unique_ptr<frmPrintObj> window;

    void enter() {
        bench::LogOnBenchManager(connection);
        if (!window) {
            list = listOf(*connection);
            window = std::make_unique<frmPrintObj>();
            window->CreatePrintStyles();
        }
        FillPrintRequest(rpt::obj::PrintLogbookList, QVariant::fromValue(list), QStringLiteral("Logbook List"), 0);
    }
    // The document as the routine lays it out, in a fresh document.
    void layOut() { PrintLogbookList(*window, list); }
};

std::vector<std::unique_ptr<Desk>>& desks() {
    static std::vector<std::unique_ptr<Desk>> all;
    return all;
}

void registerFor(const QString& name, Desk* desk) {
    const std::string prefix = name.toStdString() + "/";
    benchmark::RegisterBenchmark((prefix + "LogbookListLaidOut").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        for (auto _ : state) desk->layOut();
        state.counters["rows"] = double(desk->list.rows.size());
        state.counters["pages"] = desk->window->doc().pageCount();
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark((prefix + "LogbookListPdf").c_str(), [desk](benchmark::State& state) {
        desk->enter();
        desk->layOut();
        QTemporaryDir dir;
        for (auto _ : state) {
            QString error;
            if (!WritePdf(desk->window->doc().pages(), dir.filePath("list.pdf"), &error))
                state.SkipWithError(error.toUtf8().constData());
        }
        state.counters["pages"] = desk->window->doc().pageCount();
    })->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    InstallAreas();
    Clock::set(QDateTime(kToday, QTime(12, 0)));
    App().Options.ReportPaperSize = 1;
    // Laid out only: the preview is not shown and nothing goes to a printer.
    SetDocumentPrinter([](const std::vector<Page>&, QString*) { return true; });
    const bool opened = bench::OpenBenchLogbooks([](const QString& name, std::shared_ptr<db::Connection> c) {
        desks().push_back(std::make_unique<Desk>());
        desks().back()->connection = std::move(c);
        registerFor(name, desks().back().get());
    });
    if (!opened) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desks().clear();
    App().MainConnection.reset();
    return 0;
}
