// The input panel's rules, read without any widget: the rows' switches, the designed impurity
// presets and the default parameter sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/input_panel/impurity_presets.h"
#include "commands/input_panel/panel_rules.h"
#include "commands/load_command.h"

namespace quibrel {
namespace {

// The dopant row whose list a combo box of the design is.
int rowOf(std::string_view comboBox) {
    return comboBox.back() - '0';
}

TEST(InputPanelRules, ImpurityPresetsMatchExactlyAndCaseSensitively) {
    const struct {
        const char* comboBox;
        const char* text;
        const char* level; // nullptr: nothing written
    } cases[] = {
        {"ComboBox1", "Li", "33"},          {"ComboBox1", "Sb", "39"},
        {"ComboBox1", "P", "45"},           {"ComboBox1", "As", "54"},
        {"ComboBox3", "Ga", "72"},          {"ComboBox3", "Al", "67"},
        {"ComboBox3", "B", "45"},           {"ComboBox3", "In", "16"},
        {"ComboBox1", "sb", nullptr},       {"ComboBox1", "Sb ", nullptr},
        {"ComboBox1", "指定なし", nullptr}, {"ComboBox1", "", nullptr},
        {"ComboBox3", "P", nullptr},        {"ComboBox2", "Sb", nullptr},
    };
    for (const auto& c : cases) {
        const auto level = impurityLevel(designedImpurityPresets(), rowOf(c.comboBox), c.text);
        if (c.level == nullptr) {
            EXPECT_FALSE(level.has_value()) << c.comboBox << " " << c.text;
        } else {
            EXPECT_EQ(level, c.level) << c.comboBox << " " << c.text;
        }
    }
}

TEST(InputPanelRules, SwitchingAFirstRowOffLeavesItsSecondRowsStateAlone) {
    for (const int row : {1, 3}) {
        SCOPED_TRACE(row);
        const RowChange change = dopantRowChange(row);
        const std::string_view secondLevel = row == 1 ? "Edit2" : "Edit4";
        const std::string_view secondCombo = row == 1 ? "ComboBox2" : "ComboBox4";
        for (const RowEffect& effect : change.switchOff) {
            if (effect.control == secondLevel) {
                EXPECT_EQ(effect.action, RowAction::ZeroText) << "text only, never read-only";
            }
            EXPECT_NE(effect.control, secondCombo);
        }
        for (const RowEffect& effect : change.switchOn) {
            EXPECT_NE(effect.control, secondLevel) << "switching on keeps the second row's texts";
        }
    }
    EXPECT_TRUE(dopantRowChange(0).switchOn.empty());
    EXPECT_TRUE(dopantRowChange(5).switchOff.empty());
}

TEST(InputPanelRules, DefaultSetsNeverTouchTheTemperaturesAndSetOneLeavesTheAcceptors) {
    for (int number = 1; number <= 4; ++number) {
        for (const auto& [control, text] : defaultParameterSet(number).texts) {
            EXPECT_FALSE(control == "Edit11" || control == "Edit12" || control == "Edit13");
        }
    }
    const DefaultParameterSet& one = defaultParameterSet(1);
    EXPECT_EQ(one.checkBoxes, std::vector<std::string_view>{"CheckBox1"});
    EXPECT_TRUE(std::none_of(one.texts.begin(), one.texts.end(),
                             [](const auto& entry) { return entry.first == "Edit3"; }));
    EXPECT_EQ(defaultParameterSet(4).checkBoxes.size(), 4u);
    EXPECT_THROW(defaultParameterSet(5), std::out_of_range);
}

TEST(InputPanelRules, TheDesignNamesOfTheEditsAndBoxes) {
    EXPECT_EQ(numberFieldOf("Edit11"), 0);
    EXPECT_EQ(numberFieldOf("Edit13"), 2);
    EXPECT_EQ(numberFieldOf("Edit1"), kFirstLevelField);
    EXPECT_EQ(numberFieldOf("Edit5"), kFirstDensityField);
    EXPECT_EQ(numberFieldOf("Edit8"), 10);
    EXPECT_FALSE(numberFieldOf("Edit9").has_value()) << "the carrier display is no input";
    EXPECT_FALSE(numberFieldOf("ComboBox1").has_value());
    EXPECT_EQ(dopantRowOf("CheckBox4"), 4);
    EXPECT_FALSE(dopantRowOf("CheckBox5").has_value()) << "a settings option, not a row";
}

} // namespace
} // namespace quibrel
