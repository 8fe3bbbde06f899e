// The Mott densities of the three crystals and the check of a run's densities against them.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/heavy_doping.h"

namespace quibrel {
namespace {

RunParameters densities(double nd1, double nd2, double na1, double na2) {
    return {.nd1 = nd1, .nd2 = nd2, .na1 = na1, .na2 = na2};
}

// The published figures, cm^-3: Si:P 3.74E18 (Rosenbaum et al. 1983), Si:B 4.06E18 (Dai, Zhang
// and Sarachik 1991), Ge:Ga 1.86E17 (Itoh et al. 1996), each to two figures; Ge donors and both
// GaAs kinds at the power of ten below Mott's criterion n_c^(1/3) a* = 0.26 with the hydrogenic
// radius of Ge:Sb, GaAs:Si and GaAs:C (1.7E17, 2.0E16, 1.8E18).
struct Crystal {
    const char* name;
    MaterialCode code;
    double donors;
    double acceptors;
};
constexpr Crystal kCrystals[] = {
    {"Si", kSilicon, 3.7e18, 4.1e18},
    {"Ge", kGermanium, 1e17, 1.9e17},
    {"GaAs", kGalliumArsenide, 1e16, 1e18},
};

TEST(HeavyDoping, EachCrystalHasTheMottDensitiesOfItsDonorsAndAcceptors) {
    for (const Crystal& crystal : kCrystals) {
        SCOPED_TRACE(crystal.name);
        const std::optional<MottDensities> mott =
            mottDensitiesOf(materialConstantsFor(crystal.code));
        ASSERT_TRUE(mott.has_value());
        EXPECT_EQ(mott->donors, crystal.donors);
        EXPECT_EQ(mott->acceptors, crystal.acceptors);
    }
    MaterialConstants other = materialConstantsFor(kSilicon);
    other.valleyCount = 5.0;
    EXPECT_FALSE(mottDensitiesOf(other).has_value()) << "constants of no known crystal";
}

// At a figure nothing is noted; the next double above it is. Each kind counts its two rows
// together and is checked against its own figure.
TEST(HeavyDoping, AKindIsAboveWhenItsTotalExceedsItsFigure) {
    for (const Crystal& crystal : kCrystals) {
        SCOPED_TRACE(crystal.name);
        const MaterialConstants host = materialConstantsFor(crystal.code);
        const double inf = std::numeric_limits<double>::infinity();
        const double overDonors = std::nextafter(crystal.donors, inf);
        const double overAcceptors = std::nextafter(crystal.acceptors, inf);

        const HeavyDoping at =
            heavyDopingOf(densities(crystal.donors, 0, crystal.acceptors, 0), host);
        EXPECT_FALSE(at.any());
        EXPECT_EQ(at.host, crystal.code);

        const HeavyDoping donors = heavyDopingOf(densities(overDonors, 0, 0, 0), host);
        EXPECT_TRUE(donors.donorsAbove);
        EXPECT_FALSE(donors.acceptorsAbove);
        EXPECT_EQ(donors.donors, overDonors);
        EXPECT_EQ(donors.mott.donors, crystal.donors);

        const HeavyDoping acceptors = heavyDopingOf(densities(0, 0, 0, overAcceptors), host);
        EXPECT_FALSE(acceptors.donorsAbove);
        EXPECT_TRUE(acceptors.acceptorsAbove);

        // Two rows of 0.6 of the figure each: together above it.
        const HeavyDoping twoRows =
            heavyDopingOf(densities(0.6 * crystal.donors, 0.6 * crystal.donors,
                                    0.6 * crystal.acceptors, 0.6 * crystal.acceptors),
                          host);
        EXPECT_TRUE(twoRows.donorsAbove);
        EXPECT_TRUE(twoRows.acceptorsAbove);
        EXPECT_EQ(twoRows.donors, 1.2 * crystal.donors);
    }
}

// The same densities tell apart the crystals: 2E17 donors are heavy doping in Ge and GaAs,
// not in Si; 2E17 acceptors in Ge only.
TEST(HeavyDoping, TheSameDensitiesAreHeavyInOneCrystalAndNotAnother) {
    const RunParameters p = densities(2e17, 0, 2e17, 0);
    const HeavyDoping si = heavyDopingOf(p, materialConstantsFor(kSilicon));
    const HeavyDoping ge = heavyDopingOf(p, materialConstantsFor(kGermanium));
    const HeavyDoping gaas = heavyDopingOf(p, materialConstantsFor(kGalliumArsenide));
    EXPECT_FALSE(si.any());
    EXPECT_TRUE(ge.donorsAbove && ge.acceptorsAbove);
    EXPECT_TRUE(gaas.donorsAbove);
    EXPECT_FALSE(gaas.acceptorsAbove);
}

TEST(HeavyDoping, NothingIsNotedForAnUnknownCrystalOrDensitiesThatAreNotNumbers) {
    MaterialConstants other = materialConstantsFor(kGermanium);
    other.holeMass *= 2;
    EXPECT_FALSE(heavyDopingOf(densities(1e25, 0, 1e25, 0), other).any());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(heavyDopingOf(densities(nan, 0, nan, 0), materialConstantsFor(kSilicon)).any());
}

} // namespace
} // namespace quibrel
