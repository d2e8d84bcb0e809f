#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// The library's default collision setup, with several contact points per pair found at once so
// that boxes and capsules rest on a face rather than rock on one point. A sphere touches at one
// point anyway: its pairs keep the exact single-point search, which the multi-point one would
// jitter into a roll.
class ContactConfiguration final : public btDefaultCollisionConfiguration {
public:
    explicit ContactConfiguration(const btDefaultCollisionConstructionInfo& info);

    btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int shapeType0, int shapeType1) override;

private:
    btConvexConvexAlgorithm::CreateFunc m_SinglePoint;
};

}  // namespace engine
