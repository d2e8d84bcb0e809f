/*
 * Plays small JSON controllers frame by frame and checks which animation events reach the
 * listeners, in what order and on which frame. The tests build the animator with MakeAnimator, set
 * its parameters and then step m_Runner; nothing moves between steps, so frame numbers are exact.
 * The recorder keeps the calls it receives, and its OnEvent hook lets a test act on the animator
 * from inside an event. Parameters that must affect the first frame are set before the first Step.
 */
#include "tests/engine/animation/AnimatorRig.h"

#include <string>
#include <vector>

namespace {

using brawl_tests::AnimatorRig;
using brawl_tests::EventRecorder;
using Strings = std::vector<std::string>;

// A half-second punch at PunchSpeed with three events; the times fall inside frames (1/60 s),
// at frames 7, 16 and 25 of the punch.
constexpr const char* k_Punch = R"({
  "Parameters": [{"Name": "Go", "Type": "Trigger"}, {"Name": "PunchSpeed", "Type": "Float", "Default": 1}],
  "Layers": [{"DefaultState": "Idle", "States": [
    {"Name": "Idle", "Clip": {"Length": 1}, "Transitions": [{"To": "Punch", "Conditions": [{"Parameter": "Go"}]}]},
    {"Name": "Punch", "SpeedParameter": "PunchSpeed",
     "Clip": {"Length": 0.5, "Events": [{"Time": 0.11, "Function": "PunchStart"}]},
     "Events": [
       {"Time": 0.41, "Function": "PunchEnd", "Int": 2},
       {"NormalizedTime": 0.52, "Function": "PunchImpact", "Int": 1, "Float": 0.5, "String": "right"}
     ],
     "Transitions": [{"To": "Idle", "HasExitTime": true}]}
  ]}]
})";

class AnimationEventTest : public AnimatorRig {};

// Ninety frames are three times the punch's length, so an event sent twice would show up. The
// impact is written last in the JSON but comes second, at 0.52 * 0.5 = 0.26 s: events go by time,
// not by their order in the file.
TEST_F(AnimationEventTest, EachEventFiresOnceAtItsTime) {
    MakeAnimator(k_Punch);
    m_Animator->SetTrigger("Go");
    m_Runner.Step(90);
    ASSERT_EQ(m_Recorder->Functions(), (Strings{"PunchStart", "PunchImpact", "PunchEnd"}));
    EXPECT_EQ(m_Recorder->Calls[0].Frame, 7);
    EXPECT_EQ(m_Recorder->Calls[1].Frame, 16);
    EXPECT_EQ(m_Recorder->Calls[2].Frame, 25);
    const EventRecorder::Call& impact = m_Recorder->Calls[1];
    EXPECT_EQ(impact.Int, 1);
    EXPECT_FLOAT_EQ(impact.Float, 0.5f);
    EXPECT_EQ(impact.String, "right");
    EXPECT_EQ(m_Recorder->Calls[2].Int, 2);
}

// A playback speed and the frame on which each of the three events is expected.
struct SpeedCase {
    float Speed;
    std::vector<int> Frames;  // of PunchStart, PunchImpact, PunchEnd
};

// AnimatorRig is a plain fixture, so WithParamInterface is what adds GetParam.
class AnimationEventSpeedTest : public AnimatorRig, public testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimationEventSpeedTest, AFrameThatStepsOverEventsFiresThemAllInOrder) {
    MakeAnimator(k_Punch);
    m_Animator->SetFloat("PunchSpeed", GetParam().Speed);
    m_Animator->SetTrigger("Go");
    m_Runner.Step(10);
    ASSERT_EQ(m_Recorder->Functions(), (Strings{"PunchStart", "PunchImpact", "PunchEnd"}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m_Recorder->Calls[i].Frame, GetParam().Frames[i]) << i;
}

// 12 plays 0.2 s of the punch a frame, 30 the whole punch in one frame.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimationEventSpeedTest,
                         testing::Values(SpeedCase{12.0f, {1, 2, 3}}, SpeedCase{30.0f, {1, 1, 1}}));

TEST_F(AnimationEventTest, ALoopingClipFiresItsEventsAgainOnEveryPass) {
    // 0.47 s a pass; "Step" sits on the loop point, so it also fires as the state begins.
    MakeAnimator(R"({
      "Layers": [{"States": [{"Name": "Walk", "Loop": true, "Clip": {"Length": 0.47},
        "Events": [{"Time": 0, "Function": "Step"}, {"Time": 0.205, "Function": "Mid"}]}]}]
    })");
    m_Runner.Step(60);
    ASSERT_EQ(m_Recorder->Functions(), (Strings{"Step", "Mid", "Step", "Mid", "Step"}));
    std::vector<int> frames;
    for (const auto& call : m_Recorder->Calls) frames.push_back(call.Frame);
    // The loop points are at 0.47 and 0.94 s, first reached by frames 29 (0.483) and 57 (0.95).
    // Mid falls at 0.205 and 0.675 s, so on frames 13 and 41. Time left over at a loop point
    // carries into the next pass; restarting from zero would shift the later frames.
    EXPECT_EQ(frames, (std::vector<int>{1, 13, 29, 41, 57}));
}

