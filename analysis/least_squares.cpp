#include "analysis/least_squares.h"

#include <cmath>
#include <cstddef>

namespace quibrel {

std::optional<StraightLine> fitStraightLine(std::span<const double> x, std::span<const double> y) {
    const std::size_t count = x.size();
    if (count < 2 || y.size() != count) {
        return std::nullopt;
    }
    // Sums about the means: 1/T values of a sweep lie close together, and raw sums of squares
    // would lose the slope's digits to cancellation.
    double sumX = 0;
    double sumY = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sumX += x[i];
        sumY += y[i];
    }
    const double meanX = sumX / static_cast<double>(count);
    const double meanY = sumY / static_cast<double>(count);
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = x[i] - meanX;
        sxx += dx * dx;
        sxy += dx * (y[i] - meanY);
    }
    if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(sxy) || !std::isfinite(meanY)) {
        return std::nullopt;
    }
    const double slope = sxy / sxx;
    return StraightLine{slope, meanY - slope * meanX};
}

} // namespace quibrel
