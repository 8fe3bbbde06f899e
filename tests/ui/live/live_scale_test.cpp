// The live sliders' scales: positions to the texts the edits show, and back.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "files/number_format.h"
#include "ui/live/live_scale.h"

namespace quibrel::ui {
namespace {

TEST(LiveScaleTest, DensityPositionsReadAsGeneralForms) {
    const struct {
        int position;
        const char* text;
    } cases[] = {
        // Up to 1e15 the general form writes every digit.
        {0, "10000000000"},  {1, "11000000000"}, {19, "89000000000"}, {99, "890000000000000"},
        {100, "1E15"},       {101, "1.1E15"},    {106, "2E15"},       {108, "2.5E15"},
        {114, "5E15"},       {120, "1E16"},      {219, "8.9E20"},     {220, "1E21"},
        {-5, "10000000000"}, {999, "1E21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(densityText(c.position), c.text) << c.position;
    }
}

// Every step is a two-digit value within half a step of 10^(10 + position/20), reads back
// as itself through the number forms, and brings its slider back to the same place.
TEST(LiveScaleTest, EveryDensityStepRoundTrips) {
    for (int position = 0; position < kDensityPositions; ++position) {
        const std::string text = densityText(position);
        const double value = ParseNumber(text);
        EXPECT_EQ(FormatGeneral(value), text) << position;
        EXPECT_NEAR(std::log10(value), 10.0 + position / 20.0, 0.025) << text;
        EXPECT_EQ(densityPosition(text), position) << text;
    }
}

TEST(LiveScaleTest, TypedDensitiesPlaceTheSliderNearest) {
    const struct {
        const char* text;
        int position;
    } cases[] = {
        {"2e15", 106}, {"1e16", 120}, {"1.9e15", 106}, {"1.75e15", 105}, {"9.6e15", 120},
        {"1E10", 0},   {"5e9", 0},    {"0", 0},        {"-1e15", 0},     {"abc", 0},
        {"", 0},       {"1e30", 220}, {"1e21", 220},   {" 3.2E12 ", 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(densityPosition(c.text), c.position) << c.text;
    }
}

TEST(LiveScaleTest, LevelsAreWholeMilliElectronVolts) {
    EXPECT_EQ(levelText(0), "0");
    EXPECT_EQ(levelText(39), "39");
    EXPECT_EQ(levelText(1120), "1120");
    const struct {
        const char* text;
        int position;
    } cases[] = {
        {"39", 39}, {"39.6", 40}, {"44.4", 44}, {"-3", 0}, {"5000", 1170}, {"x", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelPosition(c.text, 1170), c.position) << c.text;
    }
    EXPECT_EQ(highestLevelPosition(1.17), 1170);
    EXPECT_EQ(highestLevelPosition(0.7437), 743);
    EXPECT_EQ(highestLevelPosition(0.0), 0);
    EXPECT_EQ(highestLevelPosition(-1.0), 0);
}

} // namespace
} // namespace quibrel::ui
