#pragma once

#include "engine/core/Math.h"

namespace engine {

// One finger (or the mouse) on the screen. Positions are pixels from the bottom-left corner.
struct Pointer {
    // Ids run from 0 (the mouse, or the first finger) to this: ten fingers at most, so a screen
    // never holds more pointers than a hand and a half can press.
    static constexpr int kMaxId = 10;

    int Id = 0;
    Vector2 Position{0.0f, 0.0f};
    Vector2 PressPosition{0.0f, 0.0f};
    bool Held = false;               // down now
    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;  // a pointer released this frame is still listed, Held false
};

}  // namespace engine
