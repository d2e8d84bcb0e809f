#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>

namespace engine {

// Builds the vertices and triangles of the primitive shapes (sizes in PrimitiveMesh.h). Use
// Mesh::Primitive for the shared copies; this makes a fresh one each call.
class PrimitiveMeshBuilder {
public:
    // Round shapes are split into this many slices around their axis.
    static constexpr int kSlices = 24;
    // Rings from a pole to the equator of a sphere or a capsule's cap.
    static constexpr int kRingsPerHalf = 8;
    // Squares along each side of the plane.
    static constexpr int kPlaneCells = 10;

    static std::shared_ptr<Mesh> Build(PrimitiveMesh kind);
};

}  // namespace engine
