/*
 * Leads from the shop back to the welcome screen while its close button is wired.
 */
#include "game/screens/Screen_Shop.h"

#include "engine/ui/Button.h"
#include "game/level/GameManager.h"
#include "game/screens/MenuManager.h"

void Screen_Shop::OnEnable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Add(this, &Screen_Shop::OnClose);
}

void Screen_Shop::OnDisable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Clear();
}

void Screen_Shop::OnClose() {
    // Ends the pause that Screen_Welcome::OnShopButton began; without it the welcome screen would
    // return to a paused game.
    if (GameManager* flow = GameManager::Instance()) flow->UnPauseGame();
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenWelcomeScreen();
}
