/*
 * Keeps one Bullet collision object in step with a collider that lives outside any body's shape.
 * Rebuild makes the shape, sets the flags and enters the world; after that PullTransform follows
 * the transform, with the world version as a cheap first test. With a body to follow the object is
 * kinematic and reports that body's velocity; without one it is static and reports zero.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {
constexpr float kFriction = 0.6f;
}

ColliderProxy::ColliderProxy(Collider& owner, BodyProxy* follows, btCollisionWorld& world)
    : m_Owner(&owner), m_Follows(follows), m_World(&world), m_Object(std::make_unique<btCollisionObject>()) {
    // The pointer is stored as void*, so the cast settles the base address first; whoever reads it
    // back must cast to PhysicsProxy* too.
    m_Object->setUserPointer(static_cast<PhysicsProxy*>(this));
}

ColliderProxy::~ColliderProxy() {
    // The world keeps a raw pointer, so the object must leave before the members free it and its
    // shape.
    if (m_InWorld) m_World->removeCollisionObject(m_Object.get());
}

Rigidbody* ColliderProxy::AttachedBody() const { return m_Follows ? &m_Follows->Owner() : nullptr; }

Collider* ColliderProxy::ColliderAt(int) const { return m_Owner; }

bool ColliderProxy::IsTrigger() const { return m_Owner->IsTrigger(); }

int ColliderProxy::Layer() const { return m_Owner->gameObject().Layer(); }

Vector3 ColliderProxy::VelocityAsStepBegan() const {
    return m_Follows ? m_Follows->VelocityAsStepBegan() : Vector3(0.0f);
}

void ColliderProxy::Rebuild() {
    if (m_InWorld) {
        m_World->removeCollisionObject(m_Object.get());
        m_InWorld = false;
    }
    const Transform& t = m_Owner->transform();
    m_Scale = glm::abs(t.LossyScale());
    // Detached first, because assigning m_Shape frees the old shape while the object would still
    // point at it.
    m_Object->setCollisionShape(nullptr);
    m_Shape = m_Owner->CreateShape(m_Scale);
    m_Object->setCollisionShape(m_Shape.get());

    int flags = 0;
    if (m_Owner->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A rider moves every step, so it must stay awake to meet static colliders.
    flags |= m_Follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    m_Object->setCollisionFlags(flags);
    m_Object->forceActivationState(m_Follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    m_Object->setFriction(kFriction);
    m_Object->setRestitution(0.0f);
    // The pose must be set before the object is added, since adding computes its broadphase box.
    // m_InWorld is still false here, so Place skips the box update, which needs an object already
    // in the world.
    Place(t.Position(), t.Rotation());
    m_World->addCollisionObject(m_Object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    m_InWorld = true;
    m_Dirty = false;
}

void ColliderProxy::Place(const Vector3& position, const Quaternion& rotation) {
    const Transform& t = m_Owner->transform();
    const btTransform pose = bullet::ToTransform(t.TransformPoint(m_Owner->Center()), rotation);
    m_Object->setWorldTransform(pose);
    m_Object->setInterpolationWorldTransform(pose);
    if (m_InWorld) m_World->updateSingleAabb(m_Object.get());
    m_SyncedPosition = position;
    m_SyncedRotation = rotation;
    m_SyncedVersion = t.WorldVersion();
}

void ColliderProxy::PullTransform() {
    // A dirty proxy waits for Rebuild, which reads the transform itself.
    if (m_Dirty) return;
    const Transform& t = m_Owner->transform();
    if (t.WorldVersion() == m_SyncedVersion) return;
    // Scale is baked into the shape, so moving the object is not enough.
    if (glm::abs(t.LossyScale()) != m_Scale) {
        Rebuild();
        return;
    }
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (position == m_SyncedPosition && rotation == m_SyncedRotation) {
        // The version can change while the pose stays equal; recording it lets the next call leave
        // early.
        m_SyncedVersion = t.WorldVersion();
        return;
    }
    Place(position, rotation);
}

}  // namespace engine
