#pragma once

#include "engine/core/Math.h"

namespace engine {

// The tints a button gives its target graphic in each state, times ColorMultiplier.
struct ColorBlock {
    Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color HighlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color PressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color SelectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color DisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float ColorMultiplier = 1.0f;
};

}  // namespace engine
