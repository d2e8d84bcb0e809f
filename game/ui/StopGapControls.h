#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/flow/eGameState.h"

#include <string>

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace platform {
class Joystick;
}

class StopGapActionButton;

// The controls and hints the game shows until its screens exist (delete this then): the drawn
// joystick over the lower half of the screen, handed to the input manager; the action button, in
// the action-button input mode while a level is played; the level's title and "Tap to play"
// before it starts, and its result once it ends. Headless runs build it too, so a pointer reaches
// the joystick the same way in a replay as in the window.
class StopGapControls : public engine::Component {
public:
    static constexpr int k_SortingOrder = 0;

    platform::Joystick* Joystick() const { return m_Joystick.Get(); }
    StopGapActionButton* ActionButton() const { return m_ActionButton.Get(); }
    engine::Text* Title() const { return m_Title.Get(); }
    engine::Text* Hint() const { return m_Hint.Get(); }

protected:
    void Awake() override;
    void Update() override;
    const char* TypeLabel() const override { return "StopGapControls"; }

private:
    engine::RectTransform* AddRect(const std::string& i_Name, engine::GameObject& i_Parent);
    engine::Image* AddImage(const std::string& i_Name, engine::GameObject& i_Parent, const char* i_Sprite);
    engine::Text* AddText(const std::string& i_Name, engine::GameObject& i_Parent, float i_Size);
    void BuildJoystick(engine::GameObject& i_Canvas);
    void BuildActionButton(engine::GameObject& i_Canvas);

    engine::Ref<platform::Joystick> m_Joystick;
    engine::Ref<StopGapActionButton> m_ActionButton;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Hint;
    // The state the texts show, so they change only when the game's state does.
    CopperleafSDK::eGameState m_ShownState = CopperleafSDK::eGameState::IsReloading;
};
