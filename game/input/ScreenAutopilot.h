#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "game/input/ShopAutopilot.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

class AutopilotSettings;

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
};
