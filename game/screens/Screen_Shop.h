#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The shop's panel. Its content (tabs, items, buy and equip) belongs to the shop; m_Content is
// where that goes. Closing unpauses the game and goes back to the welcome screen.
class Screen_Shop : public CopperleafSDK::MenuScreenBase {
public:
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::GameObject> m_Content;

    void OnClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
