#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

// Conversions between our glm types and the physics library's. Both use the same quaternion
// and matrix conventions, so values pass through unchanged.
namespace engine::bullet {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToTransform(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine::bullet
