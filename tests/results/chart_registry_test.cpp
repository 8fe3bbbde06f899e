// The chart registry: one row per chart, the designed series each once, and the values a line
// of each quantity takes from a run; the kept runs' palette as the page reads it.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "results/chart_registry.h"
#include "results/kept_run_palette.h"

namespace quibrel {
namespace {

TEST(ChartRegistry, EachChartOnceAndEachDesignedSeriesOnOneChart) {
    std::set<std::string_view> names;
    std::multiset<int> series;
    for (const ChartRow& row : chartRows()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(&chartRow(row.name), &row);
        ASSERT_TRUE(row.lineCount == 1 || row.lineCount == 2) << row.name;
        for (const ChartLine& line : row.shownLines()) {
            if (line.designedSeries != 0) {
                series.insert(line.designedSeries);
                EXPECT_EQ(line.name, "Series" + std::to_string(line.designedSeries));
            }
        }
    }
    EXPECT_EQ(series, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(findChartRow("Chart9"), nullptr);
    EXPECT_THROW(chartRow("Chart9"), std::invalid_argument);
}

// Each quantity from its own field of a row; 1000/T on the inverse axis.
TEST(ChartRegistry, LinePointsTakeEachQuantityFromItsField) {
    const std::vector<ResultRow> rows{{200, 1.1, 0.25, 4e15, 3e4}, {400, 1.1, 0.5, 5e15, 6e4}};
    std::vector<TransportRow> transport(2);
    for (std::size_t i = 0; i < 2; ++i) {
        const double k = i == 0 ? 1.0 : 2.0;
        transport[i].temperature = rows[i].temperature;
        transport[i].electronMobility.total = 1000.0 * k;
        transport[i].holeMobility.total = 400.0 * k;
        transport[i].conduction.resistivity = 0.5 * k;
        transport[i].conduction.hallCoefficient = -1500.0 * k;
    }
    const ChartValues values{rows, transport};
    struct Case {
        ChartQuantity quantity;
        double first;
    };
    const Case cases[] = {
        {ChartQuantity::Electrons, 4e15},    {ChartQuantity::Holes, 3e4},
        {ChartQuantity::FermiLevel, 0.25},   {ChartQuantity::ElectronMobility, 1000},
        {ChartQuantity::HoleMobility, 400},  {ChartQuantity::Resistivity, 0.5},
        {ChartQuantity::HallMagnitude, 1500}};
    for (const Case& c : cases) {
        const auto kelvin = chartLinePoints(values, c.quantity, TemperatureAxis::Kelvin);
        ASSERT_EQ(kelvin.size(), 2u);
        EXPECT_EQ(kelvin[0], std::pair(200.0, c.first));
        const auto inverse = chartLinePoints(values, c.quantity, TemperatureAxis::InverseKelvin);
        EXPECT_EQ(inverse[1].first, 2.5);
    }
    EXPECT_TRUE(
        chartLinePoints({rows, {}}, ChartQuantity::Resistivity, TemperatureAxis::Kelvin).empty())
        << "no transport, no transport line";
}

// The switches pick by sheet, axis and line count: one chart for each choice.
TEST(ChartRegistry, ViewSwitchesFindOneChartPerChoice) {
    EXPECT_EQ(chartOnSheet(ChartSheet::Carriers, TemperatureAxis::InverseKelvin, 2).name, "Chart7");
    EXPECT_EQ(chartOnSheet(ChartSheet::Carriers, TemperatureAxis::Kelvin, 2).name, "Chart8");
    EXPECT_EQ(chartOnSheet(ChartSheet::FermiLevel, TemperatureAxis::Kelvin, 1).name, "Chart3");
    EXPECT_THROW(chartOnSheet(ChartSheet::FermiLevel, TemperatureAxis::Kelvin, 2),
                 std::invalid_argument);
}

// One look per shelf slot, each apart from the others; the page takes "#rrggbb".
TEST(KeptRunPalette, OneDistinctLookPerSlotInThePagesForm) {
    std::set<std::uint32_t> colours;
    for (int slot = 0; slot < 5; ++slot) {
        const KeptRunLook& look = keptRunLook(slot);
        colours.insert(look.rgb);
        EXPECT_EQ(look.dash().size() % 2, 0u) << "dashes and gaps alternate";
    }
    EXPECT_EQ(colours.size(), 5u);
    EXPECT_EQ(cssColour(keptRunLook(0)), "#006e6e");
    EXPECT_EQ(cssColour(keptRunLook(4)), "#505050");
    EXPECT_THROW(keptRunLook(5), std::out_of_range);
    EXPECT_THROW(keptRunLook(-1), std::out_of_range);
}

} // namespace
} // namespace quibrel
