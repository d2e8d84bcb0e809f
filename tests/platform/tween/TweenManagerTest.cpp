/*
 * Checks how tweens end early: killed by target or id, dropped when their target is destroyed, and
 * killed or made from inside running callbacks. A test builds tweens through the fixture, steps
 * frames of 1/60 s, then compares the animated value, the callback counts and the handles'
 * IsActive. Handles stay usable after their tween is gone, so the checks ask them directly. The
 * last two tests leave the fixture aside and look at how a manager is tied to its scene's
 * lifetime.
 */
#include "TweenFixture.h"

#include "platform/tween/TransformTweens.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <new>

namespace {

using engine::Vector3;
using platform::Ease;

using KillTest = TweenFixture;

TEST_F(KillTest, KillByTargetStopsWithoutCompleting) {
    int completions = 0;
    int kills = 0;
    platform::Tween move = platform::LocalMoveTo(box, {4.0f, 0.0f, 0.0f}, 1.0f)
                               .SetEase(Ease::Linear)
                               .OnComplete([&] { ++completions; })
                               .OnKill([&] { ++kills; });
    platform::Tween scale = platform::ScaleTo(box, 2.0f, 1.0f);
    engine::GameObject* other = runner.scene().CreateGameObject("Other");
    platform::ScaleTo(other->transform(), 2.0f, 1.0f);
    StepSeconds(0.5f);
    // Two tweens act on box, the move and the scale. The one on the other object's transform must
    // not be counted.
    EXPECT_EQ(platform::KillTweensOf(box), 2);
    StepSeconds(1.0f);
    // Half of a linear 1 s move to x = 4 gives 2, and the further second of frames must not add to
    // it.
    EXPECT_NEAR(box.LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(other->transform().LocalScale(), Vector3(2.0f));  // another target is left alone
}

TEST_F(KillTest, KillByTargetWithCompleteJumpsToTheEnd) {
    int completions = 0;
    platform::LocalMoveTo(box, {4.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
    // Three frames are 0.05 s, well inside the 0.5 s delay, so completing has to skip the rest of
    // the delay as well as the move.
    runner.Step(3);
    EXPECT_EQ(tweens.KillTweensOf(box, true), 1);
    EXPECT_EQ(box.LocalPosition(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(box));
}

TEST_F(KillTest, ATransformAndItsObjectAreDifferentTargets) {
    platform::ScaleTo(box, 2.0f, 1.0f);
    // Targets are matched by the exact object given to the tween. Killing by the game object finds
    // nothing, though the tween animates that object's transform.
    EXPECT_EQ(tweens.KillTweensOf(*object), 0);
    EXPECT_TRUE(tweens.IsTweening(box));
}

TEST_F(KillTest, KillingAStepsTargetKillsItsSequence) {
    int completions = 0;
    platform::Sequence sequence = tweens.CreateSequence()
                                      .Append(platform::ScaleTo(box, 2.0f, 0.5f))
                                      .Append(platform::ScaleTo(box, 1.0f, 0.5f))
                                      .OnComplete([&] { ++completions; });
    StepSeconds(0.25f);
    // The count is 1, not 2: both steps act on box, but the sequence dies as one tween. It is 0.25
    // s into its first step here, so OnComplete has not run.
    EXPECT_EQ(platform::KillTweensOf(box), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(KillTest, KillByIdTakesTheTaggedGroupOnly) {
    engine::GameObject* coin = runner.scene().CreateGameObject("Coin");
    platform::Tween a = ValueTo(1.0f, 1.0f).SetId(*coin);
    // The id sits on the step, not on the sequence, yet Kill must find it there and take the whole
    // sequence. With a that makes the 2 expected below.
    platform::Tween b = tweens.CreateSequence().Append(platform::ScaleTo(box, 2.0f, 1.0f).SetId(*coin));
    platform::Tween c = ValueTo(1.0f, 1.0f).SetId("menu");
    platform::Tween d = ValueTo(1.0f, 1.0f).SetId(7);
    EXPECT_EQ(tweens.Kill(*coin), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(tweens.Kill("menu", true), 1);
    // Ids compare by value: 8 matches nothing while d, tagged 7, stays alive.
    EXPECT_EQ(tweens.Kill(8), 0);
    EXPECT_TRUE(d.IsActive());
}

TEST_F(KillTest, KillAllEmptiesTheManager) {
    ValueTo(1.0f, 1.0f);
    tweens.DelayedCall(1.0f, [] {});
    tweens.CreateSequence().Append(platform::ScaleTo(box, 2.0f, 1.0f));
    // The sequence counts once and its step not at all: value tween, delayed call and sequence
    // make 3.
    EXPECT_EQ(tweens.ActiveCount(), 3);
    EXPECT_EQ(tweens.KillAll(), 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

using DestroyedTargetTest = TweenFixture;

TEST_F(DestroyedTargetTest, ATweenOfADestroyedObjectDiesQuietly) {
    int updates = 0;
    int completions = 0;
    int kills = 0;
    platform::Tween tween = platform::MoveTo(box, {3.0f, 0.0f, 0.0f}, 1.0f)
                                .OnUpdate([&] { ++updates; })
                                .OnComplete([&] { ++completions; })
                                .OnKill([&] { ++kills; });
    StepSeconds(0.25f);
    runner.scene().Destroy(object);
    runner.Step(1);  // the object goes at the end of this frame
    // Read after the frame that removes the object, since the tween may still update during that
    // frame.
    const int updatesBefore = updates;
    StepSeconds(1.0f);
    // Calls through the old handle must do nothing now, neither write to the destroyed transform
    // nor run a callback.
    tween.Complete();
    tween.Goto(0.5f, true);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    // Losing the target is not a kill: OnKill stays silent here, while an explicit KillTweensOf
    // calls it.
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(DestroyedTargetTest, ASequenceGoesOnWithoutTheStepsOfADestroyedObject) {
    engine::GameObject* doomed = runner.scene().CreateGameObject("Doomed");
    platform::Sequence sequence = tweens.CreateSequence()
                                      .Append(platform::ScaleTo(doomed->transform(), 2.0f, 0.5f))
                                      .Join(platform::ScaleTo(box, 2.0f, 0.5f))
                                      .Append(platform::ScaleTo(doomed->transform(), 3.0f, 0.5f));
    StepSeconds(0.25f);
    runner.scene().Destroy(doomed);
    // 1.25 s in all, past the sequence's 1 s length. The joined step on box must still reach its
    // end, and the sequence must finish although its last step has lost its target.
    StepSeconds(1.0f);
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(sequence.IsActive());
}

// Empty on purpose: it only has to be a target that can be destroyed while its game object lives
// on.
struct Blinker : engine::Component {};

TEST_F(DestroyedTargetTest, ADelayedCallOnADestroyedComponentNeverComes) {
    Blinker* blinker = object->AddComponent<Blinker>();
    bool called = false;
    // The pointer is captured by value and only compared, never followed, so the test itself stays
    // valid if the call does come; called would then turn true and fail it.
    tweens.DelayedCall(0.5f, [&called, blinker] { called = blinker != nullptr; }).SetTarget(*blinker);
    runner.scene().Destroy(blinker);
    StepSeconds(1.0f);
    EXPECT_FALSE(called);
}

TEST_F(DestroyedTargetTest, ATweenOfAReleasedMaterialLikeObjectDiesQuietly) {
    auto shared = std::make_shared<float>(0.0f);
    // The getter and setter hold only a weak pointer, so the reset below frees the float unless
    // the tween's target keeps it alive.
    std::weak_ptr<float> watch = shared;
    tweens.To([watch] { return *watch.lock(); }, [watch](float v) { *watch.lock() = v; }, 1.0f, 1.0f).SetTarget(shared);
    runner.Step(1);
    shared.reset();
    StepSeconds(1.0f);  // a setter call now would read through an empty pointer
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

using CallbackSafetyTest = TweenFixture;

TEST_F(CallbackSafetyTest, CallbacksMayMakeAndKillTweensWhileTheyRun) {
    float later = 0.0f;
    platform::Tween made;
    // Captured by reference and assigned after the delayed call is made, so the callback sees the
    // finished handle when it runs at 0.25 s.
    platform::Tween victim;
    tweens.DelayedCall(0.25f, [&] {
        victim.Kill();  // later in the walk than this call: it must not move again
        made = tweens.To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
        // Many additions in the middle of the walk: if the manager's storage moves when it grows,
        // a walk holding on to old positions would break here.
        for (int i = 0; i < 64; ++i) tweens.DelayedCall(0.1f, [] {});
        tweens.KillAll();  // the ones just made too
    }, false);
    victim = ValueTo(5.0f, 1.0f).SetDelay(0.1f);
    StepSeconds(0.25f);
    // The victim ran from 0.1 s until the kill, so it is above 0. The exact comparison after
    // another 0.5 s shows that it stopped there.
    const float victimValue = value;
    EXPECT_GT(victimValue, 0.0f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(made.IsActive());
    StepSeconds(0.5f);
    EXPECT_EQ(value, victimValue);
    EXPECT_EQ(later, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(CallbackSafetyTest, ATweenMadeByACallbackStartsInTheNextFrame) {
    float later = 0.0f;
    tweens.DelayedCall(0.25f, [&] {
        tweens.To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    }, false);
    StepSeconds(0.25f);
    EXPECT_EQ(later, 0.0f);
    runner.Step(1);
    // One frame of 1/60 s out of 0.5 s is 1/30 of the way to 1. A start in the callback's own
    // frame would have shown above as a value over 0.
    EXPECT_NEAR(later, 1.0f / 30.0f, 1e-4f);
}

TEST_F(CallbackSafetyTest, ACallbackMayKillItsOwnTween) {
    int updates = 0;
    // Declared apart from its assignment so that the lambda can refer to the handle of the tween
    // it belongs to.
    platform::Tween self;
    self = ValueTo(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    StepSeconds(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(CallbackSafetyTest, TweensCannotBeAdvancedFromTheirOwnCallbacks) {
    engine::LogCapture log;
    ValueTo(1.0f, 1.0f).SetUpdate(platform::UpdateType::Manual).OnUpdate([&] { tweens.ManualUpdate(1.0f, 1.0f); });
    tweens.ManualUpdate(0.25f, 0.25f);
    // Only the outer call counts: 0.25 s of 1 s gives 0.25. Had the nested call gone through, the
    // value would have reached 1.
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween] Tweens cannot be advanced from inside a tween callback"));
}

TEST(TweenManagerOfScene, OneManagerPerSceneInItsSystems) {
    engine::HeadlessRunner runner;
    engine::Scene second;
    platform::TweenManager& first = platform::TweenManager::Of(runner.scene());
    EXPECT_EQ(&platform::TweenManager::Of(runner.scene()), &first);
    EXPECT_NE(&platform::TweenManager::Of(second), &first);
    const auto& systems = runner.scene().Systems();
    EXPECT_NE(std::find(systems.begin(), systems.end(), &first), systems.end());
    platform::TweenManager::Release(second);
    EXPECT_TRUE(second.Systems().empty());
}

TEST(TweenManagerOfScene, ASceneBuiltWhereAnOldOneWasGetsAFreshManager) {
    // Raw storage lets two scenes live one after the other at the same address. Nothing destroys
    // them automatically, hence the explicit destructor calls.
    alignas(engine::Scene) unsigned char place[sizeof(engine::Scene)];
    auto* old = new (place) engine::Scene();
    bool called = false;
    platform::TweenManager::Of(*old).DelayedCall(0.1f, [&] { called = true; });
    // The old scene goes with a call still pending and without Release. A manager found by the
    // scene's address alone would hand that call to the next scene.
    old->~Scene();
    auto* fresh = new (place) engine::Scene();
    // Without equal addresses the rest would prove nothing, so the test stops here if they differ.
    ASSERT_EQ(fresh, old);
    EXPECT_EQ(platform::TweenManager::Of(*fresh).ActiveCount(), 0);
    // Thirty frames are 0.5 s, well past the 0.1 s of the old scene's call.
    for (int i = 0; i < 30; ++i) engine::RunFrame(*fresh, 1.0f / 60.0f);
    EXPECT_FALSE(called);
    platform::TweenManager::Release(*fresh);
    fresh->~Scene();
}

}  // namespace
