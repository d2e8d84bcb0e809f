/*
 * Checks the game's own script words in both directions: what an InputRecorder writes must load
 * back as the same ScreenControlLine values, and bare words must parse to the same commands as
 * words spelled after "control". GameScriptWords supplies the vocabulary for the parser and the
 * autopilot line that the recorder writes as setup. The round trip goes through a temporary file
 * owned by the fixture, while the other tests parse strings held in the code.
 */
#include "game/input/GameScriptWords.h"

#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "framework/input/ScreenControlLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using CopperleafSDK::ScreenControlLine;
using eKind = ScreenControlLine::eKind;

class GameScriptWordsTest : public testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("brawl-game-words-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    // Removing a file that does not exist is no error, so a test that stops before the recorder
    // opens still tears down.
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// What the game's words say in a recording reads back as the same lines at the same frames.
TEST_F(GameScriptWordsTest, TheGamesWordsRoundTripThroughTheRecorder) {
    // Kinds without a position carry an empty point. Frames 30, 31 and 32 follow one another, so
    // times that lost the step of a sixtieth of a second would show.
    const std::vector<std::pair<int, ScreenControlLine>> recorded{
        {0, {eKind::JoystickDirection, {0.5f, -0.3f}}}, {12, {eKind::ActionDown, {}}},
        {30, {eKind::ActionUp, {}}},                     {31, {eKind::JoystickPress, {540.0f, 360.5f}}},
        {32, {eKind::JoystickDrag, {600.0f, 300.0f}}},   {90, {eKind::JoystickRelease, {}}}};
    engine::InputRecorder recorder;
    // The 9 comes back below as the script's seed. The autopilot line goes in with the setup
    // lines, so it has no frame and is not counted among the commands.
    ASSERT_TRUE(recorder.Open(path, 9, {"GamePlay.Speed=6"}, {GameScriptWords::AutopilotLine()}));
    for (const auto& [frame, line] : recorded) recorder.Record(frame, line.ToControlLine());
    ASSERT_TRUE(recorder.Close(120));

    const std::optional<engine::InputScript> script = engine::InputScript::Load(path, GameScriptWords::Vocabulary());
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(GameScriptWords::PlayedByAutopilot(*script));
    EXPECT_EQ(script->Seed, 9u);
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(script->Commands.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        ScreenControlLine read;
        EXPECT_EQ(ScreenControlLine::Read(script->ControlOf(script->Commands[i]), read), "") << i;
        EXPECT_EQ(read, recorded[i].second) << i;
        // Frames become seconds at 60 a second: frame 12 is 0.2 and frame 31 is 0.516667. The
        // tolerance covers the six decimals kept in the file.
        EXPECT_NEAR(script->Commands[i].Time, recorded[i].first / 60.0f, 1e-4f) << i;
    }

    // The game's words are written as they always were, so older builds read them too.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The newlines on both sides make this a whole-line match, so "control autopilot" would not
    // pass.
    EXPECT_NE(text.str().find("\nautopilot\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\n0.000000 joystick 0.5 -0.3\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\n0.200000 action down\n"), std::string::npos) << text.str();
}

// Old scripts and recordings spell the game's words alone; the spelled-out control lines say the same.
TEST(GameScriptWords, TheWordsAloneAndSpelledOutReadTheSame) {
    const std::optional<engine::InputScript> alone = engine::InputScript::Parse(
        "seed 4\nautopilot\n0 joystick 0 1\n0.5 action down\n1 joystick press 10 20\n2 end\n", "alone.txt",
        GameScriptWords::Vocabulary());
    const std::optional<engine::InputScript> spelled = engine::InputScript::Parse(
        "seed 4\ncontrol autopilot\n0 control joystick 0 1\n0.5 control action down\n1 control joystick press 10 20\n"
        "2 end\n",
        "spelled.txt", GameScriptWords::Vocabulary());
    ASSERT_TRUE(alone && spelled);
    EXPECT_TRUE(GameScriptWords::PlayedByAutopilot(*alone));
    EXPECT_TRUE(GameScriptWords::PlayedByAutopilot(*spelled));
    // The seed, autopilot and end lines are not commands, which leaves three of the six lines.
    ASSERT_EQ(alone->Commands.size(), 3u);
    ASSERT_EQ(spelled->Commands.size(), alone->Commands.size());
    for (std::size_t i = 0; i < alone->Commands.size(); ++i) {
        EXPECT_EQ(spelled->ControlOf(spelled->Commands[i]), alone->ControlOf(alone->Commands[i])) << i;
        EXPECT_EQ(spelled->Commands[i].Time, alone->Commands[i].Time) << i;
    }
    EXPECT_FALSE(GameScriptWords::PlayedByAutopilot(
        *engine::InputScript::Parse("0 joystick 0 1\n", "person.txt", GameScriptWords::Vocabulary())));
}

TEST(GameScriptWords, ABrokenAutopilotLineIsNamed) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::InputScript::Parse("autopilot now\n0 joystick 0 1\n1 autopilot\n", "run.txt",
                                            GameScriptWords::Vocabulary()));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"run.txt:1: 'autopilot' takes nothing more",
                                        "run.txt:3: 'autopilot' is a setup line and takes no time"}));
}

}  // namespace
