/*
 * Drives an Animator through whole frames of a headless runner and checks its states, triggers,
 * timing, bone poses and log messages. Most tests build a controller from JSON with MakeAnimator,
 * set parameters, call Step and then read the state, the normalized time or a bone's rotation.
 * Values set between steps take effect in the next frame, so the order of setters and Step calls
 * matters. Expected times are counted in frames: a one-second clip at speed 1 gains kFrame of
 * normalized time per frame, so 30 frames reach 0.5 and turn the arm to 45 degrees.
 */
#include "tests/engine/animation/AnimatorRig.h"

#include <string>

namespace {

using brawl_tests::AnimatorRig;
using engine::LogLevel;

// Idle waits for the Punch trigger; Punch swings the arm from 0 to 90 degrees about y in one
// second at PunchSpeed, then returns to Idle. The Upper layer holds the head turned 20 degrees.
constexpr const char* k_Fighter = R"({
  "Parameters": [
    {"Name": "Run", "Type": "Bool"},
    {"Name": "Punch", "Type": "Trigger"},
    {"Name": "PunchSpeed", "Type": "Float", "Default": 1},
    {"Name": "Combo", "Type": "Int", "Default": 2}
  ],
  "Clips": [
    {"Name": "Swing", "Bones": [{"Bone": "Body/Arm", "Keys": [{"Time": 0, "Euler": [0, 0, 0]}, {"Time": 1, "Euler": [0, 90, 0]}]}]}
  ],
  "Layers": [
    {"Name": "Base", "DefaultState": "Idle", "States": [
      {"Name": "Punch", "Clip": "Swing", "SpeedParameter": "PunchSpeed",
       "Transitions": [{"To": "Idle", "HasExitTime": true}]},
      {"Name": "Idle", "Clip": {"Length": 2}, "Loop": true,
       "Transitions": [{"To": "Punch", "Conditions": [{"Parameter": "Punch"}]}]}
    ]},
    {"Name": "Upper", "Weight": 0.75, "States": [
      {"Name": "Guard", "Clip": {"Bones": [{"Bone": "Head", "Keys": [{"Time": 0, "Euler": [0, 20, 0]}]}]}}
    ]}
  ]
})";

// Empty on purpose: it gives the plain tests their own suite name, while the rig supplies the
// model, the runner and the log capture.
class AnimatorTest : public AnimatorRig {};

// Base names Idle as its default although Punch is listed first; Upper names none and starts in
// its only state. No frame runs here, so states, weights and parameter defaults must be in place
// once the animator is added.
TEST_F(AnimatorTest, StartsInEachLayersDefaultState) {
    MakeAnimator(k_Fighter);
    EXPECT_EQ(m_Animator->LayerCount(), 2);
    EXPECT_EQ(m_Animator->CurrentStateName(0), "Idle");
    EXPECT_TRUE(m_Animator->IsInState(1, "Guard"));
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(m_Animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(m_Animator->GetInteger("Combo"), 2);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("PunchSpeed"), 1.0f);
}

TEST_F(AnimatorTest, ATriggerStartsItsStateAndIsConsumed) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    EXPECT_TRUE(m_Animator->GetBool("Punch"));
    // Until a frame runs the trigger is just a set flag; this step takes the transition and clears
    // it.
    m_Runner.Step(1);
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));
    EXPECT_FALSE(m_Animator->GetBool("Punch"));
    EXPECT_NEAR(m_Animator->NormalizedTime(0), kFrame, 1e-5);  // the new state played the whole frame
    m_Runner.Step(1);
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));  // consumed: it does not restart the punch
    EXPECT_NEAR(m_Animator->NormalizedTime(0), 2 * kFrame, 1e-5);
}

