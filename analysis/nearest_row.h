// Which temperature of a sweep a point on a chart's temperature axis stands for.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/sweep.h"

namespace quibrel {

// The quantity on a chart's bottom axis: T [K] or 1000/T [1000/K].
enum class TemperatureAxis { Kelvin, InverseKelvin };

// The index of the row whose x on `axis` lies nearest to `x`, distances measured on that axis;
// of two equally near, the cooler. `rows` ascend in T, as a sweep gives them. No rows, or a
// NaN `x`, give none; an x beyond either end gives the row at that end.
std::optional<std::size_t> nearestRow(std::span<const ResultRow> rows, double x,
                                      TemperatureAxis axis);

} // namespace quibrel
