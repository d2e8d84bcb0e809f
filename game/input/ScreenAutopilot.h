#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"
#include "game/input/ShopAutopilot.h"

#include <cstddef>

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace CopperleafSDK {
class MenuScreensRefs;
}

class AutopilotSettings;
class MenuManager;
class Screen_LevelCompleted;
class Screen_LevelFailed;
class Screen_LevelFailedRevive;
class Screen_Shop;
class Screen_Welcome;

// Plays the screens between fights as a finger would: it presses and releases a pointer on the
// button the player would take, through the event system: tap to start, "no thanks" or the
// double video on a win, the revive video or "no thanks" on a loss, "try again", and "later"
// on the rate prompt, and (when asked) a visit to the shop before each level. What it takes is
// the "Autopilot" settings'. One tap takes two frames.
class ScreenAutopilot final : public engine::InputSource {
public:
    static constexpr int k_PointerId = 7;

    ScreenAutopilot(engine::Scene& i_Scene, const AutopilotSettings& i_Settings);

    void Poll(engine::Input& i_Input) override;
    int Taps() const { return m_Taps; }
    // What it bought in the shop, in order.
    const std::vector<ShopAutopilot::Purchase>& Purchases() const { return m_Shopper.Purchases(); }

private:
    // The button to press now; none while nothing waits for the player.
    engine::Button* Choose();
    static bool CanPress(const engine::Button* i_Button);

    // The screens it answers, found by name once for each registry (and again when it grows):
    // the look-ups and casts cost more than the rest of a choice, made at every frame of a fight.
    struct Screens {
        engine::Ref<CopperleafSDK::MenuScreensRefs> Registry;
        std::size_t Registered = 0;
        engine::Ref<Screen_Welcome> Welcome;
        engine::Ref<Screen_Shop> Shop;
        engine::Ref<Screen_LevelCompleted> Won;
        engine::Ref<Screen_LevelFailedRevive> Revive;
        engine::Ref<Screen_LevelFailed> Lost;
    };
    const Screens& ScreensOf(const MenuManager& i_Menus);

    engine::Scene* m_Scene;
    const AutopilotSettings* m_Settings;
    bool m_Holding = false;
    int m_Taps = 0;
    // The screen showing when the current choices were made; a new showing chooses afresh.
    const void* m_Showing = nullptr;
    bool m_TriedVideo = false;
    int m_RevivesThisLevel = 0;
    int m_LevelsSeen = -1;
    ShopAutopilot m_Shopper;
    int m_ShoppedAtLevel = -1;  // the stored level counter of the last visit
    Screens m_Screens;
};
