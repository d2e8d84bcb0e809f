#include "app/ScreenOpener.h"

#include "framework/menus/eMenuScreens.h"
#include "game/screens/MenuManager.h"

namespace brawl {

bool ScreenOpener::IsScreen(const std::string& i_Name) {
    for (int value = 0; value <= static_cast<int>(CopperleafSDK::eMenuScreens::Screen_Shop); ++value) {
        if (i_Name == CopperleafSDK::ToString(static_cast<CopperleafSDK::eMenuScreens>(value))) return true;
    }
    return false;
}

void ScreenOpener::Update() {
    MenuManager* menus = MenuManager::Existing();
    if (m_Done || !menus) return;
    if (!menus->IsScreenOpened(CopperleafSDK::ToString(CopperleafSDK::eMenuScreens::Screen_Welcome))) return;
    m_Done = true;
    menus->CloseAll();
    menus->OpenMenuScreen(m_Screen);
}

}  // namespace brawl
