/*
 * Tests how a sequence lays steps, callbacks and pauses out on one timeline and then plays them as
 * a single tween. A test builds a sequence on the fixture's manager, advances the runner by whole
 * frames and compares the box or the plain float with the value worked out for that moment. Scale
 * and value steps are linear, so halfway in time is halfway in value. Later tests cover the
 * limits: steps driven through their own handles, steps that are refused, nesting, jumps in time
 * and early completion.
 */
#include "TweenFixture.h"

#include "platform/tween/TransformTweens.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using platform::Ease;
using platform::LoopType;

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> events;
    // Returns a callback that logs the label with the number of the current frame. The 1 is added
    // because Frames() does not yet count the frame in which a callback runs, so "move@30" means
    // during the 30th frame, at 0.5 s. The label is captured by value because the callback runs
    // long after this call has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(runner.Frames() + 1)); };
    }
    platform::Tween Scale(float to, float duration) {
        return platform::ScaleTo(box, to, duration).SetEase(Ease::Linear);
    }
};

// The move fills 0 to 0.5 s, the callback sits at 0.5 s and the scale fills 0.5 to 1.0 s. Join
// starts the value step together with the scale, so it ends at 0.75 s and adds nothing to the
// total.
TEST_F(SequenceTest, StepsRunInOrderEachOnItsOwnPartOfTheTimeline) {
    platform::Sequence sequence = tweens.CreateSequence()
                                      .Append(platform::LocalMoveTo(box, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("move")))
                                      .AppendCallback(Note("callback"))
                                      .Append(Scale(2.0f, 0.5f).OnComplete(Note("scale")))
                                      .Join(ValueTo(1.0f, 0.25f).OnComplete(Note("value")))
                                      .OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    StepSeconds(0.25f);
    EXPECT_GT(box.LocalPosition().x, 0.0f);
    EXPECT_EQ(box.LocalScale(), Vector3(1.0f));  // the scale step has not begun
    EXPECT_EQ(value, 0.0f);
    StepSeconds(0.75f);
    EXPECT_EQ(box.LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(value, 1.0f);
    // At 60 frames a second the ends fall on frames 30, 45 and 60. Within one frame the order
    // matters too: the move completes before the callback after it, and the last step before the
    // sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"move@30", "callback@30", "value@45", "scale@60", "sequence@60"}));
    EXPECT_FALSE(sequence.IsActive());
}

// A step reads its start when its own part begins, not when it is made. Had the second step taken
// the scale of 1 it was made with, the value here would be 2.5.
TEST_F(SequenceTest, EachStepStartsFromWhereThePreviousOneLeftThings) {
    tweens.CreateSequence().Append(Scale(2.0f, 0.5f)).Append(Scale(4.0f, 0.5f));
    StepSeconds(0.75f);
    EXPECT_NEAR(box.LocalScale().x, 3.0f, 1e-4f);  // halfway from 2 to 4, not from 1
}

TEST_F(SequenceTest, InsertAndIntervalsPlaceStepsInTime) {
    // Before the prepend, the value step runs from 0.25 to 0.5 s and the scale from 0.5 to 0.75 s.
    // PrependInterval moves both 0.25 s later, and the last interval then adds 1.0 to 1.25 s.
    platform::Sequence sequence = tweens.CreateSequence()
                                      .AppendInterval(0.5f)
                                      .Append(Scale(2.0f, 0.25f))
                                      .Insert(0.25f, ValueTo(1.0f, 0.25f))
                                      .PrependInterval(0.25f)
                                      .AppendInterval(0.25f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.0f, 1e-4f);  // inserted at 0.25, then moved to 0.5 by the prepended interval
    StepSeconds(0.25f);
    EXPECT_EQ(value, 1.0f);
    // At 0.75 s the value step has just ended and the scale is only at its start, so it still
    // reads 1.
    EXPECT_NEAR(box.LocalScale().x, 1.0f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_TRUE(sequence.IsActive());  // the last interval is still running
    StepSeconds(0.25f);
    EXPECT_FALSE(sequence.IsActive());
}

// The prepended step takes 0 to 0.5 s and pushes the other to 0.5 to 1.0 s. So 0.25 s is halfway
// from 1 to 2, and 0.75 s is halfway from 2 to 4.
TEST_F(SequenceTest, APrependedStepGoesFirst) {
    tweens.CreateSequence().Append(Scale(4.0f, 0.5f)).Prepend(Scale(2.0f, 0.5f));
    StepSeconds(0.25f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_NEAR(box.LocalScale().x, 3.0f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_EQ(box.LocalScale(), Vector3(4.0f));
}

// The delay becomes part of the step's place on the timeline: 0.5 s of waiting plus 0.5 s of
// scaling makes 1.0 s. At 0.75 s the scale is halfway.
TEST_F(SequenceTest, AStepsOwnDelayPlacesItLater) {
    platform::Sequence sequence = tweens.CreateSequence().Append(Scale(2.0f, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    StepSeconds(0.45f);
    EXPECT_EQ(box.LocalScale(), Vector3(1.0f));
    StepSeconds(0.3f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-4f);
}

// One cycle lasts 1.0 s, so 1.25 s is 0.25 s into the second. The first step starts from 1 again
// although the box was left at 3. The callback at time 0 has then run once per cycle.
TEST_F(SequenceTest, RestartLoopsRewindEveryStepAndFireCallbacksEachTime) {
    int calls = 0;
    tweens.CreateSequence()
        .AppendCallback([&] { ++calls; })
        .Append(Scale(2.0f, 0.5f))
        .Append(Scale(3.0f, 0.5f))
        .SetLoops(2);
    StepSeconds(1.25f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-4f);  // from the first step's own start again
    EXPECT_EQ(calls, 2);
    StepSeconds(0.75f);
    EXPECT_EQ(box.LocalScale(), Vector3(3.0f));
}

// On the way back 1.25 s mirrors 0.75 s, where the second step is halfway at 2.5, and 1.75 s
// mirrors 0.25 s, halfway through the first.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackToTheStart) {
    tweens.CreateSequence().Append(Scale(2.0f, 0.5f)).Append(Scale(3.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    StepSeconds(1.25f);
    EXPECT_NEAR(box.LocalScale().x, 2.5f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_EQ(box.LocalScale(), Vector3(1.0f));
}

// Kill and Pause on a step's handle log a warning and change nothing, so the step still reaches 2
// on the sequence's clock.
TEST_F(SequenceTest, AStepCannotBeDrivenOnItsOwn) {
    engine::LogCapture log;
    platform::Tween step = Scale(2.0f, 0.5f);
    tweens.CreateSequence().Append(step);
    step.Kill();
    step.Pause();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Tween] Cannot kill a tween inside a sequence on its own: its sequence drives it"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Tween] Cannot pause a tween inside a sequence on its own: its sequence drives it"));
    EXPECT_TRUE(step.IsInSequence());
    StepSeconds(0.5f);
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(step.IsActive());  // went with its sequence
}

TEST_F(SequenceTest, RefusesWhatCannotGoIn) {
    engine::LogCapture log;
    platform::Sequence outer = tweens.CreateSequence();
    platform::Sequence inner = tweens.CreateSequence().Append(Scale(2.0f, 0.5f));
    outer.Append(inner);
    platform::Sequence other = tweens.CreateSequence();
    // Refused because inner already belongs to outer.
    other.Append(inner);
    // Outer already holds inner, so this would close a loop of containment. It is caught although
    // inner is not being added to itself directly.
    inner.Append(outer);
    platform::Tween dead = ValueTo(1.0f, 0.5f);
    dead.Kill();
    other.Append(dead);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"[Tween] A tween can be inside one sequence only",
                                        "[Tween] A sequence cannot contain itself",
                                        "[Tween] A sequence cannot take a tween that is no longer active"}));
    // Both refused appends left no trace on the timeline, which is still empty.
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, AStepThatLoopsForeverPlaysOnce) {
    engine::LogCapture log;
    platform::Sequence sequence = tweens.CreateSequence().Append(Scale(2.0f, 0.5f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween] A tween that loops for ever plays once inside a sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
}

// The inner sequence takes 0.5 to 1.0 s as a block, its own times counted from there. At 0.45 s,
// frame 27, neither of its steps has touched the box.
TEST_F(SequenceTest, NestedSequencesRunAsOneStep) {
    platform::Sequence inner = tweens.CreateSequence().Append(Scale(2.0f, 0.25f)).Append(Scale(3.0f, 0.25f));
    tweens.CreateSequence().Append(ValueTo(1.0f, 0.5f)).Append(inner);
    StepSeconds(0.45f);
    EXPECT_EQ(box.LocalScale(), Vector3(1.0f));
    StepSeconds(0.55f);
    EXPECT_EQ(box.LocalScale(), Vector3(3.0f));
}

TEST_F(SequenceTest, GotoOnASequenceSkipsCallbacksOnTheWay) {
    int calls = 0;
    platform::Sequence sequence =
        tweens.CreateSequence().Append(Scale(2.0f, 0.5f)).AppendCallback([&] { ++calls; }).Append(Scale(4.0f, 0.5f));
    // The jump passes the callback at 0.5 s without calling it, yet the first step still takes
    // effect: the second starts from 2 and is halfway to 4. The true keeps the sequence playing.
    sequence.Goto(0.75f, true);
    EXPECT_NEAR(box.LocalScale().x, 3.0f, 1e-5f);
    StepSeconds(0.25f);
    EXPECT_EQ(box.LocalScale(), Vector3(4.0f));
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, GotoBackRewindsTheStepsAfterThatTime) {
    platform::Sequence sequence = tweens.CreateSequence().Append(Scale(2.0f, 0.5f)).Append(Scale(4.0f, 0.5f));
    sequence.Goto(0.75f);
    sequence.Goto(0.25f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-5f);
    // Goto without its second argument leaves the sequence paused, so it has to be started again
    // before frames move it.
    sequence.Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(box.LocalScale().x, 3.0f, 1e-4f);  // the second step starts from 2 again
}

// Unlike Goto, Complete runs the callbacks it passes: the first step's, the appended one and the
// sequence's own make 3. After one frame the move has not begun, so it is started and finished
// inside the call.
TEST_F(SequenceTest, CompleteRunsEveryStepToItsEndWithItsCallbacks) {
    int calls = 0;
    platform::Sequence sequence = tweens.CreateSequence()
                                      .Append(Scale(2.0f, 0.5f).OnComplete([&] { ++calls; }))
                                      .AppendCallback([&] { ++calls; })
                                      .Append(platform::LocalMoveTo(box, {0.0f, 3.0f, 0.0f}, 0.5f))
                                      .OnComplete([&] { ++calls; });
    runner.Step(1);
    sequence.Complete();
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(box.LocalPosition(), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
