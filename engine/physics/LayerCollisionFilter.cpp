/*
 * Finds the proxies behind a broadphase pair and turns the pair away if they share a body, if
 * neither side could cause a response or callback, or if their layers ignore each other.
 */
#include "engine/physics/LayerCollisionFilter.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {

bool LayerCollisionFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const PhysicsProxy* a = PhysicsProxy::Of(static_cast<const btCollisionObject*>(first->m_clientObject));
    const PhysicsProxy* b = PhysicsProxy::Of(static_cast<const btCollisionObject*>(second->m_clientObject));
    if (!a || !b) return false;
    const Rigidbody* bodyA = a->AttachedBody();
    const Rigidbody* bodyB = b->AttachedBody();
    // Two static colliders both give null, which is not a shared body; the checks below judge
    // them.
    if (bodyA && bodyA == bodyB) return false;
    if (a->IsTrigger() || b->IsTrigger()) {
        if (!bodyA && !bodyB) return false;
    } else if (!a->IsDynamic() && !b->IsDynamic()) {
        return false;
    }
    return Physics::LayersCollide(a->Layer(), b->Layer());
}

}  // namespace engine
