#include "fermi_dirac_integral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/portable_math.h"
#include "fermi_dirac_half_table.h"
#include "limited_exp.h"

namespace quibrel {

namespace {

// The generator checked the coefficients with exactly this evaluation order.
template <std::size_t N> double horner(const std::array<double, N>& coefficients, double x) {
    double result = 0.0;
    for (std::size_t i = N; i-- > 0;) {
        result = result * x + coefficients[i];
    }
    return result;
}

} // namespace

double fermiDiracHalf(double eta) {
    namespace table = fermi_dirac_half_table;
    if (eta < table::kLowEnd) {
        if (eta <= kExpUnderflowLimit) {
            return 0.0;
        }
        const double t = math::exp(eta);
        // Below this the series' next term, t / 2^(3/2), is under half an ulp of t.
        if (eta < table::kIdentityBelow) {
            return t;
        }
        return t * horner(table::kLow, t);
    }
    if (eta < table::kAsymptoticStart) {
        const std::size_t index =
            std::min(static_cast<std::size_t>(eta - table::kLowEnd), table::kPieces.size() - 1);
        const double centre = table::kLowEnd + table::kPieceWidth * static_cast<double>(index) +
                              table::kPieceWidth / 2;
        return horner(table::kPieces[index], eta - centre);
    }
    const double u = 1.0 / (eta * eta);
    return eta * std::sqrt(eta) * horner(table::kSommerfeld, u);
}

} // namespace quibrel
