/*
 * Ties a collider's life to its physics world: Awake finds and retains the world, enabling and
 * disabling enter and leave it, and OnDestroy releases it. Setters store the value first and
 * notify the world only while m_InWorld is set, which also keeps them from using m_World before
 * Awake.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (m_IsTrigger == isTrigger) return;
    m_IsTrigger = isTrigger;
    // Triggers and solid parts cannot share a body's shape, so this may change where the world
    // keeps the collider, not just its shape.
    if (m_InWorld) m_World->ColliderMoved(*this);
}

void Collider::SetCenter(const Vector3& center) {
    if (m_Center == center) return;
    m_Center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        // A disabled body is passed over, so an enabled one further up can take its place.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.LossyScale());
    // A temporary shape is measured, so the answer needs no place in the world and follows the
    // transform at once.
    const std::unique_ptr<btCollisionShape> shape = CreateShape(scale);
    btVector3 low;
    btVector3 high;
    shape->getAabb(bullet::ToTransform(t.TransformPoint(m_Center), t.Rotation()), low, high);
    const Vector3 min = bullet::FromBullet(low);
    const Vector3 max = bullet::FromBullet(high);
    return Bounds::FromMinMax(min, max);
}

void Collider::Awake() {
    m_World = &PhysicsWorld::Of(scene());
    m_World->Retain();
}

void Collider::OnEnable() { m_World->AddCollider(*this); }

void Collider::OnDisable() { m_World->RemoveCollider(*this); }

void Collider::OnDestroy() {
    PhysicsWorld* world = m_World;
    // Cleared before the release, so the collider never points at a world it no longer retains.
    m_World = nullptr;
    world->Release();
}

void Collider::ShapeChanged() {
    if (m_InWorld) m_World->ColliderShapeChanged(*this);
}

float Collider::NonNegative(const char* what, float value) const {
    if (value >= 0.0f) return value;
    Log::Error("[Physics] The {} of the collider on '{}' must not be negative; using {}", what, gameObject().Name(),
               -value);
    return -value;
}

}  // namespace engine
