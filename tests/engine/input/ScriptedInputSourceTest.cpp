/*
 * Plays parsed scripts through ScriptedInputSource in a headless run and checks the frame in which
 * each command takes effect. Play parses the text and hands the source over to the scene's Input;
 * each runner.Step then moves the run on, and commands that are due go to the Input as device
 * events or to a ScriptControls as control lines. Frames last 1/60 s and are counted from 1 in the
 * expected texts.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptControls.h"
#include "tests/engine/input/LampWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;

// Writes down each control line with the frame it came in.
class RecordingControls : public engine::ScriptControls {
public:
    // Keeps a reference, so the runner has to outlive this object.
    explicit RecordingControls(const engine::HeadlessRunner& runner) : m_Runner(runner) {}
    std::vector<std::string> Calls;

    void Control(const engine::ControlLine& line) override { Note(engine::InputRecorder::Describe(line)); }

private:
    // While a frame is reading its input, Frames() does not count it yet: it is 0 in the first
    // step, so one is added.
    void Note(const std::string& call) { Calls.push_back(fmt::format("frame {}: {}", m_Runner.Frames() + 1, call)); }
    const engine::HeadlessRunner& m_Runner;
};

class ScriptedInputSourceTest : public testing::Test {
protected:
    engine::ScriptedInputSource& Play(const std::string& text, engine::ScriptControls* controls) {
        std::optional<engine::InputScript> script = engine::InputScript::Parse(text, "test.txt", input_tests::LampWords());
        EXPECT_TRUE(script.has_value());
        auto source = std::make_unique<engine::ScriptedInputSource>(std::move(*script), controls);
        // Input owns the source from here on. The returned reference lets a test ask Finished(),
        // and holds for as long as Input keeps the source.
        return static_cast<engine::ScriptedInputSource&>(input.AdoptSource(std::move(source)));
    }

    // Must stay above input and controls, which are both set up from it; members are built in the
    // order they are declared.
    engine::HeadlessRunner runner;
    Input& input = Input::Of(runner.scene());
    RecordingControls controls{runner};
    engine::LogCapture log;
};

TEST_F(ScriptedInputSourceTest, EachCommandFiresInTheFirstFrameThatBeginsAtOrAfterItsTime) {
    // Frames begin at 0, 1/60, 2/60...: 0.5 s is frame 31 exactly, 0.51 s the one after.
    Play("0 lamp on\n0.5 lamp off\n0.51 control lamp on\n1 lamp off\n", &controls);
    runner.Step(70);
    EXPECT_EQ(controls.Calls, (std::vector<std::string>{"frame 1: lamp on", "frame 31: lamp off",
                                                        "frame 32: lamp on", "frame 61: lamp off"}));
}

TEST_F(ScriptedInputSourceTest, CommandsOfOneTimeFireTogetherInTheirOrder) {
    Play("0.1 lamp on\n0.1 lamp off\n0.1 key down A\n0.1 lamp on\n", &controls);
    // 0.1 s is 6 frames in, so all four lines fire in frame 7.
    runner.Step(10);
    EXPECT_EQ(controls.Calls, (std::vector<std::string>{"frame 7: lamp on", "frame 7: lamp off", "frame 7: lamp on"}));
    EXPECT_TRUE(input.GetKey(KeyCode::A));
}

TEST_F(ScriptedInputSourceTest, DeviceCommandsReachTheSceneInputInTheFrameTheyFire) {
    engine::ScriptedInputSource& source =
        Play("0 key down D\n0 pad 1 down 0\n0 pointer down 10 20\n0.25 key up D\n0.25 pad 1 up 0\n", nullptr);
    runner.Step(1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(input.GetPadButtonDown(1, 0));
    EXPECT_EQ(input.PointerPosition(), engine::Vector2(10, 20));
    EXPECT_FALSE(source.Finished());

    // 0.25 s is 15 frames in, which makes it frame 16. Having stepped 1 + 15 frames, the test
    // looks at the releases in the very frame they fire.
    runner.Step(15);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
    EXPECT_TRUE(input.GetPadButtonUp(1, 0));
    EXPECT_TRUE(source.Finished());
}

TEST_F(ScriptedInputSourceTest, TheClockStartsAtTheFirstPollNotAtTheStartOfTheRun) {
    runner.Step(30);
    Play("0.5 lamp on\n", &controls);
    // The script's clock starts with frame 31, so 0.5 s, or 30 frames, later is frame 61.
    runner.Step(31);
    EXPECT_EQ(controls.Calls, std::vector<std::string>{"frame 61: lamp on"});
}

TEST_F(ScriptedInputSourceTest, TheScreenCommandSetsSizeAndDensity) {
    Play("0 screen 720 1280 320\n", nullptr);
    runner.Step(1);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1280);
    EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 320.0f);
}

TEST_F(ScriptedInputSourceTest, WithoutControlsTheirLinesAreSkippedWithOneWarning) {
    engine::ScriptedInputSource& source = Play("0 lamp on\n0 key down W\n0.1 lamp off\n", nullptr);
    runner.Step(10);
    // Skipped control lines still count as played, so the source can finish without controls.
    EXPECT_TRUE(source.Finished());
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "test.txt:1: there are no controls to drive; control lines such as 'lamp' are skipped"});
}

}  // namespace
