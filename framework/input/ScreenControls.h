#pragma once

#include "engine/core/Math.h"

namespace CopperleafSDK {

// The on-screen controls as a finger works them: the joystick and the action button. Scripts and
// the autopilots drive the game through them.
class ScreenControls {
public:
    virtual ~ScreenControls() = default;
    // Held at a direction (each axis -1..1), as a bot steers: pressed first if it was not.
    virtual void JoystickDirection(const engine::Vector2& i_Direction) = 0;
    // A finger on the joystick, in pixels from the bottom-left corner.
    virtual void JoystickPress(const engine::Vector2& i_ScreenPoint) = 0;
    virtual void JoystickDrag(const engine::Vector2& i_ScreenPoint) = 0;
    virtual void JoystickRelease() = 0;
    virtual void ActionButtonDown() = 0;
    virtual void ActionButtonUp() = 0;
};

}  // namespace CopperleafSDK
