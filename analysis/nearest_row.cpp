#include "analysis/nearest_row.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quibrel {

namespace {

double onAxis(const ResultRow& row, TemperatureAxis axis) {
    return axis == TemperatureAxis::Kelvin ? row.temperature : 1000.0 / row.temperature;
}

} // namespace

std::optional<std::size_t> nearestRow(std::span<const ResultRow> rows, double x,
                                      TemperatureAxis axis) {
    if (rows.empty() || std::isnan(x)) {
        return std::nullopt;
    }
    // 1000/T falls as T rises, so both axes are searched as temperatures.
    double temperature = x;
    if (axis == TemperatureAxis::InverseKelvin) {
        temperature = x > 0.0 ? 1000.0 / x : std::numeric_limits<double>::infinity();
    }
    const auto above =
        std::lower_bound(rows.begin(), rows.end(), temperature,
                         [](const ResultRow& row, double t) { return row.temperature < t; });
    if (above == rows.begin()) {
        return 0;
    }
    const std::size_t upper = static_cast<std::size_t>(above - rows.begin());
    if (above == rows.end()) {
        return upper - 1;
    }
    const double belowDistance = std::fabs(onAxis(rows[upper - 1], axis) - x);
    const double aboveDistance = std::fabs(onAxis(rows[upper], axis) - x);
    return aboveDistance < belowDistance ? upper : upper - 1;
}

} // namespace quibrel
