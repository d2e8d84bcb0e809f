/*
 * Drives a GameManager through its operations without any level templates and checks the events,
 * the state, the stored counters and the log lines. Creation sets the counters and the frame rate,
 * and the first frame's start hook then resets and loads. A table applies some operations to reach
 * a state, clears the recorder and checks what one more operation raises. Other tests hand the
 * manager a level built by the test, or switch its debug lines on and off through asset overrides.
 */
#include "game/level/GameManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/storage/StorageManager.h"
#include "game/level/Level.h"
#include "tests/engine/assets/TempAssetFolder.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/flow/FlowEventRecorder.h"
#include "tests/framework/flow/FlowOps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::StorageManager;
using Heard = std::vector<std::string>;

using Op = brawl_tests::FlowOp;
using brawl_tests::Apply;

// Configuration from a folder of its own: defaults, no level templates (so nothing is built) and
// no interstitials (so no ads manager is called up). The stored counter starts at 3.
class GameFlowTest : public brawl_tests::ConfigAssetFixture {
protected:
    // The table's expected counters start from this value: 3 where no level is won, 4 after a win.
    static constexpr int k_Counter = 3;

    void SetUp() override {
        ConfigAssetFixture::SetUp();
        m_Assets.Write("config/GameConfig.json", "{}");
        m_Assets.Write("config/GameSettings.json",
                       R"({"AdSettings": {"ShowInterestialsOnLevelFailed": false,
                                          "ShowInterestialsOnLevelCompleted": false}})");
        // Storing the high score is enough, because the manager copies it into the current level
        // when it is created.
        StorageManager::SetHighScoreLevel(k_Counter);
    }

    void TearDown() override { m_Runner.Shutdown(); }

    // Runs no frame. What creation does by itself can be checked straight after this call, while
    // the first reset and load wait for a step.
    GameManager* Create() { return m_Runner.scene().CreateGameObject("GameManager")->AddComponent<GameManager>(); }

    // Created and through its first frame, whose start hook resets into the first level.
    GameManager& Started() {
        GameManager* flow = Create();
        m_Runner.Step(1);
        return *flow;
    }

    brawl_tests::TempAssetFolder m_Assets;
    engine::HeadlessRunner m_Runner;
    // Built with the fixture, before a test creates the manager, so it also hears the events of
    // the start hook.
    brawl_tests::FlowEventRecorder m_Events;
};

