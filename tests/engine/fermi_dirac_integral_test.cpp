#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/fermi_dirac_integral.h"
#include "tests/engine/fermi_dirac_reference.h"

namespace quibrel {
namespace {

double relativeError(double value, double reference) {
    return std::fabs(value / reference - 1.0);
}

// The table was integrated at 40 digits, independently of the fitted approximation; it covers
// every piece, both sides of every switch between forms, and eta from -700 to 1e8.
TEST(FermiDiracHalf, MatchesTheHighPrecisionTableTo1e13) {
    double worst = 0;
    for (const test::FermiDiracHalfValue& reference : test::kFermiDiracHalfValues) {
        SCOPED_TRACE(reference.eta);
        const double error = relativeError(fermiDiracHalf(reference.eta), reference.value);
        EXPECT_LE(error, 1e-13);
        worst = std::max(worst, error);
    }
    RecordProperty("largest_relative_error", std::to_string(worst));
}

// F = e^eta (1 - e^eta / 2^(3/2) + e^(2 eta) / 3^(3/2) - ...): three terms leave e^(3 eta) / 8.
TEST(FermiDiracHalf, FollowsTheNondegenerateSeriesFarBelowTheEdge) {
    for (const double eta : {-12.0, -15.5, -25.0, -40.0, -100.0, -600.0}) {
        SCOPED_TRACE(eta);
        const double t = std::exp(eta);
        const double series = t * (1.0 - t / std::pow(2.0, 1.5) + t * t / std::pow(3.0, 1.5));
        EXPECT_LE(relativeError(fermiDiracHalf(eta), series), 1e-14);
    }
}

// Sommerfeld: (4 / (3 sqrt(pi))) eta^(3/2) (1 + pi^2 / (8 eta^2) + 7 pi^4 / (640 eta^4)); the
// next term is about 9.7 / eta^6.
TEST(FermiDiracHalf, FollowsTheSommerfeldExpansionFarAboveTheEdge) {
    constexpr double pi = std::numbers::pi;
    for (const double eta : {300.0, 1000.0, 12345.0, 1e6, 1e12}) {
        SCOPED_TRACE(eta);
        const double u = 1.0 / (eta * eta);
        const double sommerfeld = 4.0 / (3.0 * std::sqrt(pi)) * eta * std::sqrt(eta) *
                                  (1.0 + pi * pi / 8.0 * u + 7.0 * std::pow(pi, 4) / 640.0 * u * u);
        EXPECT_LE(relativeError(fermiDiracHalf(eta), sommerfeld), 1e-13);
    }
}

// At eta = 0 the integral is (1 - 2^(-1/2)) zeta(3/2).
TEST(FermiDiracHalf, AtTheBandEdgeIsTheClosedForm) {
    constexpr double zetaThreeHalves = 2.6123753486854883433;
    EXPECT_LE(relativeError(fermiDiracHalf(0.0), (1.0 - 1.0 / std::sqrt(2.0)) * zetaThreeHalves),
              1e-15);
}

TEST(FermiDiracHalf, EndsAsTheBoltzmannExponentialAndInfinityDo) {
    EXPECT_EQ(fermiDiracHalf(-708.39599609375), 0.0);
    EXPECT_EQ(fermiDiracHalf(-1e300), 0.0);
    EXPECT_EQ(fermiDiracHalf(-std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_GT(fermiDiracHalf(-708.3959960937499), 0.0);
    EXPECT_EQ(fermiDiracHalf(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(fermiDiracHalf(1e300), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(fermiDiracHalf(std::numeric_limits<double>::quiet_NaN())));
}

// Continuous and rising through the joints of the pieces, where a fitting slip would show as a
// step: one ulp below a joint agrees with the joint, and a step of 1e-7 either side rises.
TEST(FermiDiracHalf, RisesSmoothlyThroughEveryJoint) {
    for (double joint = -1.0; joint <= 30.0; joint += 1.0) {
        SCOPED_TRACE(joint);
        const double at = fermiDiracHalf(joint);
        EXPECT_LE(relativeError(fermiDiracHalf(std::nextafter(joint, -1e9)), at), 1e-15);
        EXPECT_LT(fermiDiracHalf(joint - 1e-7), at);
        EXPECT_GT(fermiDiracHalf(joint + 1e-7), at);
    }
}

} // namespace
} // namespace quibrel
