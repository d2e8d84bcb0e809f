#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace CopperleafSDK {
class MenuScreensRefs;
class MoneyUpdater;
}  // namespace CopperleafSDK

// The first scene's interface, built in code: the event system, the test banner and medium
// rectangle, the screens under their registry, the HUD (level title, money counter, where coins
// fly), the rate prompt and the test ad overlay, each on its own canvas, in that order from the
// bottom. Screens start hidden.
struct GameUI {
    CopperleafSDK::MenuScreensRefs* Screens = nullptr;
    engine::Text* LevelText = nullptr;
    CopperleafSDK::MoneyUpdater* MoneyCounter = nullptr;
    engine::GameObject* RateUsPanel = nullptr;
    engine::Button* RateItButton = nullptr;
    engine::Button* LaterButton = nullptr;
    engine::Button* NeverButton = nullptr;

    // Sorting orders of the canvases.
    static constexpr int k_AdViewsOrder = -10;
    static constexpr int k_ScreensOrder = 0;
    static constexpr int k_HUDOrder = 10;
    static constexpr int k_RatePromptOrder = 20;
    static constexpr int k_TestAdOrder = 100;

    // Everything is made under inactive roots; Activate shows the canvases (and registers the
    // screens) once the managers are in place.
    static GameUI Build(engine::Scene& i_Scene);
    void Activate();

private:
    engine::GameObject* m_Roots[5] = {};
};