TEST_F(AnimationEventTest, ALayerOfWeightZeroSendsNoEvents) {
    MakeAnimator(R"({
      "Layers": [
        {"States": [{"Name": "A", "Clip": {"Length": 1}, "Events": [{"Time": 0.05, "Function": "Base"}]}]},
        {"Weight": 0, "States": [{"Name": "B", "Clip": {"Length": 1},
          "Events": [{"Time": 0.05, "Function": "Early"}, {"Time": 0.55, "Function": "Late"}]}]}
      ]
    })");
    m_Runner.Step(10);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"Base"}));
    // The silent layer's clock has kept running to 10/60 s, past Early at 0.05. Thirty more frames
    // take it to 0.667 s, past Late at 0.55.
    m_Animator->SetLayerWeight(1, 1.0f);
    m_Runner.Step(30);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"Base", "Late"}));  // what passed unseen is not sent later
}

TEST_F(AnimationEventTest, AHandlerCanHoldTheClipAtItsEvent) {
    MakeAnimator(k_Punch);
    // The charge: the punch waits at its start until it is released.
    m_Recorder->OnEvent = [this](const engine::AnimationEvent& e) {
        if (e.FunctionName == "PunchStart") m_Animator->SetFloat("PunchSpeed", 0.0f);
    };
    m_Animator->SetTrigger("Go");
    m_Runner.Step(60);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"PunchStart"}));
    // The clock stops where frame 7 left it, at 7/60 s, and not at the event's own time of 0.11 s.
    // On release it goes on from there, so PunchStart is not sent again.
    EXPECT_NEAR(m_Animator->NormalizedTime(0), 7 * kFrame / 0.5f, 1e-4);
    m_Animator->SetFloat("PunchSpeed", 1.0f);
    m_Runner.Step(30);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"PunchStart", "PunchImpact", "PunchEnd"}));
}

TEST_F(AnimationEventTest, AHandlerThatRebindsStopsTheRestOfThatFrame) {
    MakeAnimator(k_Punch);
    // A hit that cancels the punch: the impact must not follow the start.
    m_Recorder->OnEvent = [this](const engine::AnimationEvent& e) {
        if (e.FunctionName == "PunchStart") m_Animator->Rebind();
    };
    // At speed 30 one frame covers the whole punch, so the impact and the end are already due when
    // the handler rebinds.
    m_Animator->SetFloat("PunchSpeed", 30.0f);
    m_Animator->SetTrigger("Go");
    m_Runner.Step(1);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"PunchStart"}));
    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));
    // Ten frames would be enough for a restarted punch to send PunchStart again, even at speed 1,
    // where it comes on frame 7.
    m_Runner.Step(10);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"PunchStart"}));
}

// The events go to components on the object that holds the animator: a second recorder there hears
// them, a disabled one does not, and neither does one on a child object.
TEST_F(AnimationEventTest, EveryEnabledListenerOnTheAnimatorsObjectHearsIt) {
    auto* second = m_Model->AddComponent<EventRecorder>();
    auto* disabled = m_Model->AddComponent<EventRecorder>();
    disabled->SetEnabled(false);
    auto* onChild = m_Head->AddComponent<EventRecorder>();
    MakeAnimator(k_Punch);
    m_Animator->SetFloat("PunchSpeed", 30.0f);
    m_Animator->SetTrigger("Go");
    m_Runner.Step(1);
    EXPECT_EQ(m_Recorder->Calls.size(), 3u);
    EXPECT_EQ(second->Calls.size(), 3u);
    EXPECT_TRUE(disabled->Calls.empty());
    EXPECT_TRUE(onChild->Calls.empty());
}

TEST_F(AnimationEventTest, LeavingAStateEarlySkipsItsLaterEvents) {
    MakeAnimator(k_Punch);
    m_Animator->SetTrigger("Go");
    // After ten frames the punch is at 0.167 s, between PunchStart at 0.11 and PunchImpact at
    // 0.26.
    m_Runner.Step(10);
    m_Animator->Rebind();
    m_Runner.Step(60);
    EXPECT_EQ(m_Recorder->Functions(), (Strings{"PunchStart"}));
}

}  // namespace
