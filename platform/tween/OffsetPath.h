#pragma once

#include "engine/core/Math.h"

namespace platform {

// An offset over a tween's fraction that starts and ends at zero: the shape of a punch or a
// shake. At(1) is exactly zero, so the animated value settles exactly where it started.
class OffsetPath {
public:
    virtual ~OffsetPath() = default;
    virtual engine::Vector3 At(float fraction) const = 0;
};

}  // namespace platform
