// A straight line through points by ordinary least squares.
#pragma once

#include <optional>
#include <span>

namespace quibrel {

// y = intercept + slope x.
struct StraightLine {
    double slope;
    double intercept;
};

// The least-squares line through the pairs (x[i], y[i]); x and y must have the same length.
// No line (nullopt) for fewer than two pairs, for x values that are all equal, or when a
// value is not finite.
std::optional<StraightLine> fitStraightLine(std::span<const double> x, std::span<const double> y);

} // namespace quibrel
