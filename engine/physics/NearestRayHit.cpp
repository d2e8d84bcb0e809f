/*
 * Narrows a ray query to its nearest acceptable hit. needsCollision rules out whole objects, then
 * addSingleResult checks the very part that was hit. Both go through Accepts, and each hit kept
 * lowers m_closestHitFraction, which later hits must beat.
 */
#include "engine/physics/NearestRayHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProxy.h"

#include <cstdint>

namespace engine {

bool NearestRayHit::Accepts(const Collider& collider) const {
    if (collider.IsTrigger() && !m_HitTriggers) return false;
    const int layer = collider.gameObject().Layer();
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are turned away first.
    if (layer < 0 || layer >= Physics::kLayerCount) return false;
    // Mask 5 (binary 101) takes in layers 0 and 2.
    return (static_cast<std::uint32_t>(m_LayerMask) >> layer) & 1u;
}

bool NearestRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    // An object none of whose colliders the ray may meet is not tested at all; the parts of a body
    // are judged one by one again as they are hit.
    const PhysicsProxy* owner = PhysicsProxy::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!owner) return false;
    for (int part = 0; part < owner->PartCount(); ++part) {
        if (const Collider* collider = owner->ColliderAt(part); collider && Accepts(*collider)) return true;
    }
    return false;
}

btScalar NearestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const PhysicsProxy* owner = PhysicsProxy::Of(result.m_collisionObject);
    // The part number arrives as a triangle index; without shape info, -1 asks for the only
    // collider.
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = owner ? owner->ColliderAt(part) : nullptr;
    // Returning the fraction unchanged keeps the ray's reach, so a rejected part does not hide an
    // acceptable one behind it.
    if (!collider || !Accepts(*collider) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;

    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    m_Collider = collider;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    m_Normal = bullet::FromBullet(normal.safeNormalize());
    return m_closestHitFraction;
}

}  // namespace engine
