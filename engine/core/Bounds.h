#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

namespace engine {

// An axis-aligned box: a centre and the half size on each axis.
struct Bounds {
    Vector3 Center{0.0f};
    Vector3 Extents{0.0f};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }
    bool Contains(const Vector3& point) const;
    // Grows to take in the point.
    void Encapsulate(const Vector3& point);
    // The axis-aligned box around this one after the matrix moves, turns and scales it.
    Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
