#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// One ray through the world: the broadphase hands over every object whose box the ray passes, and
// each is tested against the segment. Boxes are met in closed form (the library's iterative
// search makes up most of a ray's cost against an arena of boxes); other shapes go through the
// library. As there, a shape the ray starts inside is not met.
class RayQuery final : public btBroadphaseRayCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

    void Cast(btBroadphaseInterface& broadphase);
    bool process(const btBroadphaseProxy* proxy) override;

private:
    // Whether the segment enters the box; the fraction along it and the face's outward normal.
    static bool EntersBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                          const btVector3& to, btScalar& fraction, btVector3& normal);

    btVector3 m_From;
    btVector3 m_To;
    btTransform m_FromPose;
    btTransform m_ToPose;
    btCollisionWorld::RayResultCallback* m_Result;
};

}  // namespace engine
