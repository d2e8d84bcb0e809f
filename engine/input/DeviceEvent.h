#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input;

// One thing a device did: a finger, a key, a game pad or the screen. The window's devices make
// them, a recording writes them down, a script's device lines hold them, and each ends the same
// way: reported to the scene's Input (see Report).
struct DeviceEvent {
    enum class Kind {
        PointerDown, PointerMove, PointerUp,
        KeyDown, KeyUp,
        PadConnect, PadDisconnect, PadButtonDown, PadButtonUp,
        Screen,
    };

    Kind What = Kind::PointerDown;
    Vector2 Point{0.0f, 0.0f};  // pixels from the bottom-left
    int PointerId = 0;
    KeyCode Key = KeyCode::None;
    int Pad = 0;
    int Button = 0;
    int Width = 0;
    int Height = 0;
    float Dpi = 0.0f;  // 0: keep the density

    bool operator==(const DeviceEvent&) const = default;
};

// Hands the event to the input state (a screen event to the screen), as the device would.
void Report(const DeviceEvent& event, Input& input);

}  // namespace engine
