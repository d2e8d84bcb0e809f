/*
 * Passes pointer presses and releases to the base button first, then to the input manager if there
 * is one, so ordinary button behaviour is kept.
 */
#include "game/ui/StopGapActionButton.h"

#include "framework/input/InputManager.h"

void StopGapActionButton::OnPointerDown(const engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (auto* input = CopperleafSDK::InputManager::Instance()) input->ActionButtonDown();
}

void StopGapActionButton::OnPointerUp(const engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    if (auto* input = CopperleafSDK::InputManager::Instance()) input->ActionButtonUp();
}
