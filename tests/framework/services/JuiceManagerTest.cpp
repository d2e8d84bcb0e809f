/*
 * Runs a juice manager in a headless scene and checks what its slow motion does to the engine's
 * clock. A test stores a JuiceData for a moment through Configure, raises that moment with
 * JuiceIt, then steps frames and reads Time. Time is read and written through static functions, so
 * the manager and the tests share it without passing it along. The scale and the fixed step have
 * to move together and return together, which most helpers here exist to check. The parameterised
 * case at the end adds haptics and camera shake to the same path.
 */
#include "framework/services/JuiceManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraRig.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CopperleafSDK::eJuice;
using CopperleafSDK::JuiceData;
using CopperleafSDK::JuiceManager;
using engine::AnimationCurve;
using engine::Time;

constexpr float k_NormalStep = Time::kDefaultFixedDeltaTime;

JuiceData SlowMo(float i_Seconds, AnimationCurve i_Curve, float i_Delay = 0.0f) {
    JuiceData juice;
    juice.DoSlowMo = true;
    juice.SlowMoData.SlowMoDurration = i_Seconds;
    juice.SlowMoData.SlowMoCurve = std::move(i_Curve);
    juice.SlowMoData.Delay = i_Delay;
    return juice;
}

// Both keys carry the same value, so the expected scale does not depend on which frame the curve
// is read in.
AnimationCurve Constant(float i_Scale) { return AnimationCurve::Linear(0.0f, i_Scale, 1.0f, i_Scale); }

// A juice manager with the moments the test configures, in a world with a default configuration
// and no interstitials (so a level reset calls up nothing else).
class JuiceManagerTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        auto settings = std::make_unique<CopperleafSDK::GameSettings>();
        settings->AdSettings.ShowInterestialsOnLevelFailed = false;
        settings->AdSettings.ShowInterestialsOnLevelCompleted = false;
        engine::Resources::Add(std::move(settings));
    }

    // Shuts the runner down before any member is destroyed. m_Log is declared after m_Runner and
    // so is destroyed first.
    void TearDown() override { m_Runner.Shutdown(); }

    // Builds the manager on first use, not in SetUp, so a test can change Time before the manager
    // becomes active. Later calls return the same component.
    JuiceManager& Juice() {
        if (!m_Juice) {
            engine::GameObject* object = m_Runner.scene().CreateGameObject("JuiceManager");
            // The object is inactive while the component is added, which leaves activation as a
            // separate last step.
            object->SetActive(false);
            m_Juice = object->AddComponent<JuiceManager>();
            object->SetActive(true);
        }
        return *m_Juice;
    }

    // Replaces the whole entry for the event. The manager is already active by then, so the tests
    // rely on the map being read when the moment is raised.
    void Configure(eJuice i_Event, JuiceData i_Juice) { Juice().JuiceItemDefinition[i_Event] = std::move(i_Juice); }

    // Exact comparison on purpose: a normal pace worked out by dividing the scale back out could
    // be off by a rounding error.
    static void ExpectNormalTime() {
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_EQ(Time::FixedDeltaTime(), k_NormalStep);
    }

    // The step shrinks by the same factor as the scale, so at 0.25 it is a quarter of the normal
    // step.
    static void ExpectSlowedTo(float i_Scale) {
        EXPECT_FLOAT_EQ(Time::TimeScale(), i_Scale);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), k_NormalStep * i_Scale);
    }

    // Frames stepped until time runs at its normal pace again; -1 if it never does.
    int FramesUntilNormal(int i_Limit = 600) {
        // Steps before it looks, so the smallest answer is 1. A result of -1 fails the callers'
        // checks, whether they ask for more than 0 or add it to frames already stepped.
        for (int frame = 1; frame <= i_Limit; ++frame) {
            m_Runner.Step();
            if (Time::TimeScale() == 1.0f) return frame;
        }
        return -1;
    }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    // Not owned: the component belongs to its scene object. Null until Juice() is first called.
    JuiceManager* m_Juice = nullptr;
};

