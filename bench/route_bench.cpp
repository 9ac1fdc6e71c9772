// One route with its picture against a local stand-in of the geocoder, router and tile server
// (tests/routes/route_server.py over HTTPS, which answers at once): the desk's own part of a
// route, from the two addresses to the directions and the drawn map. The aim: under 1 s, with
// the tile cache cold (every tile fetched, checked and stored) and warm (every tile read from
// the cache). Each run starts a new session, so the geocoder is asked both addresses; the wait
// the public geocoder's terms ask between two of its requests is left out (time spent on the
// service's behalf, not the desk's work).
#include "RouteStandIn.h"
#include "platform/ProcessWide.h"
#include "routes/RouteEngine.h"
#include "routes/RouteMap.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace brv;

namespace {

struct Services {
    test::TestCertificates certs;
    std::unique_ptr<test::RouteStandIn> standIn;
    QTemporaryDir tiles;
    RouteServices services;
    QString failure;

    Services() {
        if (!certs.make(&failure)) return;
        standIn = std::make_unique<test::RouteStandIn>(&certs);
        if (standIn->port == 0) {
            failure = "the route stand-in did not start";
            return;
        }
        services.geocoder = standIn->geocoderUrl();
        services.router = standIn->routerUrl();
        services.tiles = standIn->tileUrl();
        services.contact = "bench@hotel.example";
        services.caFile = certs.ca;
        services.geocoderSpacingMs = 0;
        services.tileFolder = tiles.filePath("tiles");
    }
};

Services& services() {
    static Services s;
    return s;
}

const RoutePlace kHotel{"The Grand Hotel", "Vasilissis Sofias 2", "Athens", "", "10674"};
const RoutePlace kEnd{"Taverna", QString::fromUtf8("Ερμού 12"), QString::fromUtf8("Αθήνα"), "", "10563"};

void route(benchmark::State& state, bool warmTiles) {
    Services& s = services();
    if (!s.failure.isEmpty()) {
        state.SkipWithError(s.failure.toUtf8().constData());
        return;
    }
    if (warmTiles) RouteOverHttp(kHotel, kEnd, s.services);  // fills the tile cache
    const auto before = s.standIn->requests("tiles").size();
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessWide();  // a new session: no place found before
        if (!warmTiles) QDir(s.services.tileFolder).removeRecursively();
        state.ResumeTiming();
        const RouteAnswer a = RouteOverHttp(kHotel, kEnd, s.services);
        if (a.outcome != RouteAnswer::Outcome::Routed || a.map.isNull()) {
            state.SkipWithError(("no route: " + a.problem).toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(a.map.constBits());
    }
    state.counters["tilesFetched"] = double(s.standIn->requests("tiles").size() - before) / double(state.iterations());
}

void BM_RouteColdTileCache(benchmark::State& state) { route(state, false); }
void BM_RouteWarmTileCache(benchmark::State& state) { route(state, true); }
BENCHMARK(BM_RouteColdTileCache)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RouteWarmTileCache)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Goal: a route with its picture under 1000 ms of the desk's own work, tile cache cold and warm.\n"
                "Time: the whole route, the stand-in's answers included; CPU: the desk's own work.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
