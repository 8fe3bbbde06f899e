// Where one solved temperature lands on the ten chart series.
#pragma once

#include <array>

#include "engine/sweep.h"

namespace quibrel {

// x in K or 1000/K, y in cm^-3 or eV. `series` is the series number (1 to 10).
struct ChartPoint {
    int series;
    double x;
    double y;
};

// The ten points of a row, by the chart registry (results/chart_registry.h), in the order they
// are added: Series1 (T, n), Series4 (T, p),
// Series5 (1000/T, n), Series6 (1000/T, p), Series7 (1000/T, n), Series8 (1000/T, p),
// Series9 (T, n), Series10 (T, p), Series2 (1000/T, EF), Series3 (T, EF). 1000/T is a double
// division; T = 0 gives an infinite x, never an error.
std::array<ChartPoint, 10> chartPoints(const ResultRow& row);

} // namespace quibrel
