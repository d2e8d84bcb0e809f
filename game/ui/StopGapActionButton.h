#pragma once

#include "engine/ui/Button.h"

// The in-game action button until the in-game screen exists: pressing it is the input manager's
// action-button press, releasing it (wherever the finger is) the release.
class StopGapActionButton : public engine::Button {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    const char* TypeLabel() const override { return "StopGapActionButton"; }
};
