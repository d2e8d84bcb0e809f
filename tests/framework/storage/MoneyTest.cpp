/*
 * Pins down which amount Money holds for a given double: rounded to hundredths, limited to 9e16
 * either way, and zero for NaN. A table feeds the rounding cases through both ways of constructing
 * a Money, and single tests cover copying, the empty amount and the limits. Comparisons are exact,
 * so a held value must be the very double that the expected literal gives.
 */
#include "framework/storage/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace CopperleafSDK {
namespace {

struct RoundingCase {
    double Given;
    double Held;
};

class MoneyRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

// Halves go away from zero on the decimal digits, even where the nearest double of the half
// lies below it (1.005, 2.675, 1.255) or above it (0.125 is exact).
TEST_P(MoneyRoundingTest, RoundsToHundredthsHalvesAwayFromZero) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(Money(c.Given).Value(), c.Held);
    // Copy initialisation compiles only while the constructor from double is not explicit; it must
    // round just as the direct call does.
    const Money converted = c.Given;
    EXPECT_EQ(converted.Value(), c.Held);
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyRoundingTest,
                         ::testing::Values(RoundingCase{1.005, 1.01}, RoundingCase{-1.005, -1.01},
                                           RoundingCase{2.675, 2.68}, RoundingCase{-2.675, -2.68},
                                           RoundingCase{1.255, 1.26}, RoundingCase{0.125, 0.13},
                                           RoundingCase{0.005, 0.01}, RoundingCase{-0.005, -0.01},
                                           RoundingCase{0.0049999, 0.0}, RoundingCase{1.0049999999, 1.0},
                                           RoundingCase{1.994, 1.99}, RoundingCase{9.995, 10.0},
                                           RoundingCase{-9.995, -10.0}, RoundingCase{12.3, 12.3},
                                           RoundingCase{0.0, 0.0}, RoundingCase{-0.0, 0.0},
                                           RoundingCase{1e-300, 0.0}, RoundingCase{5e-324, 0.0},
                                           RoundingCase{123456789.125, 123456789.13},
                                           RoundingCase{1e15, 1e15}));

TEST(MoneyTest, ACopyHoldsTheSameAmountAndConvertsBackUnchanged) {
    const Money original = 3.14159;
    const Money copy = original;

    EXPECT_EQ(copy.Value(), 3.14);
    const double asDouble = copy;
    EXPECT_EQ(asDouble, 3.14);
    EXPECT_EQ(Money(copy + 0.0).Value(), 3.14) << "rounding an already rounded amount changes nothing";
}

TEST(MoneyTest, NothingIsZero) {
    EXPECT_EQ(Money().Value(), 0.0);
    // NaN equals nothing, itself included, so a held NaN would fail this comparison.
    EXPECT_EQ(Money(std::numeric_limits<double>::quiet_NaN()).Value(), 0.0);
}

TEST(MoneyTest, AmountsBeyondTheLimitAreHeldAtIt) {
    EXPECT_EQ(Money(1e300).Value(), 9e16);
    EXPECT_EQ(Money(std::numeric_limits<double>::infinity()).Value(), 9e16);
    EXPECT_EQ(Money(-std::numeric_limits<double>::infinity()).Value(), -9e16);
    // Just inside the limit, so the amount comes back unchanged.
    EXPECT_EQ(Money(8.9e16).Value(), 8.9e16);
}

}  // namespace
}  // namespace CopperleafSDK
