#pragma once

namespace platform {

// Where the joystick's base sits while a finger works it.
enum class JoystickType {
    Fixed,     // stays at its rest place
    Floating,  // jumps to where the finger lands
    Dynamic,   // jumps there, and follows a finger that drags past its edge
};

}  // namespace platform