// The second trigger comes at frame 30, halfway through the punch. At frame 55 the punch is at
// about 0.92 and the trigger still waits. By frame 65 the punch has ended and a second one has
// played for about five frames, near 0.08, which is why a time below 0.2 proves a restart.
TEST_F(AnimatorTest, ATriggerNoTransitionCanUseStaysSetUntilUsed) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(30);
    m_Animator->SetTrigger("Punch");  // nothing leaves Punch on it
    m_Runner.Step(25);
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));
    EXPECT_TRUE(m_Animator->GetBool("Punch"));
    m_Runner.Step(10);  // the punch ends; Idle takes the waiting trigger at once
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));
    EXPECT_LT(m_Animator->NormalizedTime(0), 0.2f);
    EXPECT_FALSE(m_Animator->GetBool("Punch"));
}

// Both calls come before the first frame, so the animator must see no trigger at all when it
// checks Idle's transition.
TEST_F(AnimatorTest, AResetTriggerIsNotUsed) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Animator->ResetTrigger("Punch");
    m_Runner.Step(3);
    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));
}

// The transition gives no ExitTime, and the test expects it to fire at the end of the clip, at
// frame 60. Checking at frames 59 and 62 leaves room for rounding in the summed frame times.
TEST_F(AnimatorTest, AOneShotStateLeavesAtItsExitTime) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(59);
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));
    EXPECT_NEAR(m_Animator->NormalizedTime(0), 59 * kFrame, 1e-4);
    m_Runner.Step(3);
    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));
}

// Idle's clip has a length but no bones, so the arm must show its rest pose, 10 degrees about x,
// and not the identity. After 30 frames of the punch it is at 45 degrees about y. By frame 70 Idle
// plays again, and the arm must return to rest, not stay where the swing ended.
TEST_F(AnimatorTest, BonesFollowTheClipAndGoBackToTheirBindPoseWhenNoClipKeysThem) {
    MakeAnimator(k_Fighter);
    m_Runner.Step(1);
    EXPECT_LT(engine::math::Angle(m_Arm->transform().LocalRotation(), k_ArmRest), 0.01f);  // Idle keys no arm
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(30);
    EXPECT_LT(OffYaw(m_Arm, 45.0f), 0.05f);
    m_Runner.Step(40);
    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));
    EXPECT_LT(engine::math::Angle(m_Arm->transform().LocalRotation(), k_ArmRest), 0.01f);
}

// Holds the punch at frame 15, about 0.25, for 120 frames. That is twice the clip's length, so any
// leak of time would show or reach the exit. Speed 1 then resumes from the held point: 30 more
// frames give 0.75 and an arm yaw of 67.5 degrees.
TEST_F(AnimatorTest, ASpeedParameterOfZeroHoldsTheClipAndOnePlaysIt) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(15);
    m_Animator->SetFloat("PunchSpeed", 0.0f);
    const float held = m_Animator->NormalizedTime(0);
    const engine::Quaternion pose = m_Arm->transform().LocalRotation();
    m_Runner.Step(120);
    EXPECT_TRUE(m_Animator->IsInState(0, "Punch"));  // a held clip never reaches its exit time
    EXPECT_FLOAT_EQ(m_Animator->NormalizedTime(0), held);
    EXPECT_LT(engine::math::Angle(m_Arm->transform().LocalRotation(), pose), 1e-3f);
    m_Animator->SetFloat("PunchSpeed", 1.0f);
    m_Runner.Step(30);
    EXPECT_NEAR(m_Animator->NormalizedTime(0), held + 0.5f, 1e-4);
    EXPECT_LT(OffYaw(m_Arm, 90.0f * (held + 0.5f)), 0.05f);
}

// A negative speed must not play the clip backwards: the time stays at its value from frame 15.
TEST_F(AnimatorTest, ANegativeSpeedHoldsLikeZero) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(15);
    m_Animator->SetFloat("PunchSpeed", -1.0f);
    const float held = m_Animator->NormalizedTime(0);
    m_Runner.Step(10);
    EXPECT_FLOAT_EQ(m_Animator->NormalizedTime(0), held);
}

