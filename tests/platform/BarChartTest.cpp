// The bar chart's cells: rows and series that keep their values, the selected cell, values
// kept as text and drawn as numbers (blank as 0), row labels, and refusals outside the chart.
#include "platform/BarChart.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

TEST(BarChartTest, CellsKeepTheirTextAndDrawAsNumbers) {
    BarChart chart;
    chart.setRowCount(3);
    EXPECT_EQ(chart.seriesCount(), 1);
    const struct {
        int row;
        const char* value;
        double drawn;
    } cases[] = {{1, "40", 40}, {2, " ", 0}, {3, "7 ", 7}};
    for (const auto& k : cases) {
        chart.select(1, k.row);
        chart.setValue(k.value);
        chart.setRowLabel(QString::number(k.row * 10));
    }
    chart.refresh();
    for (const auto& k : cases) {
        EXPECT_EQ(chart.value(1, k.row), k.value);
        EXPECT_EQ(chart.drawnValue(1, k.row), k.drawn);
        EXPECT_EQ(chart.rowLabel(k.row), QString::number(k.row * 10));
    }
    // A second series keeps the first; fewer rows drop the rest.
    chart.setSeriesCount(2);
    chart.select(2, 1);
    chart.setValue("5");
    chart.setRowCount(2);
    EXPECT_EQ(chart.value(1, 1), "40");
    EXPECT_EQ(chart.value(2, 1), "5");
    EXPECT_EQ(chart.value(1, 3), "");
    EXPECT_EQ(chart.selectedSeries(), 2);
    // Back to one series: the second is gone.
    chart.setSeriesCount(1);
    EXPECT_EQ(chart.value(2, 1), "");
    chart.refresh();
}

TEST(BarChartTest, ACellOutsideTheChartIsRefused) {
    BarChart chart;
    chart.setRowCount(2);
    for (auto [series, row] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 3}}) {
        try {
            chart.select(series, row);
            ADD_FAILURE() << series << "," << row;
        } catch (const ProcError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    chart.setRowCount(0);
    EXPECT_THROW(chart.setValue("1"), ProcError);
    chart.refresh(); // an empty chart draws
}

TEST(BarChartTest, RepeatedAndMissingLabelsStillDraw) {
    BarChart chart;
    chart.setRowCount(3);
    chart.select(1, 1);
    chart.setRowLabel("S");
    chart.select(1, 2);
    chart.setRowLabel("S");
    chart.refresh();
    EXPECT_EQ(chart.rowLabel(3), "");
    chart.resize(400, 300);
    chart.show();
    EXPECT_GT(chart.plotArea().width(), 0);
}

} // namespace
