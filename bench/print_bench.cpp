// A list of 5,000 rows and 8 columns, as the grid prints lay it out: landscape, the page
// heading, one table broken over the pages with a title printed by the page event on each.
// The layout should take under a second, its PDF under five.
#include "platform/PageModel.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brv;

namespace {

constexpr int kRows = 5000;
constexpr int kCols = 8;

void layOutList(PageModel& vp) {
    vp.setPaperSize(1);
    vp.setOrientation(PageOrientation::Landscape);
    vp.setMarginLeft(".5in");
    vp.setMarginRight(".5in");
    vp.setHeadingFont({"Arial", 10, true});
    vp.setHeading("12/13/2026\n09:30 am\n|The Grand Hotel\n1 Quay Street\nHarbour Town|Page: %d\nJane Doe\n");
    vp.setPageEvent([](PageModel& m) {
        m.setFontName("Tahoma");
        m.setFontSize(14);
        m.paragraph("Concierge Logbook List");
        m.setFontName("Arial");
        m.setFontSize(10);
    });
    vp.startDoc();
    vp.setTableBorder(TableBorder::None);
    vp.startTable();
    vp.setTableCols(kCols);
    vp.setTableRows(kRows + 1);
    vp.setCellBold(CellSpan::row(1), true);
    for (int c = 1; c <= kCols; ++c) {
        vp.setColWidth(c, "1.25in");
        vp.setCellText(1, c, QStringLiteral("Column %1").arg(c));
    }
    for (int r = 2; r <= kRows + 1; ++r) {
        vp.setCellText(r, 1, QStringLiteral("2026/12/%1 09:%2").arg(r % 28 + 1).arg(r % 60, 2, 10, QLatin1Char('0')));
        vp.setCellText(r, 2, QStringLiteral("Smith-Jones, Jr. %1").arg(r));
        vp.setCellText(r, 3, QString::number(100 + r % 900));
        vp.setCellText(r, 4, QStringLiteral("Dinner reservation"));
        vp.setCellText(r, 5, QStringLiteral("Le Bernardin, party of %1 at 8 pm, window table").arg(r % 8 + 1));
        vp.setCellText(r, 6, QStringLiteral("JD"));
        vp.setCellText(r, 7, r % 3 ? QStringLiteral("Complete") : QStringLiteral("Pending"));
        vp.setCellText(r, 8, QString::number(r));
    }
    vp.endTable();
    vp.endDoc();
}

void BM_ListLayout(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        PageModel vp;
        layOutList(vp);
        pages = vp.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ListLayout)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListPdf(benchmark::State& state) {
    QTemporaryDir dir;
    PageModel vp;
    layOutList(vp);
    for (auto _ : state) {
        QString error;
        if (!WritePdf(vp.pages(), dir.filePath("list.pdf"), &error)) state.SkipWithError(error.toUtf8().constData());
    }
    state.counters["pages"] = vp.pageCount();
}
BENCHMARK(BM_ListPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
