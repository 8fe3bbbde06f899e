#include <cmath>

#include <gtest/gtest.h>

#include "engine/run_check.h"
#include "tests/support/run_parameters.h"

namespace quibrel {
namespace {

using testing::sweepOver;

TEST(RunCheck, TemperatureTestsInOrder) {
    const struct {
        RunParameters parameters;
        RunCheck expected;
    } cases[] = {
        {sweepOver(10, 700, 1), RunCheck::Passed},
        {sweepOver(-5, -1, 1), RunCheck::NegativeStart},
        {sweepOver(10, -1, 1), RunCheck::NegativeEnd},
        {sweepOver(20, 15, 1), RunCheck::EndBeforeStart},
        {sweepOver(9.99, 700, 1), RunCheck::StartTooLow},
        {sweepOver(10, 1000, 1), RunCheck::Passed},
        {sweepOver(10, 1000.01, 1), RunCheck::EndTooHigh},
        {sweepOver(10, 700, 0.1), RunCheck::Passed},
        {sweepOver(10, 700, 0.09), RunCheck::StepTooSmall},
        {sweepOver(10, 700, 0), RunCheck::StepTooSmall},
        {sweepOver(10, 700, -1), RunCheck::StepTooSmall},
        {sweepOver(10, 700, NAN), RunCheck::StepTooSmall},
        {sweepOver(NAN, 700, 1), RunCheck::NegativeStart},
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
    RunParameters p{.nd1 = 1e302};
    EXPECT_NO_THROW(toDopantSet(p));
    p.na2 = -1e303;
    EXPECT_THROW(toDopantSet(p), std::overflow_error);
}

} // namespace
} // namespace quibrel
