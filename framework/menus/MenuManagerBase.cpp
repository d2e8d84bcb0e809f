/*
 * Resolves a screen name in the registry and starts that screen's own open or close chain. The
 * chain calls back into the OnMenu hooks, whose end steps add to or remove from OpenedScreens, so
 * an animated screen counts as opened only after its end step. A level reset bypasses the chains:
 * it empties the list and resets each registered screen.
 */
#include "framework/menus/MenuManagerBase.h"

#include "engine/core/Log.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/menus/MenuScreenBase.h"
#include "game/screens/MenuManager.h"

#include <algorithm>

namespace CopperleafSDK {

void MenuManagerBase::Start() { Singleton::Start(); }

void MenuManagerBase::OnEnable() { GameManagerBase::OnLevelReset.Add(this, &MenuManagerBase::OnCoreLoop_Reset); }

void MenuManagerBase::OnDisable() {
    Singleton::OnDisable();
    GameManagerBase::OnLevelReset.Remove(this, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen) {
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    // Without a registry both this error and the one below are logged.
    if (!refs) engine::Log::Error("MenuScreensRefs Null Ref.");
    if (MenuScreenBase* screen = refs ? refs->Find(i_MenuScreen) : nullptr) {
        screen->Open();
        return;
    }
    engine::Log::Error("Can't open {} Menu. Null Ref.", i_MenuScreen);
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen) {
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    if (MenuScreenBase* screen = refs ? refs->Find(i_MenuScreen) : nullptr) {
        screen->Close();
        return;
    }
    engine::Log::Error("Can't close {} Menu. Null Ref.", i_MenuScreen);
}

void MenuManagerBase::CloseAll() {
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    if (!refs) return;
    // A copy: closing runs the screens' hooks, which may touch the registry.
    const auto screens = refs->MenuScreenList;
    for (const auto& [name, screen] : screens) {
        if (screen) screen->Close();
    }
}

bool MenuManagerBase::IsScreenOpened(const std::string& i_MenuScreen) const {
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    const MenuScreenBase* screen = refs ? refs->Find(i_MenuScreen) : nullptr;
    if (!screen) return false;
    // Two names are in play: the argument is the registry key, while OpenedScreens holds
    // scene-object names, so the screen has to be looked up first.
    return std::find(OpenedScreens.begin(), OpenedScreens.end(), screen->gameObject().Name()) != OpenedScreens.end();
}

void MenuManagerBase::OnCoreLoop_Reset() {
    // Reset runs no close chain, so the names would otherwise stay in the list.
    OpenedScreens.clear();
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    if (!refs) return;
    // A copy, as in CloseAll, since changing a screen's activation may run its hooks.
    const auto screens = refs->MenuScreenList;
    for (const auto& [name, screen] : screens) {
        if (screen) screen->Reset();
    }
}

void MenuManagerBase::OnMenu_ScreenOpenStart(MenuScreenBase*) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase* i_Screen) {
    // A screen opened twice in a row is listed twice, and one closing then leaves it reported as
    // opened.
    if (i_Screen) OpenedScreens.push_back(i_Screen->gameObject().Name());
}

void MenuManagerBase::OnMenu_ScreenCloseStart(MenuScreenBase*) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase* i_Screen) {
    if (!i_Screen) return;
    const auto found = std::find(OpenedScreens.begin(), OpenedScreens.end(), i_Screen->gameObject().Name());
    // A screen closed without having been opened is not in the list, and erasing end() would be
    // undefined behaviour.
    if (found != OpenedScreens.end()) OpenedScreens.erase(found);
}

}  // namespace CopperleafSDK
