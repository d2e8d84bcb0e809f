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
    // Seconds of real time a change of state takes to blend into the new tint; 0 switches at once.
    float FadeDuration = 0.1f;
};

}  // namespace engine
