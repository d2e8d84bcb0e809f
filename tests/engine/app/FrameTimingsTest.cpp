#include "engine/app/FrameTimings.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimingsTest, TheWholeFrameCountsTheSwapAndTheShownFramesGiveTheDisplayRate) {
    engine::FrameTimings timings;
    EXPECT_EQ(timings.DisplayedPerSecond(), 0.0);
    // Ten frames shown 1/30 s apart, the swap taking most of each.
    for (int i = 0; i < 10; ++i) {
        timings.Add(0.5, 2.0 + i * 0.1, 25.0 + i, 11, 1.0 + i / 30.0);
    }
    EXPECT_EQ(timings.Count(), 10);
    EXPECT_NEAR(timings.DisplayedPerSecond(), 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(timings.Swap().P50, 29.0);
    EXPECT_DOUBLE_EQ(timings.Drawing().P99, 2.9);
    // Sorted whole frames are 27.5 + 1.1 i: the 95th and 99th are both the slowest.
    EXPECT_DOUBLE_EQ(timings.Total().P50, 0.5 + 2.4 + 29.0);
    EXPECT_DOUBLE_EQ(timings.Total().P95, 0.5 + 2.9 + 34.0);
    EXPECT_DOUBLE_EQ(timings.Total().P99, 0.5 + 2.9 + 34.0);

    engine::FrameTimings one;
    one.Add(1.0, 1.0, 1.0, 3, 5.0);
    EXPECT_EQ(one.DisplayedPerSecond(), 0.0);  // a single frame has no rate
}

}  // namespace
