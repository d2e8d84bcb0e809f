#include "app/LevelSim.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace brawl {

int PlayLevels(engine::HeadlessRunner& runner, const SimOptions& options, std::ostream& out) {
    using CopperleafSDK::GameConfig;
    using CopperleafSDK::StorageManager;
    runner.Step(1);  // the flow manager's start builds the first level
    int played = 0;
    for (; played < options.Levels; ++played) {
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
        runner.RunSeconds(options.LevelSeconds);
        line["seconds"] = std::round((engine::Time::GameTime() - startedAt) * 1000.0) / 1000.0;
        flow->LevelCompleted();
        runner.Step(1);
        flow->ResetGame();
        runner.Step(1);
        if (options.Json) {
            out << line.dump() << '\n';
        } else {
            out << "level " << line["level"].get<int>() + 1 << ": " << line["template"].get<std::string>() << ", pass "
                << line["loop"].get<int>() + 1 << ", " << line["fighters"].get<int>() << " fighters\n";
        }
    }
    return played;
}

}  // namespace brawl
