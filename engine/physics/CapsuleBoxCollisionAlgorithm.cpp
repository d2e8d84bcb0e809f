/*
 * Collides a capsule with a box in closed form, adding at most one contact per call. The capsule
 * is treated as a core segment with a radius: processCollision brings that segment into the box's
 * frame, Closest works out normal, point and distance there, and the result goes back to world
 * space and into the manifold. Closest takes the nearest point of the segment while it is clear of
 * the box, and picks a face to push out through once it touches or enters. The manifold is either
 * handed in or obtained from the dispatcher, which decides who releases, refreshes and reports it.
 */
#include "engine/physics/CapsuleBoxCollisionAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Nearer than this the direction between segment and box is round-off, and the box face the
// segment crosses least gives the normal instead.
constexpr btScalar k_TouchingDistance = 1e-5f;

// A point inside the box comes back unchanged, so a zero difference from the result means inside
// or on the surface.
btVector3 ClampedToBox(const btVector3& point, const btVector3& halfExtents) {
    return btVector3(std::clamp(point.x(), -halfExtents.x(), halfExtents.x()),
                     std::clamp(point.y(), -halfExtents.y(), halfExtents.y()),
                     std::clamp(point.z(), -halfExtents.z(), halfExtents.z()));
}

btScalar OutsideSquared(const btVector3& point, const btVector3& halfExtents) {
    return (point - ClampedToBox(point, halfExtents)).length2();
}

// The parameter in [-1, 1] of the segment's point nearest the box. Between the parameters where
// the segment crosses a face's plane the squared distance is one quadratic; the smallest of
// those pieces' minima is the nearest point.
btScalar NearestParameter(const btVector3& halfExtents, const btVector3& center, const btVector3& half) {
    // Two ends plus two planes on each of three axes make eight at most.
    btScalar cuts[8];
    int count = 0;
    cuts[count++] = -1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to these planes crosses neither, and the division below would be by
        // zero.
        if (half[axis] == 0.0f) continue;
        for (const btScalar plane : {-halfExtents[axis], halfExtents[axis]}) {
            const btScalar t = (plane - center[axis]) / half[axis];
            if (!(t > -1.0f && t < 1.0f)) continue;
            int at = count++;
            // Insertion keeps the cuts ascending. The -1 in front is below every accepted
            // parameter, so the loop stops there without an index check.
            for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
            cuts[at] = t;
        }
    }
    cuts[count++] = 1.0f;

    btScalar best = -1.0f;
    btScalar bestSquared = std::numeric_limits<btScalar>::max();
    for (int piece = 0; piece + 1 < count; ++piece) {
        const btScalar from = cuts[piece];
        const btScalar to = cuts[piece + 1];
        // The middle tells which side of each slab the whole piece is on; its ends may lie exactly
        // on a plane.
        const btVector3 middle = center + half * (0.5f * (from + to));
        // Along this piece each coordinate is either inside its slab or beyond one fixed face.
        btScalar curvature = 0.0f;
        btScalar slope = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            btScalar offset = 0.0f;
            if (middle[axis] > halfExtents[axis]) {
                offset = center[axis] - halfExtents[axis];
            } else if (middle[axis] < -halfExtents[axis]) {
                offset = center[axis] + halfExtents[axis];
            } else {
                continue;
            }
            curvature += half[axis] * half[axis];
            slope += half[axis] * offset;
        }
        // Half the derivative of the squared distance is curvature * t + slope, so the minimum is
        // at -slope / curvature, held to the piece. With half extent 1, centre 3 and half 1 on one
        // axis, the offset is 2 and t is -2, clamped to -1: the end at 2. Zero curvature means the
        // distance is constant along the piece, so its start will do.
        const btScalar t = curvature > 0.0f ? std::clamp(-slope / curvature, from, to) : from;
        const btScalar squared = OutsideSquared(center + half * t, halfExtents);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = t;
        }
    }
    return best;
}

}  // namespace

// Everything is in the box's frame, with the box centred on the origin. The normal points from the
// box to the capsule, and a negative distance is the depth of overlap.
CapsuleBoxCollisionAlgorithm::Contact CapsuleBoxCollisionAlgorithm::Closest(const btVector3& halfExtents,
                                                                            const btVector3& segmentCenter,
                                                                            const btVector3& segmentHalf,
                                                                            btScalar radius) {
    const btScalar nearest = NearestParameter(halfExtents, segmentCenter, segmentHalf);
    const btVector3 onSegment = segmentCenter + segmentHalf * nearest;
    const btVector3 onBox = ClampedToBox(onSegment, halfExtents);
    const btVector3 apart = onSegment - onBox;
    const btScalar distance = apart.length();
    Contact contact;
    if (distance > k_TouchingDistance) {
        contact.PointOnBox = onBox;
        contact.Normal = apart / distance;
        // A segment 0.5 from the box with radius 0.6 gives -0.1, an overlap.
        contact.Distance = distance - radius;
        return contact;
    }

    // The segment reaches into the box: push it out through the face it needs the least travel
    // to clear, measured from its deepest end.
    int faceAxis = 0;
    btScalar faceSign = 1.0f;
    btScalar leastTravel = std::numeric_limits<btScalar>::max();
    for (int axis = 0; axis < 3; ++axis) {
        for (const btScalar sign : {1.0f, -1.0f}) {
            // The bracket is how far out the segment's deepest end lies toward this face. With
            // half extent 1, centre 0.8 and half 0.5, the positive face needs 1 - 0.3 = 0.7 and
            // the negative one 2.3.
            const btScalar travel = halfExtents[axis] - (sign * segmentCenter[axis] - btFabs(segmentHalf[axis]));
            if (travel < leastTravel) {
                leastTravel = travel;
                faceAxis = axis;
                faceSign = sign;
            }
        }
    }
    // A segment lying along the face has no deepest end: its nearest point stands for it.
    const btScalar along = faceSign * segmentHalf[faceAxis];
    // A positive value means the +1 end is the outer one, so the deepest is at -1.
    const btVector3 deepest = btFabs(along) > k_TouchingDistance
                                  ? segmentCenter + segmentHalf * (along > 0.0f ? -1.0f : 1.0f)
                                  : onSegment;
    contact.PointOnBox = ClampedToBox(deepest, halfExtents);
    // Clamping leaves an inner point where it is; this moves it onto the chosen face.
    contact.PointOnBox[faceAxis] = faceSign * halfExtents[faceAxis];
    contact.Normal = btVector3(0.0f, 0.0f, 0.0f);
    contact.Normal[faceAxis] = faceSign;
    // The travel clears only the segment, and the radius clears the rest: 0.7 with radius 0.3
    // gives -1.
    contact.Distance = -(leastTravel + radius);
    return contact;
}

