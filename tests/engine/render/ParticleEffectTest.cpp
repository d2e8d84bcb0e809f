/*
 * Checks when a particle effect plays, how long its particles count as alive, and which clock it
 * follows. The tests build an effect, step the runner by whole frames of 1/60 s and read the state
 * back. Playing and being alive are separate: a cycle lasts 0.5 s or 30 frames, and particles may
 * outlast its end by 0.25 s or 15 frames. Frame counts are picked to land clearly on one side of
 * those limits.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ParticleEffect;

class ParticleEffectTest : public ::testing::Test {
protected:
    // Half a second per cycle, particles that live a quarter second; settings are in place
    // before the effect wakes.
    ParticleEffect* MakeEffect(bool looping, bool playOnAwake = true, engine::Transform* parent = nullptr) {
        ParticleEffect* effect = nullptr;
        // The settings must go in through the build callback: adding the component to a finished
        // object would let it wake with its defaults, and play on awake would already have been
        // decided. The callback also fills the pointer returned below.
        runner.scene().Build(
            "fx",
            [&](engine::GameObject& object) {
                effect = object.AddComponent<ParticleEffect>();
                effect->SetDuration(0.5f);
                effect->SetStartLifetime(0.25f);
                effect->SetLooping(looping);
                effect->SetPlayOnAwake(playOnAwake);
            },
            parent);
        return effect;
    }

    engine::HeadlessRunner runner;
};

// One run: how many frames to step and whether the effect should still be playing afterwards. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RunCase {
    const char* Name;
    bool Looping;
    int Frames;
    bool Playing;
};

// Joins the fixture's runner and MakeEffect with a RunCase parameter.
class ParticleEffectRunTest : public ParticleEffectTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ParticleEffectRunTest, OnlyALoopingEffectOutlivesItsDuration) {
    const RunCase& run = GetParam();
    ParticleEffect* effect = MakeEffect(run.Looping);
    ASSERT_TRUE(effect->IsPlaying());
    runner.Step(run.Frames);
    EXPECT_EQ(effect->IsPlaying(), run.Playing);
    // Holds for both kinds of run: a loop wraps within its duration, and a single run stays at its
    // end however many frames follow.
    EXPECT_GE(effect->PlaybackTime(), 0.0f);
    EXPECT_LE(effect->PlaybackTime(), 0.5f);
}

// The end falls at frame 30, so 29 frames (0.483 s) and 31 frames (0.517 s) lie on either side
// without depending on rounding at the exact limit. The looping case runs through ten full cycles
// and one frame more.
INSTANTIATE_TEST_SUITE_P(Runs, ParticleEffectRunTest,
                         ::testing::Values(RunCase{"OnceJustBeforeItsEnd", false, 29, true},
                                           RunCase{"OnceJustAfterItsEnd", false, 31, false},
                                           RunCase{"OnceLongAfter", false, 300, false},
                                           RunCase{"LoopingOverManyCycles", true, 301, true}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });

TEST_F(ParticleEffectTest, ALoopStartsEachCycleAgain) {
    ParticleEffect* effect = MakeEffect(true);
    runner.Step(36);  // 0.6 s: 0.1 s into the second cycle
    EXPECT_NEAR(effect->PlaybackTime(), 0.1f, 1e-3f);
}

// The cycle ends at 0.5 s, so the last particles may fly until 0.75 s. After 31 frames (0.517 s)
// they are still there; after 46 (0.767 s) they are gone.
TEST_F(ParticleEffectTest, ParticlesOutliveTheEndByTheirLifetime) {
    ParticleEffect* effect = MakeEffect(false);
    runner.Step(31);
    ASSERT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    runner.Step(15);  // 0.25 s more
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndClearRemovesWhatFlies) {
    ParticleEffect* effect = MakeEffect(true);
    runner.Step(5);
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    // Only just stopped, so the particles have their quarter second left. Clear takes them away at
    // once.
    EXPECT_TRUE(effect->IsAlive());
    effect->Clear();
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    // Passing true stops and clears in one call, so nothing is left alive.
    effect->Stop(true);
    EXPECT_FALSE(effect->IsAlive());

    // Clearing a playing effect does not stop it.
    effect->Play();
    effect->Clear();
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, PlayingAgainCarriesOnAndAfterAStopStartsOver) {
    ParticleEffect* effect = MakeEffect(true);
    runner.Step(12);
    // Play on an effect that is already playing changes nothing: it stays at 12 frames, 0.2 s.
    // Only after a Stop does Play go back to 0.
    effect->Play();
    EXPECT_NEAR(effect->PlaybackTime(), 0.2f, 1e-3f);
    effect->Stop();
    effect->Play();
    EXPECT_EQ(effect->PlaybackTime(), 0.0f);
}

TEST_F(ParticleEffectTest, HidingClearsAndShowingPlaysOnlyWithPlayOnAwake) {
    ParticleEffect* onAwake = MakeEffect(true);
    ParticleEffect* manual = MakeEffect(true, false);
    EXPECT_FALSE(manual->IsPlaying());
    // Moves the playing effect away from 0, so that the zero read after showing it again proves a
    // restart and not a resume.
    runner.Step(12);
    for (ParticleEffect* effect : {onAwake, manual}) effect->gameObject().SetActive(false);
    EXPECT_FALSE(onAwake->IsPlaying());
    EXPECT_FALSE(onAwake->IsAlive());

    // A hidden effect does not start.
    manual->Play();
    EXPECT_FALSE(manual->IsPlaying());

    for (ParticleEffect* effect : {onAwake, manual}) effect->gameObject().SetActive(true);
    EXPECT_TRUE(onAwake->IsPlaying());
    EXPECT_EQ(onAwake->PlaybackTime(), 0.0f);
    // The Play made while hidden is dropped, not kept for later, so showing the object does not
    // start this effect.
    EXPECT_FALSE(manual->IsPlaying());
}

// Play and Stop pass down the transform hierarchy, along with the request to clear. The sibling
// has no parent in common with the root, so it is left alone.
TEST_F(ParticleEffectTest, PlayAndStopReachTheEffectsBelow) {
    ParticleEffect* root = MakeEffect(true, false);
    ParticleEffect* child = MakeEffect(true, false, &root->transform());
    ParticleEffect* sibling = MakeEffect(true, false);
    root->Play();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(sibling->IsPlaying());
    root->Stop(true);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_FALSE(child->IsAlive());
}

TEST_F(ParticleEffectTest, SlowMotionSlowsOnlyScaledEffects) {
    ParticleEffect* scaled = MakeEffect(false);
    ParticleEffect* unscaled = MakeEffect(false);
    // Done before any frame has passed, so both effects start level and differ only in the clock
    // they read.
    unscaled->SetUseUnscaledTime(true);
    engine::Time::SetTimeScale(0.5f);
    runner.Step(45);  // 0.75 s real, 0.375 s of game time
    // At 0.375 s of game time the scaled effect is still inside its 0.5 s, while the other has
    // seen 0.75 s and has ended.
    EXPECT_TRUE(scaled->IsPlaying());
    EXPECT_FALSE(unscaled->IsPlaying());
}

// The effect keeps no count of its own: whatever it says follows the clock it reads, between
// frames, across a stop and across a change of clocks.
TEST_F(ParticleEffectTest, ItsTimesFollowItsClockAcrossStopsAndClockChanges) {
    ParticleEffect* effect = MakeEffect(true);
    runner.Step(6);  // 0.1 s
    effect->Stop();
    const float stoppedAt = effect->PlaybackTime();
    EXPECT_NEAR(stoppedAt, 0.1f, 1e-3f);
    engine::Time::SetTimeScale(0.5f);
    runner.Step(12);  // 0.2 s real, 0.1 s of game time
    EXPECT_EQ(effect->PlaybackTime(), stoppedAt) << "a stopped cycle stands still";
    // The time since the stop runs on the scaled clock here, so 12 frames at half speed count as
    // 0.1 s.
    EXPECT_NEAR(effect->TimeSinceStop(), 0.1f, 1e-3f);
    EXPECT_TRUE(effect->IsAlive());

    // Switched to real time, the particles keep the age they had and then age at real pace.
    effect->SetUseUnscaledTime(true);
    EXPECT_NEAR(effect->TimeSinceStop(), 0.1f, 1e-3f);
    runner.Step(6);  // 0.1 s real
    EXPECT_NEAR(effect->TimeSinceStop(), 0.2f, 1e-3f);
    // Brings the age to 0.3 s, past the 0.25 s lifetime.
    runner.Step(6);
    EXPECT_FALSE(effect->IsAlive()) << "past the quarter second the particles live";

    // A cycle that ran out by itself stopped at its end: the overshoot counts as flight time.
    ParticleEffect* once = MakeEffect(false);
    // The time scale is still 0.5, so without this the 33 frames would count as only 0.275 s and
    // the cycle would not end.
    once->SetUseUnscaledTime(true);
    runner.Step(33);  // 0.55 s
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->PlaybackTime(), 0.5f);
    EXPECT_NEAR(once->TimeSinceStop(), 0.05f, 1e-3f);
    // The cycle ended at 0.5 s and 0.05 s has passed since. A late Stop must not move that end, or
    // the particles would be given a new lifetime.
    once->Stop();
    EXPECT_NEAR(once->TimeSinceStop(), 0.05f, 1e-3f) << "stopping an ended cycle keeps its end";
}

TEST_F(ParticleEffectTest, InvalidSettingsAreRefusedWithTheirReason) {
    ParticleEffect* effect = MakeEffect(false);
    engine::LogCapture log;
    effect->SetDuration(0.0f);
    effect->SetStartLifetime(-1.0f);
    effect->SetEmissionCount(-3);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"ParticleEffect on 'fx': duration 0 must be positive",
                                        "ParticleEffect on 'fx': start lifetime -1 must not be negative",
                                        "ParticleEffect on 'fx': emission count -3 must not be negative"}));
    // Refused values leave the earlier ones in place: duration and lifetime from MakeEffect, and
    // the default count of 10, which MakeEffect does not touch.
    EXPECT_EQ(effect->Duration(), 0.5f);
    EXPECT_EQ(effect->StartLifetime(), 0.25f);
    EXPECT_EQ(effect->EmissionCount(), 10);
}

TEST_F(ParticleEffectTest, AnEffectWithoutParticlesIsNotAliveOnceStopped) {
    ParticleEffect* effect = MakeEffect(true, false);
    // Zero is accepted, unlike a negative count. With nothing emitted there is no flight time to
    // wait for, so the effect is not alive as soon as it stops, despite its 0.25 s lifetime.
    effect->SetEmissionCount(0);
    effect->Play();
    effect->Stop();
    EXPECT_FALSE(effect->IsAlive());
}

}  // namespace
