#include <gtest/gtest.h>

#include "engine/material.h"
#include "engine/units.h"

namespace quibrel {
namespace {

TEST(Units, ConversionsMatchTheirReferenceValues) {
    EXPECT_EQ(jouleToEv(materialConstantsFor(kSilicon).gapAtZero), 1.17);
    EXPECT_NEAR(meVToJoule(39), 6.2478e-21, 2e-36);
    EXPECT_EQ(perCm3ToPerM3(1e16), 1e22);
    EXPECT_EQ(perM3ToPerCm3(perCm3ToPerM3(1e16)), 1e16);
}

} // namespace
} // namespace quibrel
