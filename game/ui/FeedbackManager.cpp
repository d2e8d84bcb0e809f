/*
 * Decides at a win whether to ask for a rating, and asks only after the reward has landed. The
 * level-completed event sets m_RateUsDue, OnRewardLanded consumes it and opens the prompt, and the
 * next level start drops it if unused. The prompt's buttons close it, and two of them also store
 * the flag that keeps later wins from asking.
 */
#include "game/ui/FeedbackManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"

using CopperleafSDK::GameManagerBase;
using CopperleafSDK::StorageManager;

void FeedbackManager::OnEnable() {
    if (engine::Button* button = m_RateItButton.Get()) button->OnClick.Add(this, &FeedbackManager::OnRateIt);
    if (engine::Button* button = m_LaterButton.Get()) button->OnClick.Add(this, &FeedbackManager::OnLater);
    if (engine::Button* button = m_NeverButton.Get()) button->OnClick.Add(this, &FeedbackManager::OnNever);
    GameManagerBase::OnLevelCompleted.Add(this, &FeedbackManager::ShowRateUs);
    GameManagerBase::OnLevelStarted.Add(this, &FeedbackManager::ForgetDuePrompt);
}

void FeedbackManager::OnDisable() {
    Singleton::OnDisable();
    for (const auto* button : {&m_RateItButton, &m_LaterButton, &m_NeverButton}) {
        if (engine::Button* b = button->Get()) b->OnClick.Clear();
    }
    // The events belong to GameManagerBase and not to this object, so its handlers must be taken
    // off or they would still be called while it is disabled.
    GameManagerBase::OnLevelCompleted.Remove(this, &FeedbackManager::ShowRateUs);
    GameManagerBase::OnLevelStarted.Remove(this, &FeedbackManager::ForgetDuePrompt);
}

void FeedbackManager::ShowRateUs() {
    const CopperleafSDK::GameSettings* settings = CopperleafSDK::GameSettings::Instance();
    // Reassigned at each win, so an earlier answer does not linger; without settings the prompt is
    // not due.
    m_RateUsDue = !StorageManager::HasRatedGame() && settings && settings->Feedback.ShowRateUsNow();
}

void FeedbackManager::OnRewardLanded() {
    if (!m_RateUsDue) return;
    // Cleared before opening, so one win opens the prompt at most once.
    m_RateUsDue = false;
    if (engine::GameObject* prompt = m_RateUsCanvas.Get()) prompt->SetActive(true);
}

// A win whose reward never landed does not open the prompt in a later level.
void FeedbackManager::ForgetDuePrompt() { m_RateUsDue = false; }

void FeedbackManager::OnRateIt() {
    if (const CopperleafSDK::GameSettings* settings = CopperleafSDK::GameSettings::Instance()) {
        settings->General.OpenAppStoreURL();
    }
    Hide();
    StorageManager::SetHasRatedGame(true);
}

void FeedbackManager::OnLater() { Hide(); }

void FeedbackManager::OnNever() {
    Hide();
    // "Never" shares the flag of a given rating, since ShowRateUs tests only that one.
    StorageManager::SetHasRatedGame(true);
}

void FeedbackManager::Hide() {
    if (engine::GameObject* prompt = m_RateUsCanvas.Get()) prompt->SetActive(false);
}
