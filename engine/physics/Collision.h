#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What `Component::OnCollisionEnter` receives: the collider touched and where. Valid during the
// call only; keep a `Ref` to anything needed later.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null when it is static
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* thisCollider = nullptr;  // the collider of the receiving side that touched it
    Vector3 point{0.0f};               // the deepest contact point, in world space
    Vector3 normal{0.0f};              // unit normal at the contact, pointing from the other collider toward this one
    Vector3 relativeVelocity{0.0f};    // this side's velocity minus the other's, as they met
};

}  // namespace engine
