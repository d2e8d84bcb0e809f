#pragma once

#include "engine/core/Math.h"
#include "engine/input/DeviceEvent.h"

namespace engine {

// One line of an input script (see InputScript for the text form): a device event, or a command
// for the on-screen controls.
struct InputScriptCommand {
    enum class Kind {
        Device,
        JoystickDirection, JoystickPress, JoystickDrag, JoystickRelease,
        ActionDown, ActionUp,
    };

    float Time = 0.0f;  // seconds of real time from the script's first frame
    int Line = 0;       // where it was written, for messages
    Kind What = Kind::Device;
    DeviceEvent Device;         // what a device line holds
    Vector2 Point{0.0f, 0.0f};  // a joystick direction, or the joystick finger's pixels
};

}  // namespace engine
