/*
 * Sends the close button to the menu manager's OpenWelcomeScreen, which closes this screen along
 * with the others; the handler is attached only while enabled.
 */
#include "game/screens/Screen_Settings.h"

#include "engine/ui/Button.h"
#include "game/screens/MenuManager.h"

void Screen_Settings::OnEnable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Add(this, &Screen_Settings::OnClose);
}

void Screen_Settings::OnDisable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Clear();
}

void Screen_Settings::OnClose() {
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenWelcomeScreen();
}
