#pragma once

#include "engine/core/Math.h"

namespace engine {

// One finger (or the mouse) on the screen. Positions are pixels from the bottom-left corner.
struct Pointer {
    int Id = 0;
    Vector2 Position{0.0f, 0.0f};
    Vector2 PressPosition{0.0f, 0.0f};
    bool Held = false;               // down now
    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;  // a pointer released this frame is still listed, Held false
};

}  // namespace engine
