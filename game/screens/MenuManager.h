#pragma once

#include "framework/menus/MenuManagerBase.h"
#include "framework/menus/eMenuScreens.h"

class Screen_InGame;

// The game's menu manager: opens the screen that answers each step of a level. Screens that end
// a level come after their configured delay in real seconds, so slow motion does not stretch it.
class MenuManager : public CopperleafSDK::MenuManagerBase {
public:
    void OpenWelcomeScreen();
    void OpenShopScreen();
    void OpenInGameScreen();
    void OpenWinScreen();
    void OpenLoseScreen();
    void OpenLoseReviveScreen();
    // Shown or not; null without a registry or an in-game screen.
    Screen_InGame* GetInGameScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenAfter(float i_Seconds, CopperleafSDK::eMenuScreens i_Screen);
};