// 40 frames at half time scale advance the clip as far as 20 full frames. The scale is global, and
// the rig's TearDown sets it back to 1 so that later tests run at normal speed.
TEST_F(AnimatorTest, SlowMotionSlowsTheClip) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    engine::Time::SetTimeScale(0.5f);
    m_Runner.Step(40);
    EXPECT_NEAR(m_Animator->NormalizedTime(0), 20 * kFrame, 1e-4);
}

// Normalized time counts whole passes and does not wrap: 90 frames of a one-second clip give 1.5.
// The pose uses the part within the pass, 0.5, so the arm is at 45 degrees. The clip also names
// the bone as plain Arm, without its parent Body, and must still find it.
TEST_F(AnimatorTest, ALoopingStatePlaysOnPastItsEnd) {
    MakeAnimator(R"({
      "Clips": [{"Name": "Swing", "Bones": [{"Bone": "Arm", "Keys": [{"Time": 0, "Euler": [0, 0, 0]}, {"Time": 1, "Euler": [0, 90, 0]}]}]}],
      "Layers": [{"States": [{"Name": "Spin", "Clip": "Swing", "Loop": true}]}]
    })");
    m_Runner.Step(90);
    EXPECT_TRUE(m_Animator->IsInState(0, "Spin"));
    EXPECT_NEAR(m_Animator->NormalizedTime(0), 1.5f, 1e-4);
    EXPECT_LT(OffYaw(m_Arm, 45.0f), 0.05f);
}

// ExitTime is in passes, not seconds: two passes of a 0.5 second clip last one second, or 60
// frames. The checks at frames 58 and 62 stand on either side of that point.
TEST_F(AnimatorTest, ALoopingStateWithAnExitTimeLeavesAfterThatManyPasses) {
    MakeAnimator(R"({
      "Layers": [{"States": [
        {"Name": "Spin", "Clip": {"Length": 0.5}, "Loop": true, "Transitions": [{"To": "Rest", "HasExitTime": true, "ExitTime": 2}]},
        {"Name": "Rest"}
      ]}]
    })");
    m_Runner.Step(58);
    EXPECT_TRUE(m_Animator->IsInState(0, "Spin"));
    m_Runner.Step(4);
    EXPECT_TRUE(m_Animator->IsInState(0, "Rest"));
}

// Any State: a Hit trigger interrupts whatever plays.
std::string HurtController(bool canTransitionToSelf) {
    // The raw string is split in two so the flag can be put in as a bare JSON true or false. Hurt
    // returns to Idle after its one-second clip, so a test that expects Hurt must look within 60
    // frames of entering it.
    return std::string(R"({
      "Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "Hit", "Type": "Trigger"}],
      "Layers": [{
        "AnyStateTransitions": [{"To": "Hurt", "Conditions": [{"Parameter": "Hit"}], "CanTransitionToSelf": )") +
           (canTransitionToSelf ? "true" : "false") + R"(}],
        "States": [
          {"Name": "Idle", "Transitions": [{"To": "Walk", "Conditions": [{"Parameter": "Walk"}]}]},
          {"Name": "Walk", "Clip": {"Length": 1}, "Loop": true},
          {"Name": "Hurt", "Clip": {"Length": 1}, "Transitions": [{"To": "Idle", "HasExitTime": true}]}
        ]}]
    })";
}

// Walk has no transitions of its own, so only the Any State transition can leave it. The Walk
// parameter stays true, which must not keep the layer from entering Hurt. Self transitions are off
// here, but that does not matter when the playing state is a different one.
TEST_F(AnimatorTest, AnAnyStateTransitionLeavesWhateverStatePlays) {
    MakeAnimator(HurtController(false));
    m_Animator->SetBool("Walk", true);
    m_Runner.Step(5);
    ASSERT_TRUE(m_Animator->IsInState(0, "Walk"));
    m_Animator->SetTrigger("Hit");
    m_Runner.Step(1);
    EXPECT_TRUE(m_Animator->IsInState(0, "Hurt"));
    EXPECT_FALSE(m_Animator->GetBool("Hit"));
}

// The rig already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class AnimatorAnyStateTest : public AnimatorRig, public testing::WithParamInterface<bool> {};

