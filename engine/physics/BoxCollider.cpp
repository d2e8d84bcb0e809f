/*
 * Turns a box's size and a scale into a Bullet box and the volume that weights a body's centre of
 * mass.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    const Vector3 checked(NonNegative("size", size.x), NonNegative("size", size.y), NonNegative("size", size.z));
    if (checked == m_Size) return;
    m_Size = checked;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet takes half extents: size 2 at scale 3 gives 3.
    return std::make_unique<btBoxShape>(bullet::ToBullet(m_Size * scale * 0.5f));
}

float BoxCollider::Volume(const Vector3& scale) const {
    const Vector3 size = m_Size * scale;
    return size.x * size.y * size.z;
}

}  // namespace engine
