// The teaching analysis: regimes and fits on rows made from the textbook relations, where the
// answer is known exactly, and on the engine's own sweeps, where the estimates must land near
// the inputs.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "analysis/gap_extrapolation.h"
#include "analysis/sweep_analysis.h"
#include "engine/sweep.h"
#include "tests/support/sweep_rows.h"

namespace quibrel {
namespace {

constexpr double kK = 1.3804e-23; // J/K, the program's k
constexpr double kQ = 1.602e-19;  // J per eV, the program's q
// A band density of states T^(3/2) from 2.8e19 cm^-3 at 300 K, as a textbook gives Si's Nc.
double bandDensity300(double t) {
    return 2.8e19 * std::pow(t / 300.0, 1.5);
}

RunParameters densities(double nd1, double nd2, double na1, double na2) {
    RunParameters p;
    p.dEd1 = 45;
    p.dEd2 = 46;
    p.dEa1 = 30;
    p.dEa2 = 31;
    p.nd1 = nd1;
    p.nd2 = nd2;
    p.na1 = na1;
    p.na2 = na2;
    return p;
}

// Rows T = from, from + step, ... to with the majority density `majority`(T) (electrons for
// n type, holes for p type) and no minority carriers.
std::vector<ResultRow> freezeOutRows(ConductionType type, double from, double to, double step,
                                     const std::function<double(double)>& majority) {
    std::vector<ResultRow> rows;
    for (double t = from; t <= to; t += step) {
        const double m = majority(t);
        rows.push_back({t, 1.1, 0.5, type == ConductionType::N ? m : 0.0,
                        type == ConductionType::N ? 0.0 : m});
    }
    return rows;
}

// Uncompensated freeze-out: m = sqrt(N_band N / g) exp(-dE / 2kT).
std::function<double(double)> uncompensated(double density, double degeneracy, double levelEv) {
    return [=](double t) {
        return std::sqrt(bandDensity300(t) * density / degeneracy) *
               std::exp(-levelEv * kQ / (2 * kK * t));
    };
}

const MaterialConstants kSi = materialConstantsFor(kSilicon);

TEST(SweepAnalysis, RegimeBoundariesAreTestedInOrderAtTheirExactThresholds) {
    const double net = std::ldexp(1.0, 50); // 2^50 cm^-3: products and roots stay exact
    const double below = -std::numeric_limits<double>::infinity();
    const double above = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        ConductionType type;
        double majority;
        double minority;
        Regime expected;
    } cases[] = {
        {ConductionType::N, std::nextafter(0.9 * net, below), 0, Regime::FreezeOut},
        {ConductionType::N, 0.9 * net, 0, Regime::Extrinsic},
        {ConductionType::N, 1.1 * net, 0, Regime::Extrinsic},
        {ConductionType::N, std::nextafter(1.1 * net, above), 0, Regime::Transition},
        {ConductionType::N, 2 * net, net / 2, Regime::Intrinsic}, // ni = Nnet exactly
        {ConductionType::N, 2 * net, 0.99 * net / 2, Regime::Transition},
        {ConductionType::N, 1, 4 * net * net, Regime::Intrinsic}, // tested before freeze-out
        {ConductionType::N, nan, 0, Regime::Transition},
        {ConductionType::P, std::nextafter(0.9 * net, below), 0, Regime::FreezeOut},
        {ConductionType::P, 1.1 * net, 0, Regime::Extrinsic},
        {ConductionType::P, std::nextafter(1.1 * net, above), 0, Regime::Transition},
    };
    for (const auto& c : cases) {
        const bool n = c.type == ConductionType::N;
        const ResultRow row{300, 1.1, 0.5, n ? c.majority : c.minority,
                            n ? c.minority : c.majority};
        EXPECT_EQ(regimeOf(row, c.type, net), c.expected)
            << (n ? "n " : "p ") << c.majority << " " << c.minority;
    }
    // The type and the densities the thresholds use come from the inputs.
    const RunParameters p = densities(net, 0, 0, 0);
    std::vector<ResultRow> rows{{300, 1.1, 0.5, std::nextafter(0.9 * net, below), 0}};
    const SweepAnalysis a = analyseSweep(rows, {p, {kSi, Statistics::Boltzmann}});
    EXPECT_EQ(a.type, ConductionType::N);
    EXPECT_EQ(a.netDoping, net);
    EXPECT_EQ(a.regimes.front().regime, Regime::FreezeOut);
}

TEST(SweepAnalysis, RegimesAreMaximalRunsOfConsecutiveRows) {
    const double net = 1e15;
    const std::vector<std::pair<double, double>> np{{0.5 * net, 0}, {0.6 * net, 0}, {net, 0},
                                                    {net, 0},       {1.5 * net, 0}, {4 * net, net},
                                                    {5 * net, net}, {0.95 * net, 0}};
    std::vector<ResultRow> rows;
    for (std::size_t i = 0; i < np.size(); ++i) {
        rows.push_back({10.0 + static_cast<double>(i), 1.1, 0.5, np[i].first, np[i].second});
    }
    const SweepAnalysis a =
        analyseSweep(rows, {densities(net, 0, 0, 0), {kSi, Statistics::Boltzmann}});
    ASSERT_EQ(a.regimes.size(), 5u);
    const Regime expected[] = {Regime::FreezeOut, Regime::Extrinsic, Regime::Transition,
                               Regime::Intrinsic, Regime::Extrinsic};
    const double from[] = {10, 12, 14, 15, 17};
    const double to[] = {11, 13, 14, 16, 17};
    for (std::size_t i = 0; i < a.regimes.size(); ++i) {
        EXPECT_EQ(a.regimes[i].regime, expected[i]) << i;
        EXPECT_EQ(a.regimes[i].fromK, from[i]) << i;
        EXPECT_EQ(a.regimes[i].toK, to[i]) << i;
    }
    EXPECT_EQ(a.regimes[3].firstRow, 5u);
    EXPECT_EQ(a.regimes[3].lastRow, 6u);
    EXPECT_EQ(a.firstK, 10);
    EXPECT_EQ(a.lastK, 17);
}

TEST(SweepAnalysis, FreezeOutFitsRecoverTheLevelOfTheTextbookRelations) {
    // m = sqrt(N_band N / g) exp(-dE / 2kT): ln(m T^-3/4) is exactly linear in 1/T with slope
    // -dE/2k, so the estimate is dE to rounding; for either type and either dopant row.
    const struct {
        RunParameters parameters;
        ConductionType type;
        double degeneracy;
        double levelEv;
        EstimatedInput estimates;
    } cases[] = {
        {densities(1e15, 0, 0, 0), ConductionType::N, 2, 0.045, EstimatedInput::DonorLevel1},
        {densities(0, 1e15, 0, 0), ConductionType::N, 2, 0.046, EstimatedInput::DonorLevel2},
        {densities(0, 0, 1e15, 0), ConductionType::P, 4, 0.030, EstimatedInput::AcceptorLevel1},
        {densities(0, 0, 0, 1e15), ConductionType::P, 4, 0.031, EstimatedInput::AcceptorLevel2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelEv);
        const auto rows =
            freezeOutRows(c.type, 12, 40, 1, uncompensated(1e15, c.degeneracy, c.levelEv));
        const SweepAnalysis a = analyseSweep(rows, {c.parameters, {kSi, Statistics::Boltzmann}});
        EXPECT_EQ(a.type, c.type);
        ASSERT_EQ(a.regimes.size(), 1u) << "a sweep that never leaves freeze-out";
        EXPECT_EQ(a.regimes[0].regime, Regime::FreezeOut);
        ASSERT_EQ(a.fits.size(), 1u);
        const ActivationFit& fit = a.fits[0];
        EXPECT_EQ(fit.kind, FitKind::FreezeOut);
        EXPECT_EQ(fit.points, 29);
        EXPECT_EQ(fit.fromK, 12);
        EXPECT_EQ(fit.toK, 40);
        EXPECT_NEAR(fit.slopeEnergyEv, c.levelEv / 2, c.levelEv * 1e-12);
        EXPECT_NEAR(fit.estimateEv, c.levelEv, c.levelEv * 1e-12);
        EXPECT_EQ(fit.estimates, c.estimates);
        ASSERT_TRUE(fit.inputEv);
        EXPECT_EQ(*fit.inputEv, c.levelEv);
        EXPECT_NEAR(fittedDensity(fit, 30) / uncompensated(1e15, c.degeneracy, c.levelEv)(30), 1.0,
                    1e-12);
        ASSERT_EQ(a.missing.size(), 1u) << "no intrinsic rows";
        EXPECT_EQ(a.missing[0].kind, FitKind::Intrinsic);
        EXPECT_EQ(a.missing[0].why, FitShortfall::NoRowsInSweep);
    }
}

TEST(SweepAnalysis, CompensatedFreezeOutHasTheWholeLevelAsItsSlopeEnergy) {
    // Far below the compensating density: n = N_band (ND - NA) / (2 NA) exp(-dED / kT).
    const double nd = 1e15;
    const double na = 1e14;
    const auto rows = freezeOutRows(ConductionType::N, 18, 36, 1, [=](double t) {
        return bandDensity300(t) * (nd - na) / (2 * na) * std::exp(-0.045 * kQ / (kK * t));
    });
    const SweepAnalysis a =
        analyseSweep(rows, {densities(nd, 0, na, 0), {kSi, Statistics::Boltzmann}});
    EXPECT_DOUBLE_EQ(a.netDoping, 9e14);
    EXPECT_EQ(a.compensatingDoping, na);
    ASSERT_EQ(a.fits.size(), 1u);
    EXPECT_EQ(a.fits[0].kind, FitKind::FreezeOutCompensated);
    EXPECT_EQ(a.fits[0].points, 19);
    EXPECT_NEAR(a.fits[0].slopeEnergyEv, 0.045, 0.045 * 1e-12);
    EXPECT_NEAR(a.fits[0].estimateEv, 0.045, 0.045 * 1e-12);
    EXPECT_EQ(a.fits[0].estimates, EstimatedInput::DonorLevel1);
    // 10 Ncomp > 0.3 Nnet: no density can be in the uncompensated window.
    ASSERT_EQ(a.missing.size(), 2u);
    EXPECT_EQ(a.missing[0].kind, FitKind::FreezeOut);
    EXPECT_EQ(a.missing[0].why, FitShortfall::OutOfReach);
}

TEST(SweepAnalysis, IntrinsicFitGivesTheGapAndNamesTheExtrapolatedGapAsItsInput) {
    // ni = sqrt(Nc Nv) exp(-Eg / 2kT) with a constant gap: the estimate is that gap; the input
    // it is set against is Si's gap extrapolated from the middle of the range.
    const double gapEv = 1.12;
    std::vector<ResultRow> rows;
    for (double t = 400; t <= 1000; t += 5) {
        const double ni = std::sqrt(bandDensity300(t) * 1.3 * bandDensity300(t)) *
                          std::exp(-gapEv * kQ / (2 * kK * t));
        rows.push_back({t, 1.0, 0.5, ni, ni});
    }
    const SweepAnalysis a =
        analyseSweep(rows, {densities(1e10, 0, 0, 0), {kSi, Statistics::Boltzmann}});
    ASSERT_EQ(a.regimes.size(), 1u);
    EXPECT_EQ(a.regimes[0].regime, Regime::Intrinsic);
    ASSERT_EQ(a.fits.size(), 1u);
    const ActivationFit& fit = a.fits[0];
    EXPECT_EQ(fit.kind, FitKind::Intrinsic);
    EXPECT_EQ(fit.points, 121);
    EXPECT_NEAR(fit.estimateEv, gapEv, gapEv * 1e-12);
    EXPECT_EQ(fit.estimates, EstimatedInput::Gap);
    // Tm = 1/((1/400 + 1/1000)/2) = 571.43 K; Eg0 + alpha beta (Tm / (Tm + beta))^2.
    const double tm = 4000.0 / 7.0;
    const double ratio = tm / (tm + 636.0);
    ASSERT_TRUE(fit.inputEv);
    EXPECT_NEAR(*fit.inputEv, 1.17 + 4.73e-4 * 636.0 * ratio * ratio, 1e-9);
    EXPECT_DOUBLE_EQ(a.gapAtZeroEv, 1.17);
}

TEST(SweepAnalysis, EstimatesNameADopantRowOnlyWhenOneOfTheMajorityKindIsThere) {
    const struct {
        RunParameters parameters;
        EstimatedInput estimates;
    } cases[] = {
        {densities(5e14, 5e14, 0, 0), EstimatedInput::None},
        {densities(1e15, 0, 0, 1e9), EstimatedInput::DonorLevel1}, // an acceptor row is no matter
    };
    for (const auto& c : cases) {
        const auto rows =
            freezeOutRows(ConductionType::N, 12, 50, 1, uncompensated(1e15, 2, 0.045));
        const SweepAnalysis a = analyseSweep(rows, {c.parameters, {kSi, Statistics::Boltzmann}});
        ASSERT_FALSE(a.fits.empty());
        EXPECT_EQ(a.fits[0].estimates, c.estimates);
        EXPECT_EQ(a.fits[0].inputEv.has_value(), c.estimates != EstimatedInput::None);
    }
}

TEST(SweepAnalysis, EmptyAndDegenerateCases) {
    // No rows: nothing to say.
    const SweepAnalysis none =
        analyseSweep({}, {densities(1e15, 0, 0, 0), {kSi, Statistics::Boltzmann}});
    EXPECT_TRUE(none.regimes.empty());
    EXPECT_TRUE(none.fits.empty());

    // Four qualifying rows make no fit, five do.
    for (const int count : {4, 5}) {
        const auto rows =
            freezeOutRows(ConductionType::N, 20, 19.0 + count, 1, uncompensated(1e15, 2, 0.045));
        const SweepAnalysis a =
            analyseSweep(rows, {densities(1e15, 0, 0, 0), {kSi, Statistics::Boltzmann}});
        EXPECT_EQ(a.fits.size(), count == 5 ? 1u : 0u);
        if (count == 4) {
            ASSERT_EQ(a.missing.size(), 2u);
            EXPECT_EQ(a.missing[0].kind, FitKind::FreezeOut);
            EXPECT_EQ(a.missing[0].rows, 4);
            EXPECT_EQ(a.missing[0].why, FitShortfall::TooFewRows);
        }
    }

    // Rows below 1e4 cm^-3 carry no slope: a freeze-out of them alone makes no fit.
    const auto faint = freezeOutRows(ConductionType::N, 10, 30, 1, [](double) { return 9e3; });
    EXPECT_TRUE(
        analyseSweep(faint, {densities(1e15, 0, 0, 0), {kSi, Statistics::Boltzmann}}).fits.empty());

    // Nnet = 0: every row is intrinsic (ni >= 0), one regime, type p, no freeze-out fit sought.
    std::vector<ResultRow> rows;
    for (double t = 300; t <= 320; t += 1) {
        rows.push_back({t, 1.1, 0.55, 1e9 * t, 1e9 * t});
    }
    const SweepAnalysis balanced =
        analyseSweep(rows, {densities(1e15, 0, 0, 1e15), {kSi, Statistics::Boltzmann}});
    EXPECT_EQ(balanced.netDoping, 0);
    EXPECT_EQ(balanced.type, ConductionType::P);
    ASSERT_EQ(balanced.regimes.size(), 1u);
    EXPECT_EQ(balanced.regimes[0].regime, Regime::Intrinsic);
    ASSERT_EQ(balanced.fits.size(), 1u);
    EXPECT_EQ(balanced.fits[0].kind, FitKind::Intrinsic);
    EXPECT_TRUE(balanced.missing.empty());
}

// The engine's own sweeps.
SweepAnalysis analysedSweep(const RunParameters& p) {
    const MaterialConstants material = materialConstantsFor(p.material);
    return analyseSweep(testing::sweepRows(p, material), {p, {material, Statistics::Boltzmann}});
}

RunParameters sweep(MaterialCode material, double dEd1, double nd1, double dEa1, double na1,
                    double from = 10, double to = 1000, double step = 1) {
    RunParameters p;
    p.tStart = from;
    p.tEnd = to;
    p.tStep = step;
    p.dEd1 = dEd1;
    p.nd1 = nd1;
    p.dEa1 = dEa1;
    p.na1 = na1;
    p.material = material;
    return p;
}

const ActivationFit* fitOf(const SweepAnalysis& a, FitKind kind) {
    for (const ActivationFit& fit : a.fits) {
        if (fit.kind == kind) {
            return &fit;
        }
    }
    return nullptr;
}

TEST(SweepAnalysisOfEngineSweeps, EstimatesLandNearTheInputs) {
    // Tolerances in per cent of the input: the dopant level as entered, or the gap
    // extrapolated to 0 K from the middle of the intrinsic range.
    const struct {
        const char* name;
        RunParameters parameters;
        FitKind kind;
        double tolerance;
    } cases[] = {
        {"Si 45 meV 1e15", sweep(kSilicon, 45, 1e15, 0, 0), FitKind::FreezeOut, 3},
        {"Si 45 meV 1e15", sweep(kSilicon, 45, 1e15, 0, 0), FitKind::Intrinsic, 1},
        {"Si 45 meV 1e17", sweep(kSilicon, 45, 1e17, 0, 0), FitKind::FreezeOut, 3},
        {"Ge 12 meV 1e15", sweep(kGermanium, 12, 1e15, 0, 0), FitKind::FreezeOut, 5},
        {"Ge 12 meV 1e15", sweep(kGermanium, 12, 1e15, 0, 0), FitKind::Intrinsic, 1},
        {"GaAs p 30 meV 1e16", sweep(kGalliumArsenide, 0, 0, 30, 1e16), FitKind::FreezeOut, 3},
        {"Si 160 meV acceptors 1e15", sweep(kSilicon, 0, 0, 160, 1e15), FitKind::FreezeOut, 3},
        {"Si 45 meV 1e16, NA 1e15", sweep(kSilicon, 45, 1e16, 45, 1e15),
         FitKind::FreezeOutCompensated, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepAnalysis a = analysedSweep(c.parameters);
        const ActivationFit* fit = fitOf(a, c.kind);
        ASSERT_NE(fit, nullptr);
        ASSERT_TRUE(fit->inputEv);
        EXPECT_NEAR(fit->estimateEv, *fit->inputEv, *fit->inputEv * c.tolerance / 100);
        EXPECT_GE(fit->points, 5);
    }
}

TEST(SweepAnalysisOfEngineSweeps, SiliconWithAShallowDonorPassesThroughAllFourRegimes) {
    const SweepAnalysis a = analysedSweep(sweep(kSilicon, 45, 1e15, 0, 0));
    ASSERT_EQ(a.regimes.size(), 4u);
    EXPECT_EQ(a.regimes[0].regime, Regime::FreezeOut);
    EXPECT_EQ(a.regimes[1].regime, Regime::Extrinsic);
    EXPECT_EQ(a.regimes[2].regime, Regime::Transition);
    EXPECT_EQ(a.regimes[3].regime, Regime::Intrinsic);
    EXPECT_EQ(a.regimes[0].fromK, 10);
    EXPECT_EQ(a.regimes[3].toK, 1000);
    for (std::size_t i = 1; i < a.regimes.size(); ++i) {
        EXPECT_EQ(a.regimes[i].fromK, a.regimes[i - 1].toK + 1) << "no row left out";
    }
    // The intrinsic estimate lies above Eg(0): the gap's tangent, not the gap at 0 K.
    const ActivationFit* intrinsic = fitOf(a, FitKind::Intrinsic);
    ASSERT_NE(intrinsic, nullptr);
    EXPECT_GT(intrinsic->estimateEv, a.gapAtZeroEv + 0.05);
}

TEST(SweepAnalysisOfEngineSweeps, SaysWhyAFitIsMissing) {
    // 20 K steps: three freeze-out rows qualify. 100 K to 400 K: neither end region is reached.
    const SweepAnalysis coarse = analysedSweep(sweep(kSilicon, 45, 1e15, 0, 0, 10, 1000, 20));
    ASSERT_FALSE(coarse.missing.empty());
    EXPECT_EQ(coarse.missing[0].kind, FitKind::FreezeOut);
    EXPECT_EQ(coarse.missing[0].why, FitShortfall::TooFewRows);
    EXPECT_GT(coarse.missing[0].rows, 0);
    EXPECT_NE(fitOf(coarse, FitKind::Intrinsic), nullptr);

    const SweepAnalysis narrow = analysedSweep(sweep(kSilicon, 45, 1e15, 0, 0, 100, 400, 1));
    EXPECT_TRUE(narrow.fits.empty());
    ASSERT_EQ(narrow.missing.size(), 2u);
    for (const MissingFit& missing : narrow.missing) {
        EXPECT_EQ(missing.why, FitShortfall::NoRowsInSweep);
        EXPECT_EQ(missing.rows, 0);
    }
}

} // namespace
} // namespace quibrel
