/*
 * Builds the table that turns a class name into a screen. Awake collects the screens below this
 * object and registers them under their ClassName, and Find then serves the menu manager's
 * lookups. ScreensList is a separate list, filled by reloadScreensList and read by HideAllScreens.
 */
#include "framework/menus/MenuScreensRefs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace CopperleafSDK {

void MenuScreensRefs::Awake() {
    m_DummyMenues = gameObject().GetComponentsInChildren<MenuScreenBase>(true);
    for (MenuScreenBase* screen : m_DummyMenues) {
        AddScreen(screen->ClassName(), screen);
        // A screen left visible in the scene stays so; the line only warns.
        if (screen->gameObject().ActiveSelf()) {
            engine::Log::Info("{} Screen is Opened. Is this correct?", screen->gameObject().Name());
        }
    }
}

void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase* i_MenuScreenBase) {
    if (!i_MenuScreenBase) return;
    // Two screens of the same class share a key, so just the first one found can be opened by
    // name.
    if (Contains(i_Name)) {
        engine::Log::Error("Menu Screen already in the game. Please remove duplicates. Menu Name - '{}' ({})",
                           i_MenuScreenBase->gameObject().Name(), i_Name);
        return;
    }
    MenuScreenList.emplace_back(i_Name, engine::Ref<MenuScreenBase>(i_MenuScreenBase));
}

MenuScreenBase* MenuScreensRefs::Find(const std::string& i_Name) const {
    // A linear search with an exact, case-sensitive match.
    for (const auto& [name, screen] : MenuScreenList) {
        if (name == i_Name) return screen.Get();
    }
    return nullptr;
}

void MenuScreensRefs::HideAllScreens() {
    for (const engine::Ref<MenuScreenBase>& screen : ScreensList) {
        // Hides without the close chain, so the manager's opened list keeps its names.
        if (screen) screen->gameObject().SetActive(false);
    }
}

void MenuScreensRefs::reloadScreensList() {
    ScreensList.clear();
    m_DummyMenues = gameObject().GetComponentsInChildren<MenuScreenBase>(true);
    for (MenuScreenBase* screen : m_DummyMenues) ScreensList.emplace_back(screen);
}

}  // namespace CopperleafSDK