TEST_F(JuiceManagerTest, SlowMotionScalesTimeAndStepTogetherThenRestoresBothExactly) {
    Configure(eJuice::Kill, SlowMo(0.5f, Constant(0.25f)));
    Juice().JuiceIt(eJuice::Kill);
    // No frame has been stepped yet, so JuiceIt itself must apply the first scale.
    ExpectSlowedTo(0.25f);
    m_Runner.Step(20);
    ExpectSlowedTo(0.25f);

    // Half a second of real time whatever the scale: 30 frames, then one frame's wait.
    const int frames = 20 + FramesUntilNormal();
    // The bounds leave two frames of slack for the closing wait and for rounding in the summed
    // frame times.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
    ExpectNormalTime();
    // A few more frames would reveal a routine that still writes to the clock after it has ended.
    m_Runner.Step(5);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, TheCurveIsReadFromElapsedFractionZeroToOne) {
    Configure(eJuice::Win, SlowMo(0.5f, AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f)));
    Juice().JuiceIt(eJuice::Win);
    ExpectSlowedTo(0.2f);
    m_Runner.Step(15);  // halfway
    // Fifteen of thirty frames is a fraction of 0.5, and 0.2 + 0.5 * 0.8 = 0.6. One frame moves
    // the curve by 0.8 / 30, about 0.027, so the tolerance allows one frame either way.
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 0.03f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), k_NormalStep * Time::TimeScale());
    EXPECT_GT(FramesUntilNormal(), 0);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, ASecondSlowMotionReplacesTheFirstAndRunsItsFullLength) {
    Configure(eJuice::Kill, SlowMo(1.0f, Constant(0.25f)));
    Configure(eJuice::Win, SlowMo(0.5f, Constant(0.5f)));
    Juice().JuiceIt(eJuice::Kill);
    m_Runner.Step(15);
    Juice().JuiceIt(eJuice::Win);
    ExpectSlowedTo(0.5f);

    // The second runs its own half second from here; the first, which had 45 frames left, is gone.
    m_Runner.Step(28);
    ExpectSlowedTo(0.5f);
    // The limit of 4 ends the search at frame 32. If time is still slow then, the sum is 28 - 1 =
    // 27 and the lower bound fails.
    const int frames = 28 + FramesUntilNormal(4);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
    ExpectNormalTime();
    // These frames run past the point where the first slow motion would have ended, 60 frames
    // after its start, so a survivor would show.
    m_Runner.Step(30);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, ADelayWaitsInGameTimeSoARunningSlowMotionStretchesIt) {
    Configure(eJuice::Lose, SlowMo(1.0f, Constant(0.5f)));
    Configure(eJuice::GotHit, SlowMo(0.2f, Constant(0.25f), 0.1f));
    Juice().JuiceIt(eJuice::Lose);
    m_Runner.Step(6);
    Juice().JuiceIt(eJuice::GotHit);

    // 0.1 s of game time at half speed is 0.2 s of real time: 12 frames at the first one's pace.
    m_Runner.Step(10);
    ExpectSlowedTo(0.5f);
    // The two readings, after 10 and 14 frames, sit on either side of the twelfth. The first slow
    // motion has 60 frames in all, so it is still running when the delayed one takes over.
    m_Runner.Step(4);
    ExpectSlowedTo(0.25f);
    EXPECT_GT(FramesUntilNormal(), 0);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, ALevelResetDuringSlowMotionStillEndsInNormalTime) {
    GameManager* flow = m_Runner.scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
    m_Runner.Step();
    Configure(eJuice::Win, SlowMo(0.5f, Constant(0.3f)));
    flow->StartGame();
    Juice().JuiceIt(eJuice::Win);
    m_Runner.Step(10);
    flow->ResetGame();
    m_Runner.Step(2);
    // Twelve of the thirty frames have passed, so the slow motion must have outlived the reset
    // instead of being cut short by it.
    ExpectSlowedTo(0.3f);
    EXPECT_GT(FramesUntilNormal(), 0);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, TheNormalStepIsTheOneInForceWhenTheManagerIsActivated) {
    // Has to come before Configure, whose call to Juice() creates and activates the manager.
    Time::SetFixedDeltaTime(0.01f);
    Configure(eJuice::Kill, SlowMo(0.2f, Constant(0.5f)));
    Juice().JuiceIt(eJuice::Kill);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
    EXPECT_GT(FramesUntilNormal(), 0);
    // Compared with 0.01 directly, because ExpectNormalTime expects the default step.
    EXPECT_EQ(Time::FixedDeltaTime(), 0.01f);
}