// The current level and the frame rate start at values other than the expected ones, so the test
// passes only if creation writes them.
TEST_F(GameFlowTest, CreationResumesAtTheFurthestLevelAndAsksForSixtyFramesASecond) {
    StorageManager::SetCurrentLevel(1);
    StorageManager::SetHighScoreLevel(7);
    engine::Time::SetTargetFrameRate(30);
    Create();
    EXPECT_EQ(StorageManager::CurrentLevel(), 7);
    EXPECT_EQ(StorageManager::HighScoreLevel(), 7);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(GameFlowTest, StartUpResetsThenLoadsOnceWithoutAStateEvent) {
    GameManager* flow = Create();
    EXPECT_TRUE(m_Events.Heard.empty()) << "nothing before the start hook";
    // Five frames rather than one, so that a reset or load repeated in a later frame would show up
    // in the list.
    m_Runner.Step(5);
    // The game is already Idle when the start hook resets it, and setting the same state again
    // raises no state event.
    EXPECT_EQ(m_Events.Heard, (Heard{"OnLevelReset", "OnLevelLoaded"}));
    EXPECT_EQ(flow->GameState(), eGameState::Idle);
    EXPECT_FALSE(flow->CurrentLevel) << "no templates: nothing is built";
    EXPECT_FALSE(flow->CurrentLevelInstance());
}

// One row of the state table. Events holds what Trigger alone raises, in order; what the Before
// operations raise is thrown away.
struct FlowCase {
    const char* Name;
    std::vector<Op> Before;  // brings the game to the state the trigger starts from
    Op Trigger;
    Heard Events;
    eGameState After;
    int Counter;  // stored level counter afterwards
};

// Makes a failing row print its name.
void PrintTo(const FlowCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class GameFlowTableTest : public GameFlowTest, public testing::WithParamInterface<FlowCase> {};

// The order of the list matters as well as its content: where the state changes, OnGameStateChange
// comes ahead of the level events.
TEST_P(GameFlowTableTest, RaisesTheStateEventFirstThenTheLevelEvents) {
    const FlowCase& c = GetParam();
    GameManager& flow = Started();
    for (Op op : c.Before) Apply(flow, op);
    // Drops the start-up events and those of the Before operations, leaving the trigger's alone.
    m_Events.Heard.clear();

    Apply(flow, c.Trigger);

    EXPECT_EQ(m_Events.Heard, c.Events);
    EXPECT_EQ(flow.GameState(), c.After);
    EXPECT_EQ(StorageManager::CurrentLevel(), c.Counter);
    // Both stored counters must move together: a win from 3 leaves both at 4, and a loss leaves
    // both at 3.
    EXPECT_EQ(StorageManager::HighScoreLevel(), c.Counter);
}

// For resets that begin in a state other than Idle. A reset while Idle lists its own events,
// without the state change.
const Heard k_ResetEvents{"OnGameStateChange Idle", "OnLevelReset", "OnLevelLoaded"};

// The two unpause rows show that the state before the pause is remembered: paused from Idle it
// returns to Idle, and after Start and Pause it returns to Playing. LoseForGood raises
// OnLevelFailedNoContinue and no OnLevelEnded, with or without an ordinary loss before it.
INSTANTIATE_TEST_SUITE_P(
    StateTable, GameFlowTableTest,
    testing::Values(
        FlowCase{"StartFromIdle", {}, Op::Start, {"OnGameStateChange Playing", "OnLevelStarted"}, eGameState::Playing,
                 3},
        FlowCase{"PauseFromIdle", {}, Op::Pause, {"OnGameStateChange Paused", "OnLevelPause"}, eGameState::Paused, 3},
        FlowCase{"UnPauseBackToIdle", {Op::Pause}, Op::UnPause, {"OnGameStateChange Idle", "OnLevelUnPause"},
                 eGameState::Idle, 3},
        FlowCase{"UnPauseBackToPlaying", {Op::Start, Op::Pause}, Op::UnPause,
                 {"OnGameStateChange Playing", "OnLevelUnPause"}, eGameState::Playing, 3},
        // The completed handlers still see the level just won; the ended ones the next.
        FlowCase{"WinWhilePlaying", {Op::Start}, Op::Win,
                 {"OnGameStateChange Completed", "OnLevelCompleted at 3", "OnLevelEnded at 4"}, eGameState::Completed,
                 4},
        FlowCase{"LoseWhilePlaying", {Op::Start}, Op::Lose,
                 {"OnGameStateChange GamePreOver", "OnLevelFailed", "OnLevelEnded at 3"}, eGameState::GamePreOver, 3},
        FlowCase{"ReviveStartsNoLevelAgain", {Op::Start, Op::Lose}, Op::Revive,
                 {"OnGameStateChange Playing", "OnLevelContinue"}, eGameState::Playing, 3},
        FlowCase{"DeclineReviveAndReset", {Op::Start, Op::Lose}, Op::Reset, k_ResetEvents, eGameState::Idle, 3},
        FlowCase{"ResetAfterWinning", {Op::Start, Op::Win}, Op::Reset, k_ResetEvents, eGameState::Idle, 4},
        FlowCase{"LoseForGoodEndsNoLevel", {Op::Start}, Op::LoseForGood,
                 {"OnGameStateChange GameOver", "OnLevelFailedNoContinue"}, eGameState::GameOver, 3},
        FlowCase{"LoseForGoodAfterLosing", {Op::Start, Op::Lose}, Op::LoseForGood,
                 {"OnGameStateChange GameOver", "OnLevelFailedNoContinue"}, eGameState::GameOver, 3},
        FlowCase{"ResetAfterLosingForGood", {Op::Start, Op::LoseForGood}, Op::Reset, k_ResetEvents, eGameState::Idle,
                 3},
        // Same state again: no state event.
        FlowCase{"ResetWhileIdle", {}, Op::Reset, {"OnLevelReset", "OnLevelLoaded"}, eGameState::Idle, 3},
        FlowCase{"ReviveWhilePlaying", {Op::Start}, Op::Revive, {"OnLevelContinue"}, eGameState::Playing, 3},
        // No operation checks the state it starts from.
        FlowCase{"WinWhilePaused", {Op::Pause}, Op::Win,
                 {"OnGameStateChange Completed", "OnLevelCompleted at 3", "OnLevelEnded at 4"}, eGameState::Completed,
                 4}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.Name); });

// The state is Idle after start-up, so the first call changes nothing. Of the two calls with
// Playing, the first raises the event and the second is silent.
TEST_F(GameFlowTest, SettingTheStateToItsCurrentValueRaisesNothing) {
    GameManager& flow = Started();
    m_Events.Heard.clear();
    flow.SetGameState(eGameState::Idle);
    EXPECT_TRUE(m_Events.Heard.empty());
    flow.SetGameState(eGameState::Playing);
    flow.SetGameState(eGameState::Playing);
    EXPECT_EQ(m_Events.Heard, (Heard{"OnGameStateChange Playing"}));
}

TEST_F(GameFlowTest, LevelInstanciatedSetsTheLevelAndReportsTheLoadComplete) {
    GameManager& flow = Started();
    EXPECT_EQ(Level::Current(), nullptr);  // no templates, so nothing was built
    engine::GameObject* arena = m_Runner.scene().CreateGameObject("Arena");
    arena->SetActive(false);  // an inactive level places nobody
    auto* level = arena->AddComponent<Level>();
    m_Events.Heard.clear();
    // Stands in for the build step: the level made here is handed over directly, and from then on
    // Level::Current() finds it through the manager.
    flow.LevelInstanciated(level);
    EXPECT_EQ(m_Events.Heard, (Heard{"OnLevelLoadComplete"}));
    EXPECT_EQ(flow.CurrentLevel.Get(), level);
    EXPECT_EQ(Level::Current(), level);

    m_Runner.scene().Destroy(arena);
    m_Runner.Step(1);
    // The destroyed level stops being current without the manager being told.
    EXPECT_EQ(Level::Current(), nullptr);
}

// Asking for the current level must not create a manager as a side effect.
TEST_F(GameFlowTest, WithoutAFlowManagerThereIsNoCurrentLevelAndNoneIsMade) {
    engine::GameObject* arena = m_Runner.scene().CreateGameObject("Arena");
    arena->SetActive(false);
    arena->AddComponent<Level>();  // a level nobody built is not the current one
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_TRUE(GameManager::IsInstanceNull());
    // The one object is the arena; a manager made on demand would have added a second.
    EXPECT_EQ(m_Runner.scene().ObjectCount(), 1);
}

// Lines tells whether the operations should be logged with this pair of switches. The switches are
// kept as text because they are joined to the override arguments.
struct DebugCase {
    const char* Name;
    const char* GameSwitch;     // --set Debug.m_EnableDebug=
    const char* DeveloperMode;  // --set BuildSettings.IsDeveloperMode=
    bool Lines;
};

void PrintTo(const DebugCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class GameFlowDebugTest : public GameFlowTest, public testing::WithParamInterface<DebugCase> {};

TEST_P(GameFlowDebugTest, WritesEachOperationsLineOnlyInDebugMode) {
    const DebugCase& c = GetParam();
    // Both overrides are in place before Started() creates the manager, so its first reset already
    // runs under them.
    ASSERT_TRUE(engine::AssetOverrides::AddArgument(std::string("Debug.m_EnableDebug=") + c.GameSwitch));
    ASSERT_TRUE(engine::AssetOverrides::AddArgument(std::string("BuildSettings.IsDeveloperMode=") + c.DeveloperMode));
    // Must exist before Started(), because the first two expected lines come from the start hook.
    engine::LogCapture log;

    GameManager& flow = Started();
    for (Op op : {Op::Start, Op::Pause, Op::UnPause, Op::Win, Op::Reset, Op::Start, Op::Lose, Op::Revive,
                  Op::LoseForGood, Op::Reset}) {
        Apply(flow, op);
    }
    // The load-complete line is expected even though no level is passed.
    flow.LevelInstanciated(nullptr);

    // The first two lines belong to start-up, and the operations follow in the order of the loop.
    // Some write two lines: Start gives StartGame and LevelStarted, and Lose gives the GameOver
    // line ending in False and then LevelFailed. LoseForGood is the GameOver line ending in True.
    const std::vector<std::string> expected =
        c.Lines ? std::vector<std::string>{"ResetGame", "LevelLoaded",
                                           "StartGame", "LevelStarted",
                                           "PauseGame", "UnPauseGame",
                                           "LevelCompleted", "ResetGame",
                                           "LevelLoaded", "StartGame",
                                           "LevelStarted", "GameOver_i_ForceNoContinue_False",
                                           "LevelFailed", "LevelContinue",
                                           "GameOver_i_ForceNoContinue_True", "LevelFailedNoContinue",
                                           "ResetGame", "LevelLoaded",
                                           "OnLevelLoadComplete"}
                : std::vector<std::string>{};
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), expected);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    // An override that matched no field would be counted here. Without this check a misspelt
    // setting could make the silent cases pass for the wrong reason.
    EXPECT_EQ(engine::AssetOverrides::ReportUnmatched(), 0) << "both settings reached their fields";
}

// All four combinations are tried, and lines are expected only when both switches are on.
INSTANTIATE_TEST_SUITE_P(Switches, GameFlowDebugTest,
                         testing::Values(DebugCase{"DebugMode", "true", "true", true},
                                         DebugCase{"GameSwitchOff", "false", "true", false},
                                         DebugCase{"NotADeveloperBuild", "true", "false", false},
                                         DebugCase{"BothOff", "false", "false", false}),
                         [](const testing::TestParamInfo<DebugCase>& info) { return std::string(info.param.Name); });

}  // namespace
