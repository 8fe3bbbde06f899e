// The straight-line fit and the gap extrapolation, against values known without the code.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "analysis/gap_extrapolation.h"
#include "analysis/least_squares.h"
#include "engine/carrier_statistics.h"

namespace quibrel {
namespace {

TEST(StraightLineFit, RecoversAKnownLineFromPointsOnIt) {
    // ln y against 1/T as a freeze-out gives it: 1/T from 1/10 to 1/60 K^-1, slope -261 K.
    std::vector<double> x;
    std::vector<double> y;
    for (int t = 10; t <= 60; ++t) {
        x.push_back(1.0 / t);
        y.push_back(30.25 - 261.0 * x.back());
    }
    const auto line = fitStraightLine(x, y);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->slope, -261.0, 261.0 * 1e-12);
    EXPECT_NEAR(line->intercept, 30.25, 30.25 * 1e-12);
}

TEST(StraightLineFit, ScatterAboutALineAveragesOut) {
    // Residuals +d, -d, -d, +d at x = 0, 1, 2, 3 are orthogonal to 1 and x: the line is exact.
    const std::vector<double> x{0, 1, 2, 3};
    const std::vector<double> y{1 + 0.5, 3 - 0.5, 5 - 0.5, 7 + 0.5};
    const auto line = fitStraightLine(x, y);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->slope, 2.0);
    EXPECT_DOUBLE_EQ(line->intercept, 1.0);
}

TEST(StraightLineFit, NoLineThroughTooFewOrDegeneratePoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> xs{{}, {1}, {2, 2, 2}, {1, 2, nan}, {1, 2, 3}};
    const std::vector<std::vector<double>> ys{{}, {1}, {1, 2, 3}, {1, 2, 3}, {1, 2}};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FALSE(fitStraightLine(xs[i], ys[i])) << "case " << i;
    }
}

TEST(GapExtrapolation, SlopeMatchesACentralDifferenceOfTheEngineLaw) {
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        const MaterialConstants m = materialConstantsFor(code);
        for (const double t : {15.0, 300.0, 800.0}) {
            const double h = 1e-3;
            const double difference = (bandGap(m, t + h) - bandGap(m, t - h)) / (2 * h);
            EXPECT_NEAR(bandGapSlope(m, t), difference, std::fabs(difference) * 1e-6)
                << code << " at " << t;
        }
    }
}

TEST(GapExtrapolation, TangentMeetsZeroKelvinAtTheClosedForm) {
    // Eg(T) - T Eg'(T) = Eg0 + alpha beta (T / (T + beta))^2 for the law Eg0 - alpha T^2/(T +
    // beta): Eg0 at T -> 0, Eg0 + alpha beta for T >> beta.
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        const MaterialConstants m = materialConstantsFor(code);
        for (const double t : {10.0, 450.0, 1000.0}) {
            const double ratio = t / (t + m.varshniBeta);
            const double expected = m.gapAtZero + m.varshniAlpha * m.varshniBeta * ratio * ratio;
            EXPECT_NEAR(gapExtrapolatedToZero(m, t), expected, expected * 1e-13)
                << code << " at " << t;
        }
    }
    // Si from 700 K: 1.17 eV + 0.3008 eV x (700/1336)^2 = 1.2526 eV, well above Eg(0).
    EXPECT_NEAR(gapExtrapolatedToZero(materialConstantsFor(kSilicon), 700) / 1.602e-19, 1.2526,
                5e-5);
}

TEST(GapExtrapolation, MiddleOfARangeOnTheInverseScale) {
    EXPECT_DOUBLE_EQ(middleOnInverseScale(10, 10), 10.0);
    EXPECT_DOUBLE_EQ(middleOnInverseScale(500, 1000), 2000.0 / 3.0);
    EXPECT_DOUBLE_EQ(middleOnInverseScale(1000, 500), 2000.0 / 3.0);
}

} // namespace
} // namespace quibrel
