// The built-in crystals and constant sets against figures made without the program
// (tools/materials/crystal_reference.py, the sources' own numbers, measured densities), and the
// designed constants untouched by everything beyond them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ascii_case.h"
#include "engine/built_in_crystals.h"
#include "engine/carrier_statistics.h"
#include "engine/material_resolution.h"
#include "engine/units.h"
#include "tests/support/run_parameters.h"
#include "tests/support/sweep_rows.h"

namespace quibrel {
namespace {

bool sameBits(const MaterialConstants& a, const MaterialConstants& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

MaterialChoice named(const std::string& crystal) {
    MaterialChoice choice;
    choice.crystal = crystal;
    return choice;
}

MaterialChoice literature() {
    MaterialChoice choice;
    choice.set = ConstantSet::Literature;
    return choice;
}

using testing::sweepOver;

TEST(CrystalTable, TheDesignedChoiceComputesWithExactlyTheDesignedConstants) {
    for (const MaterialCode code : {kSilicon, kGermanium, kGalliumArsenide}) {
        SCOPED_TRACE(code);
        const MaterialConstants designed = materialConstantsFor(code);
        EXPECT_EQ(designed.valenceValleyCount, designed.valleyCount);
        EXPECT_TRUE(sameBits(*materialConstantsOf(code, {}), designed));
        const std::string name(designedCrystal(code)->name);
        EXPECT_TRUE(sameBits(*materialConstantsOf(kSilicon, named(name)), designed));
        EXPECT_FALSE(chosenScattering(code, {}).has_value());
    }
    // A file's code outside 1 to 3 with nothing named keeps the constants it had.
    EXPECT_FALSE(materialConstantsOf(7, {}).has_value());
    EXPECT_FALSE(materialConstantsOf(7, literature()).has_value());
}

TEST(CrystalTable, EachAddedCrystalsGapAt300KIsItsSources) {
    // Script: the Varshni law of each source at 300 K; quoted: the 300 K gap the sources give
    // (InP's law gives 9 meV above the quoted 1.344 eV; both are Vurgaftman's).
    const struct {
        const char* name;
        double script;
        double quoted;
        double within;
    } cases[] = {
        {"4H-SiC", 3.2284375, 3.23, 0.005},
        {"GaN", 3.43760176991, 3.44, 0.005},
        {"InP", 1.35288571429, 1.344, 0.01},
        {"InAs", 0.35379389313, 0.354, 0.001},
    };
    const auto added =
        std::count_if(builtInCrystals().begin(), builtInCrystals().end(),
                      [](const CrystalRecord& crystal) { return crystal.code == 0; });
    ASSERT_EQ(static_cast<std::size_t>(added), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto constants = materialConstantsOf(0, named(c.name));
        ASSERT_TRUE(constants.has_value());
        const double gap = jouleToEv(bandGapJ(*constants, 300.0));
        EXPECT_NEAR(gap, c.script, 1e-10);
        EXPECT_NEAR(gap, c.quoted, c.within);
    }
}

TEST(CrystalTable, OneValenceValleyDividesTheProductNpByTheValleyCountAtEveryTemperature) {
    RunParameters p = sweepOver(10, 1000, 10);
    p.dEa1 = 45;
    p.na1 = 1e16;
    p.dEd1 = 39;
    p.nd1 = 1e15;
    for (const MaterialCode code : {kSilicon, kGermanium}) {
        SCOPED_TRACE(code);
        p.material = code;
        MaterialChoice oneValley;
        oneValley.overrides[keyIndex(ConstantKey::ValenceValleys)] = 1.0;
        const MaterialConstants designed = materialConstantsFor(code);
        const auto rows = testing::sweepRows(p, designed);
        const auto single = testing::sweepRows(p, *materialConstantsOf(code, oneValley));
        ASSERT_EQ(rows.size(), single.size());
        int compared = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double np = rows[i].electrons * rows[i].holes;
            const double np1 = single[i].electrons * single[i].holes;
            if (np < 1e-250 || np1 < 1e-250) {
                continue; // below the exponential's floor one factor is exactly 0
            }
            ++compared;
            EXPECT_NEAR(np1 / (np / designed.valleyCount), 1.0, 1e-9) << rows[i].temperature;
        }
        EXPECT_GT(compared, 60);
    }
}

TEST(CrystalTable, SiliconsLiteratureConstantsGiveTheMeasuredIntrinsicDensity) {
    // ni(300 K) measured 9.7e9 (Misiakos and Tsamakis 1993) to 1.0e10 cm^-3 (Sproul and Green
    // 1991); the designed constants give 1.5e10 with a hole mass taken at low temperature and
    // the valley factor making up for it.
    const MaterialConstants si = *materialConstantsOf(kSilicon, literature());
    const double nc = perM3ToPerCm3(bandDensity(si.electronMass, si.valleyCount, 300.0));
    const double nv = perM3ToPerCm3(bandDensity(si.holeMass, si.valenceValleyCount, 300.0));
    const double kT = PhysicalConstants::boltzmann * 300.0;
    const double ni = std::sqrt(nc * nv) * std::exp(-bandGapJ(si, 300.0) / (2.0 * kT));
    EXPECT_NEAR(ni, 8177500785.56, 1e3); // tools/materials/crystal_reference.py
    EXPECT_GT(ni, 0.75 * 9.7e9);
    EXPECT_LT(ni, 1.25 * 1.0e10);
}

TEST(CrystalTable, AnUndopedSweepGivesTheIntrinsicDensity) {
    // ni = sqrt(Nc Nv) exp(-Eg/2kT) from tools/materials/crystal_reference.py. sqrt(n p) is ni
    // whatever the Fermi level; n and p each are ni once the charge balances to 100 cm^-3.
    const struct {
        const char* name;
        MaterialChoice choice;
        double temperature;
        double ni;
    } cases[] = {
        {"Si literature", literature(), 300, 8177500785.56},
        {"GaAs literature",
         [] {
             MaterialChoice c = literature();
             c.crystal = "GaAs";
             return c;
         }(),
         300, 2274576.60043},
        {"4H-SiC", named("4H-SiC"), 700, 484383238.197},
        {"InAs", named("InAs"), 300, 8.87923354993e+14},
        {"GaN", named("GaN"), 1000, 1.5776200144e+12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunParameters p = sweepOver(c.temperature, c.temperature, 1);
        const auto rows = testing::sweepRows(p, *materialConstantsOf(kSilicon, c.choice));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(std::sqrt(rows[0].electrons * rows[0].holes) / c.ni, 1.0, 1e-9);
        EXPECT_NEAR(rows[0].electrons / c.ni, 1.0, 1e-4);
        EXPECT_NEAR(rows[0].holes / c.ni, 1.0, 1e-4);
    }
}

TEST(CrystalTable, OverridesReplaceOnlyTheirOwnConstant) {
    MaterialChoice heavier;
    heavier.overrides[keyIndex(ConstantKey::HoleMass)] = 0.81;
    const MaterialConstants si = materialConstantsFor(kSilicon);
    MaterialConstants expected = si;
    expected.holeMass = 0.81 * 9.109e-31;
    EXPECT_TRUE(sameBits(*materialConstantsOf(kSilicon, heavier), expected));

    // An own crystal's name starts from Si's literature constants under its overrides; its
    // transport constants reach the transport model.
    MaterialChoice own = named("Diamond-ish");
    own.overrides[keyIndex(ConstantKey::GapAtZero)] = 5.5;
    own.overrides[keyIndex(ConstantKey::Permittivity)] = 5.7;
    const MaterialConstants ownConstants = *materialConstantsOf(0, own);
    EXPECT_DOUBLE_EQ(jouleToEv(ownConstants.gapAtZero), 5.5);
    EXPECT_DOUBLE_EQ(ownConstants.valenceValleyCount, 1.0);
    EXPECT_DOUBLE_EQ(chosenScattering(0, own)->relativePermittivity, 5.7);
}

// Every crystal is one complete record: a name found again in any case, the designed three with
// both sets under their code, every constant of every set with a source, presets of both kinds
// each with a level and a source, and critical densities with theirs.
TEST(CrystalTable, EveryCrystalIsOneCompleteRecord) {
    const std::vector<std::string> expected{"Si", "Ge", "GaAs", "4H-SiC", "GaN", "InP", "InAs"};
    ASSERT_EQ(builtInCrystals().size(), expected.size());
    std::size_t sets = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CrystalRecord& crystal = builtInCrystals()[i];
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(crystal.name, expected[i]);
        EXPECT_EQ(findBuiltInCrystal(asciiLowered(expected[i])), &crystal);
        const bool designed = i < 3;
        EXPECT_EQ(crystal.code, designed ? static_cast<MaterialCode>(i + 1) : 0);
        if (designed) {
            EXPECT_EQ(designedCrystal(crystal.code), &crystal);
        }
        ASSERT_EQ(crystal.sets.size(), designed ? 2u : 1u);
        EXPECT_EQ(crystal.sets.back().set, ConstantSet::Literature);
        EXPECT_EQ(&crystal.constants(ConstantSet::Literature), &crystal.sets.back());
        EXPECT_EQ(crystal.constants(ConstantSet::Designed).set,
                  designed ? ConstantSet::Designed : ConstantSet::Literature);
        for (const ConstantSetValues& set : crystal.sets) {
            ++sets;
            for (std::size_t key = 0; key < kConstantKeyCount; ++key) {
                EXPECT_FALSE(set.sources[key].empty()) << "key " << key;
                EXPECT_GT(set.values[key], 0.0) << "key " << key;
            }
        }
        EXPECT_FALSE(crystal.donors.empty());
        EXPECT_FALSE(crystal.acceptors.empty());
        for (const auto list : {crystal.donors, crystal.acceptors}) {
            for (const ImpurityPreset& preset : list) {
                EXPECT_FALSE(preset.impurity.empty());
                EXPECT_GT(std::stod(std::string(preset.level)), 0.0) << preset.impurity;
                EXPECT_FALSE(preset.source.empty()) << preset.impurity;
            }
        }
        EXPECT_GT(crystal.donorCritical.density, 0.0);
        EXPECT_GT(crystal.acceptorCritical.density, 0.0);
        EXPECT_FALSE(crystal.donorCritical.source.empty());
        EXPECT_FALSE(crystal.acceptorCritical.source.empty());
    }
    EXPECT_EQ(findBuiltInCrystal("Diamond"), nullptr);
    EXPECT_EQ(designedCrystal(0), nullptr);
    EXPECT_EQ(designedCrystal(7), nullptr);

    // The list of every crystal with its sets: each set once, in record order.
    const std::vector<BuiltInConstantSet> listed = builtInConstantSets();
    ASSERT_EQ(listed.size(), sets);
    EXPECT_EQ(listed.front().crystal->name, "Si");
    EXPECT_EQ(listed.front().constants->set, ConstantSet::Designed);
    EXPECT_EQ(listed[1].constants->set, ConstantSet::Literature);
    EXPECT_EQ(listed.back().crystal->name, "InAs");
}

} // namespace
} // namespace quibrel
