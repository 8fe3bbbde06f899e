// Kept runs are told apart by their labels: the crystal and the rows that are on.
#include <gtest/gtest.h>

#include "results/run_label.h"

namespace quibrel {
namespace {

RunParameters onlyRows(MaterialCode material, double nd1, double dEd1, double na1, double dEa1) {
    return {.tStart = 10,
            .tEnd = 700,
            .tStep = 1,
            .dEd1 = dEd1,
            .dEa1 = dEa1,
            .nd1 = nd1,
            .na1 = na1,
            .material = material};
}

TEST(RunLabel, NamesTheCrystalAndTheRowsThatAreOn) {
    RunParameters all = onlyRows(kGermanium, 2e15, 39, 1e15, 45);
    all.nd2 = 2.5e14;
    all.dEd2 = 100.5;
    all.na2 = 1e13;
    all.dEa2 = 0.25;
    const struct {
        RunParameters parameters;
        const char* label;
    } cases[] = {
        {onlyRows(kSilicon, 1e16, 45, 0, 0), "Si ND1=1E16 ⊿ED1=45"},
        {onlyRows(kGalliumArsenide, 0, 0, 3e17, 26), "GaAs NA1=3E17 ⊿EA1=26"},
        {onlyRows(kSilicon, 1e16, 39, 1e15, 45), "Si ND1=1E16 ⊿ED1=39 NA1=1E15 ⊿EA1=45"},
        // Densities briefly, whatever their size; levels as typed.
        {all, "Ge ND1=2E15 ⊿ED1=39 ND2=2.5E14 ⊿ED2=100.5 NA1=1E15 ⊿EA1=45 NA2=1E13 ⊿EA2=0.25"},
        {onlyRows(kSilicon, 1.5e-7, 39, 12346, 45), "Si ND1=1.5E-7 ⊿ED1=39 NA1=1.235E4 ⊿EA1=45"},
        // A level typed into a row left off does not count; a density of 0 is off.
        {onlyRows(kSilicon, 0, 45, 123456789012345678.0, 0), "Si NA1=1.235E17 ⊿EA1=0"},
        {onlyRows(7, 0, 0, 0, 0), "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runLabel({c.parameters, {{}, Statistics::Boltzmann}}), c.label);
    }
}

TEST(RunLabel, AFermiDiracRunStandsApartFromTheDesignedModel) {
    EXPECT_EQ(runLabel({onlyRows(kSilicon, 1e19, 45, 0, 0), {{}, Statistics::FermiDirac}}),
              "Si ND1=1E19 ⊿ED1=45 FD");
}

TEST(RunLabel, ACrystalBeyondTheDesignedSampleGoesByItsName) {
    const struct {
        MaterialChoice choice;
        MaterialCode code;
        const char* label;
    } cases[] = {
        {{"4H-SiC", ConstantSet::Literature, {}}, 0, "4H-SiC NA1=1E17 ⊿EA1=230"},
        {{"My SiC", ConstantSet::Designed, {}}, 0, "My SiC NA1=1E17 ⊿EA1=230"},
        {{"", ConstantSet::Literature, {}}, kSilicon, "Si 文献値 NA1=1E17 ⊿EA1=230"},
    };
    for (const auto& c : cases) {
        RunModel model{{}, Statistics::Boltzmann};
        model.choice = c.choice;
        EXPECT_EQ(runLabel({onlyRows(c.code, 0, 0, 1e17, 230), model}), c.label);
    }
}

} // namespace
} // namespace quibrel
