/*
 * While enabled, listens for changes in rewarded video availability, and Refresh sets the button
 * and the caption to opposite states.
 */
#include "game/ui/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/ExtendedButton.h"

using CopperleafSDK::AdsManagerBase;

void RewardedVideoButton::OnEnable() {
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(this, &RewardedVideoButton::Refresh);
    // The event tells only of changes, so the state at the moment of enabling is read here.
    Refresh();
}

void RewardedVideoButton::OnDisable() {
    AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(this, &RewardedVideoButton::Refresh);
}

void RewardedVideoButton::Refresh() {
    // Without an existing manager the video counts as unavailable.
    const CopperleafSDK::AdsManager* ads = CopperleafSDK::AdsManager::Existing();
    const bool available = ads && ads->IsRewardVideoLoaded();
    if (CopperleafSDK::ExtendedButton* button = m_Button.Get()) {
        button->PressFeedbackWhenDisabled = false;
        button->SetInteractable(available);
    }
    if (engine::GameObject* caption = m_NoVideo.Get()) caption->SetActive(!available);
}
