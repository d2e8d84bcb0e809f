#pragma once

#include "engine/physics/CapsuleBoxCollisionAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// The library's default collision setup, with several contact points per pair found at once so
// that boxes and capsules rest on a face rather than rock on one point. Where nothing can rock the
// single-point search is kept, exact and a fraction of the cost: a sphere touches at one point
// anyway (the multi-point search would jitter it into a roll), and a pair in which neither body
// can turn has nothing to rock. Such a pair of a capsule and a box (a fighter's upright capsule
// on the floor, the commonest contact of all) is found in closed form instead. A pair's search
// is chosen when its two objects first meet.
class ContactConfiguration final : public btDefaultCollisionConfiguration {
public:
    explicit ContactConfiguration(const btDefaultCollisionConstructionInfo& info);

    btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int shapeType0, int shapeType1) override;

private:
    struct ByTurning final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* MultiPoint = nullptr;
        btCollisionAlgorithmCreateFunc* SinglePoint = nullptr;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

    btConvexConvexAlgorithm::CreateFunc m_SinglePoint;
    CapsuleBoxCollisionAlgorithm::CreateFunc m_CapsuleBox;
    CapsuleBoxCollisionAlgorithm::CreateFunc m_BoxCapsule;
    ByTurning m_ByTurning;
    ByTurning m_CapsuleBoxByTurning;
    ByTurning m_BoxCapsuleByTurning;
};

}  // namespace engine
