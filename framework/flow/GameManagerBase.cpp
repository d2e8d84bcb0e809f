/*
 * Drives the level's life by storing one state and raising static events that listeners react to.
 * Start goes straight into ResetGame, which returns to Idle and then announces the reset and the
 * load. Later steps set their state through SetGameState before raising their own event, so a
 * listener already reads the new state; the two load steps leave the state alone. Debug lines are
 * logged only when the configuration exists and is in debug mode.
 */
#include "framework/flow/GameManagerBase.h"

#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "game/level/GameManager.h"

namespace CopperleafSDK {

void GameManagerBase::SetGameState(eGameState i_State) {
    // The comparison is made before the assignment and the event raised after it, so listeners of
    // OnGameStateChange see the new state.
    const bool changed = i_State != m_GameState;
    m_GameState = i_State;
    if (changed) OnGameStateChange.Raise();
}

const AdSettingsEditor* GameManagerBase::m_AdSettings() const {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? &settings->AdSettings : nullptr;
}

bool GameManagerBase::m_DebugEnabled() const {
    const GameConfig* config = GameConfig::Instance();
    return config && config->Debug.IsDebugMode();
}

void GameManagerBase::DebugLog(const char* i_Line) const {
    if (m_DebugEnabled()) engine::Log::Info(i_Line);
}

void GameManagerBase::Start() { ResetGame(); }

void GameManagerBase::ResetGame() {
    DebugLog("ResetGame");
    // After a win or a loss without continue; a declined revive (GamePreOver) shows none.
    const AdSettingsEditor* ads = m_AdSettings();
    // Has to run before the state becomes Idle, since it reads how the last level ended. On the
    // first start the state is still Idle, so no ad is requested.
    if (ads && ((m_GameState == eGameState::Completed && ads->ShowInterestialsOnLevelCompleted) ||
                (m_GameState == eGameState::GameOver && ads->ShowInterestialsOnLevelFailed))) {
        if (AdsManager* manager = AdsManager::Instance()) manager->ConditionalShowInterestials();
    }
    SetGameState(eGameState::Idle);
    OnLevelReset.Raise();
    LevelLoaded();
}

void GameManagerBase::LevelLoaded() {
    DebugLog("LevelLoaded");
    OnLevelLoaded.Raise();
}

void GameManagerBase::LevelLoadComplete() {
    DebugLog("OnLevelLoadComplete");
    OnLevelLoadComplete.Raise();
}

void GameManagerBase::StartGame() {
    DebugLog("StartGame");
    LevelStarted();
}

void GameManagerBase::LevelStarted() {
    DebugLog("LevelStarted");
    SetGameState(eGameState::Playing);
    OnLevelStarted.Raise();
}

void GameManagerBase::PauseGame() {
    DebugLog("PauseGame");
    // Saved before Paused overwrites it, so that UnPauseGame can return to it: Playing, Paused,
    // Playing.
    m_PrePauseState = m_GameState;
    SetGameState(eGameState::Paused);
    OnLevelPause.Raise();
}

void GameManagerBase::UnPauseGame() {
    DebugLog("UnPauseGame");
    SetGameState(m_PrePauseState);
    OnLevelUnPause.Raise();
}

void GameManagerBase::LevelCompleted() {
    DebugLog("LevelCompleted");
    SetGameState(eGameState::Completed);
    OnLevelCompleted.Raise();
}

// By default the loss goes to GamePreOver, where a revive is possible; with true it goes straight
// to GameOver.
void GameManagerBase::GameOver(bool i_ForceNoContinue) {
    if (m_DebugEnabled()) engine::Log::Info("GameOver_i_ForceNoContinue_{}", i_ForceNoContinue ? "True" : "False");
    if (i_ForceNoContinue) {
        LevelFailedNoContinue();
    } else {
        LevelFailed();
    }
}

void GameManagerBase::LevelFailed() {
    DebugLog("LevelFailed");
    SetGameState(eGameState::GamePreOver);
    OnLevelFailed.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
    DebugLog("LevelFailedNoContinue");
    SetGameState(eGameState::GameOver);
    OnLevelFailedNoContinue.Raise();
}

// Returns to Playing without raising OnLevelStarted, so listeners can tell a revive from a fresh
// start.
void GameManagerBase::LevelContinue() {
    DebugLog("LevelContinue");
    SetGameState(eGameState::Playing);
    OnLevelContinue.Raise();
}

}  // namespace CopperleafSDK
