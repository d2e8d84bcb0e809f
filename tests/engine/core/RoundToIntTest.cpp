/*
 * Runs a table of doubles through the rounding to int and to long long and compares both results
 * with the row's expected values. Each row becomes a test of its own, named after its Name.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

struct RoundCase {
    const char* Name;
    double Value;
    int AsInt;
    long long AsLong;
};

class RoundToIntTest : public testing::TestWithParam<RoundCase> {};

// A configured number of any size becomes a damage or a label without an out-of-range cast.
TEST_P(RoundToIntTest, RoundsHalvesToEvenAndHoldsToTheRange) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(engine::math::RoundToInt(c.Value), c.AsInt);
    EXPECT_EQ(engine::math::RoundToLong(c.Value), c.AsLong);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// 2147483647.5 lies halfway and goes to the even 2147483648, one past INT_MAX, so the int is held
// while the long long takes it whole. -2147483648.4 rounds back into range.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToIntTest,
    testing::Values(RoundCase{"Ordinary", 41.6, 42, 42}, RoundCase{"HalfToEven", 2.5, 2, 2},
                    RoundCase{"NegativeHalf", -3.5, -4, -4}, RoundCase{"NotANumber", std::nan(""), 0, 0},
                    RoundCase{"JustAboveInt", 2147483647.5, INT_MAX, 2147483648LL},
                    RoundCase{"JustBelowInt", -2147483648.4, INT_MIN, -2147483648LL},
                    RoundCase{"Huge", 1e30, INT_MAX, LLONG_MAX}, RoundCase{"Infinite", kInf, INT_MAX, LLONG_MAX},
                    RoundCase{"NegativeInfinite", -kInf, INT_MIN, LLONG_MIN}),
    [](const testing::TestParamInfo<RoundCase>& info) { return info.param.Name; });

}  // namespace
