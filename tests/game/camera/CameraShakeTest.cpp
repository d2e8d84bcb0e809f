/*
 * Starts shakes on a rig that follows nothing and reads the main camera's local position and
 * rotation as frames are stepped. The rest pose is zero position and identity rotation, so
 * whatever differs from it comes from the shake or from the test itself. Several tests first move
 * the view aside, because only then does a reset to the rest pose become visible. The cases cover
 * the size of the offsets, repeatability, the start delay, replacement by a newer shake and the
 * switch that forbids shaking.
 */
#include "tests/game/camera/CameraWorld.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "framework/core/CameraShakeData.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace camera_tests {
namespace {

using CopperleafSDK::CameraShakeData;

constexpr float k_Frame = engine::Time::kFrameTime;

CameraShakeData PositionShake(float i_Duration, const engine::AnimationCurve& i_Curve) {
    CameraShakeData shake;
    shake.Durration = i_Duration;
    shake.PositionMagnitude = 0.4f;
    shake.PositionAxis = Vector3(1.0f, 0.5f, 0.0f);
    shake.EaseCurve = i_Curve;
    return shake;
}

const engine::AnimationCurve k_Steady = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
// The curve rises, yet the shake fades: the bounds below read it by the share of time left, which
// runs from 1 down to 0.
const engine::AnimationCurve k_FadeOut = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

// A camera with nothing to follow, so only the shake moves it.
class CameraShakeTest : public CameraWorld {
protected:
    void SetUp() override {
        m_Camera = Rig();
        m_Runner.Step(1);
    }

    // Hides the base's static View, hence the qualified call.
    Transform& View() { return CameraWorld::View(*m_Camera); }

    CameraBehaviour* m_Camera = nullptr;
};

TEST_F(CameraShakeTest, APositionShakeStaysWithinItsCurvedMagnitudesAndEndsAtTheOrigin) {
    const float duration = 0.25f;
    // A tilt that the start of the shake has to remove; without it the reset could not be told
    // from doing nothing.
    View().SetLocalEulerAngles(Vector3(10.0f, 0.0f, 0.0f));
    m_Camera->DoShakeRoutine(PositionShake(duration, k_FadeOut));
    EXPECT_LT(engine::math::Angle(View().LocalRotation(), engine::math::Identity()), 1e-4f)
        << "the pose is reset as the shake starts";

    float largest = 0.0f;
    for (int frame = 0; frame * k_Frame < duration + 2.0f * k_Frame; ++frame) {
        // Set at this frame's end or the one before: the earlier, larger, curve value bounds it.
        const float k = std::max(duration - (frame - 1) * k_Frame, 0.0f) / duration;
        const Vector3 offset = View().LocalPosition();
        // At frame 0 the earlier time lies one frame before the start, which makes k larger than
        // 1, so min caps it. With half the time left, k = 0.5 and the limits are 0.2 in x and 0.1
        // in y.
        EXPECT_LE(std::abs(offset.x), 0.4f * std::min(k, 1.0f) + 1e-6f) << "frame " << frame;
        EXPECT_LE(std::abs(offset.y), 0.2f * std::min(k, 1.0f) + 1e-6f) << "frame " << frame;
        EXPECT_EQ(offset.z, 0.0f);
        largest = std::max({largest, std::abs(offset.x), std::abs(offset.y)});
        m_Runner.Step(1);
    }
    EXPECT_GT(largest, 0.1f) << "it did shake";
    m_Runner.Step(1);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(View().LocalRotation(), engine::math::Identity());
    Seconds(0.5f);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));
}

TEST_F(CameraShakeTest, TheOffsetsComeFromTheRunsRandomSource) {
    auto record = [&] {
        // Reseeded in each run, so both recordings draw the same numbers and can be compared for
        // exact equality.
        engine::Random::InitState(42);
        m_Camera->DoShakeRoutine(PositionShake(0.1f, k_Steady));
        std::vector<float> offsets;
        for (int i = 0; i < 8; ++i) {
            offsets.push_back(View().LocalPosition().x);
            m_Runner.Step(1);
        }
        return offsets;
    };
    const std::vector<float> first = record();
    EXPECT_EQ(record(), first);
}

