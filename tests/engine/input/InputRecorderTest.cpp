/*
 * Checks that input events written down by InputRecorder come back unchanged when InputScript
 * loads the file, and that lines which could not survive the trip are refused. A recording is made
 * in a fixed order: Open takes the seed, settings and setup lines, Record takes events with their
 * frame numbers, and Close takes the end frame. The file is loaded after that, and each frame
 * number has become a time in seconds at 60 frames a second. The last test feeds broken header and
 * end lines straight to the parser.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "tests/engine/input/LampWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::ControlLine;
using engine::InputRecorder;
using engine::InputScript;
using engine::DeviceEvent;
using engine::InputScriptCommand;
using Kind = DeviceEvent::Kind;

// Fields a test does not set keep their defaults, which must also survive the trip, since the
// read-back check compares whole events.
DeviceEvent Command(Kind what) {
    DeviceEvent event;
    event.What = what;
    return event;
}

class InputRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("brawl-recording-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    // Removing a file that is not there is no error, so tests whose recording was refused can
    // share this.
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Everything a window session can record reads back as the same commands at its frame's start.
TEST_F(InputRecorderTest, ARecordingReadsBackAsTheSameCommandsSetupAndEnd) {
    std::vector<std::pair<int, DeviceEvent>> recorded;
    DeviceEvent screen = Command(Kind::Screen);
    screen.Width = 1080;
    screen.Height = 1920;
    screen.Dpi = 96.5f;
    recorded.emplace_back(0, screen);
    DeviceEvent down = Command(Kind::PointerDown);
    down.Point = {12.5f, 1900.0f};
    recorded.emplace_back(0, down);
    DeviceEvent finger = Command(Kind::PointerMove);
    finger.Point = {1.0f, 2.0f};
    finger.PointerId = 3;
    recorded.emplace_back(7, finger);
    DeviceEvent key = Command(Kind::KeyDown);
    key.Key = engine::KeyCode::LeftArrow;
    recorded.emplace_back(59, key);
    DeviceEvent pad = Command(Kind::PadConnect);
    pad.Pad = 2;
    recorded.emplace_back(60, pad);
    DeviceEvent button = Command(Kind::PadButtonDown);
    button.Pad = 2;
    button.Button = 1;
    recorded.emplace_back(60, button);
    // Frame 36000 is 600 s in. A float near 600 has steps of about 0.00006, so the time can still
    // be checked to within 0.0001, far less than one frame.
    recorded.emplace_back(36000, Command(Kind::PointerUp));

    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path, 42, {"GamePlay.Speed=6", "Debug.m_EnableDebug=false"}, {{"mode", {"fast"}}}));
    for (const auto& [frame, command] : recorded) recorder.Record(frame, command);
    recorder.Record(36000, ControlLine{"lamp", {"on"}});
    // The end lies one frame after the last command, at 36001 / 60 = 600.0167 s; a command after
    // the end line would make the script unreadable.
    EXPECT_TRUE(recorder.Close(36001));

    const std::optional<InputScript> script = InputScript::Load(path, input_tests::LampWords());
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Seed, 42u);
    EXPECT_EQ(script->Settings, (std::vector<std::string>{"GamePlay.Speed=6", "Debug.m_EnableDebug=false"}));
    EXPECT_EQ(script->Setup, (std::vector<ControlLine>{{"mode", {"fast"}}}));
    ASSERT_TRUE(script->End);
    EXPECT_NEAR(*script->End, 36001.0f / 60.0f, 1e-3f);
    // The extra command is the lamp line, recorded last and so found at the back of the list.
    ASSERT_EQ(script->Commands.size(), recorded.size() + 1);
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const InputScriptCommand& read = script->Commands[i];
        EXPECT_EQ(read.What, InputScriptCommand::Kind::Device) << i;
        EXPECT_NEAR(read.Time, static_cast<float>(recorded[i].first) / 60.0f, 1e-4f) << i;
        EXPECT_EQ(read.Device, recorded[i].second) << i << ": " << InputRecorder::Describe(read.Device);
    }
    const InputScriptCommand& lamp = script->Commands.back();
    EXPECT_EQ(lamp.What, InputScriptCommand::Kind::Control);
    EXPECT_EQ(script->ControlOf(lamp), (ControlLine{"lamp", {"on"}}));
    EXPECT_NEAR(lamp.Time, 600.0f, 1e-3f);
}

// A control line that would not read back as written is refused rather than recorded wrong: a
// setup line keeps the recording from opening, a timed one stops it and leaves no file.
TEST_F(InputRecorderTest, AControlLineThatWouldNotReadBackIsRefused) {
    engine::LogCapture log;
    InputRecorder refused;
    // The space would split this one word in two when read back, giving mode the words "very" and
    // "fast".
    EXPECT_FALSE(refused.Open(path, 1, {}, {{"mode", {"very fast"}}}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"The recording " + path.string() + " cannot hold the setup line 'mode very fast'"});

    // Each line breaks in its own way: an empty word would vanish, '#' would start a comment, and
    // the line break would push "3" onto a line of its own.
    for (const ControlLine& line : {ControlLine{"lamp", {""}}, ControlLine{"lamp#", {}}, ControlLine{"lamp", {"on\n3"}}}) {
        log.Clear();
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path, 1, {}));
        // An event that can be held goes in first, so the refusal comes in the middle of a
        // recording.
        recorder.Record(3, Command(Kind::KeyDown));
        recorder.Record(4, line);
        EXPECT_TRUE(recorder.Failed()) << InputRecorder::Describe(line);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"The recording " + path.string() + " cannot hold the control line '" +
                                           InputRecorder::Describe(line) + "'; it stops here"});
        EXPECT_FALSE(recorder.Close(5));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(InputScriptRecordingLines, BrokenSetupAndEndLinesAreRefused) {
    engine::LogCapture log;
    for (const char* text : {"seed -1\n", "seed 1x\n", "seed\n", "set NoGroupField\n", "set A.B=1 C.D=2\n",
                             "5 end now\n", "1 end\n2 end\n", "1 end\n2 key down A\n"}) {
        EXPECT_FALSE(InputScript::Parse(text, "recording.txt")) << text;
    }
    const std::optional<InputScript> plain = InputScript::Parse("0 key down A\n", "plain.txt");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->End) << "a script without an end line is not a recording";
    EXPECT_FALSE(plain->Seed);
}

}  // namespace