// The second Hit arrives when Hurt has played 30 frames. If self transitions are allowed, Hurt
// restarts, plays the whole frame and stands at one frame. If not, it plays on to frame 31 and the
// trigger stays set.
TEST_P(AnimatorAnyStateTest, AnAnyStateTransitionRestartsItsOwnStateOnlyWhenAllowed) {
    const bool allowed = GetParam();
    MakeAnimator(HurtController(allowed));
    m_Animator->SetTrigger("Hit");
    m_Runner.Step(30);
    m_Animator->SetTrigger("Hit");
    m_Runner.Step(1);
    EXPECT_TRUE(m_Animator->IsInState(0, "Hurt"));
    EXPECT_NEAR(m_Animator->NormalizedTime(0), allowed ? kFrame : 31 * kFrame, 1e-4);
    EXPECT_EQ(m_Animator->GetBool("Hit"), !allowed);  // unused, it waits
}

// testing::Bool runs the test with false and with true; the lambda turns each into a readable test
// name.
INSTANTIATE_TEST_SUITE_P(CanTransitionToSelf, AnimatorAnyStateTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Allowed" : "NotAllowed"; });

// One condition list and its expected result. Conditions is the text of a JSON array that is
// pasted into the controller. Prepare is a plain function pointer, so the lambdas given to it
// cannot capture anything. GoLeftSet is the expected value of the Go trigger after one frame, and
// is false in the cases that never set it.
struct ConditionCase {
    const char* Name;
    const char* Conditions;
    void (*Prepare)(engine::Animator&);
    bool Fires;
    bool GoLeftSet;
};

class AnimatorConditionTest : public AnimatorRig, public testing::WithParamInterface<ConditionCase> {};

// A is listed first and so is the starting state, and B has no way out. After a single frame the
// state name therefore tells whether the transition fired.
TEST_P(AnimatorConditionTest, TheTransitionFiresOnlyWhenEveryConditionHolds) {
    const ConditionCase& c = GetParam();
    MakeAnimator(std::string(R"({
      "Parameters": [{"Name": "Flag", "Type": "Bool"}, {"Name": "Speed", "Type": "Float"},
                     {"Name": "Count", "Type": "Int"}, {"Name": "Go", "Type": "Trigger"}],
      "Layers": [{"States": [{"Name": "A", "Transitions": [{"To": "B", "Conditions": )") +
                 c.Conditions + R"(}]}, {"Name": "B"}]}]
    })");
    // Runs after MakeAnimator because the setters need the controller's parameters to exist.
    c.Prepare(*m_Animator);
    m_Runner.Step(1);
    EXPECT_EQ(m_Animator->CurrentStateName(0), c.Fires ? "B" : "A");
    EXPECT_EQ(m_Animator->GetBool("Go"), c.GoLeftSet);
}

// A condition without a Mode tests that the parameter is true or set. The cases also cover the
// edges: Greater with 0.5 against a threshold of 0.5 must not fire, while 0.6 must. BoolIfNot
// needs no preparation because Flag has no default in the JSON and starts false.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    testing::Values(
        ConditionCase{"BoolIfTrue", R"([{"Parameter": "Flag"}])", [](engine::Animator& a) { a.SetBool("Flag", true); }, true, false},
        ConditionCase{"BoolIfFalse", R"([{"Parameter": "Flag"}])", [](engine::Animator&) {}, false, false},
        ConditionCase{"BoolIfNot", R"([{"Parameter": "Flag", "Mode": "IfNot"}])", [](engine::Animator&) {}, true, false},
        ConditionCase{"BoolEqualsTrue", R"([{"Parameter": "Flag", "Mode": "Equals", "Threshold": true}])",
                      [](engine::Animator& a) { a.SetBool("Flag", true); }, true, false},
        ConditionCase{"FloatGreaterIsStrict", R"([{"Parameter": "Speed", "Mode": "Greater", "Threshold": 0.5}])",
                      [](engine::Animator& a) { a.SetFloat("Speed", 0.5f); }, false, false},
        ConditionCase{"FloatGreater", R"([{"Parameter": "Speed", "Mode": "Greater", "Threshold": 0.5}])",
                      [](engine::Animator& a) { a.SetFloat("Speed", 0.6f); }, true, false},
        ConditionCase{"FloatLess", R"([{"Parameter": "Speed", "Mode": "Less", "Threshold": 0.5}])",
                      [](engine::Animator& a) { a.SetFloat("Speed", 0.4f); }, true, false},
        ConditionCase{"IntEquals", R"([{"Parameter": "Count", "Mode": "Equals", "Threshold": 2}])",
                      [](engine::Animator& a) { a.SetInteger("Count", 2); }, true, false},
        ConditionCase{"IntEqualsOther", R"([{"Parameter": "Count", "Mode": "Equals", "Threshold": 2}])",
                      [](engine::Animator& a) { a.SetInteger("Count", 3); }, false, false},
        ConditionCase{"IntNotEqual", R"([{"Parameter": "Count", "Mode": "NotEqual", "Threshold": 2}])",
                      [](engine::Animator& a) { a.SetInteger("Count", 3); }, true, false},
        ConditionCase{"IntGreater", R"([{"Parameter": "Count", "Mode": "Greater", "Threshold": 1}])",
                      [](engine::Animator& a) { a.SetInteger("Count", 2); }, true, false},
        // A trigger is kept when another condition of its transition fails, and used up when it fires.
        ConditionCase{"TriggerKeptWhenTheOtherConditionFails", R"([{"Parameter": "Go"}, {"Parameter": "Flag"}])",
                      [](engine::Animator& a) { a.SetTrigger("Go"); }, false, true},
        ConditionCase{"TriggerUsedWhenAllHold", R"([{"Parameter": "Go"}, {"Parameter": "Flag"}])",
                      [](engine::Animator& a) {
                          // Both values are set before the frame runs, so the two conditions hold
                          // in the same check; the order of these calls makes no difference.
                          a.SetTrigger("Go");
                          a.SetBool("Flag", true);
                      },
                      true, false}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return info.param.Name; });

// Base keys the arm and the head at 30 degrees; Upper keys the arm alone at 90.
constexpr const char* k_Layered = R"({
  "Layers": [
    {"Name": "Base", "States": [{"Name": "Stand", "Clip": {"Bones": [
      {"Bone": "Arm", "Keys": [{"Time": 0, "Euler": [0, 30, 0]}]},
      {"Bone": "Head", "Keys": [{"Time": 0, "Euler": [0, 30, 0]}]}]}}]},
    {"Name": "Upper", "Weight": 0, "States": [{"Name": "Raise", "Clip": {"Bones": [
      {"Bone": "Arm", "Keys": [{"Time": 0, "Euler": [0, 90, 0]}]}]}}]}
  ]
})";

struct WeightCase {
    float Weight;
    float ArmYaw;
};

class AnimatorLayerWeightTest : public AnimatorRig, public testing::WithParamInterface<WeightCase> {};

// Upper has weight 0 in the JSON, so the blend seen here comes from SetLayerWeight alone. The
// weight must be set before the step, because the pose is checked after that one frame.
TEST_P(AnimatorLayerWeightTest, ALayerOverridesTheBonesItKeysByItsWeight) {
    MakeAnimator(k_Layered);
    m_Animator->SetLayerWeight(1, GetParam().Weight);
    m_Runner.Step(1);
    EXPECT_LT(OffYaw(m_Arm, GetParam().ArmYaw), 0.05f);
    EXPECT_LT(OffYaw(m_Head, 30.0f), 0.05f);  // not keyed by Upper: the base pose, whatever the weight
}

INSTANTIATE_TEST_SUITE_P(Weights, AnimatorLayerWeightTest,
                         testing::Values(WeightCase{0.0f, 30.0f}, WeightCase{0.5f, 60.0f}, WeightCase{1.0f, 90.0f},
                                         WeightCase{2.0f, 90.0f}),
                         [](const testing::TestParamInfo<WeightCase>& info) {
                             // Test names may not contain a dot, so the weight is written as a
                             // whole percentage: 0.5 becomes Weight50Percent.
                             return "Weight" + std::to_string(static_cast<int>(info.param.Weight * 100)) + "Percent";
                         });

TEST_F(AnimatorTest, LayerWeightsAreClampedAndTheBaseLayerAlwaysWeighsOne) {
    MakeAnimator(k_Layered);
    m_Animator->SetLayerWeight(1, 2.0f);
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(1), 1.0f);
    m_Animator->SetLayerWeight(1, -1.0f);
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(1), 0.0f);
    // Setting the base layer's weight is ignored: it still reads 1. With Upper at 0 after the
    // clamp of -1, the arm then shows the base pose of 30 degrees.
    m_Animator->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(0), 1.0f);
    m_Runner.Step(1);
    EXPECT_LT(OffYaw(m_Arm, 30.0f), 0.05f);
}

