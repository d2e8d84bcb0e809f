#pragma once

#include "engine/core/Math.h"
#include "engine/input/ScreenControls.h"

namespace platform {
class Joystick;
}

namespace CopperleafSDK {

// Lets an input script work the game's on-screen controls: the input manager's joystick and its
// action button. Headless there is no in-game screen to own a joystick, so the first joystick line
// makes one and hands it to the input manager.
class ScriptedScreenControls final : public engine::ScreenControls {
public:
    void JoystickDirection(const engine::Vector2& i_Direction) override;
    void JoystickPress(const engine::Vector2& i_ScreenPoint) override;
    void JoystickDrag(const engine::Vector2& i_ScreenPoint) override;
    void JoystickRelease() override;
    void ActionButtonDown() override;
    void ActionButtonUp() override;

private:
    static platform::Joystick* Joystick();
};

}  // namespace CopperleafSDK
