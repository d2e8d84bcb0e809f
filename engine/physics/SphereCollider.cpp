/*
 * Supplies the sphere's collision shape and volume for a given object scale. Both use
 * ScaledRadius, so the volume matches the shape that is simulated.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletMath.h"

#include <algorithm>
#include <numbers>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    const float checked = NonNegative("radius", radius);
    // Compares the checked value, so an unchanged radius does not trigger ShapeChanged.
    if (checked == m_Radius) return;
    m_Radius = checked;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // A sphere cannot be stretched: radius 0.5 at scale (1, 3, 2) becomes 1.5 on every axis.
    return m_Radius * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
}

}  // namespace engine
