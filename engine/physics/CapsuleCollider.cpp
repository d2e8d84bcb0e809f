/*
 * Turns a radius, a full height and an axis into a Bullet capsule and a volume. Both results take
 * their sizes from Scaled, so the shape and the volume that weighs it agree at a given scale. The
 * setters call ShapeChanged only when the checked value differs from the stored one, so repeating
 * a value costs no rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletMath.h"

#include <algorithm>
#include <numbers>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    const float checked = NonNegative("radius", radius);
    if (checked == m_Radius) return;
    m_Radius = checked;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    const float checked = NonNegative("height", height);
    if (checked == m_Height) return;
    m_Height = checked;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    if (direction == m_Direction) return;
    m_Direction = direction;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& straight) const {
    const int along = static_cast<int>(m_Direction);
    float across = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A capsule's section must stay round, so the larger of the two cross scales wins: 1 and 3
        // give three times the radius.
        if (axis != along) across = std::max(across, scale[axis]);
    }
    radius = m_Radius * across;
    // Bullet takes the length between the cap centres, so both caps come off the height: radius
    // 0.5 and height 2 leave 1, while height 0.8 gives -0.2, held at 0.
    straight = std::max(0.0f, m_Height * scale[along] - 2.0f * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float radius = 0.0f;
    float straight = 0.0f;
    Scaled(scale, radius, straight);
    switch (m_Direction) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, straight);
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float radius = 0.0f;
    float straight = 0.0f;
    Scaled(scale, radius, straight);
    const float pi = std::numbers::pi_v<float>;
    return pi * radius * radius * straight + 4.0f / 3.0f * pi * radius * radius * radius;
}

}  // namespace engine
