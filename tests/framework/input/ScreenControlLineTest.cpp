/*
 * Checks the script lines that work the on-screen joystick and action button, in both directions
 * between text and calls. A good line is parsed, read into a ScreenControlLine, applied to
 * controls that note the call, written back as a recording would have it, and read once more. A
 * broken line must make the whole script fail, with one error that gives the file, the line and
 * the reason. Both ways need the vocabulary from ScreenWords, since the parser does not know these
 * commands by itself.
 */
#include "framework/input/ScreenControlLine.h"

#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptVocabulary.h"
#include "framework/input/ScreenControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CopperleafSDK::ScreenControlLine;
using eKind = ScreenControlLine::eKind;

// Without AddWords, joystick and action would be reported as unknown commands instead of being
// read.
engine::ScriptVocabulary ScreenWords() {
    engine::ScriptVocabulary words;
    ScreenControlLine::AddWords(words);
    return words;
}

// What was done to the controls, as text.
class NotedControls final : public CopperleafSDK::ScreenControls {
public:
    // Holds the latest call and is empty until one comes, so a line that does nothing cannot match
    // an expected call.
    std::string Last;
    // The numbers are printed in their shortest form, so 1.0 reads as 1, and negative zero keeps
    // its sign as -0.
    void JoystickDirection(const engine::Vector2& d) override { Last = fmt::format("direction {} {}", d.x, d.y); }
    void JoystickPress(const engine::Vector2& p) override { Last = fmt::format("press {} {}", p.x, p.y); }
    void JoystickDrag(const engine::Vector2& p) override { Last = fmt::format("drag {} {}", p.x, p.y); }
    void JoystickRelease() override { Last = "release"; }
    void ActionButtonDown() override { Last = "action down"; }
    void ActionButtonUp() override { Last = "action up"; }
};

// One line with what must come of it at each stage. Text and Written differ where the spelling is
// not kept, such as a leading control or a plus sign.
struct GoodLine {
    const char* Text;     // as a script has it, after the time
    const char* Written;  // as a recording writes it back
    ScreenControlLine Line;
    const char* Call;
};

class ScreenControlGoodLine : public testing::TestWithParam<GoodLine> {};

// Each line reads as what it says, works the controls so, and is written back to read the same.
TEST_P(ScreenControlGoodLine, ReadsWorksTheControlsAndWritesBackTheSame) {
    const GoodLine& c = GetParam();
    const std::optional<engine::InputScript> script =
        engine::InputScript::Parse(std::string("0.5 ") + c.Text + "\n", "good.txt", ScreenWords());
    // Stops the test here, because the script is dereferenced next.
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->Commands.size(), 1u);
    ScreenControlLine read;
    // Read returns the reason for a failure, so an empty text means success, and the result comes
    // back through the second argument.
    ASSERT_EQ(ScreenControlLine::Read(script->ControlOf(script->Commands[0]), read), "");
    EXPECT_EQ(read, c.Line);

    NotedControls controls;
    read.ApplyTo(controls);
    EXPECT_EQ(controls.Last, c.Call);

    const engine::ControlLine written = read.ToControlLine();
    EXPECT_EQ(engine::InputRecorder::Describe(written), c.Written);
    ScreenControlLine again;
    // Reads the written line directly, without going through text again, and must arrive at the
    // same value.
    ASSERT_EQ(ScreenControlLine::Read(written, again), "");
    EXPECT_EQ(again, read);
}

// The second row covers number spelling: +1 -0.000 is written back as 1 -0. Rows that start with
// control lose that word when written. Commands without a position carry zeros.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScreenControlGoodLine,
    testing::Values(
        GoodLine{"joystick 0.5 -0.25", "joystick 0.5 -0.25", {eKind::JoystickDirection, {0.5f, -0.25f}}, "direction 0.5 -0.25"},
        GoodLine{"joystick +1 -0.000", "joystick 1 -0", {eKind::JoystickDirection, {1.0f, -0.0f}}, "direction 1 -0"},
        GoodLine{"control joystick 0.707 0.707", "joystick 0.707 0.707", {eKind::JoystickDirection, {0.707f, 0.707f}},
                 "direction 0.707 0.707"},
        GoodLine{"joystick press 540 360", "joystick press 540 360", {eKind::JoystickPress, {540.0f, 360.0f}}, "press 540 360"},
        GoodLine{"joystick drag 600.5 300", "joystick drag 600.5 300", {eKind::JoystickDrag, {600.5f, 300.0f}}, "drag 600.5 300"},
        GoodLine{"joystick release", "joystick release", {eKind::JoystickRelease, {0.0f, 0.0f}}, "release"},
        GoodLine{"action down", "action down", {eKind::ActionDown, {0.0f, 0.0f}}, "action down"},
        GoodLine{"control action up", "action up", {eKind::ActionUp, {0.0f, 0.0f}}, "action up"}));

// The error is given without its file and line prefix, which the test adds.
struct BrokenLine {
    const char* Line;
    const char* Error;
};

class ScreenControlBrokenLine : public testing::TestWithParam<BrokenLine> {};

// The broken line is the second, and its error names file and line, in either spelling.
TEST_P(ScreenControlBrokenLine, IsNamedWithFileAndLine) {
    // The short spelling and the one with control in front must fail with the same words.
    for (const std::string spelling : {"", "control "}) {
        // A fresh capture for each spelling, so that the first one's error is not counted again.
        engine::LogCapture log;
        // A good line comes first, so the 2 in the error shows that lines are really counted.
        const std::string text = std::string("0 action down\n1 ") + spelling + GetParam().Line + "\n";
        EXPECT_FALSE(engine::InputScript::Parse(text, "run.txt", ScreenWords()).has_value()) << text;
        // Comparing the whole list means that one broken line gives exactly one error.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{std::string("run.txt:2: ") + GetParam().Error})
            << text;
    }
}

// The rows go from values to shape: out of range, not a number, too few values, too many words,
// unknown word. A lone joystick 0 fails as incomplete, since a direction needs both axes.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScreenControlBrokenLine,
    testing::Values(
        BrokenLine{"joystick 1.5 0", "a joystick direction is -1 to 1 on each axis, found 1.5 0"},
        BrokenLine{"joystick nan 0", "X must be a number, found 'nan'"},
        BrokenLine{"joystick 0", "joystick needs a direction X Y, or press X Y, drag X Y or release"},
        BrokenLine{"joystick", "joystick needs a direction X Y, or press X Y, drag X Y or release"},
        BrokenLine{"joystick press 5", "'joystick press' takes X Y in pixels"},
        BrokenLine{"joystick drag 5 up", "Y must be a number, found 'up'"},
        BrokenLine{"joystick release now", "'joystick release' takes nothing more"},
        BrokenLine{"action", "action needs down or up"},
        BrokenLine{"action tap", "action needs down or up, found 'tap'"},
        BrokenLine{"action down twice", "'action down' takes nothing more"}));

TEST(ScreenControlLine, ScriptsWithItsWordsListThemAmongTheCommands) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::InputScript::Parse("1 jump\n", "run.txt", ScreenWords()).has_value());
    // joystick and action stand at the end of the list, after the commands the parser has without
    // them.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "run.txt:1: unknown command 'jump': the commands are pointer, key, pad, screen, joystick and action"});
}

}  // namespace
