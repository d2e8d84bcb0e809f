/*
 * Checks the easing curves as plain functions of progress, first at both ends for the whole range
 * of types, then at chosen points with known results.
 */
#include "framework/ui/Easing.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::Easing;

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // 0 to 30 are the defined curves; the next test uses 31 and -1 as types outside them.
    for (int type = 0; type <= 30; ++type) {
        EXPECT_NEAR(Easing::Ease(static_cast<Easing::Type>(type), 0.0f), 0.0f, 1e-6f) << type;
        EXPECT_NEAR(Easing::Ease(static_cast<Easing::Type>(type), 1.0f), 1.0f, 1e-6f) << type;
    }
}

TEST(EasingTest, CurvesHaveTheirKnownMidpointsAndUnknownTypesAreLinear) {
    struct Case {
        Easing::Type Type;
        float K;
        float Expected;
    };
    // QuadraticInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125. The Back and Elastic rows leave the range
    // 0 to 1, so results must not be clamped.
    const Case cases[] = {
        {Easing::Type::BackIn, 0.5f, -0.0876975f},
        {Easing::Type::QuadraticIn, 0.5f, 0.25f},
        {Easing::Type::QuadraticInOut, 0.25f, 0.125f},
        {Easing::Type::CubicOut, 0.5f, 0.875f},
        {Easing::Type::ExponentialIn, 0.5f, 0.03125f},
        {Easing::Type::BounceOut, 0.5f, 0.765625f},
        {Easing::Type::BackOut, 0.5f, 1.0876975f},
        {Easing::Type::ElasticOut, 0.5f, 1.0f},
        {Easing::Type::ElasticOut, 0.2f, 1.25f},
        {Easing::Type::SinusoidalInOut, 0.5f, 0.5f},
        {Easing::Type::Linear, 0.3f, 0.3f},
        {static_cast<Easing::Type>(31), 0.3f, 0.3f},
        {static_cast<Easing::Type>(-1), 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Ease(c.Type, c.K), c.Expected, 1e-5f) << static_cast<int>(c.Type);
    }
}

}  // namespace
