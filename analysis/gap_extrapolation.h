// The band gap an intrinsic slope measures. ln(ni T^-3/2) = const - Eg(T) / 2kT, so the slope
// reads Eg(T)/T against 1/T: where Eg(T) runs straight, a - b T, that slope is a, the straight
// line through the gaps extrapolated to 0 K. Eg(T) curves downward, so that line lies above
// the curve at 0 K and a exceeds Eg(0).
#pragma once

#include <optional>
#include <span>

#include "engine/sweep.h"

namespace quibrel {

// The least-squares slope of Eg/T against 1/T over the rows [eV]: what a Boltzmann intrinsic
// fit over the same rows estimates, to rounding. None for fewer than two distinct
// temperatures or values that are not finite.
std::optional<double> extrapolatedGapEv(std::span<const ResultRow> rows);

} // namespace quibrel
