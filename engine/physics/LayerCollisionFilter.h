#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// Decides which pairs of objects the library tests at all: the layer matrix, the parts of one
// body, and pairs that could never report anything (two static or kinematic solids, a trigger
// with no body on either side).
class LayerCollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
};

}  // namespace engine
