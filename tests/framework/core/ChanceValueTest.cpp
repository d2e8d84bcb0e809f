/*
 * Draws many times from ChanceValue with a fixed random seed and counts the successes, then checks
 * its copy and text forms.
 */
#include "framework/core/ChanceValue.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::Extentions::ChanceValue;

int Successes(float i_Chance, int i_Draws) {
    const ChanceValue chance(i_Chance);
    int successes = 0;
    for (int i = 0; i < i_Draws; ++i) successes += chance.Value() ? 1 : 0;
    return successes;
}

TEST(ChanceValueTest, TheEditorsEndsMeanNeverAndAlways) {
    engine::Random::InitState(5);
    // The ends lie just outside 0 to 1, so no draw at all may go the other way.
    EXPECT_EQ(Successes(-0.01f, 2000), 0);
    EXPECT_EQ(Successes(1.01f, 2000), 2000);
}

TEST(ChanceValueTest, SucceedsAboutAsOftenAsItsChance) {
    engine::Random::InitState(5);
    const int successes = Successes(0.25f, 4000);
    // The expected count is 4000 * 0.25 = 1000. The margin of 150 is over five standard deviations
    // (about 27 each).
    EXPECT_GT(successes, 850);
    EXPECT_LT(successes, 1150);
}

TEST(ChanceValueTest, CloneAndTextCarryTheChance) {
    EXPECT_EQ(ChanceValue().Chance, 0.0f);
    EXPECT_EQ(ChanceValue(0.4f).Clone().Chance, 0.4f);
    EXPECT_EQ(ChanceValue(0.25f).ToString(), "ChanceValue chance = 0.25");
}

}  // namespace
