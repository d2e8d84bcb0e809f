/*
 * Runs the mover, scaler and rotator on a headless scene and reads the object's transform after a
 * counted number of frames. Each test fills in the component while its object is inactive, then
 * activates the object, so activation already sees the final settings. From there it starts, stops
 * or resets the animation by code and steps the runner. Frames are taken as 1/60 s, so step counts
 * translate directly into a share of the animation's duration.
 */
#include "framework/ui/Mover.h"
#include "framework/ui/Rotator.h"
#include "framework/ui/UIScaler.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/flow/GameManagerBase.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::Mover;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

class AnimatorTest : public testing::Test {
protected:
    void TearDown() override { m_Runner.Shutdown(); }

    // A linear local mover from the origin to (0, 10, 0) in one second, added to an inactive
    // object so the test sets it up before it is activated.
    Mover* MakeMover(int i_Loops, bool i_PlayOnEnable) {
        engine::GameObject* object = m_Runner.scene().CreateGameObject("Moving");
        // Activation must come after the fields are set, because PlayOnEnable and RandomStartTime
        // take effect at that moment.
        object->SetActive(false);
        auto* mover = object->AddComponent<Mover>();
        mover->IsLocal = true;
        mover->FinalPosition = Vector3(0.0f, 10.0f, 0.0f);
        mover->LoopCount = i_Loops;
        mover->PlayOnEnable = i_PlayOnEnable;
        return mover;
    }

    float Height(const Mover* i_Mover) const { return i_Mover->transform().LocalPosition().y; }

    engine::HeadlessRunner m_Runner;
};

TEST_F(AnimatorTest, ALevelResetPutsALoopingAnimatorBackAtRestAndLeavesItStopped) {
    Mover* mover = MakeMover(-1, true);
    mover->gameObject().SetActive(true);
    // 30 frames are half of the one-second travel, so the height is about 5, well clear of the
    // threshold of 1.
    m_Runner.Step(30);
    EXPECT_GT(Height(mover), 1.0f) << "it plays on activation";
    CopperleafSDK::GameManagerBase::OnLevelReset.Raise();
    EXPECT_FLOAT_EQ(Height(mover), 0.0f);
    m_Runner.Step(30);
    EXPECT_FLOAT_EQ(Height(mover), 0.0f) << "a reset does not restart it";
    mover->StartAnimation();
    m_Runner.Step(30);
    EXPECT_GT(Height(mover), 1.0f) << "code can start it again";
}

TEST_F(AnimatorTest, StoppingHalfWayJumpsToTheEndAndResettingReturnsToRest) {
    Mover* mover = MakeMover(1, false);
    mover->gameObject().SetActive(true);
    mover->StartAnimation();
    m_Runner.Step(30);
    ASSERT_NEAR(Height(mover), 5.0f, 0.5f);
    // Stopping completes the move instead of freezing it: the height goes from about 5 to 10
    // without another frame. Only the reset goes back to 0.
    mover->StopAnimation();
    EXPECT_FLOAT_EQ(Height(mover), 10.0f);
    mover->ResetValues();
    EXPECT_FLOAT_EQ(Height(mover), 0.0f);
}

TEST_F(AnimatorTest, RandomStartTimesPutEachCopyAtItsOwnPointOfTheCycle) {
    Mover* first = MakeMover(-1, false);
    Mover* second = MakeMover(-1, false);
    first->RandomStartTime = second->RandomStartTime = true;
    first->gameObject().SetActive(true);
    second->gameObject().SetActive(true);
    // The start times are already drawn on activation, before either animation starts.
    ASSERT_NE(first->StartTime, second->StartTime);
    first->StartAnimation();
    second->StartAnimation();
    m_Runner.Step(1);
    for (const Mover* mover : {first, second}) {
        // The move lasts one second, so StartTime plus one frame is also the fraction of the cycle
        // covered. A start near the end wraps into the next loop: 0.995 gives about 10.12, which
        // becomes 0.12 once 10 is taken off.
        const float expected = 10.0f * (mover->StartTime + kFrame);
        EXPECT_NEAR(Height(mover), expected - (expected > 10.0f ? 10.0f : 0.0f), 0.05f) << mover->StartTime;
    }
}

TEST_F(AnimatorTest, AScalerRestartedByCodePopsFromItsInitialScale) {
    engine::GameObject* object = m_Runner.scene().CreateGameObject("Icon");
    object->SetActive(false);
    auto* scaler = object->AddComponent<CopperleafSDK::UIScaler>();
    scaler->SetInitialScaleStart = true;
    scaler->InitialScale = Vector3(1.5f);
    scaler->FinalScale = Vector3(1.0f);
    scaler->Duration = 0.2f;
    scaler->UpdateFrameIndependant = true;
    object->SetActive(true);
    scaler->StopAnimation();
    scaler->StartAnimation();
    // No frame has run since the start, so the initial scale has to be in place at once.
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1.5f);
    // 6 frames are 0.1 s, half of the duration; the 10 after them make 16, past the 12 frames that
    // 0.2 s takes.
    m_Runner.Step(6);
    EXPECT_LT(object->transform().LocalScale().x, 1.5f);
    m_Runner.Step(10);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1.0f);
}

TEST_F(AnimatorTest, ARotatorTurnsAboutItsOwnAxesAndRestsWhereItBegan) {
    engine::GameObject* object = m_Runner.scene().CreateGameObject("Turning");
    object->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    object->SetActive(false);
    auto* rotator = object->AddComponent<CopperleafSDK::Rotator>();
    rotator->IsLocal = true;
    rotator->FinalLocalRotation = Vector3(0.0f, 45.0f, 0.0f);
    rotator->LoopCount = 1;
    object->SetActive(true);
    rotator->StartAnimation();
    m_Runner.Step(70);
    // The final rotation adds to the starting one: 90 + 45 = 135. The reset returns to the 90 set
    // before activation, not to zero.
    EXPECT_NEAR(object->transform().LocalEulerAngles().y, 135.0f, 0.1f);
    rotator->ResetValues();
    EXPECT_NEAR(object->transform().LocalEulerAngles().y, 90.0f, 0.1f);
}

}  // namespace
