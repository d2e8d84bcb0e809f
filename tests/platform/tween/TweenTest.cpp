/*
 * Tests single tweens: the values they pass through, eases, delays, loops, control through the
 * handle and the clock they follow. The fixture's frames move the time on, and the results are
 * compared with numbers worked out from the ease and the elapsed time. Midway values are compared
 * with a tolerance, since they come from summed frame times, while end values are mostly compared
 * exactly because a finished tween has to land on its end.
 */
#include "TweenFixture.h"

#include "platform/tween/TransformTweens.h"

#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace {

using engine::Quaternion;
using engine::Vector3;
using platform::Ease;
using platform::LoopType;

using TweenBasics = TweenFixture;

// At 59 frames the tween must still be short of its end, and the 60th must give exactly the
// target, with no rounding left over from the way there.
TEST_F(TweenBasics, PositionReachesItsEndExactlyAtItsDuration) {
    box.SetPosition({0.1f, 0.2f, 0.3f});
    int completions = 0;
    platform::Tween tween = platform::MoveTo(box, {1.7f, -3.1f, 0.9f}, 1.0f).OnComplete([&] { ++completions; });
    runner.Step(59);
    EXPECT_NE(box.Position(), Vector3(1.7f, -3.1f, 0.9f));
    EXPECT_TRUE(tween.IsPlaying());
    runner.Step(1);
    EXPECT_EQ(box.Position(), Vector3(1.7f, -3.1f, 0.9f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());  // finished tweens kill themselves
    // Ten more frames show that completion is reported once and not repeated.
    runner.Step(10);
    EXPECT_EQ(completions, 1);
}

// Uses To directly because ValueTo would set a linear ease. OutQuad at half time gives 1 - 0.5 *
// 0.5 = 0.75.
TEST_F(TweenBasics, TheDefaultEaseIsOutQuad) {
    tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

// InQuad squares the time, so half time gives 0.5 * 0.5 = 0.25.
TEST_F(TweenBasics, TheGivenEaseShapesTheWay) {
    ValueTo(1.0f, 1.0f).SetEase(Ease::InQuad);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

// The child sits under a parent that is moved and scaled meanwhile, and its local position still
// ends at the value given. The rotation is compared by angle, which allows for rounding in the
// quaternion.
TEST_F(TweenBasics, EachTransformChannelReachesItsEnd) {
    engine::GameObject* child = runner.scene().CreateGameObject("Child", &box);
    engine::Transform& inner = child->transform();
    box.SetPosition({10.0f, 0.0f, 0.0f});
    platform::LocalMoveTo(inner, {0.0f, 2.0f, 0.0f}, 0.5f);
    platform::ScaleTo(box, 3.0f, 0.5f);
    platform::LocalRotateTo(inner, Vector3(0.0f, 90.0f, 0.0f), 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(inner.LocalPosition(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(box.LocalScale(), Vector3(3.0f));
    EXPECT_LT(engine::math::Angle(inner.LocalRotation(), engine::math::Euler(0.0f, 90.0f, 0.0f)), 1e-3f);
}

// Runs a two-part vector, a colour with its alpha and a float side by side, each through a getter
// and setter on a plain variable.
TEST_F(TweenBasics, PlainValuesOfEveryKindGoThroughTheirSetters) {
    engine::Vector2 anchored{0.0f};
    engine::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
    tweens.To([&] { return anchored; }, [&](const engine::Vector2& v) { anchored = v; }, engine::Vector2(4.0f, -8.0f), 0.25f);
    tweens.To([&] { return colour; }, [&](const engine::Color& c) { colour = c; }, engine::Color(0.0f, 0.5f, 1.0f, 0.0f),
              0.25f);
    ValueTo(0.6f, 0.25f);
    StepSeconds(0.25f);
    EXPECT_EQ(anchored, engine::Vector2(4.0f, -8.0f));
    EXPECT_EQ(colour, engine::Color(0.0f, 0.5f, 1.0f, 0.0f));
    EXPECT_EQ(value, 0.6f);
}

TEST_F(TweenBasics, RotationTakesTheShortWayRound) {
    // 270 degrees one way is 90 the other: halfway, forward has turned toward -x, not +x.
    platform::LocalRotateTo(box, Vector3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    const Vector3 forward = box.Forward();
    // Forward starts along +z. Halfway through the 90 degree turn it is 45 degrees toward -x,
    // which gives -0.7071 and 0.7071.
    EXPECT_NEAR(forward.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-3f);
}

// A turn of 360 degrees ends where it starts, so the short way round would not move at all. Here
// the angle itself is tweened, and halfway, at 180 degrees, forward points along -z.
TEST_F(TweenBasics, AngleByAngleMakesTheWholeTurn) {
    platform::LocalRotateTo(box, Vector3(0.0f, 360.0f, 0.0f), 1.0f, platform::RotateMode::AngleByAngle)
        .SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(box.Forward().z, -1.0f, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_NEAR(box.Forward().z, 1.0f, 1e-5f);
}

// The turn is added to the rotation the box already has. Multiplying it on the right of the pitch
// applies it about the box's own z axis rather than its parent's.
TEST_F(TweenBasics, AddOwnAxesTurnsAboutTheObjectsOwnAxes) {
    const Quaternion pitched = engine::math::Euler(90.0f, 0.0f, 0.0f);
    box.SetLocalRotation(pitched);
    platform::LocalRotateTo(box, Vector3(0.0f, 0.0f, 45.0f), 0.5f, platform::RotateMode::AddOwnAxes);
    StepSeconds(0.5f);
    EXPECT_LT(engine::math::Angle(box.LocalRotation(), pitched * engine::math::Euler(0.0f, 0.0f, 45.0f)), 1e-3f);
}

TEST_F(TweenBasics, StartDelayHoldsTheValueUntilItEnds) {
    ValueTo(1.0f, 0.5f).SetDelay(0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(value, 0.0f);
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_EQ(value, 1.0f);
}

// The start is read when the delay ends, so the offset is added to 5 and gives 6. Reading it when
// the tween was made would give 3.
TEST_F(TweenBasics, RelativeEndIsAnOffsetFromWhereItIsWhenItBegins) {
    box.SetLocalPosition({2.0f, 0.0f, 0.0f});
    platform::LocalMoveTo(box, {1.0f, 0.0f, 0.0f}, 0.5f).SetRelative().SetDelay(0.25f);
    runner.Step(1);
    box.SetLocalPosition({5.0f, 0.0f, 0.0f});  // moved during the delay
    StepSeconds(1.0f);
    EXPECT_EQ(box.LocalPosition(), Vector3(6.0f, 0.0f, 0.0f));
}

// From turns the tween round: the given value becomes the start and the current position the end.
// The jump happens in the call itself, before any frame has run.
TEST_F(TweenBasics, FromJumpsToTheGivenValueAndComesBack) {
    box.SetLocalPosition({1.0f, 1.0f, 1.0f});
    platform::LocalMoveTo(box, {5.0f, 0.0f, 0.0f}, 0.5f).From();
    EXPECT_EQ(box.LocalPosition(), Vector3(5.0f, 0.0f, 0.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(box.LocalPosition(), Vector3(1.0f, 1.0f, 1.0f));
}

// A handle may be kept after its tween has gone. Setters still chain, control calls leave the
// value alone and queries answer zero or false, as they also must for a handle that never had a
// tween.
TEST_F(TweenBasics, HandleOfAFinishedTweenIsSafeAndInert) {
    platform::Tween tween = ValueTo(1.0f, 0.1f);
    StepSeconds(0.2f);
    ASSERT_FALSE(tween.IsActive());
    tween.SetEase(Ease::InBack).SetLoops(3).Play();
    tween.Goto(0.0f, true);
    tween.Kill(true);
    tween.Complete();
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_EQ(tween.Duration(), 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(platform::Tween{}.IsActive());
}

// Three loops of 0.5 s make 1.5 s, or 0.5 s when loops are left out. At 1.75 s the 1.0 s delay is
// taken off, leaving 0.75 s: one whole loop and 0.25 s of the next.
TEST_F(TweenBasics, ElapsedAndDurationCountLoopsUnlessAskedNotTo) {
    platform::Tween tween = ValueTo(1.0f, 0.5f).SetLoops(3).SetDelay(1.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
    StepSeconds(1.75f);  // the delay does not count
    EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(false), 0.25f, 1e-4f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
}

using TweenLoops = TweenFixture;

// Two yoyo loops are one way out and one way back. At 0.75 s the box is halfway back from 4 to 1,
// at 2.5, and it ends exactly where it started.
TEST_F(TweenLoops, YoyoComesBackToTheStart) {
    box.SetLocalPosition({1.0f, 2.0f, 3.0f});
    platform::LocalMoveTo(box, {4.0f, 5.0f, 6.0f}, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_EQ(box.LocalPosition(), Vector3(4.0f, 5.0f, 6.0f));
    StepSeconds(0.25f);
    EXPECT_NEAR(box.LocalPosition().x, 2.5f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_EQ(box.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenLoops, YoyoPlaysTheEaseBackwards) {
    // Going back, InQuad leaves the end slowly: a quarter into the way back is still near it.
    ValueTo(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    StepSeconds(1.25f);
    // A quarter of the way back mirrors 0.75 on the way out, and 0.75 * 0.75 = 0.5625. Easing the
    // way back afresh from the end would give 0.9375.
    EXPECT_NEAR(value, 0.5625f, 1e-3f);
}

// A cycle begins where the one before it ended, so 0.3 s is halfway from 1 to 2 and the third
// cycle ends at 3. The step callback runs for the last cycle too.
TEST_F(TweenLoops, IncrementalCyclesAddUp) {
    int steps = 0;
    ValueTo(1.0f, 0.2f).SetLoops(3, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    StepSeconds(0.3f);
    EXPECT_NEAR(value, 1.5f, 1e-4f);
    StepSeconds(0.3f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(steps, 3);
}

// At 0.75 s the second cycle is halfway from 0 to 2 again. One step callback has run by then,
// while OnComplete waits for the end of the last cycle.
TEST_F(TweenLoops, RestartBeginsEachCycleFromTheStart) {
    int steps = 0;
    int completions = 0;
    ValueTo(2.0f, 0.5f).SetLoops(2).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
    StepSeconds(0.75f);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
}

// With endless loops there is no last cycle, so Complete has nowhere to jump and the tween plays
// on. Fifty whole yoyo cycles end back at 0, so half of the next gives 0.5.
TEST_F(TweenLoops, ForeverNeverCompletesAndCompleteLeavesItAlone) {
    int completions = 0;
    platform::Tween tween = ValueTo(1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    StepSeconds(10.1f);  // fifty cycles and half of one more
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    tween.Kill(true);  // killed, but it has no end to jump to
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

using TweenControl = TweenFixture;

// Goto sets the value at once, without waiting for a frame. Play then goes on from 0.5 s, so the
// tween ends half a second later and completes once.
TEST_F(TweenControl, GotoJumpsAndKeepsPlaying) {
    int completions = 0;
    platform::Tween tween = ValueTo(10.0f, 1.0f).OnComplete([&] { ++completions; });
    tween.Goto(0.5f, true);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

// Without its second argument Goto leaves the tween paused: the value holds at 3 while the tween
// stays active.
TEST_F(TweenControl, GotoWithoutPlayHoldsThere) {
    platform::Tween tween = ValueTo(10.0f, 1.0f);
    tween.Goto(0.3f);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
}

// The time given to Goto does not include the delay. The tween is at once 0.5 s into its movement,
// and 0.25 s more brings it to 7.5.
TEST_F(TweenControl, GotoSkipsTheStartDelay) {
    ValueTo(10.0f, 1.0f).SetDelay(5.0f).Goto(0.5f, true);
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

// The second spent paused is not made up afterwards. Play goes on from 0.25 s, so another quarter
// second gives 0.5.
TEST_F(TweenControl, PauseStopsTheClockAndPlayResumesIt) {
    platform::Tween tween = ValueTo(1.0f, 1.0f);
    StepSeconds(0.25f);
    tween.Pause();
    StepSeconds(1.0f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// The jump goes to the end of all three incremental loops, which is 3, and not to the end of the
// current one, which is 1.
TEST_F(TweenControl, CompleteJumpsToTheEndOfTheLastLoop) {
    int completions = 0;
    platform::Tween tween = ValueTo(1.0f, 1.0f).SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completions; });
    StepSeconds(0.1f);
    tween.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// An explicit kill runs OnKill but not OnComplete, and leaves the value where the last frame put
// it.
TEST_F(TweenControl, KillStopsWhereItIsWithoutCompleting) {
    int completions = 0;
    int kills = 0;
    platform::Tween tween = ValueTo(1.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    StepSeconds(0.5f);
    tween.Kill();
    StepSeconds(1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
}

// With auto-kill off, a finished tween is complete and no longer playing but still active, so Goto
// can rewind it and play it again.
TEST_F(TweenControl, WithoutAutoKillAFinishedTweenCanBeReplayed) {
    platform::Tween tween = ValueTo(1.0f, 0.5f).SetAutoKill(false);
    StepSeconds(1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(0.0f, true);
    EXPECT_EQ(value, 0.0f);
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// 0.5 s is 30 frames. The frame that reaches the end counts as an update, and the 90 frames after
// it add none.
TEST_F(TweenControl, OnUpdateRunsAfterEveryMove) {
    int updates = 0;
    ValueTo(1.0f, 0.5f).OnUpdate([&] { ++updates; });
    StepSeconds(2.0f);
    EXPECT_EQ(updates, 30);
}

using TweenTime = TweenFixture;

// SetUpdate(true) puts the tween on real time. At half speed one real second is half a second of
// game time, so the default tween is only halfway.
TEST_F(TweenTime, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    engine::Time::SetTimeScale(0.5f);
    float real = 0.0f;
    ValueTo(1.0f, 1.0f);
    tweens.To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    StepSeconds(1.0f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// Frames() still counts the frames finished before the current one, so a call in the 60th frame
// reads 59. At half speed one game second takes 120 frames.
TEST_F(TweenTime, UnscaledDelayedCallIgnoresTheTimeScaleWhileAScaledOneFollowsIt) {
    engine::Time::SetTimeScale(0.5f);
    int realFrame = -1;
    int gameFrame = -1;
    tweens.DelayedCall(1.0f, [&] { realFrame = runner.Frames(); }, true);
    tweens.DelayedCall(1.0f, [&] { gameFrame = runner.Frames(); }, false);
    runner.Step(200);
    EXPECT_EQ(realFrame, 59);   // during the 60th frame
    EXPECT_EQ(gameFrame, 119);  // twice as long at half speed
}

// A time scale of zero stops game time altogether, so the call can come only if it runs on real
// time.
TEST_F(TweenTime, DelayedCallsDefaultToRealTime) {
    engine::Time::SetTimeScale(0.0f);
    bool called = false;
    tweens.DelayedCall(0.5f, [&] { called = true; });
    StepSeconds(0.5f);
    EXPECT_TRUE(called);
}

// The sixth frame brings the total to 0.1 s, which allows the fifth physics step and ends the
// tween.
TEST_F(TweenTime, FixedTweensAdvanceOncePerPhysicsStep) {
    ValueTo(1.0f, 0.1f).SetUpdate(platform::UpdateType::Fixed);
    runner.Step(5);  // 0.083 s of frames: four 0.02 s steps
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    runner.Step(1);
    EXPECT_EQ(value, 1.0f);
}

// Ordinary frames leave a manual tween at its start. It moves by the time handed to ManualUpdate
// and nothing else.
TEST_F(TweenTime, ManualTweensWaitForManualUpdate) {
    ValueTo(1.0f, 1.0f).SetUpdate(platform::UpdateType::Manual);
    StepSeconds(1.0f);
    EXPECT_EQ(value, 0.0f);
    tweens.ManualUpdate(0.25f, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
}

}  // namespace