// Changes every kind of value that Rebind must restore: state, time, parameters, a layer weight
// and bone rotations. The second Punch trigger is set while Punch plays, so it is still waiting
// when Rebind is called.
TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateParametersWeightsAndBindPose) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(30);
    m_Animator->SetBool("Run", true);
    m_Animator->SetFloat("PunchSpeed", 0.0f);
    m_Animator->SetInteger("Combo", 7);
    m_Animator->SetTrigger("Punch");
    m_Animator->SetLayerWeight(1, 0.2f);
    // Proves that both bones have really left their rest pose. Without this, the pose checks after
    // Rebind could pass even if it restored nothing.
    ASSERT_GT(engine::math::Angle(m_Arm->transform().LocalRotation(), k_ArmRest), 10.0f);
    ASSERT_GT(OffYaw(m_Head, 0.0f), 1.0f);

    // The checks that follow run before any further step, so Rebind itself must put back the bones
    // and not leave it to the next frame.
    m_Animator->Rebind();

    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));
    EXPECT_FLOAT_EQ(m_Animator->NormalizedTime(0), 0.0f);
    EXPECT_FALSE(m_Animator->GetBool("Run"));
    EXPECT_FALSE(m_Animator->GetBool("Punch"));
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("PunchSpeed"), 1.0f);
    EXPECT_EQ(m_Animator->GetInteger("Combo"), 2);
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(1), 0.75f);
    EXPECT_LT(engine::math::Angle(m_Arm->transform().LocalRotation(), k_ArmRest), 0.01f);
    EXPECT_LT(OffYaw(m_Head, 0.0f), 0.01f);

    m_Runner.Step(1);
    EXPECT_TRUE(m_Animator->IsInState(0, "Idle"));  // the trigger was cleared too
    // Idle's clip is two seconds long, so one frame moves its normalized time by half of kFrame.
    EXPECT_NEAR(m_Animator->NormalizedTime(0), kFrame / 2, 1e-5);
}