CapsuleBoxCollisionAlgorithm::CapsuleBoxCollisionAlgorithm(btPersistentManifold* manifold,
                                                           const btCollisionAlgorithmConstructionInfo& info,
                                                           const btCollisionObjectWrapper* first,
                                                           const btCollisionObjectWrapper* second, bool swapped)
    : btActivatingCollisionAlgorithm(info, first, second), m_Manifold(manifold), m_Swapped(swapped) {
    const btCollisionObject* capsule = (swapped ? second : first)->getCollisionObject();
    const btCollisionObject* box = (swapped ? first : second)->getCollisionObject();
    // A manifold handed in is used as it is. If none was given and the pair needs no collision,
    // the pointer stays null and processCollision does nothing.
    if (!m_Manifold && m_dispatcher->needsCollision(capsule, box)) {
        m_Manifold = m_dispatcher->getNewManifold(capsule, box);
        m_OwnsManifold = true;
    }
}

CapsuleBoxCollisionAlgorithm::~CapsuleBoxCollisionAlgorithm() {
    // A manifold that was handed in is left to whoever supplied it.
    if (m_OwnsManifold && m_Manifold) m_dispatcher->releaseManifold(m_Manifold);
}

void CapsuleBoxCollisionAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                                    const btCollisionObjectWrapper* second, const btDispatcherInfo&,
                                                    btManifoldResult* result) {
    if (!m_Manifold) return;
    const btCollisionObjectWrapper* capsuleWrap = m_Swapped ? second : first;
    const btCollisionObjectWrapper* boxWrap = m_Swapped ? first : second;
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& capsulePose = capsuleWrap->getWorldTransform();

    // The box's half extents with its margin are its true size; a capsule's margin is its radius.
    const btVector3 center = boxPose.invXform(capsulePose.getOrigin());
    // The transpose of a rotation is its inverse, and a direction needs no translation. The half
    // height spans the core segment only, without the round caps.
    const btVector3 half = boxPose.getBasis().transpose() *
                           (capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight());
    const Contact contact = Closest(box->getHalfExtentsWithMargin(), center, half, capsule->getRadius());

    // A contact is told from the manifold's second body. An own manifold holds the capsule first;
    // one shared with the rest of a compound may hold the box first.
    result->setPersistentManifold(m_Manifold);
    // A gap smaller than the threshold also counts, so a contact can exist shortly before the
    // shapes touch.
    if (contact.Distance < m_Manifold->getContactBreakingThreshold()) {
        const btVector3 normal = boxPose.getBasis() * contact.Normal;
        const btVector3 onBox = boxPose * contact.PointOnBox;
        if (m_Manifold->getBody0() == boxWrap->getCollisionObject()) {
            // Here the capsule is the second body, so the normal is turned to point at the box and
            // the point is moved from the box's surface to the capsule's.
            result->addContactPoint(-normal, onBox + normal * contact.Distance, contact.Distance);
        } else {
            result->addContactPoint(normal, onBox, contact.Distance);
        }
    }
    // Refreshing drops points that have drifted apart; a shared manifold is not refreshed here.
    if (m_OwnsManifold && m_Manifold->getNumContacts()) result->refreshContactPoints();
}

btScalar CapsuleBoxCollisionAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                             const btDispatcherInfo&, btManifoldResult*) {
    // A fraction of 1 reports no impact before the end of the step.
    return 1.0f;
}

void CapsuleBoxCollisionAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    // Only an own manifold is listed, so a shared one is not reported from here.
    if (m_Manifold && m_OwnsManifold) manifolds.push_back(m_Manifold);
}

btCollisionAlgorithm* CapsuleBoxCollisionAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
    // The dispatcher supplies the memory, hence the placement new. A null manifold in the info
    // makes the constructor ask for its own.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxCollisionAlgorithm));
    return new (memory) CapsuleBoxCollisionAlgorithm(info.m_manifold, info, first, second, m_swapped);
}

}  // namespace engine
