#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

struct UIImage;

// A region of an atlas picture. Rect is in the atlas's pixels from its top-left corner; Border
// (left, bottom, right, top, in those pixels) marks the edges a sliced image keeps unstretched.
struct Sprite {
    std::string Name;
    const UIImage* Texture = nullptr;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    Vector4 Border{0.0f};

    // Atlas coordinates (0..1, top-left origin) of the region's corners.
    Vector2 UVMin() const;
    Vector2 UVMax() const;
    // The atlas coordinates of a point of the region given as (0..1 rightward, 0..1 upward).
    Vector2 UVAt(const Vector2& normalized) const;
};

}  // namespace engine
