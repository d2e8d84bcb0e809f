/*
 * Checks the easing functions: their fixed ends, known values between them, the symmetry between
 * the forms of a family, and the effect of the shape settings. Evaluate takes an ease or an
 * animation curve and a fraction of the running time. Checks over the whole enum walk its name
 * table, so an ease listed there is covered without touching those tests. Values inside the range
 * are compared with a tolerance, while the ends of the eases must match exactly.
 */
#include "platform/tween/Easing.h"

#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Ease;
using platform::Evaluate;

// Exact equality matters, since a formula that merely comes close at 1 would leave a finished
// tween slightly off its target.
TEST(EasingEnds, EveryEaseIsExactlyZeroAtZeroAndOneAtOne) {
    for (const auto& entry : platform::EnumNames(Ease{})) {
        SCOPED_TRACE(entry.Name);
        EXPECT_EQ(Evaluate(entry.Value, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(entry.Value, 1.0f), 1.0f);
    }
}

// Pinning the ends must not hide a curve that jumps there: just inside, each is already close.
TEST(EasingEnds, EveryEaseApproachesItsEndsContinuously) {
    for (const auto& entry : platform::EnumNames(Ease{})) {
        SCOPED_TRACE(entry.Name);
        // The tolerance leaves room for steep starts: OutCirc at 1e-5 is already about sqrt(2e-5),
        // or 0.0045.
        EXPECT_NEAR(Evaluate(entry.Value, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(entry.Value, 1.0f - 1e-5f), 1.0f, 0.01f);
    }
}

// Back and elastic curves leave the range from 0 to 1 by themselves, so these show that the
// fraction is limited, not the result.
TEST(EasingEnds, OutsideTheUnitRangeHoldsTheEnds) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::InElastic, 1.5f), 1.0f);
}

struct MidValue {
    Ease ease;
    float t;
    float expected;
};

class EasingMidValues : public ::testing::TestWithParam<MidValue> {};

TEST_P(EasingMidValues, MatchesTheStandardCurve) {
    const MidValue& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << platform::ToString(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    KnownValues, EasingMidValues,
    ::testing::Values(MidValue{Ease::Linear, 0.5f, 0.5f}, MidValue{Ease::Linear, 0.3f, 0.3f},
                      MidValue{Ease::InQuad, 0.5f, 0.25f}, MidValue{Ease::OutQuad, 0.5f, 0.75f},
                      MidValue{Ease::Unset, 0.5f, 0.75f},  // the default curve is OutQuad
                      MidValue{Ease::InOutQuad, 0.25f, 0.125f}, MidValue{Ease::InCubic, 0.5f, 0.125f},
                      MidValue{Ease::OutCubic, 0.5f, 0.875f}, MidValue{Ease::InOutCubic, 0.75f, 0.9375f},
                      MidValue{Ease::InQuart, 0.5f, 0.0625f}, MidValue{Ease::OutQuint, 0.5f, 0.96875f},
                      MidValue{Ease::InSine, 0.5f, 0.29289322f}, MidValue{Ease::OutSine, 0.5f, 0.70710678f},
                      MidValue{Ease::InOutSine, 0.25f, 0.14644661f}, MidValue{Ease::InExpo, 0.5f, 0.03125f},
                      MidValue{Ease::OutExpo, 0.5f, 0.96875f}, MidValue{Ease::InOutExpo, 0.25f, 0.015625f},
                      MidValue{Ease::InCirc, 0.5f, 0.13397460f}, MidValue{Ease::OutCirc, 0.5f, 0.86602540f},
                      MidValue{Ease::OutBounce, 0.2f, 0.3025f}, MidValue{Ease::OutBounce, 0.5f, 0.765625f},
                      MidValue{Ease::OutBounce, 0.8f, 0.94f}, MidValue{Ease::OutBounce, 0.95f, 0.98453125f},
                      MidValue{Ease::InBounce, 0.5f, 0.234375f}, MidValue{Ease::InOutBounce, 0.25f, 0.1171875f},
                      MidValue{Ease::InBack, 0.5f, -0.0876975f}, MidValue{Ease::OutBack, 0.5f, 1.0876975f},
                      MidValue{Ease::InOutBack, 0.25f, -0.09968184f}, MidValue{Ease::InElastic, 0.5f, -0.015625f},
                      MidValue{Ease::OutElastic, 0.5f, 1.015625f}, MidValue{Ease::InOutElastic, 0.5f, 0.5f}));

// Out is In turned round, and InOut is In and Out at half size, for every family without a
// shape knob that differs between its forms.
TEST(EasingSymmetry, OutMirrorsInAndInOutJoinsThemHalfSize) {
    struct Family {
        Ease in, out, inOut;
    };
    // Back is absent because its InOut form swings further: at 0.25 the table above expects
    // -0.0997, while half of InBack at 0.5 would be -0.0438.
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(platform::ToString(f.in));
        // Samples run 0.05, 0.15 and so on to 0.95, which keeps clear of the pinned ends and of
        // the seam at 0.5.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 1e-5f) << t;
            // The first half plays In at double speed and half height, the second plays Out above
            // 0.5. For cubic at 0.75 that is 0.5 + 0.5 * 0.875 = 0.9375.
            const float half = t < 0.5f ? 0.5f * Evaluate(f.in, 2.0f * t) : 0.5f + 0.5f * Evaluate(f.out, 2.0f * t - 1.0f);
            EXPECT_NEAR(Evaluate(f.inOut, t), half, 1e-5f) << t;
        }
    }
}

TEST(EasingShape, OvershootSetsHowFarBackGoes) {
    platform::EaseShape none;
    none.Overshoot = 0.0f;
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, none), 0.125f, 1e-6f);  // no overshoot: a cubic
    platform::EaseShape strong;
    strong.Overshoot = 3.0f;
    // Lower means further back: an overshoot of 3 gives 0.25 * (4 * 0.5 - 3) = -0.25, against
    // about -0.088 by default.
    EXPECT_LT(Evaluate(Ease::InBack, 0.5f, strong), Evaluate(Ease::InBack, 0.5f));
}

TEST(EasingShape, ElasticAmplitudeAndPeriodChangeTheWave) {
    platform::EaseShape wide;
    wide.Amplitude = 2.0f;
    wide.Period = 0.3f;
    // Compares distances from 1, the value the wave swings around, so it does not matter on which
    // side the sample lies.
    EXPECT_GT(std::abs(Evaluate(Ease::OutElastic, 0.1f, wide) - 1.0f),
              std::abs(Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
    platform::EaseShape slow;
    slow.Period = 0.6f;
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f, slow), Evaluate(Ease::OutElastic, 0.3f));
    // A changed period moves the wave but must not move the end.
    EXPECT_EQ(Evaluate(Ease::OutElastic, 1.0f, slow), 1.0f);
}

TEST(EasingCurve, RunsOverTheCurveKeys) {
    // Keys from 0 to 2 seconds: fraction 0.5 reads the curve at 1.
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // The value is 4 * 1 / 2 = 2. Curve results are not scaled to end at 1: fraction 1 gives the
    // last key's 4.
    EXPECT_FLOAT_EQ(Evaluate(curve, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Evaluate(curve, 1.0f), 4.0f);
}

TEST(EasingCurve, AnEmptyCurveEasesLinearly) {
    // With no keys there is no time span to read, so the fraction itself comes back.
    EXPECT_FLOAT_EQ(Evaluate(engine::AnimationCurve{}, 0.3f), 0.3f);
}

}  // namespace