// While the animator is disabled, a rotation set from outside must survive 60 frames. Once
// enabled, it goes on from the held time and writes the arm again. The speed of 2 set in between
// counts from then on: one frame adds 2 * kFrame, taking 0.25 to about 0.283 and the arm to about
// 25.5 degrees.
TEST_F(AnimatorTest, ADisabledAnimatorHoldsAndLeavesTheBonesAlone) {
    MakeAnimator(k_Fighter);
    m_Animator->SetTrigger("Punch");
    m_Runner.Step(15);
    const float held = m_Animator->NormalizedTime(0);
    m_Animator->SetEnabled(false);
    const engine::Quaternion ragdollPose = engine::math::Euler(0.0f, -30.0f, 0.0f);
    m_Arm->transform().SetLocalRotation(ragdollPose);
    m_Animator->SetFloat("PunchSpeed", 2.0f);  // parameters still take values
    m_Runner.Step(60);
    EXPECT_FLOAT_EQ(m_Animator->NormalizedTime(0), held);
    EXPECT_LT(OffYaw(m_Arm, -30.0f), 1e-3f);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("PunchSpeed"), 2.0f);

    m_Animator->SetEnabled(true);
    m_Runner.Step(1);
    EXPECT_NEAR(m_Animator->NormalizedTime(0), held + 2 * kFrame, 1e-4);
    EXPECT_LT(OffYaw(m_Arm, 90.0f * (held + 2 * kFrame)), 0.05f);
}

