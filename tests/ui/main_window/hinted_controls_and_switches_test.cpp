// The settings panel's hinted controls and the view switches' tables, read without any widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ui/main_window/chart_view_switches.h"
#include "ui/main_window/hinted_input_controls.h"

namespace quibrel::ui {
namespace {

TEST(InputPanelRules, ThirtyHintsCanBeSwitchedOffButNotTheSampleFrames) {
    const auto& controls = hintedInputControls();
    EXPECT_EQ(controls.size(), 30u);
    EXPECT_EQ(std::set<std::string_view>(controls.begin(), controls.end()).size(), 30u);
    EXPECT_EQ(std::count(controls.begin(), controls.end(), "RadioGroup1"), 0);
}

TEST(ChartViewSwitches, FourViewsOfTheCarrierSheetAndTwoOfTheFermiSheet) {
    using Seen = std::vector<std::string_view>;
    EXPECT_EQ(carrierChartsSeen(false, false), (Seen{"Chart1", "Chart4"}));
    EXPECT_EQ(carrierChartsSeen(false, true), (Seen{"Chart5", "Chart6"}));
    EXPECT_EQ(carrierChartsSeen(true, false), (Seen{"Chart8", "Label43", "Label44"}));
    EXPECT_EQ(carrierChartsSeen(true, true), (Seen{"Chart7", "Label43", "Label44"}));
    EXPECT_EQ(fermiChartSeen(false), "Chart3");
    EXPECT_EQ(fermiChartSeen(true), "Chart2");
}

} // namespace
} // namespace quibrel::ui
