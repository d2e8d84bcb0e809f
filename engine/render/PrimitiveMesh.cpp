#include "engine/render/PrimitiveMesh.h"

namespace engine {

const char* ToString(PrimitiveMesh kind) {
    switch (kind) {
        case PrimitiveMesh::Box: return "Box";
        case PrimitiveMesh::Sphere: return "Sphere";
        case PrimitiveMesh::Capsule: return "Capsule";
        case PrimitiveMesh::Cylinder: return "Cylinder";
        case PrimitiveMesh::Plane: return "Plane";
        case PrimitiveMesh::Quad: return "Quad";
        case PrimitiveMesh::Dumbbell: return "Dumbbell";
    }
    return "Unknown";
}

}  // namespace engine
