#pragma once

#include "engine/core/Math.h"

class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;

// What the physics library's objects point back to: a body with its colliders, or one standalone
// collider. Filters, contacts and rays find our side through it.
class PhysicsProxy {
public:
    virtual ~PhysicsProxy() = default;

    // The body this object moves with; null for a static collider.
    virtual Rigidbody* AttachedBody() const = 0;
    // The collider of one part of the shape, as contacts and rays number them (-1: the only one).
    virtual Collider* ColliderAt(int part) const = 0;
    // How many colliders the shape is made of, numbered from 0.
    virtual int PartCount() const = 0;
    virtual bool IsTrigger() const = 0;
    // Moved by the simulation (not static, not kinematic).
    virtual bool IsDynamic() const = 0;
    virtual int Layer() const = 0;
    virtual Vector3 VelocityAsStepBegan() const = 0;

    static PhysicsProxy* Of(const btCollisionObject* object);
};

}  // namespace engine
