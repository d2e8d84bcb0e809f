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
    if (layer < 0 || layer >= Physics::kLayerCount) return false;
    return (static_cast<std::uint32_t>(m_LayerMask) >> layer) & 1u;
}

bool NearestRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    // The parts of a body are judged one by one as they are hit.
    return PhysicsProxy::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
}

btScalar NearestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const PhysicsProxy* owner = PhysicsProxy::Of(result.m_collisionObject);
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = owner ? owner->ColliderAt(part) : nullptr;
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
