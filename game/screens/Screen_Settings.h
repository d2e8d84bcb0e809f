#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
}

// The settings panel: its toggles work on their own; its close button goes back to the welcome
// screen.
class Screen_Settings : public CopperleafSDK::MenuScreenBase {
public:
    engine::Ref<engine::Button> m_CloseButton;

    void OnClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
