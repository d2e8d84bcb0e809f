#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
}

// Waits for the tap that starts the level; also the way to the shop and the settings.
class Screen_Welcome : public CopperleafSDK::MenuScreenBase {
public:
    engine::Ref<engine::Button> m_TapToStart;
    engine::Ref<engine::Button> m_ShopButton;
    // How the settings are reached; the screen list leaves that to the game.
    engine::Ref<engine::Button> m_SettingsButton;

    void OnTapToStart();
    void OnShopButton();
    void OnSettingsButton();
    // Takes the first button below as the tap-to-start button.
    void SetRefs();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
