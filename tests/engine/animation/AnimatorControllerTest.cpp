/*
 * Checks how JSON text becomes an animator controller and what is reported when the text is wrong.
 * Most tests pass a string to FromJson, then look at both the returned controller and the log
 * lines captured by the shared fixture. Names in the text are expected to come back as indices or
 * shared clips, and a broken piece is expected to cost one message while the rest still loads. The
 * file-based tests write their own assets under a temporary root, which must be set before
 * anything is loaded by path.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::LogLevel;

// Stands in for a file name when the text comes from a string; the expected messages begin with
// it.
constexpr const char* k_Source = "test.controller.json";

class AnimatorControllerTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the captured lines belong to one test
    // alone.
    engine::LogCapture m_Log;
};

TEST_F(AnimatorControllerTest, ReadsParametersLayersStatesClipsAndEvents) {
    // The text is arranged so that defaults cannot pass by chance: the default state is the second
    // one, the keys of Arm are out of time order, and one clip is used by name in two layers while
    // another is written inline.
    const auto controller = AnimatorController::FromJson(R"({
      "Parameters": [
        {"Name": "Run", "Type": "Bool", "Default": true},
        {"Name": "RunSpeed", "Type": "Float", "Default": 1.5},
        {"Name": "Combo", "Type": "Int", "Default": 3},
        {"Name": "PunchR", "Type": "Trigger"}
      ],
      "Clips": [
        {"Name": "Swing", "Bones": [
          {"Bone": "Arm", "Keys": [{"Time": 0.8, "Euler": [0, 90, 0]}, {"Time": 0, "Euler": [0, 0, 0]}]},
          {"Bone": "Body/Head", "Keys": [{"Time": 0.2, "Euler": [0, 10, 0]}]}],
         "Events": [{"NormalizedTime": 0.5, "Function": "Middle"}]}
      ],
      "Layers": [
        {"Name": "Base", "DefaultState": "Run", "States": [
          {"Name": "Idle"},
          {"Name": "Run", "Clip": "Swing", "Speed": 2, "SpeedParameter": "RunSpeed", "Loop": true,
           "Events": [{"Time": 0.1, "Function": "Early", "Int": 4}],
           "Transitions": [{"To": "Idle", "Conditions": [{"Parameter": "Run", "Mode": "IfNot"}]}]}
        ]},
        {"Name": "Arms", "Weight": 0.5, "States": [{"Name": "Jab", "Clip": "Swing",
          "Transitions": [{"To": "Hook", "HasExitTime": true, "ExitTime": 0.9}]},
          {"Name": "Hook", "Clip": {"Length": 0.4, "Bones": [{"Bone": "Arm", "Keys": [{"Time": 0, "Euler": [0, 45, 0]}]}]}}],
         "AnyStateTransitions": [{"To": "Jab", "Conditions": [{"Parameter": "PunchR"}], "CanTransitionToSelf": true}]}
      ]
    })", k_Source);
    ASSERT_TRUE(controller);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Lines().empty()) << m_Log.Lines().front().Text;

    ASSERT_EQ(controller->Parameters().size(), 4u);
    EXPECT_TRUE(controller->Parameters()[0].DefaultBool);
    EXPECT_FLOAT_EQ(controller->Parameters()[1].DefaultFloat, 1.5f);
    EXPECT_EQ(controller->Parameters()[2].DefaultInt, 3);
    EXPECT_EQ(controller->Parameters()[3].Type, AnimatorParameterType::Trigger);
    // Parameters are found by their position in the list; Combo is the third, hence 2.
    EXPECT_EQ(controller->FindParameter("Combo"), 2);
    // Arm is moved by both Swing and the inline clip but is listed once, and a nested bone keeps
    // its full path.
    EXPECT_EQ(controller->BoneNames(), (std::vector<std::string>{"Arm", "Body/Head"}));

    ASSERT_EQ(controller->Layers().size(), 2u);
    const engine::AnimatorLayer& base = controller->Layers()[0];
    EXPECT_EQ(base.DefaultState, 1);
    const engine::AnimatorState& run = base.States[1];
    ASSERT_TRUE(run.Clip);
    // Swing gives no Length, so it comes from the largest key time over all bones: 0.8 from Arm,
    // not 0.2 from Head, although 0.8 is written before 0.
    EXPECT_FLOAT_EQ(run.Length(), 0.8f);  // up to the last key
    EXPECT_FLOAT_EQ(run.Speed, 2.0f);
    // The name RunSpeed has been turned into its parameter index, 1.
    EXPECT_EQ(run.SpeedParameter, 1);
    EXPECT_TRUE(run.Loop);
    ASSERT_EQ(run.Events.size(), 2u);  // the clip's and the state's, by time
    EXPECT_EQ(run.Events[0].FunctionName, "Early");
    EXPECT_EQ(run.Events[0].IntParameter, 4);
    EXPECT_EQ(run.Events[1].FunctionName, "Middle");
    // The clip's event is given as a fraction, so it lands at 0.5 * 0.8 = 0.4 seconds. That puts
    // it after the state's own event at 0.1.
    EXPECT_FLOAT_EQ(run.Events[1].Time, 0.4f);
    ASSERT_EQ(run.Transitions.size(), 1u);
    EXPECT_EQ(run.Transitions[0].TargetState, 0);
    EXPECT_EQ(run.Transitions[0].Conditions[0].Mode, engine::AnimatorConditionMode::IfNot);
    // A state without a Clip entry is valid and holds no clip.
    EXPECT_FALSE(base.States[0].Clip);

    const engine::AnimatorLayer& arms = controller->Layers()[1];
    EXPECT_FLOAT_EQ(arms.DefaultWeight, 0.5f);
    // This layer names no default state, so the first one is used, and no message is logged for
    // it.
    EXPECT_EQ(arms.DefaultState, 0);
    EXPECT_EQ(arms.States[0].Clip, run.Clip);  // one named clip, shared
    // An inline clip without a name takes the name of its state.
    EXPECT_EQ(arms.States[1].Clip->Name(), "Hook");
    EXPECT_TRUE(arms.States[0].Transitions[0].HasExitTime);
    EXPECT_FLOAT_EQ(arms.States[0].Transitions[0].ExitTime, 0.9f);
    ASSERT_EQ(arms.AnyStateTransitions.size(), 1u);
    EXPECT_TRUE(arms.AnyStateTransitions[0].CanTransitionToSelf);
}

// The weight of 0.3 written for the first layer is overridden by 1, while the test above shows
// that a second layer keeps its 0.5.
TEST_F(AnimatorControllerTest, TheBaseLayerAlwaysWeighsOne) {
    const auto controller =
        AnimatorController::FromJson(R"({"Layers": [{"Weight": 0.3, "States": [{"Name": "A"}]}]})", k_Source);
    ASSERT_TRUE(controller);
    EXPECT_FLOAT_EQ(controller->Layers()[0].DefaultWeight, 1.0f);
}

// One faulty input and the single message it must give. Name also becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct BrokenCase {
    const char* Name;
    const char* Parameters;  // the "Parameters" list
    const char* States;      // the base layer's "States" list
    const char* Message;     // the one line it gives, after "test.controller.json: "
    LogLevel Level;
};

// The base fixture is a plain Test without parameters, so WithParamInterface is added beside it to
// supply GetParam while m_Log is kept.
class AnimatorControllerBrokenTest : public AnimatorControllerTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(AnimatorControllerBrokenTest, ABrokenPieceIsReportedWithItsPlaceAndLeftOut) {
    const BrokenCase& c = GetParam();
    // The two lists are pasted into one document with a single layer, so the paths in the expected
    // messages begin with Layers[0] or Parameters.
    const std::string json = std::string(R"({"Parameters": )") + c.Parameters + R"(, "Layers": [{"States": )" +
                             c.States + "}]}";
    const auto controller = AnimatorController::FromJson(json, k_Source);
    ASSERT_TRUE(controller);  // the rest still plays
    // Exactly one line is allowed: a dropped piece must not set off further messages about
    // whatever referred to it or contained it.
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_EQ(m_Log.Lines()[0].Level, c.Level);
    EXPECT_EQ(m_Log.Lines()[0].Text, std::string(k_Source) + ": " + c.Message);
    // The report's counter must agree with the log, and a count of exactly 1 also requires that it
    // starts from zero for each test.
    EXPECT_EQ(c.Level == LogLevel::Error ? engine::AssetReport::ErrorCount() : engine::AssetReport::WarningCount(), 1);
}

// Shared by the cases that are not about parameters themselves. Having both a Bool and a Float
// lets a case name a parameter that exists but has the wrong type.
constexpr const char* k_Flag = R"([{"Name": "Flag", "Type": "Bool"}, {"Name": "Speed", "Type": "Float"}])";

// Each case breaks one thing and keeps the rest valid, so that only one message can result.
// EventPastTheEnd is the only warning: an event at 1.5 seconds in a 1 second clip is moved to the
// end, not refused. The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Pieces, AnimatorControllerBrokenTest,
    testing::Values(
        BrokenCase{"TransitionToNoState", k_Flag,
                   R"([{"Name": "A", "Transitions": [{"To": "Nowhere", "Conditions": [{"Parameter": "Flag"}]}]}])",
                   "Layers[0].States[0].Transitions[0].To: there is no state named 'Nowhere'", LogLevel::Error},
        BrokenCase{"ConditionOnNoParameter", k_Flag,
                   R"([{"Name": "A", "Transitions": [{"To": "A", "Conditions": [{"Parameter": "Jump"}]}]}])",
                   "Layers[0].States[0].Transitions[0].Conditions[0].Parameter: there is no parameter named 'Jump'",
                   LogLevel::Error},
        BrokenCase{"ModeThatDoesNotFit", k_Flag,
                   R"([{"Name": "A", "Transitions": [{"To": "A", "Conditions": [{"Parameter": "Flag", "Mode": "Greater"}]}]}])",
                   "Layers[0].States[0].Transitions[0].Conditions[0].Mode: the mode Greater does not apply to the Bool "
                   "parameter 'Flag'",
                   LogLevel::Error},
        BrokenCase{"TransitionThatWouldAlwaysFire", k_Flag, R"([{"Name": "A", "Transitions": [{"To": "A"}]}])",
                   "Layers[0].States[0].Transitions[0]: a transition needs a condition or an exit time", LogLevel::Error},
        BrokenCase{"UnknownClip", k_Flag, R"([{"Name": "A", "Clip": "Walk"}])",
                   "Layers[0].States[0].Clip: there is no clip named 'Walk'", LogLevel::Error},
        BrokenCase{"SpeedParameterNotAFloat", k_Flag, R"([{"Name": "A", "SpeedParameter": "Flag"}])",
                   "Layers[0].States[0].SpeedParameter: 'Flag' is a Bool parameter; a speed parameter must be a Float",
                   LogLevel::Error},
        BrokenCase{"EventWithoutTime", k_Flag, R"([{"Name": "A", "Events": [{"Function": "Hit"}]}])",
                   "Layers[0].States[0].Events[0]: the event needs a Time or a NormalizedTime of 0 or more",
                   LogLevel::Error},
        BrokenCase{"EventWithBothTimes", k_Flag,
                   R"([{"Name": "A", "Clip": {"Length": 1}, "Events": [{"Time": 0.5, "NormalizedTime": 0.5}]}])",
                   "Layers[0].States[0].Events[0]: give either Time or NormalizedTime, not both", LogLevel::Error},
        BrokenCase{"EventPastTheEnd", k_Flag, R"([{"Name": "A", "Clip": {"Length": 1}, "Events": [{"Time": 1.5}]}])",
                   "Layers[0].States[0].Events[0]: the event at 1.5 s is past the clip's end (1 s) and fires at the end",
                   LogLevel::Warning},
        BrokenCase{"TwoStatesOfOneName", k_Flag, R"([{"Name": "A"}, {"Name": "A"}])",
                   "Layers[0].States[1].Name: there is already a state named 'A'", LogLevel::Error},
        BrokenCase{"NegativeKeyTime", k_Flag,
                   R"([{"Name": "A", "Clip": {"Bones": [{"Bone": "Arm", "Keys": [{"Time": -1}]}]}}])",
                   "Layers[0].States[0].Clip.Bones[0].Keys[0].Time: the time is below 0", LogLevel::Error},
        BrokenCase{"IntDefaultNotWhole", R"([{"Name": "Count", "Type": "Int", "Default": 2.5}])",
                   R"([{"Name": "A"}])", "Parameters[0].Default: an Int parameter needs a whole number, not 2.5",
                   LogLevel::Error},
        BrokenCase{"TwoParametersOfOneName", R"([{"Name": "Run", "Type": "Bool"}, {"Name": "Run", "Type": "Float"}])",
                   R"([{"Name": "A"}])", "Parameters[1].Name: there is already a parameter named 'Run'",
                   LogLevel::Error}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.Name; });

// The bad transition comes first, so the good one moves from index 1 to index 0. Its target is
// still state 1, which is B.
TEST_F(AnimatorControllerTest, ADroppedTransitionLeavesTheOthers) {
    const auto controller = AnimatorController::FromJson(R"({
      "Parameters": [{"Name": "Go", "Type": "Trigger"}],
      "Layers": [{"States": [{"Name": "A", "Transitions": [
        {"To": "Nowhere", "Conditions": [{"Parameter": "Go"}]}, {"To": "B", "Conditions": [{"Parameter": "Go"}]}]},
        {"Name": "B"}]}]
    })", k_Source);
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Layers()[0].States[0].Transitions.size(), 1u);
    EXPECT_EQ(controller->Layers()[0].States[0].Transitions[0].TargetState, 1);
}

TEST_F(AnimatorControllerTest, AnUnknownDefaultStateFallsBackToTheFirst) {
    const auto controller = AnimatorController::FromJson(
        R"({"Layers": [{"DefaultState": "Fly", "States": [{"Name": "A"}, {"Name": "B"}]}]})", k_Source);
    ASSERT_TRUE(controller);
    // The unknown name costs an error but not the controller, unlike a file with no layers at all.
    EXPECT_EQ(controller->Layers()[0].DefaultState, 0);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "test.controller.json: Layers[0].DefaultState: there is no state named 'Fly'; the first state is used"}));
}

TEST_F(AnimatorControllerTest, AFieldOfTheWrongTypeIsNamedWithItsPath) {
    const auto controller =
        AnimatorController::FromJson(R"({"Layers": [{"States": [{"Name": "A", "Speed": "fast"}]}]})", k_Source);
    ASSERT_TRUE(controller);
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    // Only the start of the message is compared, which pins the source and path but leaves the
    // wording after them free.
    EXPECT_EQ(m_Log.Texts(LogLevel::Error)[0].rfind("test.controller.json: Layers[0].States[0].Speed: ", 0), 0u)
        << m_Log.Texts(LogLevel::Error)[0];
    // The unreadable value leaves the speed at 1 instead of dropping the state.
    EXPECT_FLOAT_EQ(controller->Layers()[0].States[0].Speed, 1.0f);
}

TEST_F(AnimatorControllerTest, WithoutLayersThereIsNothingToPlay) {
    // With no layers no controller comes back, so callers of FromJson must be ready for an empty
    // result.
    EXPECT_FALSE(AnimatorController::FromJson(R"({"Parameters": []})", k_Source));
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), (std::vector<std::string>{"test.controller.json: there are no layers"}));
}

TEST_F(AnimatorControllerTest, TextThatIsNotJsonIsReportedWithTheSourceName) {
    EXPECT_FALSE(AnimatorController::FromJson("{\"Layers\": [", k_Source));
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    // Text that cannot be parsed has no element path, so the message gives a line number instead.
    // The text is a single line, hence 1.
    EXPECT_EQ(m_Log.Texts(LogLevel::Error)[0].rfind("test.controller.json:1:", 0), 0u) << m_Log.Texts(LogLevel::Error)[0];
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

// An assets folder of its own under the system's temp directory.
class AnimatorControllerFileTest : public AnimatorControllerTest {
protected:
    // The random suffix keeps test runs at the same time from sharing a folder. The animation
    // folder must exist before Write is used, since opening a file does not create its parent.
    void SetUp() override {
        std::random_device random;
        m_Root = std::filesystem::temp_directory_path() / ("brawl-animation-" + std::to_string(random()));
        std::filesystem::create_directories(m_Root / "animation");
        engine::AssetDatabase::SetRoot(m_Root);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        std::filesystem::remove_all(m_Root, ignored);
    }
    void Write(const std::string& assetPath, const std::string& text) const {
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before a test loads it. Binary mode keeps line ends as given.
        std::ofstream(m_Root / assetPath, std::ios::binary) << text;
    }

    std::filesystem::path m_Root;
};

TEST_F(AnimatorControllerFileTest, ABrokenFileIsReportedWithItsName) {
    // The comma after "A" leaves an object with no following member, which strict JSON does not
    // allow.
    Write("animation/Broken.controller.json", "{\"Layers\": [{\"States\": [{\"Name\": \"A\",}]}]}");
    EXPECT_FALSE(AnimatorController::Load("animation/Broken.controller.json"));
    const std::string name = engine::AssetDatabase::DisplayPath("animation/Broken.controller.json");
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error)[0].rfind(name + ":1:", 0), 0u) << m_Log.Texts(LogLevel::Error)[0];
}

TEST_F(AnimatorControllerFileTest, AMissingFileIsReportedWithItsName) {
    EXPECT_FALSE(AnimatorController::Load("animation/Missing.controller.json"));
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    // The name is searched for anywhere in the message, since a missing file has no line number to
    // fix the form of the text.
    EXPECT_NE(m_Log.Texts(LogLevel::Error)[0].find(engine::AssetDatabase::DisplayPath("animation/Missing.controller.json")),
              std::string::npos);
}

TEST_F(AnimatorControllerFileTest, TheLibraryLoadsEachFileOnceAndSharesIt) {
    Write("animation/Good.controller.json", R"({"Layers": [{"States": [{"Name": "A"}]}]})");
    Write("animation/Bad.controller.json", R"({"Layers": []})");
    const auto first = engine::AnimatorControllerLibrary::Get("animation/Good.controller.json");
    ASSERT_TRUE(first);
    // Compares the shared handles, not the contents, so loading the file a second time into an
    // equal controller would fail.
    EXPECT_EQ(engine::AnimatorControllerLibrary::Get("animation/Good.controller.json"), first);
    EXPECT_FALSE(engine::AnimatorControllerLibrary::Get("animation/Bad.controller.json"));
    // The second request for the bad file must fail quietly: the library has to remember failures
    // as well as successes, or the error would be logged twice.
    EXPECT_FALSE(engine::AnimatorControllerLibrary::Get("animation/Bad.controller.json"));
    EXPECT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);  // a broken file is reported once
}

TEST_F(AnimatorControllerTest, TheExampleControllerLoadsCleanly) {
    const std::filesystem::path previous = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "tests/engine/animation");
    const auto controller = AnimatorController::Load("Example.controller.json");
    // The root is shared state, so it is put back before the first assertion; ASSERT_TRUE returns
    // from the test on failure and would skip a later restore.
    engine::AssetDatabase::SetRoot(previous);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(m_Log.Lines().empty()) << m_Log.Lines().front().Text;
    EXPECT_GE(controller->Layers().size(), 2u);
}

}  // namespace
