#include "app/LevelSim.h"

#include "app/LevelLine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "game/level/GameManager.h"

namespace brawl {

namespace {

using CopperleafSDK::eGameState;

// Steps until the level ends or runs out of time.
LevelResult PlayUntilTheEnd(engine::HeadlessRunner& runner, const GameManager& flow, float i_StartedAt, float i_Timeout) {
    while (true) {
        runner.Step(1);
        const eGameState state = flow.GameState();
        if (state == eGameState::Completed) return LevelResult::Won;
        if (state == eGameState::GamePreOver || state == eGameState::GameOver) return LevelResult::Lost;
        if (engine::Time::GameTime() - i_StartedAt >= i_Timeout) return LevelResult::Timeout;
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
    runner.Step(1);  // the flow manager's start builds the first level
    LevelTally tally;
    while (tally.Played < options.Levels) {
        GameManager* flow = GameManager::Instance();
        if (!flow || !CopperleafSDK::GameConfig::Instance()) break;
        LevelLine line = LevelLine::Begin();
        const float startedAt = engine::Time::GameTime();
        flow->StartGame();
        const LevelResult result = PlayUntilTheEnd(runner, *flow, startedAt, options.LevelTimeout);
        Count(tally, result);
        line.Finish(result);
        // As the screens do: the next level after a win, the same one after a loss or a cut.
        flow->ResetGame();
        runner.Step(1);
        line.Write(out, options.Json);
    }
    return tally;
}

}  // namespace brawl