TEST_F(CameraShakeTest, ARotationShakeTurnsWithinItsMagnitudeAboutItsAxesAndEndsUpright) {
    CameraShakeData shake;
    shake.Durration = 0.2f;
    shake.ShakePosition = false;
    shake.ShakeRotation = true;
    shake.RotationMagnitude = 8.0f;
    shake.RotationAxis = Vector3(0.0f, 1.0f, 0.0f);
    shake.EaseCurve = k_Steady;
    m_Camera->DoShakeRoutine(shake);

    float largest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        const float angle = engine::math::Angle(View().LocalRotation(), engine::math::Identity());
        EXPECT_LE(angle, 8.0f + 1e-3f);
        // A turn about the up axis keeps the forward vector level; a turn about x would tilt it
        // and show up here.
        EXPECT_NEAR(View().Forward().y, 0.0f, 1e-5f) << "only about up";
        EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));
        largest = std::max(largest, angle);
        m_Runner.Step(1);
    }
    EXPECT_GT(largest, 1.0f);
    // Fourteen frames in all have to outlast the 0.2 second shake.
    m_Runner.Step(2);
    EXPECT_EQ(View().LocalRotation(), engine::math::Identity());
}

struct DelayCase {
    float Delay;
    bool ResetAtOnce;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DelayCase.
void PrintTo(const DelayCase& i_Case, std::ostream* o_Out) { *o_Out << "delay " << i_Case.Delay; }

class CameraShakeDelayTest : public CameraShakeTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(CameraShakeDelayTest, TheRestPoseIsTakenWhenTheDelayEnds) {
    const Vector3 aside(0.3f, 0.2f, 0.0f);
    View().SetLocalPosition(aside);
    CameraShakeData shake;
    shake.Delay = GetParam().Delay;
    shake.Durration = 0.05f;
    // With neither offsets nor turns, the only thing that can move the view is the reset to the
    // rest pose.
    shake.ShakePosition = false;
    m_Camera->DoShakeRoutine(shake);
    EXPECT_EQ(View().LocalPosition(), GetParam().ResetAtOnce ? Vector3(0.0f) : aside);
    Seconds(0.05f);
    EXPECT_EQ(View().LocalPosition(), GetParam().ResetAtOnce ? Vector3(0.0f) : aside);
    // 0.2 seconds have now passed, more than the longer case needs: 0.1 of delay plus 0.05 of
    // shaking.
    Seconds(0.15f);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Delays, CameraShakeDelayTest, testing::Values(DelayCase{0.0f, true}, DelayCase{0.1f, false}));

TEST_F(CameraShakeTest, ANewShakeReplacesTheRunningOne) {
    m_Camera->DoShakeRoutine(PositionShake(2.0f, k_Steady));
    Seconds(0.2f);
    ASSERT_NE(View().LocalPosition(), Vector3(0.0f));
    m_Camera->DoShakeRoutine(PositionShake(0.1f, k_Steady));
    Seconds(0.2f);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));
    // Ends 0.9 seconds after the first shake began, well inside its 2 seconds, so a first shake
    // still running would show.
    Seconds(0.5f);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f)) << "the long shake is over too";
}

TEST_F(CameraShakeTest, WhileShakesAreForbiddenNoneStartsAndTheRunningOneStops) {
    m_Camera->DoShakeRoutine(PositionShake(2.0f, k_Steady));
    Seconds(0.1f);
    m_Camera->IsShakeAllowed = false;
    m_Runner.Step(2);
    EXPECT_EQ(View().LocalPosition(), Vector3(0.0f));

    const Vector3 aside(0.3f, 0.2f, 0.0f);
    // Staying aside proves that the refused call did not even reset the pose, which an accepted
    // one does at once.
    View().SetLocalPosition(aside);
    m_Camera->DoShakeRoutine(PositionShake(2.0f, k_Steady));
    Seconds(0.2f);
    EXPECT_EQ(View().LocalPosition(), aside);
}

}  // namespace
}  // namespace camera_tests
