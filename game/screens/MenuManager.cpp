/*
 * Listens to the level events of GameManagerBase and answers them by changing the open screen.
 * Each opening method first closes what is open; the welcome, shop and in-game screens then open
 * at once, while the win and lose screens go through OpenAfter and appear after a configured
 * delay. Screens are asked for by the name that ToString gives their eMenuScreens value.
 */
#include "game/screens/MenuManager.h"

#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/menus/eMenuScreens.h"
#include "game/screens/Screen_InGame.h"
#include "platform/tween/TweenManager.h"

using CopperleafSDK::eMenuScreens;
using CopperleafSDK::GameManagerBase;

void MenuManager::OnEnable() {
    MenuManagerBase::OnEnable();
    // These events belong to the class, not to an object, so they can outlive this manager. Each
    // Add here needs the same Remove in OnDisable, or a disabled manager would go on opening
    // screens.
    GameManagerBase::OnLevelLoaded.Add(this, &MenuManager::OpenWelcomeScreen);
    GameManagerBase::OnLevelStarted.Add(this, &MenuManager::OpenInGameScreen);
    GameManagerBase::OnLevelContinue.Add(this, &MenuManager::OpenInGameScreen);
    GameManagerBase::OnLevelCompleted.Add(this, &MenuManager::OpenWinScreen);
    GameManagerBase::OnLevelFailed.Add(this, &MenuManager::OpenLoseReviveScreen);
    GameManagerBase::OnLevelFailedNoContinue.Add(this, &MenuManager::OpenLoseScreen);
}

void MenuManager::OnDisable() {
    MenuManagerBase::OnDisable();
    GameManagerBase::OnLevelLoaded.Remove(this, &MenuManager::OpenWelcomeScreen);
    GameManagerBase::OnLevelStarted.Remove(this, &MenuManager::OpenInGameScreen);
    GameManagerBase::OnLevelContinue.Remove(this, &MenuManager::OpenInGameScreen);
    GameManagerBase::OnLevelCompleted.Remove(this, &MenuManager::OpenWinScreen);
    GameManagerBase::OnLevelFailed.Remove(this, &MenuManager::OpenLoseReviveScreen);
    GameManagerBase::OnLevelFailedNoContinue.Remove(this, &MenuManager::OpenLoseScreen);
}

void MenuManager::OpenWelcomeScreen() {
    CloseAll();
    OpenMenuScreen(CopperleafSDK::ToString(eMenuScreens::Screen_Welcome));
}

void MenuManager::OpenShopScreen() {
    CloseAll();
    OpenMenuScreen(CopperleafSDK::ToString(eMenuScreens::Screen_Shop));
}

void MenuManager::OpenInGameScreen() {
    CloseAll();
    OpenMenuScreen(CopperleafSDK::ToString(eMenuScreens::Screen_InGame));
}

void MenuManager::OpenWinScreen() {
    CloseAll();
    // CloseAll has already run, so the level stays in view without a menu until the delay ends.
    OpenAfter(CopperleafSDK::GameConfig::OrDefaults().HUD.ShowLevelCompleteDelay, eMenuScreens::Screen_LevelCompleted);
}

void MenuManager::OpenLoseScreen() {
    CloseAll();
    OpenAfter(CopperleafSDK::GameConfig::OrDefaults().HUD.ShowLevelFailedDelay, eMenuScreens::Screen_LevelFailed);
}

void MenuManager::OpenLoseReviveScreen() {
    CloseAll();
    // Uses the same delay as OpenLoseScreen; only the screen differs.
    OpenAfter(CopperleafSDK::GameConfig::OrDefaults().HUD.ShowLevelFailedDelay, eMenuScreens::Screen_LevelFailedRevive);
}

// The call is not kept: like the game's own, it cannot be cancelled.
void MenuManager::OpenAfter(float i_Seconds, eMenuScreens i_Screen) {
    // The manager may be gone when the delay ends, so the callback holds a Ref and opens nothing
    // if it has become null.
    engine::Ref<MenuManager> self(this);
    platform::TweenManager::Of(scene()).DelayedCall(i_Seconds, [self, i_Screen] {
        if (MenuManager* manager = self.Get()) manager->OpenMenuScreen(CopperleafSDK::ToString(i_Screen));
    });
}

Screen_InGame* MenuManager::GetInGameScreen() const {
    const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
    // The cast also gives null when the screen registered under this name is of another type.
    return refs ? dynamic_cast<Screen_InGame*>(refs->Find(CopperleafSDK::ToString(eMenuScreens::Screen_InGame))) : nullptr;
}
