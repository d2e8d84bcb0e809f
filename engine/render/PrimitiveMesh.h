#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace engine {

// The shapes the engine builds in code, each centred on the origin:
// Box      1 x 1 x 1
// Sphere   diameter 1
// Capsule  diameter 1, height 2, along y
// Cylinder diameter 1, height 2, along y, with flat caps
// Plane    10 x 10 on x and z, facing up (one sided)
// Quad     1 x 1 on x and y, facing back along -z, toward a camera that looks along +z (one sided)
// Dumbbell 1 long on x: a bar and two round weights 0.6 across, with collars and end caps
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad, Dumbbell };
inline constexpr int kPrimitiveMeshCount = 7;

std::span<const EnumName<PrimitiveMesh>> EnumNames(PrimitiveMesh);
// "Unknown" for a value outside the enumeration.
const char* ToString(PrimitiveMesh kind);

}  // namespace engine
