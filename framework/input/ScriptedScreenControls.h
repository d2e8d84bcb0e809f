#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptControls.h"
#include "framework/input/ScreenControls.h"

namespace platform {
class Joystick;
}

namespace CopperleafSDK {

// Lets an input script (its lines of ScreenControlLine) and the autopilots work the game's
// on-screen controls: the HUD's joystick and the input manager's action button. Without an
// in-game screen there is no joystick, so the first joystick line makes one and hands it to the HUD.
class ScriptedScreenControls final : public ScreenControls, public engine::ScriptControls {
public:
    void Control(const engine::ControlLine& i_Line) override;
    void JoystickDirection(const engine::Vector2& i_Direction) override;
    void JoystickPress(const engine::Vector2& i_ScreenPoint) override;
    void JoystickDrag(const engine::Vector2& i_ScreenPoint) override;
    void JoystickRelease() override;
    void ActionButtonDown() override;
    void ActionButtonUp() override;
    void Follow() override;

private:
    enum class Hold { None, Direction, Finger };

    // The HUD's joystick, or one made for it when it has none.
    platform::Joystick* Joystick();

    Hold m_Hold = Hold::None;
    engine::Vector2 m_Held{0.0f};
    engine::Ref<platform::Joystick> m_Driven;
};

}  // namespace CopperleafSDK
