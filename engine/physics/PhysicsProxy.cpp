/*
 * Reads a library object's user pointer back as a proxy; the cast is unchecked, so the pointer
 * must have been stored as a PhysicsProxy.
 */
#include "engine/physics/PhysicsProxy.h"

#include <btBulletCollisionCommon.h>

namespace engine {

PhysicsProxy* PhysicsProxy::Of(const btCollisionObject* object) {
    return object ? static_cast<PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine
