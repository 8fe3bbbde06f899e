#include <vector>

#include <gtest/gtest.h>

#include "engine/degeneracy.h"
#include "engine/units.h"
#include "tests/engine/fermi_dirac_reference.h"
#include "tests/support/run_parameters.h"
#include "tests/support/sweep_rows.h"

namespace quibrel {
namespace {

DegeneracyReport degeneracyOf(const RunParameters& p,
                              Statistics statistics = Statistics::Boltzmann) {
    DegeneracyWatch degeneracy;
    for (const ResultRow& row :
         testing::sweepRows(p, materialConstantsFor(p.material), statistics)) {
        degeneracy.add(row);
    }
    return degeneracy.report();
}

using testing::sweepOver;

RunParameters siliconDonorAt(double density, double temperature) {
    RunParameters p = sweepOver(temperature, temperature, 1);
    p.dEd1 = 45;
    p.nd1 = density;
    return p;
}

// kT / q in eV with the model's constants.
double thermalVoltage(double temperature) {
    return PhysicalConstants::boltzmann * temperature / PhysicalConstants::charge;
}

ResultRow rowWithConductionEta(double temperature, double eta) {
    const double gap = 1.12;
    return {temperature, gap, gap + eta * thermalVoltage(temperature), 1e16, 1e4};
}

// The worked example (donor 39 meV at 1E16 and acceptor 45 meV at 1E15 on Si, 10 K to 700 K)
// keeps its Fermi level well inside the gap: no warning.
TEST(Degeneracy, NoneForTheWorkedExample) {
    RunParameters p = sweepOver(10, 700, 1);
    p.dEd1 = 39;
    p.nd1 = 1e16;
    p.dEa1 = 45;
    p.na1 = 1e15;
    EXPECT_FALSE(degeneracyOf(p).any());
}

// At 300 K with a 45 meV donor, the exact Fermi level (make_reference_values.py) is 3.6 kT
// below Ec at 1e18 cm^-3 and 2.0 kT below it at 1e19 cm^-3.
TEST(Degeneracy, StartsWithin3kTOfTheConductionEdge) {
    EXPECT_NEAR((test::kNeutralityCases[1].boltzmannLevel - test::kNeutralityCases[1].bandGap) /
                    thermalVoltage(300),
                -3.6, 0.1);
    EXPECT_FALSE(degeneracyOf(siliconDonorAt(1e18, 300)).any());
    const DegeneracyReport heavy = degeneracyOf(siliconDonorAt(1e19, 300));
    EXPECT_TRUE(heavy.any());
    EXPECT_EQ(heavy.conduction.degenerate.spans(), (std::vector<TemperatureSpan>{{300, 300}}));
    EXPECT_FALSE(heavy.conduction.atEdge.found());
    EXPECT_FALSE(heavy.valence.degenerate.found());
}

// Where the Boltzmann root lies beyond a band edge (Si at 1e21 cm^-3 donors: 1.138 eV above a
// 1.125 eV gap; 1e21 cm^-3 shallow acceptors: 0.012 eV below Ev), the solver's bracket, the gap,
// leaves EF on the edge.
TEST(Degeneracy, NamesAFermiLevelLeftOnABandEdge) {
    const DegeneracyReport donors = degeneracyOf(siliconDonorAt(1e21, 300));
    EXPECT_TRUE(donors.conduction.atEdge.found());
    EXPECT_TRUE(donors.conduction.degenerate.found());
    EXPECT_FALSE(donors.valence.degenerate.found());

    RunParameters p = sweepOver(300, 300, 1);
    p.dEa1 = 10;
    p.na1 = 1e21;
    const DegeneracyReport acceptors = degeneracyOf(p);
    EXPECT_TRUE(acceptors.valence.atEdge.found());
    EXPECT_TRUE(acceptors.valence.degenerate.found());
    EXPECT_FALSE(acceptors.conduction.degenerate.found());
}

// Each run of consecutive degenerate rows is a span of its own: a row that is not degenerate
// ends one, so the temperatures between two spans are never claimed.
TEST(Degeneracy, SpansAreRunsOfConsecutiveDegenerateRows) {
    DegeneracyWatch degeneracy;
    degeneracy.add(rowWithConductionEta(100, -3.1));
    degeneracy.add(rowWithConductionEta(200, -2.9));
    degeneracy.add(rowWithConductionEta(300, -3.5));
    degeneracy.add(rowWithConductionEta(400, -0.5));
    degeneracy.add(rowWithConductionEta(500, -2.0));
    degeneracy.add(rowWithConductionEta(600, -4.0));
    degeneracy.add(rowWithConductionEta(700, 0.5));
    const BandDegeneracy& band = degeneracy.report().conduction;
    EXPECT_EQ(band.degenerate.spans(),
              (std::vector<TemperatureSpan>{{200, 200}, {400, 500}, {700, 700}}));
    EXPECT_EQ(band.atEdge.spans(), (std::vector<TemperatureSpan>{{700, 700}}));
    EXPECT_FALSE(degeneracy.report().valence.degenerate.found());
}

// Sweeps whose Fermi level leaves the band edge's 3 kT and comes back: Ge with a 12 meV donor
// at 3E17 (10 K to 1000 K by 1 K) is degenerate in freeze-out, where EF climbs towards Ec as kT
// shrinks, and again near 1000 K, where the gap has narrowed to a few kT and the valence band
// joins in; between, EF lies deeper than 3 kT. The spans are those of 40-digit solutions of
// every row (tools/degeneracy/degeneracy_spans.py), whose eta next to each boundary lies at
// least 2.8e-4 from -3.
TEST(Degeneracy, NamesEachSpanOfASweepThatLeavesTheBandEdgeAndReturns) {
    struct Case {
        const char* name;
        MaterialCode material;
        double dEd1;
        double nd1;
        std::vector<TemperatureSpan> conduction;
        std::vector<TemperatureSpan> valence;
    };
    const Case cases[] = {
        {"Ge 12 meV 3E17", kGermanium, 12, 3e17, {{26, 183}, {794, 1000}}, {{876, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunParameters p = sweepOver(10, 1000, 1);
        p.material = c.material;
        p.dEd1 = c.dEd1;
        p.nd1 = c.nd1;
        const DegeneracyReport report = degeneracyOf(p);
        EXPECT_EQ(report.conduction.degenerate.spans(), c.conduction);
        EXPECT_EQ(report.valence.degenerate.spans(), c.valence);
        EXPECT_FALSE(report.conduction.atEdge.found());
        EXPECT_FALSE(report.valence.atEdge.found());
    }
}

TEST(Degeneracy, ReducedLevelsAreMeasuredInkT) {
    const ResultRow row{250, 1.1, 0.8, 1, 1};
    const ReducedLevels eta = reducedLevels(row);
    EXPECT_NEAR(eta.conduction, -0.3 / thermalVoltage(250), 1e-12);
    EXPECT_NEAR(eta.valence, -0.8 / thermalVoltage(250), 1e-12);
}

} // namespace
} // namespace quibrel