TEST_F(JuiceManagerTest, DeactivatingTheManagerMidwayPutsTimeBack) {
    Configure(eJuice::Kill, SlowMo(0.5f, Constant(0.25f)));
    Juice().JuiceIt(eJuice::Kill);
    m_Runner.Step(5);
    Juice().gameObject().SetActive(false);
    ExpectNormalTime();
    // Only 25 of the 30 frames were left, so 40 is enough to catch a slow motion that kept
    // running.
    m_Runner.Step(40);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, ASlowMotionOfNoLengthOnlyWaitsAFrame) {
    Configure(eJuice::Kill, SlowMo(0.0f, Constant(0.25f)));
    Juice().JuiceIt(eJuice::Kill);
    EXPECT_EQ(FramesUntilNormal(), 1);
    ExpectNormalTime();
}

TEST_F(JuiceManagerTest, AMomentWithoutAnEntryChangesNothing) {
    Configure(eJuice::Kill, SlowMo(0.5f, Constant(0.25f)));
    Juice().JuiceIt(eJuice::Hit);
    ExpectNormalTime();
    m_Runner.Step(3);
    ExpectNormalTime();
    // A moment with no entry is an ordinary case and logs nothing, unlike an entry that asks for
    // slow motion without a curve.
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(JuiceManagerTest, ASlowMotionWithoutCurveIsRefusedWithAnErrorAndTimeUntouched) {
    Configure(eJuice::Kill, SlowMo(0.5f, AnimationCurve()));
    Juice().JuiceIt(eJuice::Kill);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error,
                               "[JuiceManager] Kill slows time but has no SlowMoCurve; its slow motion is skipped"));
    m_Runner.Step(3);
    ExpectNormalTime();
}

// A moment that does all three, with the player's vibration switch on and off.
class JuiceFeedbackTest : public JuiceManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(JuiceFeedbackTest, VibratesOnlyWhileVibrationIsOnButAlwaysShakesAndSlows) {
    const bool vibrationOn = GetParam();
    CopperleafSDK::StorageManager::SetIsVibrationOn(vibrationOn);
    engine::GameObject* rig = m_Runner.scene().CreateGameObject("Camera");
    CopperleafSDK::CameraBehaviour* camera = CopperleafSDK::CameraRig::Build(*rig);
    m_Runner.Step();

    JuiceData juice = SlowMo(0.5f, Constant(0.5f));
    juice.DoHaptics = true;
    juice.HapticType = platform::HapticTypes::HeavyImpact;
    juice.DoShake = true;
    juice.ShakeData.PositionMagnitude = 0.5f;
    juice.ShakeData.Durration = 0.3f;
    juice.ShakeData.EaseCurve = Constant(1.0f);
    Configure(eJuice::SuperPunch, juice);
    // Drops whatever the set-up logged, so the count below covers this one moment.
    m_Log.Clear();

    Juice().JuiceIt(eJuice::SuperPunch);
    // Two frames lie well inside the 0.3 s shake, and the constant ease of 1 does not fade it, so
    // the camera must be off its rest position.
    m_Runner.Step(2);
    ExpectSlowedTo(0.5f);
    EXPECT_GT(glm::length(camera->MainCamera()->transform().LocalPosition()), 0.0f);
    // The haptics line about the absent game pad is the only visible trace of a vibration here:
    // one line with the switch on, none with it off.
    EXPECT_EQ(m_Log.Count("[Haptics] HeavyImpact: no game pad to rumble"), vibrationOn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(VibrationSwitch, JuiceFeedbackTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
