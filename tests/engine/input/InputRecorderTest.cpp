/*
 * Sends a list of frame-stamped commands through an InputRecorder into a scratch file and checks
 * that InputScript::Load gives back the same commands, seed, settings, autopilot flag and end.
 * Frame numbers go in and seconds come out, at 60 frames to the second. A separate test hands
 * Parse setup and end lines that are malformed or out of place, and each of them must give no
 * script.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::InputRecorder;
using engine::InputScript;
using engine::InputScriptCommand;
using Kind = InputScriptCommand::Kind;

// Only What is set and the other fields keep their defaults. The round trip compares those as
// well, so a field that a command does not use has to come back at its default.
InputScriptCommand Command(Kind what) {
    InputScriptCommand command;
    command.What = what;
    return command;
}

class InputRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the file name, so tests of this fixture running side by
        // side do not write to one file.
        path = std::filesystem::temp_directory_path() /
               ("brawl-recording-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    // remove() just returns false when there is no file, so a test that fails before the recording
    // is opened still ends without a throw.
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Everything a window session can record reads back as the same commands at its frame's start.
TEST_F(InputRecorderTest, ARecordingReadsBackAsTheSameCommandsSetupAndEnd) {
    std::vector<std::pair<int, InputScriptCommand>> recorded;
    InputScriptCommand screen = Command(Kind::Screen);
    screen.Width = 1080;
    screen.Height = 1920;
    // 96.5, like 12.5 below, is exact in binary, so it can be compared with EXPECT_EQ after its
    // trip through text.
    screen.Dpi = 96.5f;
    recorded.emplace_back(0, screen);
    InputScriptCommand down = Command(Kind::PointerDown);
    down.Point = {12.5f, 1900.0f};
    recorded.emplace_back(0, down);
    InputScriptCommand finger = Command(Kind::PointerMove);
    finger.Point = {1.0f, 2.0f};
    finger.PointerId = 3;
    recorded.emplace_back(7, finger);
    InputScriptCommand key = Command(Kind::KeyDown);
    key.Key = engine::KeyCode::LeftArrow;
    recorded.emplace_back(59, key);
    InputScriptCommand pad = Command(Kind::PadConnect);
    pad.Pad = 2;
    recorded.emplace_back(60, pad);
    InputScriptCommand button = Command(Kind::PadButtonDown);
    button.Pad = 2;
    button.Button = 1;
    recorded.emplace_back(60, button);
    // Frame 36000 is ten minutes in, at 600 s. Neighbouring floats are about 0.00006 apart there,
    // which still fits the 1e-4 tolerance used for the times below.
    recorded.emplace_back(36000, Command(Kind::PointerUp));

    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path, 42, {"GamePlay.Speed=6", "Debug.m_EnableDebug=false"}, true));
    for (const auto& [frame, command] : recorded) recorder.Record(frame, command);
    // The end frame is one past the last command's frame, and it reads back as End, 36001 / 60 or
    // about 600.017 s.
    recorder.Close(36001);

    const std::optional<InputScript> script = InputScript::Load(path);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Seed, 42u);
    EXPECT_EQ(script->Settings, (std::vector<std::string>{"GamePlay.Speed=6", "Debug.m_EnableDebug=false"}));
    EXPECT_TRUE(script->Autopilot);
    ASSERT_TRUE(script->End);
    EXPECT_NEAR(*script->End, 36001.0f / 60.0f, 1e-3f);
    ASSERT_EQ(script->Commands.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const InputScriptCommand& read = script->Commands[i];
        const InputScriptCommand& wrote = recorded[i].second;
        EXPECT_EQ(read.What, wrote.What) << i;
        EXPECT_NEAR(read.Time, static_cast<float>(recorded[i].first) / 60.0f, 1e-4f) << i;
        EXPECT_EQ(read.Point, wrote.Point) << i;
        EXPECT_EQ(read.PointerId, wrote.PointerId) << i;
        EXPECT_EQ(read.Key, wrote.Key) << i;
        EXPECT_EQ(read.Pad, wrote.Pad) << i;
        EXPECT_EQ(read.Button, wrote.Button) << i;
        EXPECT_EQ(read.Width, wrote.Width) << i;
        EXPECT_EQ(read.Height, wrote.Height) << i;
        EXPECT_EQ(read.Dpi, wrote.Dpi) << i;
    }
}

TEST(InputScriptRecordingLines, BrokenSetupAndEndLinesAreRefused) {
    engine::LogCapture log;
    // The last two texts are well formed line by line but wrong in order: a second end, and a
    // command that follows the end.
    for (const char* text : {"seed -1\n", "seed 1x\n", "seed\n", "set NoGroupField\n", "set A.B=1 C.D=2\n",
                             "autopilot now\n", "5 end now\n", "1 end\n2 end\n", "1 end\n2 key down A\n"}) {
        EXPECT_FALSE(InputScript::Parse(text, "recording.txt")) << text;
    }
    const std::optional<InputScript> plain = InputScript::Parse("0 key down A\n", "plain.txt");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->End) << "a script without an end line is not a recording";
    EXPECT_FALSE(plain->Seed);
}

}  // namespace
