// The critical (Mott) densities of every crystal and constant set, and the check of a run's
// densities against them, held against the published figures and a hand computation of Mott's
// criterion.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/heavy_doping.h"
#include "engine/material_resolution.h"

namespace quibrel {
namespace {

// Mott's criterion n_c^(1/3) a* = 0.26 worked here apart from the program: a0 = 0.529e-8 cm,
// the hydrogenic radius a* = a0 eps_r / m*, n_c = (0.26 / a*)^3, then the power of ten at or
// below it, found by its decimal exponent.
double handMott(double permittivity, double mass) {
    const double radius = 0.529e-8 * permittivity / mass;
    const double density = std::pow(0.26 / radius, 3);
    return std::pow(10.0, std::floor(std::log10(density)));
}

// A dopant of ionisation energy E_I [meV] is hydrogenic with the mass m* = E_I eps_r^2 / Ry
// (Ry = 13605.7 meV), so its radius a0 eps_r / m* is a0 Ry / (eps_r E_I).
double handMottOfLevel(double permittivity, double levelMeV) {
    return handMott(permittivity, levelMeV * permittivity * permittivity / 13605.7);
}

// The published figures, cm^-3: Si:P 3.74E18 (Rosenbaum et al. 1983), Si:B 4.06E18 (Dai, Zhang
// and Sarachik 1991), Ge:Ga 1.86E17 (Itoh et al. 1996), each to two figures, GaN:Si 1.6E18
// (Wolos et al. 2011); the others Mott's criterion with the shallowest preset of the kind:
// Ge:Sb 10.32 meV, GaAs 5.8 meV and C 26 meV, 4H-SiC P 53 and Al 200 meV, GaN Mg 160 meV, InP 5.7
// and Mg 41 meV, InAs 1.5 and Zn 10 meV, with the crystal's eps_r.
struct Crystal {
    const char* name;
    MaterialCode code;
    double donors;
    double acceptors;
};
const Crystal kCrystals[] = {
    {"Si", kSilicon, 3.7e18, 4.1e18},
    {"Ge", kGermanium, handMottOfLevel(16.2, 10.32), 1.9e17},
    {"GaAs", kGalliumArsenide, handMottOfLevel(12.9, 5.8), handMottOfLevel(12.9, 26)},
    {"4H-SiC", 0, handMottOfLevel(9.7, 53), handMottOfLevel(9.7, 200)},
    {"GaN", 0, 1.6e18, handMottOfLevel(8.9, 160)},
    {"InP", 0, handMottOfLevel(12.5, 5.7), handMottOfLevel(12.5, 41)},
    {"InAs", 0, handMottOfLevel(15.15, 1.5), handMottOfLevel(15.15, 10)},
};

RunSettings run(MaterialCode code, const MaterialChoice& choice, double donors, double acceptors) {
    RunSettings settings;
    settings.parameters.material = code;
    settings.parameters.nd1 = donors;
    settings.parameters.na1 = acceptors;
    settings.model.choice = choice;
    settings.model.constants = materialConstantsOf(code, choice).value();
    return settings;
}

MaterialChoice chosen(const std::string& crystal, ConstantSet set) {
    MaterialChoice choice;
    choice.crystal = crystal;
    choice.set = set;
    return choice;
}

// Every crystal in every set, chosen by its code (the designed three) or by its name, notes
// each kind just above its critical density and not at it nor just below, naming the crystal.
TEST(HeavyDoping, EveryCrystalAndSetNotesEachKindJustAboveItsCriticalDensity) {
    const double inf = std::numeric_limits<double>::infinity();
    int checked = 0;
    for (const Crystal& crystal : kCrystals) {
        for (const ConstantSet set : {ConstantSet::Designed, ConstantSet::Literature}) {
            std::vector<std::pair<MaterialCode, MaterialChoice>> ways{
                {crystal.code, chosen(crystal.name, set)}};
            if (crystal.code != 0) {
                ways.push_back({crystal.code, chosen("", set)});
            }
            for (const auto& [code, choice] : ways) {
                SCOPED_TRACE(std::string(crystal.name) +
                             (set == ConstantSet::Designed ? " D" : " L") +
                             (choice.crystal.empty() ? " by code" : " by name"));
                for (const bool donors : {true, false}) {
                    const double figure = donors ? crystal.donors : crystal.acceptors;
                    for (const double density :
                         {std::nextafter(figure, inf), figure, 0.999 * figure}) {
                        const bool above = density > figure;
                        const HeavyDoping doping = heavyDopingOf(
                            run(code, choice, donors ? density : 0, donors ? 0 : density));
                        EXPECT_EQ(doping.any(), above) << density;
                        EXPECT_EQ(donors ? doping.donorsAbove : doping.acceptorsAbove, above);
                        EXPECT_EQ(doping.crystal, crystal.name);
                        EXPECT_EQ(doping.mott.donors, crystal.donors);
                        EXPECT_EQ(doping.mott.acceptors, crystal.acceptors);
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, (7 * 2 + 3 * 2) * 2 * 3);
}

// Each kind counts its two rows together and is checked against its own figure.
TEST(HeavyDoping, TwoRowsOfAKindCountTogether) {
    RunSettings settings = run(kGermanium, {}, 0.6e17, 0.6 * 1.9e17);
    settings.parameters.nd2 = 0.6e17;
    settings.parameters.na2 = 0.6 * 1.9e17;
    const HeavyDoping doping = heavyDopingOf(settings);
    EXPECT_TRUE(doping.donorsAbove);
    EXPECT_TRUE(doping.acceptorsAbove);
    EXPECT_EQ(doping.donors, 0.6e17 + 0.6e17);
}

// A crystal of the user's own has no measurement: Mott's criterion with its own permittivity
// and conductivity masses; so has a built-in crystal whose permittivity is overridden. A band
// constant overridden keeps the record's figures.
TEST(HeavyDoping, AnOwnCrystalGetsTheHydrogenicEstimateOfItsOwnConstants) {
    MaterialChoice own = chosen("Diamond-ish", ConstantSet::Designed);
    own.overrides[keyIndex(ConstantKey::Permittivity)] = 5.7;
    own.overrides[keyIndex(ConstantKey::ElectronConductivity)] = 0.48;
    own.overrides[keyIndex(ConstantKey::HoleConductivity)] = 0.7;
    const std::optional<RunCrystal> crystal = runCrystalOf(run(0, own, 0, 0));
    ASSERT_TRUE(crystal.has_value());
    EXPECT_EQ(crystal->name, "Diamond-ish");
    EXPECT_EQ(crystal->mott.donors, handMott(5.7, 0.48));
    EXPECT_EQ(crystal->mott.acceptors, handMott(5.7, 0.7));
    EXPECT_EQ(crystal->mott.donors, 1e19) << "a* 6.28e-8 cm, n_c 7.1e19";
    EXPECT_TRUE(heavyDopingOf(run(0, own, 2e19, 0)).donorsAbove);

    MaterialChoice softer = chosen("GaAs", ConstantSet::Literature);
    softer.overrides[keyIndex(ConstantKey::Permittivity)] = 20.0;
    const std::optional<RunCrystal> gaas = runCrystalOf(run(0, softer, 0, 0));
    ASSERT_TRUE(gaas.has_value());
    EXPECT_EQ(gaas->name, "GaAs");
    EXPECT_EQ(gaas->mott.donors, handMott(20.0, 0.063));
    EXPECT_EQ(gaas->mott.acceptors, handMott(20.0, 0.38));

    MaterialChoice heavier;
    heavier.overrides[keyIndex(ConstantKey::HoleMass)] = 0.81;
    EXPECT_EQ(runCrystalOf(run(kSilicon, heavier, 0, 0))->mott.donors, 3.7e18);
}

TEST(HeavyDoping, TheHydrogenicEstimateRefusesWhatIsNoPermittivityOrMass) {
    EXPECT_EQ(hydrogenicMottDensity(11.7, 0.26), handMott(11.7, 0.26));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [permittivity, mass] :
         {std::pair{0.0, 0.3}, {11.7, 0.0}, {-1.0, 0.3}, {nan, 0.3}, {11.7, nan}}) {
        EXPECT_FALSE(hydrogenicMottDensity(permittivity, mass).has_value())
            << permittivity << " " << mass;
    }
}

// A file's code outside 1 to 3 computes with the crystal on show, and is judged by its figures;
// constants of no crystal, or densities that are not numbers, note nothing.
TEST(HeavyDoping, AFilesUnknownCodeIsJudgedByTheCrystalOnShow) {
    RunSettings onShow = run(kGermanium, chosen("", ConstantSet::Literature), 2e17, 0);
    onShow.parameters.material = 7;
    const HeavyDoping ge = heavyDopingOf(onShow);
    EXPECT_EQ(ge.crystal, "Ge");
    EXPECT_TRUE(ge.donorsAbove);

    RunSettings other = run(kGermanium, {}, 1e25, 1e25);
    other.parameters.material = 7;
    other.model.constants.holeMass *= 2;
    EXPECT_FALSE(heavyDopingOf(other).any());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(heavyDopingOf(run(kSilicon, {}, nan, nan)).any());
}

} // namespace
} // namespace quibrel
