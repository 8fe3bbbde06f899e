// The exponential with the limits the model relies on.
#pragma once

#include "engine/portable_math.h"
#include <cmath>
#include <limits>

namespace quibrel {

// Arguments at or above this give +inf and count as an overflow.
inline constexpr double kExpOverflowLimit = 709.7822265625;
// Arguments at or below this give exactly 0, silently.
inline constexpr double kExpUnderflowLimit = -708.39599609375;

// Counts the overflowing evaluations of one computation, so the caller can report them.
struct OverflowTally {
    int count = 0;
};

// e^x with the two limits above; between them math::exp. A NaN argument gives NaN.
inline double limitedExp(double x, OverflowTally& tally) {
    if (x >= kExpOverflowLimit) {
        ++tally.count;
        return std::numeric_limits<double>::infinity();
    }
    if (x <= kExpUnderflowLimit) {
        return 0.0;
    }
    return math::exp(x);
}

} // namespace quibrel
