#pragma once

#include "engine/core/Math.h"

namespace engine {

// The on-screen controls a script can work besides the devices: a joystick and an action button.
// They belong to the layers above, which implement this for the scripted source.
class ScreenControls {
public:
    virtual ~ScreenControls() = default;
    // Held at a direction (each axis -1..1), as a bot steers: pressed first if it was not.
    virtual void JoystickDirection(const Vector2& direction) = 0;
    // A finger on the joystick, in pixels from the bottom-left corner.
    virtual void JoystickPress(const Vector2& screenPoint) = 0;
    virtual void JoystickDrag(const Vector2& screenPoint) = 0;
    virtual void JoystickRelease() = 0;
    virtual void ActionButtonDown() = 0;
    virtual void ActionButtonUp() = 0;
    // Once a frame, before the frame's lines: a finger still held follows the control shown now
    // (a screen that appears hands over a joystick of its own, or shows its joystick again).
    virtual void Follow() {}
};

}  // namespace engine
