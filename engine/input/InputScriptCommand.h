#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One line of an input script (see InputScript for the text form).
struct InputScriptCommand {
    enum class Kind {
        PointerDown, PointerMove, PointerUp,
        KeyDown, KeyUp,
        PadConnect, PadDisconnect, PadButtonDown, PadButtonUp,
        Screen,
        JoystickDirection, JoystickPress, JoystickDrag, JoystickRelease,
        ActionDown, ActionUp,
    };

    float Time = 0.0f;  // seconds of real time from the script's first frame
    int Line = 0;       // where it was written, for messages
    Kind What = Kind::PointerDown;
    Vector2 Point{0.0f, 0.0f};  // pixels, or a joystick direction
    int PointerId = 0;
    KeyCode Key = KeyCode::None;
    int Pad = 0;
    int Button = 0;
    int Width = 0;
    int Height = 0;
    float Dpi = 0.0f;  // 0: keep the density
};

}  // namespace engine
