#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, AnEmptyCurveIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve single({{2, 5, 1, 1}});
    EXPECT_EQ(single.Evaluate(-10), 5.0f);
    EXPECT_EQ(single.Evaluate(2), 5.0f);
    EXPECT_EQ(single.Evaluate(10), 5.0f);
}

TEST(AnimationCurveTest, ClampsToTheEndValuesOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_EQ(curve.Evaluate(0), 10.0f);
    EXPECT_EQ(curve.Evaluate(1), 10.0f);
    EXPECT_EQ(curve.Evaluate(3), 20.0f);
    EXPECT_EQ(curve.Evaluate(99), 20.0f);
}

struct CurvePoint {
    float Time;
    float Value;
};

class HermiteTest : public testing::TestWithParam<CurvePoint> {};

// Two keys with flat tangents: the smoothstep 3s² - 2s³ from 0 to 1.
TEST_P(HermiteTest, FlatTangentsEaseInAndOut) {
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(curve.Evaluate(GetParam().Time), GetParam().Value, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Points, HermiteTest,
                         testing::Values(CurvePoint{0.25f, 0.15625f}, CurvePoint{0.5f, 0.5f}, CurvePoint{0.75f, 0.84375f}));

TEST(AnimationCurveTest, TangentsScaleWithTheSegmentLength) {
    // Slope 2 on both sides over a segment of length 2 is the straight line v = 2t.
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 4, 2, 0}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 3.0f, 1e-6f);
}

TEST(AnimationCurveTest, PicksTheSegmentAroundTheTimeWhateverOrderTheKeysCameIn) {
    AnimationCurve curve({{2, 0, 0, 0}, {0, 0, 0, 0}});
    curve.AddKey({1, 10, 0, 0});
    EXPECT_EQ(curve.Keys()[1].Time, 1.0f);
    EXPECT_EQ(curve.Evaluate(1), 10.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 5.0f, 1e-5f);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheLeftValue) {
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0, 1, 0, step}, {1, 3, 0, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
}

// A NaN time passes both range checks; a NaN key time leaves the keys unordered. Neither may
// read outside the keys, and each gives one of the curve's own values.
TEST(AnimationCurveTest, NotANumberInTheTimeOrTheKeysStaysInsideTheKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const AnimationCurve curve({{0, 1, 0, 0}, {1, 3, 0, 0}});
    EXPECT_EQ(curve.Evaluate(nan), 1.0f);

    const AnimationCurve broken({{0, 1, 0, 0}, {nan, 2, 0, 0}, {1, 3, 0, 0}, {nan, 4, 0, 0}});
    for (const float time : {-1.0f, 0.25f, 0.5f, 0.99f, 2.0f, nan}) {
        const float value = broken.Evaluate(time);
        EXPECT_TRUE(value == 1.0f || value == 2.0f || value == 3.0f || value == 4.0f || (value > 1.0f && value < 4.0f))
            << "at " << time << ": " << value;
    }
}

}  // namespace
