// The straight-line fit and the gap extrapolation, against values known without the code.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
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

// Rows of the engine's gap law at the given temperatures, in eV as a sweep reports them.
std::vector<ResultRow> gapRows(const MaterialConstants& m,
                               const std::vector<double>& temperatures) {
    std::vector<ResultRow> rows;
    for (const double t : temperatures) {
        rows.push_back({t, bandGapJ(m, t) / 1.602e-19, 0.5, 1, 1});
    }
    return rows;
}

TEST(GapExtrapolation, AStraightGapIsExtrapolatedExactly) {
    // Eg = a - b T: Eg/T = a/T - b, whose slope against 1/T is a.
    std::vector<ResultRow> rows;
    for (double t = 400; t <= 1000; t += 25) {
        rows.push_back({t, 1.25 - 3e-4 * t, 0.5, 1, 1});
    }
    const auto gap = extrapolatedGapEv(rows);
    ASSERT_TRUE(gap);
    EXPECT_NEAR(*gap, 1.25, 1.25 * 1e-12);
    EXPECT_FALSE(extrapolatedGapEv(std::vector<ResultRow>{{500, 1.1, 0.5, 1, 1}}));
}

TEST(GapExtrapolation, OverANarrowRangeItIsTheTangentMeetingZeroKelvin) {
    // Eg(T) - T Eg'(T) = Eg0 + alpha beta (T / (T + beta))^2 for the law Eg0 - alpha T^2/(T +
    // beta): Eg0 at T -> 0, Eg0 + alpha beta for T >> beta.
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        const MaterialConstants m = materialConstantsFor(code);
        for (const double t : {15.0, 450.0, 1000.0}) {
            const double ratio = t / (t + m.varshniBeta);
            const double expected =
                (m.gapAtZero + m.varshniAlpha * m.varshniBeta * ratio * ratio) / 1.602e-19;
            const auto gap = extrapolatedGapEv(gapRows(m, {t - 0.05, t, t + 0.05}));
            ASSERT_TRUE(gap);
            EXPECT_NEAR(*gap, expected, expected * 1e-7) << code << " at " << t;
        }
    }
    // Si at 700 K: 1.17 eV + 0.3008 eV x (700/1336)^2 = 1.2526 eV, well above Eg(0).
    const auto si = extrapolatedGapEv(gapRows(materialConstantsFor(kSilicon), {699.5, 700.5}));
    ASSERT_TRUE(si);
    EXPECT_NEAR(*si, 1.2526, 5e-5);
}

TEST(GapExtrapolation, TheGapCurvesDownSoTheLineMeetsZeroKelvinAboveEg0) {
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        const MaterialConstants m = materialConstantsFor(code);
        for (const auto& range : std::vector<std::pair<double, double>>{
                 {20, 60}, {300, 1000}, {600, 1000}, {10, 1000}}) {
            std::vector<double> temperatures;
            for (double t = range.first; t <= range.second; t += 1) {
                temperatures.push_back(t);
            }
            const auto gap = extrapolatedGapEv(gapRows(m, temperatures));
            ASSERT_TRUE(gap);
            EXPECT_GT(*gap, m.gapAtZero / 1.602e-19) << code << " " << range.first;
        }
    }
}

} // namespace
} // namespace quibrel
