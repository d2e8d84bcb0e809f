#include "engine/physics/ContactConfiguration.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

// Contacts can turn it: dynamic, with a rotation axis left free.
bool CanTurn(const btCollisionObjectWrapper* wrapper) {
    const btRigidBody* body = btRigidBody::upcast(wrapper->getCollisionObject());
    return body && body->getInvMass() > 0.0f && !body->getAngularFactor().fuzzyZero();
}

}  // namespace

ContactConfiguration::ContactConfiguration(const btDefaultCollisionConstructionInfo& info)
    : btDefaultCollisionConfiguration(info), m_SinglePoint(m_pdSolver) {
    setConvexConvexMultipointIterations();
    setPlaneConvexMultipointIterations();
    m_ByTurning.MultiPoint = m_convexConvexCreateFunc;
    m_ByTurning.SinglePoint = &m_SinglePoint;
}

btCollisionAlgorithmCreateFunc* ContactConfiguration::getCollisionAlgorithmCreateFunc(int shapeType0,
                                                                                       int shapeType1) {
    btCollisionAlgorithmCreateFunc* chosen =
        btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(shapeType0, shapeType1);
    if (chosen != m_convexConvexCreateFunc) return chosen;
    const bool sphere = shapeType0 == SPHERE_SHAPE_PROXYTYPE || shapeType1 == SPHERE_SHAPE_PROXYTYPE;
    return sphere ? static_cast<btCollisionAlgorithmCreateFunc*>(&m_SinglePoint) : &m_ByTurning;
}

btCollisionAlgorithm* ContactConfiguration::ByTurning::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
    btCollisionAlgorithmCreateFunc* search = CanTurn(first) || CanTurn(second) ? MultiPoint : SinglePoint;
    return search->CreateCollisionAlgorithm(info, first, second);
}

}  // namespace engine
