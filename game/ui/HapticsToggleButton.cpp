/*
 * Flips the stored vibration flag on a click and shows one of two objects to match.
 */
#include "game/ui/HapticsToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/storage/StorageManager.h"

using CopperleafSDK::StorageManager;

void HapticsToggleButton::OnEnable() {
    // Catches up with a flag changed while this was disabled.
    UpdateVisuals();
    if (engine::Button* button = m_HapticsButton.Get()) button->OnClick.Add(this, &HapticsToggleButton::ToggleHaptics);
}

void HapticsToggleButton::OnDisable() {
    if (engine::Button* button = m_HapticsButton.Get()) button->OnClick.Clear();
}

void HapticsToggleButton::UpdateVisuals() {
    const bool on = StorageManager::IsVibrationOn();
    if (engine::GameObject* shown = m_HapticsON.Get()) shown->SetActive(on);
    if (engine::GameObject* shown = m_HapticsOFF.Get()) shown->SetActive(!on);
}

void HapticsToggleButton::ToggleHaptics() {
    // Written before the redraw, because UpdateVisuals reads the flag back from storage and would
    // otherwise show the old value.
    StorageManager::SetIsVibrationOn(!StorageManager::IsVibrationOn());
    UpdateVisuals();
}
