// The main window's logbook list printed: the newest entries of the logbook benchmark's
// database whose notes run past their first 255 characters (5,000 and 50,000 of them, and a
// count of one's own with --rows=N), laid out by the report printer's routine (the rest of every
// note read in batches, the check marks, the titles on every page) and written as PDF:
// `LaidOut` lays the list out as the preview holds it, `Pdf` writes those held pages, and
// `StreamedPdf` lays it out straight into the PDF, a page at a time, as a print to a file does.
// Goals: 5,000 rows under 2 s, 50,000 rows to PDF under 15 s and under 300 MB at the peak.
// Each case reports its rows, pages and the process's peak resident memory during it
// (`peakMB`; the peak is reset before each case), and the peak once the rows were read, before
// the print (`readMB`). Run by hand, offscreen, after logbook_bench
// has filled its databases (50,000 such entries take a logbook of some 250,000):
//
//   QT_QPA_PLATFORM=offscreen BREVANE_BENCH_PG="Provider=PostgreSQL;..." build-release/bench/loglist_print_bench
//
// BREVANE_BENCH_SQLITE and BREVANE_BENCH_PG name the same databases as for logbook_bench.
//
// `StreamedPdfReadBack` prints the same list with the confirmation number on (so that every
// row names its entry), streamed as above, and reads the file back with pdftotext (poppler's,
// not timed): every entry's row once, the two title lines on every page and a page for every
// page laid out, or the case fails with what is missing (the text is then kept as
// /tmp/loglist_print_readback.txt).
#include "BenchLogOn.h"
#include "InstallAreas.h"
#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "logbook/LogbookListReportUi.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/PageModel.h"
#include "printing/frmPrintObj.h"
#include "requests/LogbookPrints.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

using namespace brv;

namespace {

const QDate kToday(2026, 6, 30);

// The process's peak resident memory, in MB, since it was last reset.
double peakMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The newest entries with a note past its first part, as the list shows them, read a page at a
// time as the main window's list reads its rows.
LogbookListPrint listOf(db::Connection& c, int rows) {
    LogbookListPrint list;
    list.criteria = QStringLiteral("Where the benchmark's newest long notes are listed");
    list.headings = {"Last Name", "First Name", "Room #", "Category", "Notify", "Refer Date", "Time", "Who",
                     "Description", "", "0", "Sort Date", "Entered By", "Complete", "Arrival Date",
                     "Sort Refer Date", "Sort Refer Time", "ContactID"};
    constexpr int kPage = 1000;
    qint64 before = std::numeric_limits<qint32>::max();
    while (int(list.rows.size()) < rows) {
        const size_t had = list.rows.size();
        c.forEachValues(QStringLiteral("SELECT LogID, LastName, FirstName, RoomNumber, EntryType, Notified, ReferDate, "
                                       "ReferTime, Initials, NoteField, Complete FROM LogBook "
                                       "WHERE LogID IN (SELECT LogID FROM LogText) AND LogID < ? ORDER BY LogID DESC LIMIT ?"),
                        {before, std::min(kPage, rows - int(had))}, [&](const db::RowValues& r) {
                            QStringList cells(list.headings.size());
                            for (int i = 0; i < 9; ++i) cells[i] = r.text(i + 1);
                            cells[8] = r.text(9);
                            cells[10] = QString::number(r.integer(0));
                            cells[13] = r.integer(10) ? QStringLiteral("True") : QStringLiteral("False");
                            list.rows.push_back({qint32(r.integer(0)), cells});
                        });
        if (list.rows.size() == had) break;
        before = list.rows.back().logId;
    }
    return list;
}

// The confirmation number printed with every row while it lives; the option as it was after.
class ConfirmationNumbersOn {
public:
    explicit ConfirmationNumbersOn(db::Connection& c) : m_c(c) {
        m_was = m_c.scalar(QStringLiteral("SELECT %1 FROM GlobalValues").arg(column()));
        m_c.execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(column()), {true});
    }
    ~ConfirmationNumbersOn() { m_c.execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(column()), {m_was}); }
    ConfirmationNumbersOn(const ConfirmationNumbersOn&) = delete;
    ConfirmationNumbersOn& operator=(const ConfirmationNumbersOn&) = delete;

private:
    static QString column() { return QString::fromLatin1(opt::PrintMasterID.column); }
    db::Connection& m_c;
    QVariant m_was;
};

// What pdftotext reads back from a printed list: each entry's rows, the title lines and the
// pages. "" when all is there, else what is missing.
QString readBack(const QString& pdf, const LogbookListPrint& list, int pages) {
    const QString text = pdf + QStringLiteral(".txt");
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, text}) != 0)
        return QStringLiteral("pdftotext did not read the file");
    QFile file(text);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no text came back");
    const QByteArray title = ("Concierge Logbook List - Using " + list.whichLog + " File").toUtf8();
    const QByteArray criteria = list.criteria.toUtf8();
    // The font's "fi" ligature comes back as one letter.
    static const QRegularExpression number(QStringLiteral("Our Con(?:fi|\\x{FB01})rmation Number: (\\d+)"));
    QHash<qint32, int> seen;
    int titles = 0, criteriaLines = 0, pageEnds = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        pageEnds += int(line.count('\f'));
        titles += line.contains(title);
        criteriaLines += line.contains(criteria);
        for (auto it = number.globalMatch(QString::fromUtf8(line)); it.hasNext();) ++seen[it.next().captured(1).toInt()];
    }
    QStringList missing;
    int rowsOnce = 0;
    for (const LogbookListPrintRow& row : list.rows) rowsOnce += seen.value(row.logId) == 1;
    if (rowsOnce != int(list.rows.size()) || seen.size() != qsizetype(list.rows.size()))
        missing << QStringLiteral("%1 of %2 rows once, %3 entries named").arg(rowsOnce).arg(list.rows.size()).arg(seen.size());
    if (titles != pages || criteriaLines != pages)
        missing << QStringLiteral("titles on %1 and %2 of %3 pages").arg(titles).arg(criteriaLines).arg(pages);
    if (pageEnds != pages) missing << QStringLiteral("%1 of %2 pages").arg(pageEnds).arg(pages);
    // When anything is missing the text is kept to look at.
    if (!missing.isEmpty()) QFile::copy(text, QStringLiteral("/tmp/loglist_print_readback.txt"));
    return missing.join(QStringLiteral("; "));
}

