#include "engine/physics/ContactConfiguration.h"

namespace engine {

ContactConfiguration::ContactConfiguration(const btDefaultCollisionConstructionInfo& info)
    : btDefaultCollisionConfiguration(info), m_SinglePoint(m_pdSolver) {
    setConvexConvexMultipointIterations();
    setPlaneConvexMultipointIterations();
}

btCollisionAlgorithmCreateFunc* ContactConfiguration::getCollisionAlgorithmCreateFunc(int shapeType0,
                                                                                       int shapeType1) {
    btCollisionAlgorithmCreateFunc* chosen =
        btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(shapeType0, shapeType1);
    const bool sphere = shapeType0 == SPHERE_SHAPE_PROXYTYPE || shapeType1 == SPHERE_SHAPE_PROXYTYPE;
    return sphere && chosen == m_convexConvexCreateFunc ? &m_SinglePoint : chosen;
}

}  // namespace engine
