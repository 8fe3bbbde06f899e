// The input panel's model without any window: what each action and each loaded file leaves in
// it, as the window shows it and as a run reads it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/input_panel/input_panel.h"
#include "engine/built_in_crystals.h"
#include "engine/material_resolution.h"
#include "files/constant_key_names.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

void loadText(const std::string& bytes, InputPanel& panel) {
    std::istringstream in(bytes);
    ParameterLineReader reader(in);
    loadParameters(reader, panel);
}

// The worked example's twelve lines with material code `code` and then `more` lines.
std::string exampleFile(int code, const std::string& more = "") {
    std::string text = testing::kWorkedExampleFile;
    text.replace(text.size() - 3, 1, std::to_string(code));
    return text + more;
}

TEST(InputPanel, StartsAsTheWindowStarts) {
    const InputPanel panel;
    const std::array<std::string, 11> texts{"10", "700", "1", "0", "0", "0",
                                            "0",  "0",   "0", "0", "0"};
    EXPECT_EQ(panel.texts(), texts);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(panel.rowOn(row));
    }
    EXPECT_EQ(panel.material().code(), kSilicon);
    EXPECT_EQ(panel.material().sampleTicked(), kSilicon);
    EXPECT_EQ(panel.material().constants(), materialConstantsFor(kSilicon));
    EXPECT_TRUE(isDesignedChoice(panel.material().choice()));
    EXPECT_EQ(panel.statistics(), Statistics::Boltzmann);
    EXPECT_EQ(panel.intrinsicRuns(), IntrinsicRuns::Refused);
}

// The rows' switches change the texts as the window's edits change.
TEST(InputPanel, RowSwitchesEmptyAndZeroTheirTexts) {
    InputPanel panel;
    panel.setRowOn(1, true);
    panel.setRowOn(2, true);
    EXPECT_EQ(panel.text(kFirstLevelField), "");
    EXPECT_EQ(panel.text(kFirstDensityField + 1), "");
    panel.setNumberText(kFirstLevelField + 1, "100");
    panel.setRowOn(1, false);
    EXPECT_EQ(panel.text(kFirstLevelField), "0");
    EXPECT_EQ(panel.text(kFirstLevelField + 1), "0") << "the second row's edits are zeroed";
    EXPECT_TRUE(panel.rowOn(2)) << "and its box keeps its tick";
    EXPECT_FALSE(panel.runInputs().firstDonorOn);

    panel.setRowOn(3, true);
    panel.setNumberText(kFirstLevelField + 2, "45");
    panel.switchRowOn(3); // a file's level on a row already on keeps the texts
    EXPECT_EQ(panel.text(kFirstLevelField + 2), "45");
    EXPECT_THROW(panel.setRowOn(5, true), std::out_of_range);
}

TEST(InputPanel, ImpurityPresetsFollowTheCrystal) {
    const struct {
        const char* crystal; // empty: the designed Si
        int row;
        const char* picked;
        const char* level; // nullptr: the level is left as it was ("0")
    } cases[] = {
        {"", 1, "Sb", "39"},          {"", 3, "In", "16"},        {"", 1, "N", nullptr},
        {"", 2, "Sb", nullptr},       {"4H-SiC", 1, "N", "61.4"}, {"4H-SiC", 3, "Al", "200"},
        {"4H-SiC", 1, "Sb", nullptr}, {"GaN", 1, "Sb", nullptr},  {"My own", 1, "Sb", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.crystal) + " " + c.picked);
        InputPanel panel;
        if (*c.crystal != '\0') {
            panel.material().choose(0, {c.crystal, ConstantSet::Designed, {}});
        }
        EXPECT_EQ(panel.pickImpurity(c.row, c.picked), c.level != nullptr);
        EXPECT_EQ(panel.text(kFirstLevelField + c.row - 1), c.level ? c.level : "0");
    }
    // Si's literature constants take Si's record's presets, not the designed ones.
    InputPanel literature;
    literature.material().chooseBuiltIn("Si", ConstantSet::Literature);
    EXPECT_TRUE(literature.pickImpurity(1, "P"));
    EXPECT_NE(literature.text(kFirstLevelField), "45");
    EXPECT_EQ(designedImpurityPresets().donors.size(), 4u);
}

