#include "app/LevelSim.h"

#include "app/LevelLine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/flow/eGameState.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"

namespace brawl {

namespace {

using CopperleafSDK::eGameState;

// How long the screens may keep the game waiting for a tap or a reset before the run stops.
constexpr float kScreenPatience = 120.0f;

// Counts the level loads, each of which ends the screens of the level before.
struct LevelLoads {
    int Count = 0;
    void OnLoaded() { ++Count; }
    LevelLoads() { CopperleafSDK::GameManagerBase::OnLevelLoaded.Add(this, &LevelLoads::OnLoaded); }
    ~LevelLoads() { CopperleafSDK::GameManagerBase::OnLevelLoaded.Remove(this, &LevelLoads::OnLoaded); }
    LevelLoads(const LevelLoads&) = delete;
    LevelLoads& operator=(const LevelLoads&) = delete;
};

bool IsLost(eGameState i_State) { return i_State == eGameState::GamePreOver || i_State == eGameState::GameOver; }

// Steps until the state is reached; false when the screens kept the game waiting too long.
bool StepUntil(engine::HeadlessRunner& runner, const GameManager& flow, eGameState i_State) {
    const float since = engine::Time::GameTime();
    while (flow.GameState() != i_State) {
        if (engine::Time::GameTime() - since >= kScreenPatience) return false;
        runner.Step(1);
    }
    return true;
}

// Plays until the level is won, lost for good (the screens reset it) or cut; a revive plays on.
// The line is finished at the first frame of each ending.
LevelResult PlayUntilTheEnd(engine::HeadlessRunner& runner, const GameManager& flow, const LevelLoads& loads,
                            LevelLine& line, float i_StartedAt, float i_Timeout) {
    const int loadsBefore = loads.Count;
    bool lost = false;
    float lostAt = 0.0f;
    while (true) {
        runner.Step(1);
        const eGameState state = flow.GameState();
        if (state == eGameState::Completed) {
            line.Finish(LevelResult::Won);
            return LevelResult::Won;
        }
        if (IsLost(state) && !lost) {
            lost = true;
            lostAt = engine::Time::GameTime();
            line.Finish(LevelResult::Lost);
        }
        if (state == eGameState::Playing) lost = false;  // revived
        if (loads.Count != loadsBefore) return LevelResult::Lost;  // "no thanks": played again
        if (lost && engine::Time::GameTime() - lostAt >= kScreenPatience) return LevelResult::Lost;
        if (state == eGameState::Playing && engine::Time::GameTime() - i_StartedAt >= i_Timeout) {
            line.Finish(LevelResult::Timeout);
            return LevelResult::Timeout;
        }
    }
}

void Count(LevelTally& tally, LevelResult i_Result) {
    ++tally.Played;
    switch (i_Result) {
        case LevelResult::Won: ++tally.Won; break;
        case LevelResult::Lost: ++tally.Lost; break;
        case LevelResult::Timeout: ++tally.Timeouts; break;
    }
}

}  // namespace

LevelTally PlayLevels(engine::HeadlessRunner& runner, const SimOptions& options, std::ostream& out) {
    LevelLoads loads;
    runner.Step(1);  // the flow manager's start builds the first level and the welcome screen opens
    LevelTally tally;
    while (tally.Played < options.Levels) {
        GameManager* flow = GameManager::Instance();
        if (!flow || !CopperleafSDK::GameConfig::Instance()) break;
        const int counter = CopperleafSDK::StorageManager::CurrentLevel();
        // The screens' autopilot taps to start.
        if (!StepUntil(runner, *flow, eGameState::Playing)) {
            engine::Log::Error("[Sim] The welcome screen never started level {}", counter + 1);
            break;
        }
        LevelLine line = LevelLine::Begin();
        const int loadsBefore = loads.Count;
        const LevelResult result =
            PlayUntilTheEnd(runner, *flow, loads, line, engine::Time::GameTime(), options.LevelTimeout);
        Count(tally, result);
        // A cut level is reset here, as nobody would; otherwise the screens reset into the next.
        if (result == LevelResult::Timeout && loads.Count == loadsBefore) flow->ResetGame();
        const float waitFrom = engine::Time::GameTime();
        while (loads.Count == loadsBefore && engine::Time::GameTime() - waitFrom < kScreenPatience) runner.Step(1);
        line.SetReward(result == LevelResult::Won ? LevelLine::PaidReward() : 0);
        line.Write(out, options.Json);
        if (loads.Count == loadsBefore) {
            engine::Log::Error("[Sim] The screens never moved on from level {}", counter + 1);
            break;
        }
    }
    return tally;
}

}  // namespace brawl
