/*
 * Counts the allocations made while tweens run, and while tweens of kinds used before are made
 * again, and expects none. Both tests advance a manager of their own by calling AfterUpdate with
 * 1/60 s, and warm it up before counting starts. The results are checked as well, so that a count
 * of zero cannot come from tweens that did nothing.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/AllocationCount.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Keeps one tween of each kind running at once. Those with a length loop for ever, so none of them
// finishes during the 120 counted frames.
TEST(TweenAllocation, RunningTweensAllocateNothing) {
    engine::HeadlessRunner runner;
    engine::Transform& t = runner.scene().CreateGameObject("Box")->transform();
    platform::TweenManager manager;  // driven by hand, so only its own work is counted
    float value = 0.0f;
    int calls = 0;
    manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.4f).SetLoops(-1, platform::LoopType::Yoyo);
    manager.Punch([&] { return t.LocalScale(); }, [&](const Vector3& s) { t.SetLocalScale(s); }, Vector3(0.5f), 0.3f)
        .SetLoops(-1);
    manager.Shake([&] { return t.LocalPosition(); }, [&](const Vector3& p) { t.SetLocalPosition(p); }, Vector3(1.0f),
                  0.3f).SetLoops(-1);
    manager.Rotate([&] { return t.LocalRotation(); }, [&](const engine::Quaternion& q) { t.SetLocalRotation(q); },
                   Vector3(0.0f, 90.0f, 0.0f), 0.25f).SetLoops(-1, platform::LoopType::Incremental).SetTarget(t);
    platform::Sequence sequence = manager.CreateSequence();
    // One cycle is 0.2 s of scaling plus 0.1 s of waiting, so it repeats several times in the two
    // counted seconds.
    sequence.Append(manager.To([&] { return t.LocalScale(); }, [&](const Vector3& s) { t.SetLocalScale(s); },
                               Vector3(2.0f), 0.2f))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.1f)
        .SetLoops(-1);
    // The calls fall due from 0 to 0.7 s, all well inside the run. They account for 8 of the
    // calls, so a total above 8 needs the sequence's callback too.
    for (int i = 0; i < 8; ++i) manager.DelayedCall(0.1f * static_cast<float>(i), [&] { ++calls; });
    manager.AfterUpdate(1.0f / 60.0f, 1.0f / 60.0f);  // takes in what was made

    int made = 0;
    {
        // The count lives in its own scope and is read before that scope ends, which keeps the
        // checks below out of it.
        platform_test::AllocationCount count;
        for (int frame = 0; frame < 120; ++frame) manager.AfterUpdate(1.0f / 60.0f, 1.0f / 60.0f);
        made = count.Made();
    }
    EXPECT_EQ(made, 0);
    EXPECT_GT(calls, 8);  // the delayed calls fired and the sequence looped
}

// A fighter's hand pulses at each charge step and grows in two steps at each size change, and its
// muscles follow: the same tweens again and again, which must not cost an allocation each time.
TEST(TweenAllocation, MakingTheSameKindsOfTweenAgainAllocatesNothing) {
    engine::HeadlessRunner runner;
    engine::Transform& hand = runner.scene().CreateGameObject("Hand")->transform();
    engine::Transform& fist = runner.scene().CreateGameObject("Fist")->transform();
    platform::TweenManager manager;
    float muscle = 0.0f;
    float* weight = &muscle;
    platform::Sequence grow;
    auto play = [&] {
        manager.Punch([&fist] { return fist.LocalScale(); }, [&fist](const Vector3& s) { fist.SetLocalScale(s); },
                      Vector3(1.1f), 0.5f, 2, 0.5f);
        grow = manager.CreateSequence();
        grow.Append(manager.To([&hand] { return hand.LocalScale(); }, [&hand](const Vector3& s) { hand.SetLocalScale(s); },
                               Vector3(2.5f), 0.2f))
            .Append(manager.To([&hand] { return hand.LocalScale(); },
                               [&hand](const Vector3& s) { hand.SetLocalScale(s); }, Vector3(2.0f), 0.2f)
                        .SetEase(platform::Ease::InOutBack));
        manager.To([weight] { return *weight; }, [weight](float w) { *weight = w; }, 50.0f, 0.2f);
        manager.Shake([&fist] { return fist.LocalPosition(); },
                      [&fist](const Vector3& p) { fist.SetLocalPosition(p); }, Vector3(0.2f), 0.3f);
        // 40 frames are about 0.67 s, longer than the longest tween here, the 0.5 s punch. A round
        // therefore ends before the next one makes its tweens.
        for (int frame = 0; frame < 40; ++frame) manager.AfterUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    };
    play();  // the first of each kind may take memory

    int made = 0;
    {
        platform_test::AllocationCount count;
        for (int round = 0; round < 5; ++round) play();
        made = count.Made();
    }
    EXPECT_EQ(made, 0);
    EXPECT_NEAR(muscle, 50.0f, 1e-4f);
    EXPECT_NEAR(hand.LocalScale().x, 2.0f, 1e-4f) << "the last growth ran to its end";
}

}  // namespace
