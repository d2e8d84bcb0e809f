/*
 * Turns a choice of button into a pointer press on one poll and its release on the next. Choose
 * asks in a fixed order, first the ad, then the rate prompt, then the menu screens, and the first
 * one that is up decides. ScreensOf keeps the screens it asks between polls. m_Showing remembers
 * which screen answered last, so that m_TriedVideo can limit one showing to one video, while the
 * count of revives runs on until the welcome screen is seen.
 */
#include "game/input/ScreenAutopilot.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/storage/StorageManager.h"
#include "game/input/AutopilotSettings.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Screen_LevelCompleted.h"
#include "game/screens/Screen_LevelFailed.h"
#include "game/screens/Screen_LevelFailedRevive.h"
#include "game/screens/Screen_Shop.h"
#include "game/screens/Screen_Welcome.h"
#include "game/ui/FeedbackManager.h"
#include "platform/ads/SimulatedAdNetwork.h"

ScreenAutopilot::ScreenAutopilot(engine::Scene& i_Scene, const AutopilotSettings& i_Settings)
    : m_Scene(&i_Scene), m_Settings(&i_Settings) {}

bool ScreenAutopilot::CanPress(const engine::Button* i_Button) {
    return i_Button && i_Button->IsActiveAndEnabled() && i_Button->IsInteractable();
}

void ScreenAutopilot::Poll(engine::Input& i_Input) {
    // The release comes before any new choice, so a finger that is down is lifted even if its
    // button has gone since the press.
    if (m_Holding) {
        i_Input.ReleasePointer(k_PointerId);
        m_Holding = false;
        return;
    }
    engine::Button* button = Choose();
    const engine::RectTransform* rect = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // The screen may have changed size this very poll (a replay's first line): lay out first, so
    // the finger lands where the button is now.
    if (engine::Canvas* canvas = button->gameObject().GetComponentInParent<engine::Canvas>()) canvas->Refresh();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    i_Input.PressPointer(k_PointerId, engine::Vector2(centre.x, centre.y));
    m_Holding = true;
    ++m_Taps;
}

const ScreenAutopilot::Screens& ScreenAutopilot::ScreensOf(const MenuManager& i_Menus) {
    const CopperleafSDK::MenuScreensRefs* registry = i_Menus.MenuScreensRefs.Get();
    const std::size_t registered = registry ? registry->MenuScreenList.size() : 0;
    // The count is compared as well as the pointer, so a screen registered after the last look-up
    // is still found: going from 3 to 5 entries repeats the look-ups.
    if (m_Screens.Registry.Get() != registry || m_Screens.Registered != registered) {
        m_Screens.Registry = const_cast<CopperleafSDK::MenuScreensRefs*>(registry);
        m_Screens.Registered = registered;
        m_Screens.Welcome = i_Menus.GetMenuScreen<Screen_Welcome>();
        m_Screens.Shop = i_Menus.GetMenuScreen<Screen_Shop>();
        m_Screens.Won = i_Menus.GetMenuScreen<Screen_LevelCompleted>();
        m_Screens.Revive = i_Menus.GetMenuScreen<Screen_LevelFailedRevive>();
        m_Screens.Lost = i_Menus.GetMenuScreen<Screen_LevelFailed>();
    }
    return m_Screens;
}

engine::Button* ScreenAutopilot::Choose() {
    // While a full-screen ad is up the simulated viewer decides.
    if (const platform::SimulatedAdNetwork* ads = platform::SimulatedAdNetwork::Of(*m_Scene); ads && ads->Showing()) {
        // Returning here leaves m_Showing and m_TriedVideo as they were, so a screen that is still
        // up after the ad does not ask for its video again.
        return nullptr;
    }
    if (const FeedbackManager* feedback = FeedbackManager::Existing()) {
        const engine::GameObject* prompt = feedback->m_RateUsCanvas.Get();
        if (prompt && prompt->ActiveInHierarchy()) return feedback->m_LaterButton.Get();
    }
    const MenuManager* menus = MenuManager::Existing();
    if (!menus) return nullptr;
    const Screens& screens = ScreensOf(*menus);
    // Besides testing, this marks the screen as the current one and, when it differs from the
    // last, allows a video again. The address is only compared, never followed.
    auto showing = [&](auto* i_Screen) {
        if (!i_Screen || !i_Screen->gameObject().ActiveInHierarchy()) return false;
        if (m_Showing != i_Screen) {
            m_Showing = i_Screen;
            m_TriedVideo = false;
        }
        return true;
    };
    if (auto* welcome = screens.Welcome.Get(); showing(welcome)) {
        // Back on the welcome screen, the next level starts with its full number of revives.
        m_RevivesThisLevel = 0;
        const int level = CopperleafSDK::StorageManager::CurrentLevel();
        // The level is noted at the press, so each counter value gets one visit: at level 4 the
        // shop is chosen once, the return to this screen at level 4 starts the fight, and level 5
        // shops again.
        if (m_Settings->GoShopping && m_ShoppedAtLevel != level && CanPress(welcome->m_ShopButton.Get())) {
            m_ShoppedAtLevel = level;
            return welcome->m_ShopButton.Get();
        }
        return welcome->m_TapToStart.Get();
    }
    if (auto* shop = screens.Shop.Get(); showing(shop)) return m_Shopper.Choose(*shop);
    if (auto* won = screens.Won.Get(); showing(won)) {
        if (!won->CanClickButtons()) return nullptr;
        // One try per showing: if the screen is still up after the video, or the double button
        // cannot be pressed, the choice falls through to "no thanks".
        if (m_Settings->TakeDoubleReward && !m_TriedVideo && CanPress(won->m_DoubleRvButton.Get())) {
            m_TriedVideo = true;
            return won->m_DoubleRvButton.Get();
        }
        return CanPress(won->m_NoThanksButton.Get()) ? won->m_NoThanksButton.Get() : nullptr;
    }
    if (auto* revive = screens.Revive.Get(); showing(revive)) {
        // The count rises with the press, not with a revive that succeeded. With RevivesPerLevel
        // at 2, the third loss of a level takes the restart button.
        if (m_Settings->TakeRevive && !m_TriedVideo && m_RevivesThisLevel < m_Settings->RevivesPerLevel) {
            m_TriedVideo = true;
            ++m_RevivesThisLevel;
            return revive->m_ReviveButton.Get();
        }
        return revive->m_TapToRestartButton.Get();
    }
    if (auto* lost = screens.Lost.Get(); showing(lost)) return lost->m_TapToRestart.Get();
    // None of the screens is up, so the last one is forgotten; the same screen appearing later
    // then counts as a new showing.
    m_Showing = nullptr;
    return nullptr;
}
