/*
 * Listens for the shop's closed event while enabled and passes it to the menu manager, without
 * touching the game's pause state.
 */
#include "game/screens/ShopExit.h"

#include "framework/shop/ShopManager.h"
#include "game/screens/MenuManager.h"

using CopperleafSDK::Shop::ShopManager;

void ShopExit::OnEnable() { ShopManager::OnShopClosed.Add(this, &ShopExit::OpenWelcomeScreen); }

void ShopExit::OnDisable() { ShopManager::OnShopClosed.Remove(this, &ShopExit::OpenWelcomeScreen); }

void ShopExit::OpenWelcomeScreen() {
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenWelcomeScreen();
}
