/*
 * Builds, tests and moves boxes kept as centre and half size, going through the two corners
 * whenever points are compared or taken in.
 */
#include "engine/core/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Centre moves with the matrix; each extent spreads over the axes by the absolute linear part.
    const Vector3 center = Vector3(matrix * Vector4(Center, 1.0f));
    const glm::mat3 linear(matrix);
    Vector3 extents(0.0f);
    // Column `axis` is where that axis lands, so its absolute value is scaled by that half size: a
    // quarter turn about z takes extents (2, 1, 1) to (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(linear[axis]) * Extents[axis];
    return Bounds{center, extents};
}

}  // namespace engine
