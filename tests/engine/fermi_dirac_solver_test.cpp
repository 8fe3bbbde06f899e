#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fermi_dirac_integral.h"
#include "engine/fermi_dirac_solver.h"
#include "engine/run_check.h"
#include "engine/sweep.h"
#include "engine/units.h"
#include "tests/engine/fermi_dirac_reference.h"

namespace quibrel {
namespace {

RunParameters dopantRowsOf(const test::NeutralityReference& r) {
    return {.dEd1 = r.donorLevel,
            .dEa1 = r.acceptorLevel,
            .nd1 = r.donorDensity,
            .na1 = r.acceptorDensity};
}

SimulationState solveReference(const test::NeutralityReference& r) {
    return solveTemperatureFermiDirac(materialConstantsFor(r.material),
                                      toDopantSet(dopantRowsOf(r)), r.temperature);
}

// The bracket ends are neighbouring doubles (or one level balanced exactly), and EF is one of
// them: the root to double precision.
void expectBracketCannotShrink(const SimulationState& s) {
    EXPECT_TRUE(s.upper == s.lower || s.upper == std::nextafter(s.lower, s.upper + 1.0))
        << s.lower << " " << s.upper;
    EXPECT_TRUE(s.fermiLevelJ == s.lower || s.fermiLevelJ == s.upper);
}

// Against Fermi levels solved at 40 digits with the same constants (make_reference_values.py):
// light to heavy donors in Si, roots inside the conduction band (Si at 1e21 cm^-3, GaAs with its
// small Nc, Si at 50 K) and inside the valence band.
TEST(FermiDiracSolver, FindsTheNeutralLevelToDoublePrecision) {
    for (const test::NeutralityReference& r : test::kNeutralityCases) {
        SCOPED_TRACE(::testing::Message()
                     << "material " << r.material << ", ND1 " << r.donorDensity << ", NA1 "
                     << r.acceptorDensity << ", T " << r.temperature);
        const SimulationState s = solveReference(r);
        EXPECT_NEAR(jouleToEv(s.fermiLevelJ), r.fermiDiracLevel, 1e-14);
        EXPECT_NEAR(perM3ToPerCm3(s.electrons), r.fermiDiracElectrons,
                    r.fermiDiracElectrons * 1e-12);
        expectBracketCannotShrink(s);
        EXPECT_LT(s.passes, 60);
    }
}

TEST(FermiDiracSolver, FindsRootsInsideTheBands) {
    int inConduction = 0;
    int inValence = 0;
    for (const test::NeutralityReference& r : test::kNeutralityCases) {
        const SimulationState s = solveReference(r);
        if (r.fermiDiracLevel > r.bandGap) {
            EXPECT_GT(s.fermiLevelJ, s.bandGapJ);
            ++inConduction;
        }
        if (r.fermiDiracLevel < 0) {
            EXPECT_LT(s.fermiLevelJ, 0.0);
            ++inValence;
        }
    }
    EXPECT_EQ(inConduction, 3);
    EXPECT_EQ(inValence, 1);
}

RunParameters rowsOf(const test::BalancedReference& r) {
    return {.dEd1 = r.dEd1,
            .dEd2 = r.dEd2,
            .dEa1 = r.dEa1,
            .dEa2 = r.dEa2,
            .nd1 = r.nd1,
            .nd2 = r.nd2,
            .na1 = r.na1,
            .na2 = r.na2};
}

// Compensated crystals, whose two neutrality sums are both near 1e26 m^-3 (or exactly equal)
// while what depends on EF lies far below one rounding step of them, against roots solved from
// the same doubles at hundreds of digits (make_reference_values.py): Si with donor 1 matching
// both acceptors and a deep donor 2 deciding EF, examples/four-rows-fine.np (ND1 = NA1 + NA2),
// and a donor and an acceptor of equal density in Ge and in GaAs, whose neutral parts at 10 K
// and 12 K lie below the double range, and at 1e20 and 11.8 K below its normal numbers only.
// EF to two ulps (one of them the conversion to eV); n and p as far as those move them, since
// n and p go as e^(EF/kT). Interpolation, not bisection alone, still finds each root.
TEST(FermiDiracSolver, StaysExactWhenTheNeutralitySumsCancel) {
    for (const test::BalancedReference& r : test::kBalancedCases) {
        SCOPED_TRACE(::testing::Message() << "material " << r.material << ", ND1 " << r.nd1
                                          << ", NA1 " << r.na1 << ", T " << r.temperature);
        const SimulationState s = solveTemperatureFermiDirac(materialConstantsFor(r.material),
                                                             toDopantSet(rowsOf(r)), r.temperature);
        const double fermiLevel = jouleToEv(s.fermiLevelJ);
        const double ulp = std::nextafter(std::fabs(r.fermiLevel), 2.0) - std::fabs(r.fermiLevel);
        EXPECT_NEAR(fermiLevel, r.fermiLevel, 2 * ulp);
        // The relative change of n or p per eV of EF is at most 1/kT.
        const double kTInEv = jouleToEv(PhysicalConstants::boltzmann * r.temperature);
        const double relative = 2 * ulp / kTInEv + 1e-14;
        EXPECT_NEAR(perM3ToPerCm3(s.electrons), r.electrons, r.electrons * relative);
        EXPECT_NEAR(perM3ToPerCm3(s.holes), r.holes, r.holes * relative);
        expectBracketCannotShrink(s);
        EXPECT_LT(s.passes, 30);
    }
}

// The interpolation keeps its pace down to the last digit at every temperature, in plain and in
// compensated crystals (bisection alone needs over 50 passes from the gap to neighbouring
// doubles): Si with one donor, p-type Si with a compensating donor, the crystal of
// examples/four-rows-fine.np, Si with donor 1 matching both acceptors, GaAs with a donor and an
// acceptor of equal density.
TEST(FermiDiracSolver, NeedsFewPassesAtEveryTemperature) {
    struct Case {
        MaterialCode material;
        std::array<double, 4> levels;    // dEd1, dEd2, dEa1, dEa2 [meV]
        std::array<double, 4> densities; // ND1, ND2, NA1, NA2 [cm^-3]
    };
    const Case cases[] = {
        {kSilicon, {39, 0, 0, 0}, {1e16, 0, 0, 0}},
        {kSilicon, {39, 0, 45, 0}, {1e15, 0, 1e16, 0}},
        {kSilicon, {39, 100, 45, 100}, {2e15, 2e15, 1e15, 1e15}},
        {kSilicon, {45, 300, 45, 45}, {1e20, 1e15, 5e19, 5e19}},
        {kGalliumArsenide, {6, 0, 30, 0}, {1e16, 0, 1e16, 0}},
    };
    for (const Case& c : cases) {
        RunParameters p{.dEd1 = c.levels[0],
                        .dEd2 = c.levels[1],
                        .dEa1 = c.levels[2],
                        .dEa2 = c.levels[3],
                        .nd1 = c.densities[0],
                        .nd2 = c.densities[1],
                        .na1 = c.densities[2],
                        .na2 = c.densities[3]};
        const MaterialConstants material = materialConstantsFor(c.material);
        const DopantSet dopants = toDopantSet(p);
        int most = 0;
        for (double t = 10; t <= 1000; t += 1) {
            most = std::max(most, solveTemperatureFermiDirac(material, dopants, t).passes);
        }
        EXPECT_LE(most, 20) << "material " << c.material << ", ND1 " << p.nd1 << ", NA1 " << p.na1;
    }
}

// Far beyond any real crystal: the bracket keeps widening until it holds the root. The donor
// level lies on the band edge, so the donors stay ionised enough to push EF deep into the band.
TEST(FermiDiracSolver, HoldsTheRootOfAnyDensity) {
    for (const double density : {1e25, 1e60, 1e150}) {
        SCOPED_TRACE(density);
        RunParameters p{.dEd1 = 0, .nd1 = density};
        const SimulationState s =
            solveTemperatureFermiDirac(materialConstantsFor(kSilicon), toDopantSet(p), 10.0);
        EXPECT_GT(s.fermiLevelJ, s.bandGapJ);
        EXPECT_TRUE(std::isfinite(s.electrons));
        expectBracketCannotShrink(s);
        // Neutral: the donors, pushed below EF, keep only a sliver of their charge.
        const ChargeBalance balance = fermiDiracCharges(
            temperaturePoint(materialConstantsFor(kSilicon), toDopantSet(p), 10.0), toDopantSet(p),
            s.fermiLevelJ);
        EXPECT_NEAR(balance.positive, balance.negative, balance.negative * 1e-12);
    }
}

// While both Fermi levels are more than 10 kT inside the gap, F_1/2(eta) and e^eta differ by
// less than e^-10 / 2^(3/2), so the two statistics agree to 1e-4 (n-type and p-type sweeps of
// the three crystals). Compared where the Boltzmann solver's absolute stop, 1e8 m^-3, is below
// 1e-6 of the majority density, so its early stop cannot account for a difference.
TEST(FermiDiracSolver, AgreesWithBoltzmannFarInsideTheGap) {
    RunParameters donors{.dEd1 = 45, .nd1 = 1e13};
    RunParameters acceptors{.dEa1 = 45, .na1 = 1e13};
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        for (const RunParameters& p : {donors, acceptors}) {
            const MaterialConstants material = materialConstantsFor(code);
            const DopantSet dopants = toDopantSet(p);
            int compared = 0;
            for (double t = 10; t <= 1000; t += 10) {
                SCOPED_TRACE(::testing::Message() << "material " << code << ", T " << t);
                const SimulationState fd = solveTemperatureFermiDirac(material, dopants, t);
                const double kT = PhysicalConstants::boltzmann * t;
                if ((fd.fermiLevelJ - fd.bandGapJ) / kT >= -10 || -fd.fermiLevelJ / kT >= -10 ||
                    std::max(fd.electrons, fd.holes) < 1e14) {
                    continue;
                }
                const SimulationState b = solveTemperature(material, dopants, t);
                EXPECT_NEAR(fd.electrons, b.electrons, b.electrons * 1e-4);
                EXPECT_NEAR(fd.holes, b.holes, b.holes * 1e-4);
                EXPECT_NEAR(fd.fermiLevelJ, b.fermiLevelJ, b.fermiLevelJ * 1e-4);
                ++compared;
            }
            EXPECT_GT(compared, 10);
        }
    }
}

TEST(FermiDiracSolver, BatchGivesWhatOneByOneGives) {
    RunParameters p{.dEd1 = 39, .dEa1 = 45, .nd1 = 1e20, .na1 = 1e15};
    const MaterialConstants material = materialConstantsFor(kGermanium);
    const DopantSet dopants = toDopantSet(p);
    const std::vector<double> temperatures{10, 77.5, 300, 999};
    std::vector<SimulationState> states(temperatures.size());
    solveTemperaturesFermiDirac(material, dopants, temperatures, states);
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const SimulationState one = solveTemperatureFermiDirac(material, dopants, temperatures[i]);
        EXPECT_EQ(states[i].fermiLevelJ, one.fermiLevelJ);
        EXPECT_EQ(states[i].electrons, one.electrons);
        EXPECT_EQ(states[i].holes, one.holes);
    }
    std::vector<SimulationState> tooFew(1);
    EXPECT_THROW(solveTemperaturesFermiDirac(material, dopants, temperatures, tooFew),
                 std::invalid_argument);
}

struct SweepRows final : RunObserver {
    std::vector<ResultRow> rows;
    int overflows = 0;
    void sweepStarted(int) override {}
    void temperatureStarted(int) override {}
    void exponentOverflow(int count) override { overflows += count; }
    void rowReady(int, const ResultRow& row) override { rows.push_back(row); }
    void sweepFinished() override {}
};

// The sweep walks the same temperatures in either statistics; a Fermi-Dirac sweep's rows are
// its solver's. A 1000 meV second donor level (without density) overflows the Boltzmann
// exponential at 10 K, which reports it; the Fermi-Dirac occupancies cannot overflow.
TEST(FermiDiracSweep, RowsAreTheSolversOnTheSameTemperatures) {
    RunParameters p{
        .tStart = 10, .tEnd = 20.5, .tStep = 0.3, .dEd1 = 39, .dEd2 = 1000, .nd1 = 1e16};
    const MaterialConstants si = materialConstantsFor(kSilicon);
    SweepRows boltzmann;
    runSweep({p, {si, Statistics::Boltzmann}}, boltzmann);
    SweepRows fermiDirac;
    runSweep({p, {si, Statistics::FermiDirac}}, fermiDirac);
    ASSERT_EQ(fermiDirac.rows.size(), boltzmann.rows.size());
    EXPECT_GT(boltzmann.overflows, 0);
    EXPECT_EQ(fermiDirac.overflows, 0);
    for (std::size_t i = 0; i < fermiDirac.rows.size(); ++i) {
        const ResultRow& row = fermiDirac.rows[i];
        EXPECT_EQ(row.temperature, boltzmann.rows[i].temperature);
        EXPECT_EQ(row.bandGapEv, boltzmann.rows[i].bandGapEv);
        const SimulationState s = solveTemperatureFermiDirac(si, toDopantSet(p), row.temperature);
        EXPECT_EQ(row.fermiLevelEv, jouleToEv(s.fermiLevelJ));
        EXPECT_EQ(row.electrons, perM3ToPerCm3(s.electrons));
        EXPECT_EQ(row.holes, perM3ToPerCm3(s.holes));
    }
}

} // namespace
} // namespace quibrel
