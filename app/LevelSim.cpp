#include "app/LevelSim.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace brawl {

namespace {

using CopperleafSDK::eGameState;

enum class LevelResult { Won, Lost, Timeout };

const char* ToString(LevelResult i_Result) {
    switch (i_Result) {
        case LevelResult::Won: return "won";
        case LevelResult::Lost: return "lost";
        case LevelResult::Timeout: return "timeout";
    }
    return "timeout";
}

double Rounded(double i_Value, double i_Scale) { return std::round(i_Value * i_Scale) / i_Scale; }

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
    using CopperleafSDK::GameConfig;
    using CopperleafSDK::StorageManager;
    runner.Step(1);  // the flow manager's start builds the first level
    LevelTally tally;
    while (tally.Played < options.Levels) {
        GameManager* flow = GameManager::Instance();
        const GameConfig* config = GameConfig::Instance();
        if (!flow || !config) break;
        const Level* level = flow->CurrentLevel.Get();
        nlohmann::ordered_json line = {
            {"level", StorageManager::CurrentLevel()},
            {"template", config->Levels.CurrentLevel().value_or("")},
            {"loop", config->Levels.LoopCount()},
            {"fighters", level ? static_cast<int>(level->Characters.size()) : 0},
        };
        const float startedAt = engine::Time::GameTime();
        flow->StartGame();
        const LevelResult result = PlayUntilTheEnd(runner, *flow, startedAt, options.LevelTimeout);
        Count(tally, result);
        level = flow->CurrentLevel.Get();
        const Player* player = level ? level->Player.Get() : nullptr;
        line["result"] = ToString(result);
        line["seconds"] = Rounded(engine::Time::GameTime() - startedAt, 1000.0);
        line["kills"] = flow->PlayerKillCount;
        line["player_size"] = Rounded(player ? player->TotalScale() : 0.0, 1000.0);
        // As the screens do: the next level after a win, the same one after a loss or a cut.
        flow->ResetGame();
        runner.Step(1);
        if (options.Json) {
            out << line.dump() << '\n';
        } else {
            out << fmt::format("level {}: {}, pass {}, {} fighters: {} after {:.1f} s, {} kills, size {:.2f}\n",
                               line["level"].get<int>() + 1, line["template"].get<std::string>(),
                               line["loop"].get<int>() + 1, line["fighters"].get<int>(), ToString(result),
                               line["seconds"].get<double>(), line["kills"].get<int>(), line["player_size"].get<double>());
        }
    }
    return tally;
}

}  // namespace brawl
