#include <cmath>

#include <gtest/gtest.h>

#include "engine/run_check.h"

namespace quibrel {
namespace {

RunParameters temperatures(double start, double end, double step) {
    RunParameters p;
    p.tStart = start;
    p.tEnd = end;
    p.tStep = step;
    return p;
}

TEST(RunCheck, TemperatureTestsInOrder) {
    const struct {
        RunParameters parameters;
        RunCheck expected;
    } cases[] = {
        {temperatures(10, 700, 1), RunCheck::Passed},
        {temperatures(-5, -1, 1), RunCheck::NegativeStart},
        {temperatures(10, -1, 1), RunCheck::NegativeEnd},
        {temperatures(20, 15, 1), RunCheck::EndBeforeStart},
        {temperatures(9.99, 700, 1), RunCheck::StartTooLow},
        {temperatures(10, 1000, 1), RunCheck::Passed},
        {temperatures(10, 1000.01, 1), RunCheck::EndTooHigh},
        {temperatures(10, 700, 0.1), RunCheck::Passed},
        {temperatures(10, 700, 0.09), RunCheck::StepTooSmall},
        {temperatures(10, 700, 0), RunCheck::StepTooSmall},
        {temperatures(10, 700, -1), RunCheck::StepTooSmall},
        {temperatures(10, 700, NAN), RunCheck::StepTooSmall},
        {temperatures(NAN, 700, 1), RunCheck::NegativeStart},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkRunParameters(c.parameters), c.expected)
            << c.parameters.tStart << " " << c.parameters.tEnd << " " << c.parameters.tStep;
    }
}

TEST(RunCheck, IntrinsicComparesOnlyTheFirstRowsInSIUnits) {
    RunParameters p;
    EXPECT_TRUE(isIntrinsicCase(p)); // both zero
    p.nd1 = 1e15;
    p.na1 = 1e15;
    p.nd2 = 5e15;
    EXPECT_TRUE(isIntrinsicCase(p));
    p.na1 = 1e16;
    EXPECT_FALSE(isIntrinsicCase(p));
}

TEST(RunCheck, DensityBeyondTheDoubleRangeInPerCubicMetreIsRefused) {
    RunParameters p;
    p.nd1 = 1e302;
    EXPECT_NO_THROW(toDopantSet(p));
    p.na2 = -1e303;
    EXPECT_THROW(toDopantSet(p), std::overflow_error);
}

} // namespace
} // namespace quibrel
