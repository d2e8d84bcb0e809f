/*
 * Shows a rating prompt after a completed level when the settings allow it, and handles its three
 * answers. The stored HasRatedGame flag decides whether the prompt may return: two answers set it,
 * and putting it off leaves it unset.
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
}

void FeedbackManager::OnDisable() {
    Singleton::OnDisable();
    for (const auto* button : {&m_RateItButton, &m_LaterButton, &m_NeverButton}) {
        if (engine::Button* b = button->Get()) b->OnClick.Clear();
    }
    // The event belongs to the class and can outlive this object, so its handler is removed by
    // name.
    GameManagerBase::OnLevelCompleted.Remove(this, &FeedbackManager::ShowRateUs);
}

void FeedbackManager::ShowRateUs() {
    const CopperleafSDK::GameSettings* settings = CopperleafSDK::GameSettings::Instance();
    // The stored flag is tested first, so the settings are not consulted once the player has
    // answered for good. Missing settings mean no prompt.
    if (StorageManager::HasRatedGame() || !settings || !settings->Feedback.ShowRateUsNow()) return;
    if (engine::GameObject* prompt = m_RateUsCanvas.Get()) prompt->SetActive(true);
}

void FeedbackManager::OnRateIt() {
    if (const CopperleafSDK::GameSettings* settings = CopperleafSDK::GameSettings::Instance()) {
        settings->General.OpenAppStoreURL();
    }
    Hide();
    // Set even when no settings were there to open the store page.
    StorageManager::SetHasRatedGame(true);
}

void FeedbackManager::OnLater() { Hide(); }

void FeedbackManager::OnNever() {
    Hide();
    // The flag also serves as "do not ask again", so a refusal is stored just like a rating.
    StorageManager::SetHasRatedGame(true);
}

void FeedbackManager::Hide() {
    if (engine::GameObject* prompt = m_RateUsCanvas.Get()) prompt->SetActive(false);
}
