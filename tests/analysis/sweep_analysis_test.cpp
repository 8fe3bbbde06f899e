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
    return {.dEd1 = 45,
            .dEd2 = 46,
            .dEa1 = 30,
            .dEa2 = 31,
            .nd1 = nd1,
            .nd2 = nd2,
            .na1 = na1,
            .na2 = na2};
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

TEST(SweepAnalysis, IntrinsicDensityNeitherUnderflowsNorOverflows) {
    // sqrt(n) sqrt(p) where n p leaves the normal doubles; sqrt(n p) itself elsewhere, so every
    // regime boundary stays where it was.
    const struct {
        double n;
        double p;
        double ni;
    } cases[] = {
        {1e-170, 1e-170, 1e-170}, // n p = 1e-340: below even the subnormals
        {1e-160, 1e-160, 1e-160}, // n p = 1e-320: subnormal, digits lost
        {4e-300, 1e-20, 2e-160},
        {1e200, 1e200, 1e200}, // n p overflows
        {0, 1e300, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(intrinsicDensity(c.n, c.p), c.ni) << c.n << " " << c.p;
    }
    for (const double n : {1e15, 3.3e-7, 2.2e-37, 7e150}) {
        const double p = 1.7e9;
        EXPECT_EQ(intrinsicDensity(n, p), std::sqrt(n * p)) << n;
    }
    EXPECT_TRUE(std::isnan(intrinsicDensity(std::nan(""), 1)));
    // Tiny densities of a tiny net doping: intrinsic, as ni says.
    const ResultRow row{300, 1.1, 0.55, 1e-170, 1e-170};
    EXPECT_EQ(regimeOf(row, ConductionType::N, 1e-171), Regime::Intrinsic);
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
    // ni = sqrt(Nc Nv) exp(-Eg(T) / 2kT) with a gap falling straight, 1.12 eV - 2e-4 eV/K T:
    // the slope reads 1.12 eV, and so does the input, the rows' gap extrapolated to 0 K.
    const double gapEv = 1.12;
    std::vector<ResultRow> rows;
    for (double t = 400; t <= 1000; t += 5) {
        const double gap = gapEv - 2e-4 * t;
        const double ni = std::sqrt(bandDensity300(t) * 1.3 * bandDensity300(t)) *
                          std::exp(-gap * kQ / (2 * kK * t));
        rows.push_back({t, gap, gap / 2, ni, ni});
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
    ASSERT_TRUE(fit.inputEv);
    EXPECT_NEAR(*fit.inputEv, gapEv, gapEv * 1e-12);
    EXPECT_DOUBLE_EQ(a.gapAtZeroEv, 1.17);
}

TEST(SweepAnalysis, EstimatesNameTheDopantRowOfTheLevel) {
    RunParameters sameDepth = densities(5e14, 5e14, 0, 0);
    sameDepth.dEd2 = sameDepth.dEd1; // one level of 1e15, named by the first row
    const struct {
        RunParameters parameters;
        EstimatedInput estimates;
    } cases[] = {
        {sameDepth, EstimatedInput::DonorLevel1},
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
    return {.tStart = from,
            .tEnd = to,
            .tStep = step,
            .dEd1 = dEd1,
            .dEa1 = dEa1,
            .nd1 = nd1,
            .na1 = na1,
            .material = material};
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

RunParameters fileParameters(const std::vector<double>& v) {
    // The twelve values in the order of a parameter file.
    return {.tStart = v[0],
            .tEnd = v[1],
            .tStep = v[2],
            .dEd1 = v[3],
            .dEd2 = v[4],
            .dEa1 = v[5],
            .dEa2 = v[6],
            .nd1 = v[7],
            .nd2 = v[8],
            .na1 = v[9],
            .na2 = v[10],
            .material = static_cast<MaterialCode>(v[11])};
}

std::vector<const ActivationFit*> fitsNaming(const SweepAnalysis& a, EstimatedInput input) {
    std::vector<const ActivationFit*> found;
    for (const ActivationFit& fit : a.fits) {
        if (fit.estimates == input) {
            found.push_back(&fit);
        }
    }
    return found;
}

TEST(SweepAnalysisOfEngineSweeps, TheCompensatedFitStaysFarBelowTheNetDopingToo) {
    // ND 1e18, NA 9.9e17: Nnet = 1e16 is far below Ncomp, so m <= 0.1 Ncomp alone would take
    // rows where the neutral donors are no longer Nnet (the estimate fell to 39.6 meV).
    const RunParameters p = fileParameters({10, 1000, 1, 45, 0, 0, 0, 1e18, 0, 9.9e17, 0, 1});
    const SweepAnalysis a = analysedSweep(p);
    const ActivationFit* const fit = fitOf(a, FitKind::FreezeOutCompensated);
    ASSERT_NE(fit, nullptr);
    EXPECT_NEAR(fit->estimateEv, 0.045, 0.045 * 0.005);
    for (const ResultRow& row : testing::sweepRows(p, kSi)) {
        if (row.temperature >= fit->fromK && row.temperature <= fit->toK) {
            EXPECT_LE(row.electrons, 0.1 * a.netDoping) << row.temperature;
        }
    }
}

TEST(SweepAnalysisOfEngineSweeps, EachLevelOfTheMajorityKindGetsItsOwnFit) {
    // A shallow level at 1e15 and a deep one at 1e16: two freeze-outs with the plateau of the
    // shallow level's carriers between them. Each fit names its own row, lands on its own level
    // and stays off the plateau.
    const struct {
        const char* name;
        std::vector<double> file;
        EstimatedInput shallow;
        EstimatedInput deep;
        ConductionType type;
        double shallowTolerance; // per cent; 1 for the deep level
    } cases[] = {
        {"donors",
         {10, 1000, 1, 45, 300, 0, 0, 1e15, 1e16, 0, 0, 1},
         EstimatedInput::DonorLevel1,
         EstimatedInput::DonorLevel2,
         ConductionType::N,
         1},
        {"donors, the deep one first",
         {10, 1000, 1, 300, 45, 0, 0, 1e16, 1e15, 0, 0, 1},
         EstimatedInput::DonorLevel2,
         EstimatedInput::DonorLevel1,
         ConductionType::N,
         1},
        {"acceptors",
         {10, 1000, 1, 0, 0, 45, 300, 0, 0, 1e15, 1e16, 1},
         EstimatedInput::AcceptorLevel1,
         EstimatedInput::AcceptorLevel2,
         ConductionType::P,
         1},
        // The uncompensated fit's own reach for a 12 meV level from 10 K, as with one donor.
        {"donors in germanium",
         {10, 1000, 1, 12, 100, 0, 0, 1e14, 1e16, 0, 0, 2},
         EstimatedInput::DonorLevel1,
         EstimatedInput::DonorLevel2,
         ConductionType::N,
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunParameters p = fileParameters(c.file);
        const MaterialConstants material = materialConstantsFor(p.material);
        const std::vector<ResultRow> rows = testing::sweepRows(p, material);
        const SweepAnalysis a = analyseSweep(rows, {p, {material, Statistics::Boltzmann}});
        const std::vector<const ActivationFit*> shallow = fitsNaming(a, c.shallow);
        const std::vector<const ActivationFit*> deep = fitsNaming(a, c.deep);
        ASSERT_EQ(shallow.size(), 1u);
        ASSERT_EQ(deep.size(), 1u);
        const double shallowEv =
            (c.shallow == EstimatedInput::DonorLevel1 || c.shallow == EstimatedInput::AcceptorLevel1
                 ? c.file[c.type == ConductionType::N ? 3 : 5]
                 : c.file[c.type == ConductionType::N ? 4 : 6]) /
            1000;
        const double deepEv =
            (c.type == ConductionType::N ? c.file[3] + c.file[4] : c.file[5] + c.file[6]) / 1000 -
            shallowEv;
        EXPECT_EQ(shallow[0]->kind, FitKind::FreezeOut);
        EXPECT_NEAR(shallow[0]->estimateEv, shallowEv, shallowEv * c.shallowTolerance / 100);
        EXPECT_EQ(deep[0]->kind, FitKind::FreezeOutOverPlateau);
        EXPECT_NEAR(deep[0]->estimateEv, deepEv, deepEv * 0.01);
        ASSERT_TRUE(deep[0]->inputEv);
        EXPECT_EQ(*deep[0]->inputEv, deepEv);
        // The plateau: rows within 2 % of the shallow level's carriers lie between the fits,
        // and in neither.
        const double plateau = std::min(c.file[7] + c.file[9], c.file[8] + c.file[10]);
        int onPlateau = 0;
        for (const ResultRow& row : rows) {
            const double m = c.type == ConductionType::N ? row.electrons : row.holes;
            if (std::fabs(m - plateau) <= 0.02 * plateau) {
                ++onPlateau;
                EXPECT_GT(row.temperature, shallow[0]->toK);
                EXPECT_LT(row.temperature, deep[0]->fromK);
            }
        }
        EXPECT_GT(onPlateau, 20);
        // The fitted line follows the sweep's own density in the middle of each range.
        for (const ActivationFit* fit : {shallow[0], deep[0]}) {
            const double t = std::round((fit->fromK + fit->toK) / 2);
            const ResultRow& row = rows[static_cast<std::size_t>(t - 10)];
            const double m = c.type == ConductionType::N ? row.electrons : row.holes;
            EXPECT_NEAR(fittedDensity(*fit, row.temperature) / m, 1.0, 0.05) << t;
        }
    }
}

TEST(SweepAnalysisOfEngineSweeps, AFermiLevelPinnedBetweenTwoLevelsReadsTheirMean) {
    // The compensation empties the shallow donor exactly and leaves the deep one full: at low T
    // n ~ exp(-(dEd1 + dEd2) / 2kT). The fit says which two levels and names no single input.
    const struct {
        std::vector<double> file;
        double tolerance; // per cent of the mean
    } cases[] = {
        {{10, 1000, 1, 45, 160, 0, 45, 1e16, 1e16, 0, 1e16, 1}, 1},
        {{10, 1000, 1, 45, 300, 0, 45, 1e16, 1e16, 0, 1e16, 1}, 2},
        {{10, 1000, 1, 45, 160, 0, 45, 1e15, 1e16, 0, 1e15, 1}, 1},
    };
    for (const auto& c : cases) {
        const RunParameters p = fileParameters(c.file);
        SCOPED_TRACE(p.dEd2);
        const SweepAnalysis a = analysedSweep(p);
        const ActivationFit* const fit = fitOf(a, FitKind::FreezeOutBetweenLevels);
        ASSERT_NE(fit, nullptr);
        const double mean = (p.dEd1 + p.dEd2) / 2000;
        EXPECT_NEAR(fit->estimateEv, mean, mean * c.tolerance / 100);
        EXPECT_EQ(fit->estimates, EstimatedInput::None);
        EXPECT_FALSE(fit->inputEv);
        EXPECT_EQ(fit->between[0], EstimatedInput::DonorLevel1);
        EXPECT_EQ(fit->between[1], EstimatedInput::DonorLevel2);
        EXPECT_GE(fit->points, 5);
        EXPECT_TRUE(fitsNaming(a, EstimatedInput::DonorLevel1).empty())
            << "the emptied level has no freeze-out of its own";
    }
}

TEST(SweepAnalysisOfEngineSweeps, DegenerateRowsTakePartInNoFit) {
    // GaAs with a 6 meV donor at 1e20: the conduction band is degenerate at every temperature,
    // in either statistics, so no fit reads the level (it once claimed 10.04 meV, +67 %).
    for (const Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
        const RunParameters p = fileParameters({10, 1000, 1, 6, 0, 0, 0, 1e20, 0, 0, 0, 3});
        const MaterialConstants material = materialConstantsFor(p.material);
        const SweepAnalysis a =
            analyseSweep(testing::sweepRows(p, material, statistics), {p, {material, statistics}});
        EXPECT_TRUE(fitsNaming(a, EstimatedInput::DonorLevel1).empty());
        ASSERT_FALSE(a.missing.empty());
        EXPECT_EQ(a.missing[0].kind, FitKind::FreezeOut);
        EXPECT_EQ(a.missing[0].level, EstimatedInput::DonorLevel1);
        EXPECT_EQ(a.missing[0].why, FitShortfall::Degenerate);
        ASSERT_FALSE(a.degenerate.empty());
        EXPECT_EQ(a.degenerate[0].band, Band::Conduction);
        EXPECT_EQ(a.degenerate[0].fromK, 10);
        EXPECT_EQ(a.degenerate[0].toK, 1000);
    }
    // Si with 5e18 donors: degenerate from about 100 K; the freeze-out fit keeps its cold rows,
    // leaves the rest out, says how many, and still reads the level.
    const RunParameters heavy = fileParameters({10, 1000, 1, 45, 0, 0, 0, 5e18, 0, 0, 0, 1});
    const std::vector<ResultRow> rows = testing::sweepRows(heavy, kSi);
    const SweepAnalysis a = analyseSweep(rows, {heavy, {kSi, Statistics::Boltzmann}});
    const ActivationFit* const fit = fitOf(a, FitKind::FreezeOut);
    ASSERT_NE(fit, nullptr);
    EXPECT_GT(fit->degenerateRowsLeftOut, 0);
    EXPECT_NEAR(fit->estimateEv, 0.045, 0.045 * 0.01);
    for (const ResultRow& row : rows) {
        // eta_c = (EF - Ec)/kT with the model's k and q.
        const double eta = (row.fermiLevelEv - row.bandGapEv) / (kK * row.temperature / kQ);
        if (row.temperature >= fit->fromK && row.temperature <= fit->toK) {
            EXPECT_LE(eta, -3) << row.temperature;
        }
    }
}

TEST(SweepAnalysisOfEngineSweeps, DegenerateSpansAreEveryRunOfDegenerateRows) {
    // Ge with a 12 meV donor at 3e17: the conduction band is degenerate at 26-183 K and again
    // from 794 K, where the gap has narrowed; the valence band from 876 K.
    const RunParameters p = fileParameters({10, 1000, 1, 12, 0, 0, 0, 3e17, 0, 0, 0, 2});
    const SweepAnalysis a = analysedSweep(p);
    ASSERT_EQ(a.degenerate.size(), 3u);
    const struct {
        Band band;
        double from;
        double to;
    } expected[] = {
        {Band::Conduction, 26, 183}, {Band::Conduction, 794, 1000}, {Band::Valence, 876, 1000}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.degenerate[i].band, expected[i].band) << i;
        EXPECT_EQ(a.degenerate[i].fromK, expected[i].from) << i;
        EXPECT_EQ(a.degenerate[i].toK, expected[i].to) << i;
    }
    const ActivationFit* const intrinsic = fitOf(a, FitKind::Intrinsic);
    ASSERT_NE(intrinsic, nullptr);
    EXPECT_LT(intrinsic->toK, 794);
    EXPECT_GT(intrinsic->degenerateRowsLeftOut, 0);
}

TEST(SweepAnalysisOfEngineSweeps, ALevelDeeperThanTheGapIsEstimatedByNoFit) {
    // 1E5 meV: 100 eV below the conduction band edge, far below the valence band edge; the
    // donor never ionises and the carriers are intrinsic, whatever their slope.
    const RunParameters p = fileParameters({10, 1000, 1, 1e5, 0, 0, 0, 1e15, 0, 0, 0, 1});
    const SweepAnalysis a = analysedSweep(p);
    EXPECT_TRUE(fitsNaming(a, EstimatedInput::DonorLevel1).empty());
    for (const ActivationFit& fit : a.fits) {
        EXPECT_TRUE(!fit.inputEv || *fit.inputEv < 2) << "no input of 100 eV";
    }
    ASSERT_FALSE(a.missing.empty());
    EXPECT_EQ(a.missing[0].why, FitShortfall::OutsideGap);
    EXPECT_EQ(a.missing[0].level, EstimatedInput::DonorLevel1);
    EXPECT_TRUE(a.levels.empty());
}

TEST(SweepAnalysisOfEngineSweeps, TheIntrinsicInputIsWhatABoltzmannFitOfTheSameRowsReads) {
    // In Boltzmann statistics n p = Nc Nv exp(-Eg(T)/kT) with Nc Nv ~ T^3 exactly, so the
    // intrinsic slope is the least-squares slope of Eg/T against 1/T over the same rows: the
    // difference is rounding. Fermi-Dirac rows differ only by what the statistics add.
    for (const auto& file : {std::vector<double>{10, 1000, 1, 45, 0, 0, 0, 1e15, 0, 0, 0, 1},
                             std::vector<double>{10, 1000, 1, 12, 0, 0, 0, 1e14, 0, 0, 0, 2},
                             std::vector<double>{300, 1000, 5, 0, 0, 30, 0, 0, 0, 1e13, 0, 3}}) {
        const RunParameters p = fileParameters(file);
        SCOPED_TRACE(p.material);
        const SweepAnalysis a = analysedSweep(p);
        const ActivationFit* const fit = fitOf(a, FitKind::Intrinsic);
        ASSERT_NE(fit, nullptr);
        ASSERT_TRUE(fit->inputEv);
        EXPECT_NEAR(fit->estimateEv, *fit->inputEv, *fit->inputEv * 1e-12);
        EXPECT_GT(*fit->inputEv, a.gapAtZeroEv);
    }
}

} // namespace
} // namespace quibrel
