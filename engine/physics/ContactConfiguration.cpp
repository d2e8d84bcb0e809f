/*
 * Chooses the contact search for a pair in two stages: first by shape types, then, in ByTurning,
 * by whether either object can turn. Bullet's dispatcher asks for the first choice when it fills
 * its table of shape types, before any pair exists, so the second has to wait until an algorithm
 * is created for two actual objects.
 */
#include "engine/physics/ContactConfiguration.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

// Contacts can turn it: dynamic, with a rotation axis left free.
bool CanTurn(const btCollisionObjectWrapper* wrapper) {
    // The upcast gives null for a plain collision object, such as a static collider's, and an
    // inverse mass of 0 means that contacts cannot move the body.
    const btRigidBody* body = btRigidBody::upcast(wrapper->getCollisionObject());
    return body && body->getInvMass() > 0.0f && !body->getAngularFactor().fuzzyZero();
}

}  // namespace

ContactConfiguration::ContactConfiguration(const btDefaultCollisionConstructionInfo& info)
    : btDefaultCollisionConfiguration(info), m_SinglePoint(m_pdSolver) {
    // This changes the base class's own convex function; m_SinglePoint is a separate one and keeps
    // its single point.
    setConvexConvexMultipointIterations();
    setPlaneConvexMultipointIterations();
    m_BoxCapsule.m_swapped = true;
    // The choosers point at sibling members, so a copied or moved configuration would still refer
    // to the old one.
    m_ByTurning.SinglePoint = &m_SinglePoint;
    m_CapsuleBoxByTurning.SinglePoint = &m_CapsuleBox;
    m_BoxCapsuleByTurning.SinglePoint = &m_BoxCapsule;
    for (ByTurning* choice : {&m_ByTurning, &m_CapsuleBoxByTurning, &m_BoxCapsuleByTurning}) {
        choice->MultiPoint = m_convexConvexCreateFunc;
    }
}

btCollisionAlgorithmCreateFunc* ContactConfiguration::getCollisionAlgorithmCreateFunc(int shapeType0,
                                                                                       int shapeType1) {
    btCollisionAlgorithmCreateFunc* chosen =
        btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(shapeType0, shapeType1);
    // Only the general convex search is replaced; pairs with a specialised algorithm, such as two
    // boxes or two spheres, keep it.
    if (chosen != m_convexConvexCreateFunc) return chosen;
    const bool sphere = shapeType0 == SPHERE_SHAPE_PROXYTYPE || shapeType1 == SPHERE_SHAPE_PROXYTYPE;
    if (sphere) return &m_SinglePoint;
    if (shapeType0 == CAPSULE_SHAPE_PROXYTYPE && shapeType1 == BOX_SHAPE_PROXYTYPE) return &m_CapsuleBoxByTurning;
    if (shapeType0 == BOX_SHAPE_PROXYTYPE && shapeType1 == CAPSULE_SHAPE_PROXYTYPE) return &m_BoxCapsuleByTurning;
    return &m_ByTurning;
}

btCollisionAlgorithm* ContactConfiguration::ByTurning::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
    // One object that can turn is enough to need several points.
    btCollisionAlgorithmCreateFunc* search = CanTurn(first) || CanTurn(second) ? MultiPoint : SinglePoint;
    return search->CreateCollisionAlgorithm(info, first, second);
}

}  // namespace engine
