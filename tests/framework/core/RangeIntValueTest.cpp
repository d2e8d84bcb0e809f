/*
 * Checks the integer range: inclusive random draws, the one-argument and default forms, copying,
 * and text output.
 */
#include "framework/core/BasicRangeValue.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using CopperleafSDK::Extentions::RangeIntValue;

TEST(RangeIntValueTest, ValueIncludesBothEndsAndNothingBeyond) {
    engine::Random::InitState(11);
    std::set<int> drawn;
    // 600 seeded draws over three values, enough for both ends to turn up; an exclusive upper end
    // would lose 4.
    for (int i = 0; i < 600; ++i) drawn.insert(RangeIntValue(2, 4).Value());
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

TEST(RangeIntValueTest, ASingleValueRangeAlwaysGivesIt) {
    // One argument sets both ends.
    EXPECT_EQ(RangeIntValue(-3).Value(), -3);
    EXPECT_EQ(RangeIntValue().Value(), 0);
}

TEST(RangeIntValueTest, CloneCopiesBothEnds) {
    const RangeIntValue clone = RangeIntValue(1, 9).Clone();
    EXPECT_EQ(clone.Min, 1);
    EXPECT_EQ(clone.Max, 9);
}

TEST(RangeIntValueTest, TextFormNamesBothEnds) {
    EXPECT_EQ(RangeIntValue(2, 4).ToString(), "RangeIntValue min = 2 max = 4");
    EXPECT_EQ(RangeIntValue(-1, 0).ToString(), "RangeIntValue min = -1 max = 0");
}

}  // namespace
