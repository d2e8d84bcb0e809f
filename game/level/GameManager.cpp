#include "game/level/GameManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "engine/core/Saturating.h"
#include "game/level/Level.h"
#include "game/screens/Screen_LevelCompleted.h"

using CopperleafSDK::GameConfig;
using CopperleafSDK::StorageManager;

void GameManager::OnCreatedEvent() {
    StorageManager::ResumeFurthestLevel();
    // The coins of a win that a kill kept from landing.
    StorageManager::PayPendingReward();
    engine::Time::SetTargetFrameRate(60);
}

// With BonusPerKillMoney at 10, three kills add 30.
int GameManager::KillBonusMoney() const { return PlayerKillCount * GameConfig::OrDefaults().GamePlay.BonusPerKillMoney; }

void GameManager::LevelLoaded() {
    GameManagerBase::LevelLoaded();
    PlayerKillCount = 0;
    if (engine::GameObject* previous = m_CurrentLevelInstance.Get()) scene().Destroy(previous);
    // Both references are emptied before the build, so a missing template or a failed copy leaves
    // no level instead of a pointer to the destroyed one.
    m_CurrentLevelInstance.Reset();
    CurrentLevel.Reset();

    const GameConfig* config = GameConfig::Instance();
    const std::optional<std::string> levelTemplate = config ? config->Levels.CurrentLevel() : std::nullopt;
    if (!levelTemplate) return;
    // Building the copy activates the level, which takes its fighters from the pools at once.
    engine::GameObject* instance = scene().Instantiate(*levelTemplate);
    if (!instance) return;
    m_CurrentLevelInstance = instance;
    CurrentLevel = instance->GetComponent<Level>();
}

void GameManager::LevelCompleted() {
    GameManagerBase::LevelCompleted();
    // The completed screen offers the reward of the advanced counter; it is stored with the win.
    StorageManager::AdvanceLevel(
        Screen_LevelCompleted::RewardFor(engine::SaturatingAdd(StorageManager::CurrentLevel(), 1)));
    OnLevelEnded.Raise();
}

void GameManager::LevelFailed() {
    GameManagerBase::LevelFailed();
    OnLevelEnded.Raise();
}

void GameManager::LevelInstanciated(Level* i_Level) {
    CurrentLevel = i_Level;
    LevelLoadComplete();
}
