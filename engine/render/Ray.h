#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half line: where it starts and the unit direction it runs along.
struct Ray {
    Vector3 Origin{0.0f};
    Vector3 Direction{kForward};

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
