/*
 * Casts one segment through Bullet's broadphase and reports what it meets to the caller's result
 * callback. The constructor prepares the fields that the broadphase walk reads, Cast starts the
 * walk, and process is called back with the candidates: boxes go to EntersBox, other shapes to
 * Bullet's own single-object test. Both paths share the result's closest hit fraction. The query
 * keeps only a pointer to the result, which must outlive it.
 */
#include "engine/physics/RayQuery.h"

#include <cmath>

namespace engine {

RayQuery::RayQuery(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
    : m_From(from), m_To(to), m_Result(&result) {
    m_FromPose.setIdentity();
    m_FromPose.setOrigin(from);
    m_ToPose.setIdentity();
    m_ToPose.setOrigin(to);
    // What the broadphase's own walk reads, set up as the library does for its rays.
    btVector3 direction = to - from;
    direction.normalize();
    for (int axis = 0; axis < 3; ++axis) {
        // A zero component gets a huge inverse instead of a division by zero. A ray from the
        // origin to (0, 0, -5) has direction (0, 0, -1), so only the z sign is set and
        // m_lambda_max is 5.
        m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
    }
    m_lambda_max = direction.dot(to - from);
}

void RayQuery::Cast(btBroadphaseInterface& broadphase) { broadphase.rayTest(m_From, m_To, *this); }

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    if (m_Result->m_closestHitFraction == 0.0f) return false;  // nothing can come nearer
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!m_Result->needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        btCollisionWorld::rayTestSingle(m_FromPose, m_ToPose, object, shape, object->getWorldTransform(), *m_Result);
        return true;
    }
    btScalar fraction = 0.0f;
    btVector3 normal;
    if (!EntersBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), m_From, m_To, fraction,
                   normal)) {
        return true;
    }
    // A hit no nearer than the best so far is dropped, so of two boxes at the same fraction the
    // first one stays.
    if (fraction >= m_Result->m_closestHitFraction) return true;
    btCollisionWorld::LocalRayResult hit(object, nullptr, normal, fraction);
    // The flag says that the normal is already in world space.
    m_Result->addSingleResult(hit, true);
    return true;
}

// Clips the segment against the box's three slabs in box space; the pose does not scale, so the
// fraction holds in world space too. With half extents 1 and a segment from x = -3 to x = 1
// through the middle, low is 2, high is 4 and delta is 4, so it enters at 0.5 with normal -x.
bool RayQuery::EntersBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                         btScalar& fraction, btVector3& normal) {
    const btTransform inverse = pose.inverse();
    const btVector3 start = inverse * from;
    const btVector3 delta = inverse.getBasis() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar leave = BT_LARGE_FLOAT;
    int enterAxis = -1;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar low = -half[axis] - start[axis];
        const btScalar high = half[axis] - start[axis];
        if (low > 0.0f || high < 0.0f) inside = false;
        if (delta[axis] == 0.0f) {
            if (low > 0.0f || high < 0.0f) return false;  // parallel to this slab and outside it
            continue;
        }
        btScalar near = low / delta[axis];
        btScalar far = high / delta[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // A negative fraction puts the entry behind the start, one above 1 past the end.
    if (inside || enterAxis < 0 || enter < 0.0f || enter > 1.0f) return false;
    btVector3 local(0.0f, 0.0f, 0.0f);
    local[enterAxis] = delta[enterAxis] > 0.0f ? -1.0f : 1.0f;
    normal = pose.getBasis() * local;
    fraction = enter;
    return true;
}

}  // namespace engine
