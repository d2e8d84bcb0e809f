#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// Where the network places a banner or a medium rectangle on the screen.
enum class AdScreenPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

std::span<const engine::EnumName<AdScreenPosition>> EnumNames(AdScreenPosition);
const char* ToString(AdScreenPosition value);

}  // namespace platform
