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
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    i_Input.PressPointer(k_PointerId, engine::Vector2(centre.x, centre.y));
    m_Holding = true;
    ++m_Taps;
}

engine::Button* ScreenAutopilot::Choose() {
    // While a full-screen ad is up the simulated viewer decides.
    if (const platform::SimulatedAdNetwork* ads = platform::SimulatedAdNetwork::Of(*m_Scene); ads && ads->Showing()) {
        return nullptr;
    }
    if (const FeedbackManager* feedback = FeedbackManager::Existing()) {
        const engine::GameObject* prompt = feedback->m_RateUsCanvas.Get();
        if (prompt && prompt->ActiveInHierarchy()) return feedback->m_LaterButton.Get();
    }
    const MenuManager* menus = MenuManager::Existing();
    if (!menus) return nullptr;
    auto showing = [&](auto* i_Screen) {
        if (!i_Screen || !i_Screen->gameObject().ActiveInHierarchy()) return false;
        if (m_Showing != i_Screen) {
            m_Showing = i_Screen;
            m_TriedVideo = false;
        }
        return true;
    };
    if (auto* welcome = menus->GetMenuScreen<Screen_Welcome>(); showing(welcome)) {
        m_RevivesThisLevel = 0;
        const int level = CopperleafSDK::StorageManager::CurrentLevel();
        if (m_Settings->GoShopping && m_ShoppedAtLevel != level && CanPress(welcome->m_ShopButton.Get())) {
            m_ShoppedAtLevel = level;
            return welcome->m_ShopButton.Get();
        }
        return welcome->m_TapToStart.Get();
    }
    if (auto* shop = menus->GetMenuScreen<Screen_Shop>(); showing(shop)) return m_Shopper.Choose(*shop);
    if (auto* won = menus->GetMenuScreen<Screen_LevelCompleted>(); showing(won)) {
        if (!won->CanClickButtons()) return nullptr;
        if (m_Settings->TakeDoubleReward && !m_TriedVideo && CanPress(won->m_DoubleRvButton.Get())) {
            m_TriedVideo = true;
            return won->m_DoubleRvButton.Get();
        }
        return CanPress(won->m_NoThanksButton.Get()) ? won->m_NoThanksButton.Get() : nullptr;
    }
    if (auto* revive = menus->GetMenuScreen<Screen_LevelFailedRevive>(); showing(revive)) {
        if (m_Settings->TakeRevive && !m_TriedVideo && m_RevivesThisLevel < m_Settings->RevivesPerLevel) {
            m_TriedVideo = true;
            ++m_RevivesThisLevel;
            return revive->m_ReviveButton.Get();
        }
        return revive->m_TapToRestartButton.Get();
    }
    if (auto* lost = menus->GetMenuScreen<Screen_LevelFailed>(); showing(lost)) return lost->m_TapToRestart.Get();
    m_Showing = nullptr;
    return nullptr;
}
