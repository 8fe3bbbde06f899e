// Matthiessen's rule: independent scattering mechanisms add their scattering rates.
#pragma once

#include <span>

namespace quibrel {

// 1 / (1/mu_1 + 1/mu_2 + ...), the reciprocals added left to right [cm^2/V s, as given]. A
// +inf part adds nothing; one part is its own sum, as it is; none gives +inf.
double matthiessenSum(std::span<const double> mobilities);

} // namespace quibrel
