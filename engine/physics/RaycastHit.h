#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;
class Transform;

// The nearest collider a ray met. `collider` reads empty once that collider is destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0.0f};   // where the ray met the surface, in world space
    Vector3 normal{0.0f};  // unit surface normal there
    float distance = 0.0f;  // from the ray's origin to `point`

    Rigidbody* rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
    Transform* transform() const;
};

}  // namespace engine