// What a loaded file leaves: the crystal, the constants and the sample button, as the window
// shows them after Open, so that the next Run computes what the replay did.
TEST(InputPanel, AFilesCrystalConstantsAndOptionsStayForTheNextRun) {
    const std::string gap = std::string(constantKeyName(ConstantKey::GapAtZero).name);
    const struct {
        std::string file;
        MaterialCode code;
        MaterialCode ticked;
        const char* crystal;
        ConstantSet set;
        IntrinsicRuns intrinsic;
        std::optional<MaterialConstants> constants;
    } cases[] = {
        {exampleFile(2), 2, 2, "", ConstantSet::Designed, IntrinsicRuns::Refused,
         materialConstantsFor(kGermanium)},
        {exampleFile(1, "constants=literature\r\n"), 1, 1, "", ConstantSet::Literature,
         IntrinsicRuns::Refused, materialConstantsOf(1, {"", ConstantSet::Literature, {}})},
        {exampleFile(0, "crystal=4H-SiC\r\n"), 0, 0, "4H-SiC", ConstantSet::Designed,
         IntrinsicRuns::Refused, materialConstantsOf(0, {"4H-SiC", ConstantSet::Designed, {}})},
        {exampleFile(1, "intrinsic=allowed\r\n"), 1, 1, "", ConstantSet::Designed,
         IntrinsicRuns::Computed, materialConstantsFor(kSilicon)},
        // A code without a crystal keeps the sample on show, its button and its constants.
        {exampleFile(7), 7, 1, "", ConstantSet::Designed, IntrinsicRuns::Refused,
         materialConstantsFor(kSilicon)},
        {exampleFile(7, "crystal=GaN\r\n"), 7, 0, "GaN", ConstantSet::Designed,
         IntrinsicRuns::Refused, materialConstantsOf(7, {"GaN", ConstantSet::Designed, {}})},
        {exampleFile(3, gap + "=1.5\r\n"), 3, 3, "", ConstantSet::Designed, IntrinsicRuns::Refused,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(testing::kWorkedExampleFile.size() - 3));
        InputPanel panel;
        loadText(c.file, panel);
        const RunInputs inputs = panel.runInputs();
        EXPECT_EQ(inputs.material, c.code);
        EXPECT_EQ(panel.material().sampleTicked(), c.ticked);
        EXPECT_EQ(inputs.model.choice.crystal, c.crystal);
        EXPECT_EQ(inputs.model.choice.set, c.set);
        EXPECT_EQ(inputs.model.intrinsic, c.intrinsic);
        if (c.constants) {
            EXPECT_EQ(inputs.model.constants, *c.constants);
        } else {
            // The override, converted as the engine converts it: 1.5 eV in place of the design.
            EXPECT_EQ(
                inputs.model.choice.overrides[static_cast<std::size_t>(ConstantKey::GapAtZero)],
                1.5);
            EXPECT_NE(inputs.model.constants, materialConstantsFor(kGalliumArsenide));
        }
    }
}

// The page's crystal list and the material window choose a built-in crystal by its name.
TEST(MaterialSelection, ABuiltInCrystalByName) {
    for (const CrystalRecord& crystal : builtInCrystals()) {
        SCOPED_TRACE(crystal.name);
        MaterialSelection selection;
        ASSERT_TRUE(selection.chooseBuiltIn(crystal.name, crystal.sets.back().set));
        EXPECT_EQ(selection.code(), crystal.code);
        EXPECT_EQ(selection.sampleTicked(), crystal.code);
        EXPECT_EQ(selection.crystalName(), crystal.name);
        EXPECT_EQ(selection.constants(), materialConstantsOf(selection.code(), selection.choice()));
    }
    MaterialSelection selection;
    EXPECT_FALSE(selection.chooseBuiltIn("Diamond", ConstantSet::Literature));
    EXPECT_EQ(selection.code(), kSilicon);
    EXPECT_THROW(selection.selectSample(7), std::invalid_argument);
    EXPECT_EQ(selection.code(), kSilicon);
}

// A sample button keeps the literature set the material window chose, and drops a crystal
// beyond the three.
TEST(MaterialSelection, ASampleButtonKeepsTheSetButNotAnAddedCrystal) {
    MaterialSelection selection;
    selection.chooseBuiltIn("Si", ConstantSet::Literature);
    selection.selectSample(kGermanium);
    EXPECT_EQ(selection.choice().set, ConstantSet::Literature);
    EXPECT_EQ(selection.constants(), materialConstantsOf(kGermanium, selection.choice()));
    selection.chooseBuiltIn("InP", ConstantSet::Literature);
    EXPECT_EQ(selection.sampleTicked(), 0);
    selection.selectSample(kSilicon);
    EXPECT_TRUE(isDesignedChoice(selection.choice()));
    EXPECT_EQ(selection.constants(), materialConstantsFor(kSilicon));
}

} // namespace
} // namespace quibrel