// The whole list of errors is compared, so a repeated or additional message fails the test as
// well. Jump is set twice and read once but reported once. A call of the wrong kind must leave the
// parameter's value as it was, and layer 5 is out of range because the controller has two layers.
TEST_F(AnimatorTest, MissingParametersAndWrongKindsAreReportedOncePerName) {
    MakeAnimator(k_Fighter);
    m_Animator->SetBool("Jump", true);
    m_Animator->SetBool("Jump", true);
    EXPECT_FALSE(m_Animator->GetBool("Jump"));
    m_Animator->SetBool("PunchSpeed", true);
    m_Animator->SetTrigger("Run");
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("PunchSpeed"), 1.0f);
    EXPECT_FALSE(m_Animator->GetBool("Run"));
    m_Animator->SetLayerWeight(5, 1.0f);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), (std::vector<std::string>{
                                                "Animator on 'Model': there is no parameter named 'Jump'",
                                                "Animator on 'Model': 'PunchSpeed' is a Float parameter, not a Bool",
                                                "Animator on 'Model': 'Run' is a Bool parameter, not a Trigger",
                                                "Animator on 'Model': there is no layer 5",
                                            }));
}

// Adds the component directly because MakeAnimator requires a controller. The rig's m_Animator
// stays null here, hence the local pointer. Setters, steps and getters must all cope with having
// no layers: the state name reads as empty and the arm keeps its rest pose.
TEST_F(AnimatorTest, AnAnimatorWithoutAControllerSaysSoAndDoesNothing) {
    auto* animator = m_Model->AddComponent<engine::Animator>();
    animator->SetTrigger("Punch");
    m_Runner.Step(2);
    EXPECT_EQ(animator->LayerCount(), 0);
    EXPECT_EQ(animator->CurrentStateName(0), "");
    EXPECT_LT(engine::math::Angle(m_Arm->transform().LocalRotation(), k_ArmRest), 1e-3f);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Animator on 'Model': there is no controller"));
}

// Three frames run to show that the warning does not come back each frame. MakeAnimator compares
// the log before it adds the component, so a warning from the animator itself does not fail it.
TEST_F(AnimatorTest, AMissingBoneIsReportedOnceAndTheOthersStillMove) {
    MakeAnimator(R"({
      "Layers": [{"States": [{"Name": "Wag", "Clip": {"Bones": [
        {"Bone": "Tail", "Keys": [{"Time": 0, "Euler": [0, 50, 0]}]},
        {"Bone": "Head", "Keys": [{"Time": 0, "Euler": [0, 50, 0]}]}]}}]}]
    })");
    m_Runner.Step(3);
    EXPECT_LT(OffYaw(m_Head, 50.0f), 0.05f);
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Animator on 'Model': there is no bone 'Tail' below it"}));
}

// Both animators get the same controller object, and the last check confirms that neither made its
// own copy. The trigger set on the first must not move the second, so parameters and playing
// states have to live in each Animator. Other has no bones below it, so only states are compared
// here, not the log.
TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnState) {
    auto controller = engine::AnimatorController::FromJson(k_Fighter, "test.controller.json");
    engine::GameObject* other = m_Runner.scene().CreateGameObject("Other");
    auto* first = m_Model->AddComponent<engine::Animator>(controller);
    auto* second = other->AddComponent<engine::Animator>(controller);
    first->SetTrigger("Punch");
    m_Runner.Step(1);
    EXPECT_TRUE(first->IsInState(0, "Punch"));
    EXPECT_TRUE(second->IsInState(0, "Idle"));
    EXPECT_EQ(first->Controller(), second->Controller());
}

}  // namespace
