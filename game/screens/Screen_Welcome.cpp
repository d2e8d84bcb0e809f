/*
 * Routes the three buttons of the welcome screen: start runs the level and closes this screen,
 * while shop and settings replace it through the menu manager. Handlers are added on enabling and
 * cleared on disabling, so repeated showings do not stack them.
 */
#include "game/screens/Screen_Welcome.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/menus/eMenuScreens.h"
#include "game/level/GameManager.h"
#include "game/screens/MenuManager.h"

void Screen_Welcome::OnEnable() {
    if (engine::Button* button = m_TapToStart.Get()) button->OnClick.Add(this, &Screen_Welcome::OnTapToStart);
    if (engine::Button* button = m_ShopButton.Get()) button->OnClick.Add(this, &Screen_Welcome::OnShopButton);
    if (engine::Button* button = m_SettingsButton.Get()) button->OnClick.Add(this, &Screen_Welcome::OnSettingsButton);
}

void Screen_Welcome::OnDisable() {
    for (const auto* button : {&m_TapToStart, &m_ShopButton, &m_SettingsButton}) {
        if (engine::Button* b = button->Get()) b->OnClick.Clear();
    }
}

void Screen_Welcome::OnTapToStart() {
    engine::Log::Info("OnTapToStart");
    if (GameManager* flow = GameManager::Instance()) flow->StartGame();
    Close();
}

void Screen_Welcome::OnShopButton() {
    // Screen_Shop::OnClose ends this pause, so the two calls have to stay paired.
    if (GameManager* flow = GameManager::Instance()) flow->PauseGame();
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenShopScreen();
}

void Screen_Welcome::OnSettingsButton() {
    MenuManager* menus = MenuManager::Instance();
    if (!menus) return;
    // OpenMenuScreen is called directly here, so the closing that the menu manager's own opening
    // methods do has to be done first.
    menus->CloseAll();
    menus->OpenMenuScreen(CopperleafSDK::ToString(CopperleafSDK::eMenuScreens::Screen_Settings));
}

// Only the start button is looked up; the shop and settings references keep their values.
void Screen_Welcome::SetRefs() { m_TapToStart = gameObject().GetComponentInChildren<engine::Button>(true); }
