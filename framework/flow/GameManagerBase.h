#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/flow/IGameEvents.h"
#include "framework/flow/eGameState.h"

class GameManager;

namespace CopperleafSDK {

class AdSettingsEditor;

using GameEvent = engine::Event<>;
using LevelEvent = engine::Event<>;

// The one game state and a level's life: reset, load, start, pause, complete, fail, continue.
// Every step is announced through a static event; the state event always comes first.
// The operations do not check the state they start from: callers keep to the game's order.
class GameManagerBase : public Singleton<::GameManager>, public IGameEvents {
public:
    static inline GameEvent OnGameStateChange;
    static inline LevelEvent OnLevelReset;
    static inline LevelEvent OnLevelLoaded;
    static inline LevelEvent OnLevelLoadComplete;
    static inline LevelEvent OnLevelStarted;
    static inline LevelEvent OnLevelPause;
    static inline LevelEvent OnLevelUnPause;
    static inline LevelEvent OnLevelContinue;
    static inline LevelEvent OnLevelCompleted;
    static inline LevelEvent OnLevelFailed;
    static inline LevelEvent OnLevelFailedNoContinue;

    eGameState GameState() const { return m_GameState; }
    // Raises OnGameStateChange only when the state really changes.
    void SetGameState(eGameState i_State);

    virtual void ResetGame();
    void LevelLoaded() override;
    virtual void LevelLoadComplete();
    void LevelStarted() override;
    void LevelContinue() override;
    void PauseGame() override;
    void UnPauseGame() override;
    void LevelCompleted() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;
    virtual void GameOver(bool i_ForceNoContinue = false);

    void StartGame();
    void LoadLevel() {}

    int ExecutionOrder() const override { return eExecutionOrderBase::GameManager; }

protected:
    void OnEnable() override {}
    void Start() override;

    const AdSettingsEditor* m_AdSettings() const;
    bool m_DebugEnabled() const;
    void DebugLog(const char* i_Line) const;

    eGameState m_GameState = eGameState::Idle;
    eGameState m_PrePauseState = eGameState::Idle;
};

}  // namespace CopperleafSDK
