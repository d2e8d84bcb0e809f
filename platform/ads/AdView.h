#pragma once

#include "engine/core/Math.h"
#include "platform/ads/AdScreenPosition.h"

namespace platform {

// A banner or medium rectangle of the simulated network, as a window draws it.
struct AdView {
    AdScreenPosition Position = AdScreenPosition::BottomCenter;
    engine::Color BackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool Visible = false;
};

}  // namespace platform
