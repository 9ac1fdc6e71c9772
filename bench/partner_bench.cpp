// A restaurant partner's answer of 64 KB, 1 MB and 256 MB to one request of the desk's partner
// client, against the tests' local stand-in of the partner (tests/interfaces/partner_server.py,
// plain HTTP, which sends as fast as it can), offscreen with the status line painted as a
// booking window paints it: the whole request's time, the hand-over of the answer included, and
// the most memory it took above what the process held before (Linux: its resident peak). The
// answer's length is announced (Content-Length) or not (chunks).
// The aims: the whole request within four times the idle limit (a minute at the default 15 s)
// whatever the size, and an answer held once and never beyond the client's cap (4 MB), so that
// an answer past the cap costs no more than one at the cap. The partner's error pages of 64 KB,
// 1 MB and 4 MB go through the client to the text the user is told: in time that grows with
// the page, not its square, and a screenful told.
#include "interfaces/PartnerTransport.h"
#include "platform/UiService.h"
#include "support/ScriptServer.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>

using namespace brv;

namespace {

// The box of an answer that broke off is neither waited for nor written out: no one is at the desk.
// The length of the last text told is kept (the partner's error page as the user is told it).
class QuietUi : public HeadlessUiService {
public:
    int msgBox(const QString& text, int, const QString&) override {
        told = text.size();
        return vb::vbOK;
    }
    qsizetype told = 0;
};

QuietUi& quietUi() {
    static const auto ui = std::make_shared<QuietUi>();
    return *ui;
}

struct StandIn {
    QTemporaryDir dir;
    std::unique_ptr<test::ScriptServer> server;
    StandIn() {
        server = std::make_unique<test::ScriptServer>(
            test::StandInArguments(BREVANE_PARTNER_TEST_SERVER, dir.path(), nullptr));
    }
    // Every answer from here on: the partner's error page of `bytes` bytes, its text an "&"
    // every other character that no ";" ends (the page a text made in a pass for each "&"
    // would take longest over).
    bool errorPage(qint64 bytes) {
        QFile f(dir.path() + "/reply.json");
        if (!f.open(QIODevice::WriteOnly)) return false;
        const QString head = "<html><head><meta name=\"description\" content=\"Error\"></head><body><p>";
        const QString tail = "</p></body></html>";
        QString page = head;
        page.reserve(qsizetype(bytes));
        while (page.size() + tail.size() + 2 <= bytes) page += QStringLiteral("&x");
        page += tail;
        const QJsonObject o{{"status", 200}, {"body", page}};
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        return true;
    }
    // Every answer from here on: a confirmation page followed by filler up to `bytes`.
    bool answer(qint64 bytes, bool announced) {
        QFile f(dir.path() + "/reply.json");
        if (!f.open(QIODevice::WriteOnly)) return false;
        const QJsonObject o{{"status", 200},
                            {"body", "<input type=hidden name=\"reservationID\" value=\"R-77\">"},
                            {"size", double(bytes)},
                            {"chunked", !announced}};
        f.write(QJsonDocument(o).toJson());
        return true;
    }
};

StandIn& standIn() {
    static StandIn s;
    return s;
}

// The process's resident memory now and at its most since the last reset, in bytes (Linux).
qint64 statusField(const char* name) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(name)) return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
// Gives freed memory back first, so that the peak counts what the requests take anew.
void resetPeakMemory() {
    malloc_trim(0);
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void BM_PartnerAnswer(benchmark::State& state) {
    const qint64 bytes = state.range(0);
    const bool announced = state.range(1) != 0;
    StandIn& s = standIn();
    if (s.server->port == 0 || !s.answer(bytes, announced)) {
        state.SkipWithError("the partner stand-in did not start");
        return;
    }
    QStatusBar status;
    status.show();
    const auto client = [&] {
        auto service = std::make_shared<OTService>();
        service->Initialize(QString("http://localhost:%1").arg(s.server->port), 15, 5, 29, 4);
        service->StatusChanged = [&status](const QString& text) { status.showMessage(text); };
        return service;
    };
    const PartnerParams form{{"ReserveDetails", "7,12/20/2026 7:00 PM,100"}, {"FirstName", "Ada"}, {"LastName", "Lind"}};
    // Once before measuring, for what the first request of a run sets up, by a client that goes.
    client()->HTTPRequest(QString(), "POST", "/cs_confirm.asp", form);
    QCoreApplication::processEvents();
    const std::shared_ptr<OTService> service = client();
    resetPeakMemory();
    const qint64 before = statusField("VmRSS:");
    qint64 answered = 0;
    for (auto _ : state) {
        service->HTTPRequest(QString(), "POST", "/cs_confirm.asp", form);
        answered = service->LastResponseHTML().size();
        benchmark::DoNotOptimize(answered);
    }
    state.counters["peakMB"] = double(statusField("VmHWM:") - before) / (1024.0 * 1024.0);
    state.counters["answerKB"] = double(answered) / 1024.0;
    state.counters["brokeOff"] = service->answerMissing() ? 1 : 0;
}

// The partner's error page to a cancellation, through the client to the text the user is told:
// the time and the most memory it took, and the characters told.
void BM_PartnerErrorPage(benchmark::State& state) {
    const qint64 bytes = state.range(0);
    StandIn& s = standIn();
    if (s.server->port == 0 || !s.errorPage(bytes)) {
        state.SkipWithError("the partner stand-in did not start");
        return;
    }
    const auto client = [&] {
        auto service = std::make_shared<OTService>();
        service->Initialize(QString("http://localhost:%1").arg(s.server->port), 15, 5, 29, 4);
        return service;
    };
    client()->Cancel("R-77");
    QCoreApplication::processEvents();
    const std::shared_ptr<OTService> service = client();
    resetPeakMemory();
    const qint64 before = statusField("VmRSS:");
    bool cancelled = true;
    for (auto _ : state) {
        cancelled = service->Cancel("R-77");
        benchmark::DoNotOptimize(cancelled);
    }
    state.counters["peakMB"] = double(statusField("VmHWM:") - before) / (1024.0 * 1024.0);
    state.counters["toldChars"] = double(quietUi().told);
    state.counters["errorPage"] = cancelled ? 0 : 1;
}

constexpr qint64 kKB = 1024, kMB = 1024 * 1024;
BENCHMARK(BM_PartnerErrorPage)
    ->ArgNames({"bytes"})
    ->Arg(64 * kKB)->Arg(1 * kMB)->Arg(4 * kMB)
    ->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PartnerAnswer)
    ->ArgNames({"bytes", "announced"})
    ->Args({64 * kKB, 1})->Args({64 * kKB, 0})
    ->Args({1 * kMB, 1})->Args({1 * kMB, 0})
    ->Args({256 * kMB, 1})->Args({256 * kMB, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // Large blocks always mapped and unmapped, so that the process's peak shows each request's.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUi(std::shared_ptr<UiService>(&quietUi(), [](UiService*) {}));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Goal: any answer ends within four times the idle limit (60 s at the default), held once and never\n"
                "beyond the 4 MB cap; peakMB: the most memory the requests took above what the process held before.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
