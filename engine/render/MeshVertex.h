#pragma once

#include "engine/core/Math.h"

namespace engine {

// One vertex as a renderer uploads it: tightly packed, position first.
struct MeshVertex {
    Vector3 Position{0.0f};
    Vector3 Normal{kUp};
    Vector2 Uv{0.0f};
};

}  // namespace engine
