/*
 * Reaches the transform through the collider, so it is null without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
