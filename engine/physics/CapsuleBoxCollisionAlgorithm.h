#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace engine {

// Contact between a capsule and a box, found exactly and at a fraction of the general search's
// cost: the capsule's segment is taken into the box's frame, where its squared distance to the
// box is a convex piecewise quadratic along the segment. One point per step, as the general
// single-point search gives; the manifold keeps points across steps. A segment inside the box
// is pushed out through the face it crosses least.
class CapsuleBoxCollisionAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    // The nearest points of a capsule and a box, both in the box's frame: where the capsule's
    // surface is deepest (or nearest), the normal out of the box, and the signed distance
    // (negative when they overlap).
    struct Contact {
        btVector3 PointOnBox;
        btVector3 Normal;
        btScalar Distance = 0.0f;
    };

    // `segmentCenter` and `segmentHalf` (centre to one end) place the capsule's core segment in
    // the box's frame.
    static Contact Closest(const btVector3& halfExtents, const btVector3& segmentCenter,
                           const btVector3& segmentHalf, btScalar radius);

    CapsuleBoxCollisionAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& info,
                                 const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                 bool swapped);
    ~CapsuleBoxCollisionAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    // The world's swept test covers fast bodies; a pair has no time of impact of its own.
    btScalar calculateTimeOfImpact(btCollisionObject* first, btCollisionObject* second,
                                   const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // `m_swapped` set: the box comes first.
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

private:
    btPersistentManifold* m_Manifold = nullptr;
    bool m_OwnsManifold = false;
    bool m_Swapped = false;
};

}  // namespace engine
