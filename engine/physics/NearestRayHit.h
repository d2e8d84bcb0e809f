#pragma once

#include "engine/core/Math.h"

#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;

// Keeps the nearest hit of a ray among the colliders it may meet: enabled, on a layer of the
// mask, triggers only when asked. Parts of one body are judged one by one.
class NearestRayHit final : public btCollisionWorld::RayResultCallback {
public:
    NearestRayHit(int layerMask, bool hitTriggers) : m_LayerMask(layerMask), m_HitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* HitCollider() const { return m_Collider; }
    Vector3 Normal() const { return m_Normal; }
    float Fraction() const { return m_closestHitFraction; }

private:
    bool Accepts(const Collider& collider) const;

    int m_LayerMask;
    bool m_HitTriggers;
    Collider* m_Collider = nullptr;
    Vector3 m_Normal{0.0f};
};

}  // namespace engine
