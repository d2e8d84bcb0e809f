/*
 * Checks the float range: how its constructors fill both ends, that random draws stay inside and
 * cover it, and how it is written as text.
 */
#include "framework/core/BasicRangeValue.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::Extentions::RangeValue;

TEST(RangeValueTest, ConstructorsSetBothEnds) {
    EXPECT_EQ(RangeValue().Min, 0.0f);
    EXPECT_EQ(RangeValue().Max, 0.0f);
    EXPECT_EQ(RangeValue(2.5f).Min, 2.5f);
    EXPECT_EQ(RangeValue(2.5f).Max, 2.5f);
    const RangeValue range(-1, 3);
    const RangeValue clone = range.Clone();
    EXPECT_EQ(clone.Min, -1.0f);
    EXPECT_EQ(clone.Max, 3.0f);
}

TEST(RangeValueTest, ValueStaysWithinBothEnds) {
    engine::Random::InitState(3);
    const RangeValue range(-2, 0.5f);
    // Start beyond any possible draw, so the first value replaces both.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        const float value = range.Value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, -2.0f);
    EXPECT_LE(highest, 0.5f);
    // Each margin is 0.1 of a range 2.5 wide, or 4%, which 2000 evenly spread draws would
    // practically never miss.
    EXPECT_LT(lowest, -1.9f);  // the draw covers the range
    EXPECT_GT(highest, 0.4f);
    EXPECT_EQ(RangeValue(4).Value(), 4.0f);
}

struct TextCase {
    float Min;
    float Max;
    const char* Text;
};

class RangeValueTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RangeValueTextTest, WritesBothEndsInTheirShortestForm) {
    EXPECT_EQ(RangeValue(GetParam().Min, GetParam().Max).ToString(), GetParam().Text);
}

// Whole numbers carry no decimal point, and 0.1f is written "0.1" rather than with the extra
// digits it shows when widened to double.
INSTANTIATE_TEST_SUITE_P(Texts, RangeValueTextTest,
                         testing::Values(TextCase{0.5f, 1, "RangeValue min = 0.5 max = 1"},
                                         TextCase{-0.01f, 1.01f, "RangeValue min = -0.01 max = 1.01"},
                                         TextCase{0, 2600, "RangeValue min = 0 max = 2600"},
                                         TextCase{0.1f, 0.3f, "RangeValue min = 0.1 max = 0.3"}));

}  // namespace
