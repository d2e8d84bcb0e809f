/*
 * Waits, frame by frame, for the welcome screen to open, then closes the menus and opens the
 * requested screen instead.
 */
#include "app/ScreenOpener.h"

#include "framework/menus/eMenuScreens.h"
#include "game/screens/MenuManager.h"

namespace brawl {

bool ScreenOpener::IsScreen(const std::string& i_Name) {
    return engine::ParseEnum<CopperleafSDK::eMenuScreens>(i_Name).has_value();
}

void ScreenOpener::Update() {
    MenuManager* menus = MenuManager::Existing();
    if (m_Done || !menus) return;
    if (!menus->IsScreenOpened(CopperleafSDK::ToString(CopperleafSDK::eMenuScreens::Screen_Welcome))) return;
    // The swap happens once, even if the welcome screen returns later.
    m_Done = true;
    menus->CloseAll();
    menus->OpenMenuScreen(m_Screen);
}

}  // namespace brawl
