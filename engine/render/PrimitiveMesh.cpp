/*
 * Keeps the primitive shapes' text names in one table, which the enum's type selects through
 * overloading.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>

namespace engine {

std::span<const EnumName<PrimitiveMesh>> EnumNames(PrimitiveMesh) {
    // Static storage keeps the returned span valid after the call; more entries than
    // kPrimitiveMeshCount would not compile.
    static constexpr std::array<EnumName<PrimitiveMesh>, kPrimitiveMeshCount> k_Names{{
        {PrimitiveMesh::Box, "Box"},
        {PrimitiveMesh::Sphere, "Sphere"},
        {PrimitiveMesh::Capsule, "Capsule"},
        {PrimitiveMesh::Cylinder, "Cylinder"},
        {PrimitiveMesh::Plane, "Plane"},
        {PrimitiveMesh::Quad, "Quad"},
        {PrimitiveMesh::Dumbbell, "Dumbbell"},
    }};
    return k_Names;
}

const char* ToString(PrimitiveMesh kind) { return EnumToString(kind, "Unknown"); }

}  // namespace engine
