#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fermi_solver.h"
#include "engine/run_check.h"
#include "engine/units.h"

namespace quibrel {
namespace {

std::string fixed8(double joule) {
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", jouleToEv(joule));
    return text;
}

RunParameters donorOnly(double dEd1, double nd1) {
    return {.dEd1 = dEd1, .nd1 = nd1};
}

struct Reference {
    const char* name;
    MaterialCode material;
    RunParameters dopants;
    double temperature;
    const char* gap;   // eV, as printed
    const char* fermi; // eV, as printed
    double electrons;  // cm^-3, to 5 significant digits (-1: not pinned)
    double holes;      // cm^-3, to 5 significant digits (0: exactly 0; -1: not pinned)
    int passes;        // 0: not pinned
};

RunParameters allFourRows() {
    return {.dEd1 = 39,
            .dEd2 = 100,
            .dEa1 = 45,
            .dEa2 = 100,
            .nd1 = 2e15,
            .nd2 = 2e15,
            .na1 = 1e15,
            .na2 = 1e15};
}

RunParameters compensated() {
    return {.dEd1 = 39, .dEa1 = 45, .nd1 = 1e15, .na1 = 1e16};
}

class ReferencePoints : public ::testing::TestWithParam<Reference> {};

TEST_P(ReferencePoints, ReproduceEveryPrintedDigit) {
    const Reference& r = GetParam();
    const SimulationState s =
        solveTemperature(materialConstantsFor(r.material), toDopantSet(r.dopants), r.temperature);
    EXPECT_EQ(fixed8(s.bandGapJ), r.gap);
    EXPECT_EQ(fixed8(s.fermiLevelJ), r.fermi);
    const double n = perM3ToPerCm3(s.electrons);
    const double p = perM3ToPerCm3(s.holes);
    if (r.electrons > 0) {
        EXPECT_NEAR(n, r.electrons, r.electrons * 1e-4);
    }
    if (r.holes == 0) {
        EXPECT_EQ(p, 0.0);
    } else if (r.holes > 0) {
        EXPECT_NEAR(p, r.holes, r.holes * 1e-4);
    }
    if (r.passes != 0) {
        EXPECT_EQ(s.passes, r.passes);
    }
    EXPECT_EQ(s.overflows, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Solver, ReferencePoints,
    ::testing::Values(Reference{"Si300", kSilicon, donorOnly(39, 1e16), 300, "1.12451923",
                                "0.91876297", 9.9685e15, 2.2521e4, 0},
                      Reference{"Si10", kSilicon, donorOnly(39, 1e16), 10, "1.16992678",
                                "1.14889827", 4.3762e6, 0, 26},
                      Reference{"Ge300", kGermanium, donorOnly(39, 1e16), 300, "0.66268972",
                                "0.48299588", 9.9143e15, 1.2668e11, 0},
                      Reference{"GaAs300", kGalliumArsenide, donorOnly(39, 1e16), 300, "1.42248214",
                                "1.31926250", 8.5707e15, 5.539e-4, 0},
                      Reference{"SiPType300", kSilicon, compensated(), 300, "1.12451923",
                                "0.22830127", 2.5036e4, 8.9668e15, 0},
                      Reference{"SiFourRows10", kSilicon, allFourRows(), 10, "1.16992678",
                                "1.09680636", -1, -1, 4}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Solver, DensitiesOfStatesForSiliconAt300K) {
    const MaterialConstants si = materialConstantsFor(kSilicon);
    EXPECT_NEAR(bandDensity(si.electronMass, si.valleyCount, 300), 2.8538e25, 0.0001e25);
    EXPECT_NEAR(bandDensity(si.holeMass, si.valleyCount, 300), 6.1404e25, 0.0001e25);
}

TEST(Solver, RowsWithoutDensityChangeNothingWhateverTheirLevel) {
    const MaterialConstants si = materialConstantsFor(kSilicon);
    const RunParameters plain = donorOnly(39, 1e16);
    for (const double level : {0.0, 50.0, -30.0, 2000.0}) {
        RunParameters extra = plain;
        extra.dEd2 = level;
        extra.dEa1 = level;
        extra.dEa2 = level;
        const SimulationState a = solveTemperature(si, toDopantSet(plain), 300);
        const SimulationState b = solveTemperature(si, toDopantSet(extra), 300);
        EXPECT_EQ(a.fermiLevelJ, b.fermiLevelJ) << level;
        EXPECT_EQ(a.electrons, b.electrons) << level;
        EXPECT_EQ(a.passes, b.passes) << level;
    }
}

TEST(Solver, ExactBalanceStopsAtTheFirstMidpoint) {
    // No dopants: at 5 K both band exponentials fall below the lower limit, n = p = 0 exactly,
    // so pos == neg on the first pass and neither end moves.
    const MaterialConstants si = materialConstantsFor(kSilicon);
    const SimulationState s = solveTemperature(si, DopantSet{}, 5);
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.fermiLevelJ, s.bandGapJ * 0.5);
    EXPECT_EQ(s.upper, s.bandGapJ);
    EXPECT_EQ(s.lower, 0.0);
}

TEST(Solver, UnmetToleranceReturnsTheHundredthMidpoint) {
    // A donor density beyond what the tolerance can resolve keeps the imbalance above 1e8 m^-3
    // at every pass: the result is the last midpoint, not the last bracket end.
    RunParameters p = donorOnly(39, 1e30);
    const SimulationState s = solveTemperature(materialConstantsFor(kSilicon), toDopantSet(p), 300);
    EXPECT_EQ(s.passes, kBisectionLimit);
    EXPECT_GE(s.fermiLevelJ, 0.0);
    EXPECT_LE(s.fermiLevelJ, s.bandGapJ);
    // The 100th pass moved one end onto EF; that update is not used any further.
    EXPECT_TRUE(s.fermiLevelJ == s.upper || s.fermiLevelJ == s.lower);
}

TEST(Solver, DeepLevelsOverflowToInfinityAndAreCounted) {
    // A donor 1 eV below Ec lies more than 0.61 eV under EF at 10 K: (EF - ED)/kT passes the
    // overflow limit. The row has no density, yet its exponential is evaluated and counted,
    // and the result is that of the same sample without the row.
    RunParameters p = donorOnly(39, 1e16);
    p.dEd2 = 1000;
    const SimulationState s = solveTemperature(materialConstantsFor(kSilicon), toDopantSet(p), 10);
    EXPECT_GT(s.overflows, 0);
    const SimulationState plain =
        solveTemperature(materialConstantsFor(kSilicon), toDopantSet(donorOnly(39, 1e16)), 10);
    EXPECT_EQ(s.fermiLevelJ, plain.fermiLevelJ);
    EXPECT_EQ(plain.overflows, 0);
}

TEST(Solver, SideBySideSolvingMatchesOneAtATimeBitForBit) {
    // Batches of odd sizes leave lanes idle and refill them mid-way; temperatures that
    // converge in one pass, in a hundred, and with overflows are mixed in the same batch.
    RunParameters deep = donorOnly(39, 1e16);
    deep.dEd2 = 1000;
    const RunParameters samples[] = {allFourRows(), compensated(), donorOnly(39, 1e30), deep,
                                     RunParameters{}};
    std::vector<double> temps;
    for (int i = 0; i < 37; ++i)
        temps.push_back(2.0 + 27.3 * i);
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        const MaterialConstants material = materialConstantsFor(code);
        for (const RunParameters& p : samples) {
            const DopantSet set = toDopantSet(p);
            for (const std::size_t size : {std::size_t{1}, std::size_t{3}, temps.size()}) {
                std::vector<SimulationState> states(size);
                solveTemperatures(material, set, std::span(temps).first(size), states);
                for (std::size_t i = 0; i < size; ++i) {
                    const SimulationState one = solveTemperature(material, set, temps[i]);
                    const SimulationState& many = states[i];
                    SCOPED_TRACE(::testing::Message() << "material " << code << " T " << temps[i]);
                    EXPECT_EQ(std::memcmp(&one.bandGapJ, &many.bandGapJ, sizeof(double)), 0);
                    EXPECT_EQ(std::memcmp(&one.fermiLevelJ, &many.fermiLevelJ, sizeof(double)), 0);
                    EXPECT_EQ(std::memcmp(&one.upper, &many.upper, sizeof(double)), 0);
                    EXPECT_EQ(std::memcmp(&one.lower, &many.lower, sizeof(double)), 0);
                    EXPECT_EQ(std::memcmp(&one.electrons, &many.electrons, sizeof(double)), 0);
                    EXPECT_EQ(std::memcmp(&one.holes, &many.holes, sizeof(double)), 0);
                    EXPECT_EQ(one.passes, many.passes);
                    EXPECT_EQ(one.overflows, many.overflows);
                    EXPECT_EQ(one.temperature, many.temperature);
                }
            }
        }
    }
}

TEST(LimitedExp, LimitsAreExact) {
    OverflowTally tally;
    EXPECT_EQ(limitedExp(kExpOverflowLimit, tally), INFINITY);
    EXPECT_EQ(tally.count, 1);
    EXPECT_TRUE(std::isfinite(limitedExp(std::nextafter(kExpOverflowLimit, 0.0), tally)));
    EXPECT_EQ(limitedExp(kExpUnderflowLimit, tally), 0.0);
    EXPECT_GT(limitedExp(std::nextafter(kExpUnderflowLimit, 0.0), tally), 0.0);
    EXPECT_EQ(limitedExp(INFINITY, tally), INFINITY);
    EXPECT_EQ(tally.count, 2);
}

} // namespace
} // namespace quibrel
