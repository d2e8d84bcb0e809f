#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {

// A picture made in code for the UI atlas: its name, its size in pixels, the border a sliced
// image keeps unstretched (see Sprite), and the colour at each point of it (pixel centres, in the
// sprite's pixels from its top-left, y down). Colours are straight, not premultiplied.
struct SpriteSource {
    std::string Name;
    int Width = 0;
    int Height = 0;
    Vector4 Border{0.0f};
    std::function<Color(Vector2)> Shade;
};

}  // namespace engine
