#include "ui/main_window/chart_view_switches.h"

#include "results/chart_registry.h"

namespace quibrel::ui {

namespace {

TemperatureAxis axisOf(bool inverseTemperature) {
    return inverseTemperature ? TemperatureAxis::InverseKelvin : TemperatureAxis::Kelvin;
}

} // namespace

std::vector<std::string_view> carrierChartsSeen(bool merged, bool inverseTemperature) {
    const TemperatureAxis axis = axisOf(inverseTemperature);
    if (merged) {
        return {chartOnSheet(ChartSheet::Carriers, axis, 2).name, "Label43", "Label44"};
    }
    // The electrons' chart on the left, the holes' on the right.
    std::vector<std::string_view> seen;
    for (const ChartRow& row : chartRows()) {
        if (row.sheet == ChartSheet::Carriers && row.temperature == axis && row.lineCount == 1) {
            seen.push_back(row.name);
        }
    }
    return seen;
}

std::string_view fermiChartSeen(bool inverseTemperature) {
    return chartOnSheet(ChartSheet::FermiLevel, axisOf(inverseTemperature), 1).name;
}

} // namespace quibrel::ui
