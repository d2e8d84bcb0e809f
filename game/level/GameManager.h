#pragma once

#include "engine/core/Ref.h"
#include "framework/flow/GameManagerBase.h"

class Level;

// The game's flow manager: builds the level of the stored counter and advances it on a win.
class GameManager : public CopperleafSDK::GameManagerBase {
public:
    engine::Ref<Level> CurrentLevel;
    // Fighters the player has knocked out of this level.
    int PlayerKillCount = 0;

    // What this level's kills add to its reward: BonusPerKillMoney for each.
    int KillBonusMoney() const;

    // After a level is completed, or failed with a continue still possible.
    static inline CopperleafSDK::LevelEvent OnLevelEnded;

    void LevelLoaded() override;
    void LevelCompleted() override;
    void LevelFailed() override;
    void LevelInstanciated(Level* i_Level);
    // The copy of the level template it built; null when none was.
    engine::GameObject* CurrentLevelInstance() const { return m_CurrentLevelInstance.Get(); }

protected:
    void OnCreatedEvent() override;

private:
    engine::Ref<engine::GameObject> m_CurrentLevelInstance;
};
