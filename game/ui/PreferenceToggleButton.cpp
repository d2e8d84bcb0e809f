/*
 * Turns a click into a read, negate and write of one flag through the assigned functions, then
 * redraws and reports the new value.
 */
#include "game/ui/PreferenceToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void PreferenceToggleButton::OnEnable() {
    UpdateVisuals();
    if (engine::Button* button = m_Button.Get()) button->OnClick.Add(this, &PreferenceToggleButton::Toggle);
}

void PreferenceToggleButton::OnDisable() {
    if (engine::Button* button = m_Button.Get()) button->OnClick.Remove(this, &PreferenceToggleButton::Toggle);
}

void PreferenceToggleButton::UpdateVisuals() {
    // An unset Read counts as off, so m_Off is shown.
    const bool on = Read && Read();
    if (engine::GameObject* shown = m_On.Get()) shown->SetActive(on);
    if (engine::GameObject* shown = m_Off.Get()) shown->SetActive(!on);
}

void PreferenceToggleButton::Toggle() {
    // Unless both are set, a click changes nothing and OnChanged stays silent.
    if (!Read || !Write) return;
    const bool on = !Read();
    Write(on);
    UpdateVisuals();
    if (OnChanged) OnChanged(on);
}