// The report printer of one database, its styles recorded, with the list in its request.
struct Desk {
    std::shared_ptr<db::Connection> connection;
    int rows = 0;
    LogbookListPrint list;
    std::unique_ptr<frmPrintObj> window;

    double readMB = 0; // the peak once the list's rows are read, before the print
    void enter() {
        bench::LogOnBenchManager(connection);
        if (!window) {
            list = listOf(*connection, rows);
            readMB = peakMB();
            window = std::make_unique<frmPrintObj>();
            window->CreatePrintStyles();
        }
        FillPrintRequest(rpt::obj::PrintLogbookList, QVariant::fromValue(list), QStringLiteral("Logbook List"), 0);
    }
    // The document as the routine lays it out, in a fresh document.
    void layOut() { PrintLogbookList(*window, list); }
    // The same laid out straight into a PDF file, its pages written as they are finished.
    bool layOutToPdf(const QString& path, QString* error) {
        PdfStream pdf(path);
        window->doc().setPageSink([&](const Page& page) { pdf.add(page); });
        layOut();
        window->doc().setPageSink({});
        return pdf.finish(error);
    }
    // The laid-out pages and the memory they hold are let go.
    void release() { window.reset(); }
};

std::vector<std::unique_ptr<Desk>>& desks() {
    static std::vector<std::unique_ptr<Desk>> all;
    return all;
}

void countersOf(benchmark::State& state, Desk* desk) {
    state.counters["rows"] = double(desk->list.rows.size());
    state.counters["pages"] = desk->window->doc().pageCount();
    state.counters["peakMB"] = peakMB();
    state.counters["readMB"] = desk->readMB;
}

void registerFor(const QString& engine, Desk* desk) {
    const std::string prefix = engine.toStdString() + "/" + std::to_string(desk->rows) + "/";
    benchmark::RegisterBenchmark((prefix + "LogbookListLaidOut").c_str(), [desk](benchmark::State& state) {
        resetPeak();
        desk->enter();
        for (auto _ : state) desk->layOut();
        countersOf(state, desk);
        desk->release();
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark((prefix + "LogbookListPdf").c_str(), [desk](benchmark::State& state) {
        resetPeak();
        desk->enter();
        desk->layOut();
        QTemporaryDir dir;
        for (auto _ : state) {
            QString error;
            if (!WritePdf(desk->window->doc().pages(), dir.filePath("list.pdf"), &error))
                state.SkipWithError(error.toUtf8().constData());
        }
        countersOf(state, desk);
        desk->release();
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark((prefix + "LogbookListStreamedPdf").c_str(), [desk](benchmark::State& state) {
        resetPeak();
        desk->enter();
        QTemporaryDir dir;
        for (auto _ : state) {
            QString error;
            if (!desk->layOutToPdf(dir.filePath("list.pdf"), &error)) state.SkipWithError(error.toUtf8().constData());
        }
        countersOf(state, desk);
        desk->release();
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark((prefix + "LogbookListStreamedPdfReadBack").c_str(), [desk](benchmark::State& state) {
        resetPeak();
        desk->enter();
        ConfirmationNumbersOn numbered(*desk->connection);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf");
        for (auto _ : state) {
            QString error;
            if (!desk->layOutToPdf(pdf, &error)) state.SkipWithError(error.toUtf8().constData());
        }
        countersOf(state, desk);
        const QString missing = readBack(pdf, desk->list, desk->window->doc().pageCount());
        state.counters["readBackWhole"] = missing.isEmpty() ? 1 : 0;
        if (!missing.isEmpty()) state.SkipWithError(("read back: " + missing).toUtf8().constData());
        desk->release();
    })->Unit(benchmark::kMillisecond)->Iterations(1);
}

// The row counts: 5,000 and 50,000, and one more given as --rows=N (taken off the arguments
// before Google Benchmark reads them).
std::vector<int> rowCounts(int& argc, char** argv) {
    std::vector<int> counts{5000, 50000};
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--rows=")) {
            if (const int n = std::atoi(argv[i] + 7); n > 0 && n != 5000 && n != 50000) counts.push_back(n);
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> counts = rowCounts(argc, argv);
    benchmark::Initialize(&argc, argv);
    InstallAreas();
    Clock::set(QDateTime(kToday, QTime(12, 0)));
    App().Options.ReportPaperSize = 1;
    // Laid out only: the preview is not shown and nothing goes to a printer.
    SetDocumentPrinter([](const std::vector<Page>&, QString*) { return true; });
    const bool opened = bench::OpenBenchLogbooks([&counts](const QString& name, std::shared_ptr<db::Connection> c) {
        for (const int rows : counts) {
            desks().push_back(std::make_unique<Desk>());
            desks().back()->connection = c;
            desks().back()->rows = rows;
            registerFor(name, desks().back().get());
        }
    });
    if (!opened) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desks().clear();
    App().MainConnection.reset();
    return 0;
}
