/*
 * Makes meshes with a morph target that thickens a primitive: Torso mainly widens the upper part,
 * Limb swells the middle most. Both go through Cached, which calls WithTarget the first time a
 * shape is asked for and returns the same mesh from then on. Each vertex gets an offset computed
 * from its position and relative height.
 */
#include "game/scene/MuscleMeshes.h"

#include "engine/render/PrimitiveMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vector3;

// Gives 0 up to i_From, 1 from i_To on, and an S curve between: Smooth(0.3, 0.85, 0.575) has t =
// 0.5 and returns 0.5. The two limits must differ, or the division breaks down.
float Smooth(float i_From, float i_To, float i_X) {
    const float t = std::clamp((i_X - i_From) / (i_To - i_From), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The primitive with a morph target made by `i_Move` from each vertex and its height 0..1 in the mesh.
template <typename Move>
std::shared_ptr<const engine::Mesh> WithTarget(engine::PrimitiveMesh i_Shape, const char* i_Suffix, Move i_Move) {
    std::shared_ptr<engine::Mesh> mesh = engine::PrimitiveMeshBuilder::Build(i_Shape);
    const engine::Bounds bounds = mesh->LocalBounds();
    const float bottom = bounds.Min().y;
    const float height = std::max(bounds.Size().y, 1e-6f);
    std::vector<Vector3> deltas;
    deltas.reserve(mesh->Vertices().size());
    for (const engine::MeshVertex& vertex : mesh->Vertices()) {
        deltas.push_back(i_Move(vertex.Position, (vertex.Position.y - bottom) / height));
    }
    auto named = std::make_shared<engine::Mesh>(std::string(mesh->Name()) + i_Suffix);
    named->SetData(mesh->Vertices(), mesh->Indices());
    named->SetMorphTarget(std::move(deltas));
    return named;
}

template <typename Make>
std::shared_ptr<const engine::Mesh> Cached(std::array<std::shared_ptr<const engine::Mesh>, engine::kPrimitiveMeshCount>& i_Cache,
                                           engine::PrimitiveMesh i_Shape, Make i_Make) {
    // Torso and Limb each pass their own static array, so one shape can have both versions without
    // a clash.
    auto& slot = i_Cache[static_cast<std::size_t>(i_Shape)];
    if (!slot) slot = i_Make();
    return slot;
}

}  // namespace

std::shared_ptr<const engine::Mesh> MuscleMeshes::Torso(engine::PrimitiveMesh i_Shape) {
    static std::array<std::shared_ptr<const engine::Mesh>, engine::kPrimitiveMeshCount> cache;
    return Cached(cache, i_Shape, [i_Shape] {
        return WithTarget(i_Shape, " (muscle torso)", [](const Vector3& p, float h) {
            // Up to 30% of the height chest is 0 and the offset adds 12% to x; from 85% up it is 1
            // and adds 87%.
            const float chest = Smooth(0.3f, 0.85f, h);
            // Shoulders out to the sides, the chest forward, a little lift of the top.
            return Vector3(p.x * (0.12f + 0.75f * chest), p.y > 0.0f ? 0.06f * chest : 0.0f,
                           p.z * (0.1f + 0.35f * chest) + (p.z > 0.0f ? 0.12f * chest : 0.0f));
        });
    });
}

std::shared_ptr<const engine::Mesh> MuscleMeshes::Limb(engine::PrimitiveMesh i_Shape) {
    static std::array<std::shared_ptr<const engine::Mesh>, engine::kPrimitiveMeshCount> cache;
    return Cached(cache, i_Shape, [i_Shape] {
        return WithTarget(i_Shape, " (muscle limb)", [](const Vector3& p, float h) {
            // The factor is 0.45 at both ends and 0.95 at mid-height; h = 0.25 gives 0.7. The limb
            // keeps its length, as y gets no offset.
            const float belly = 0.45f + 0.5f * (1.0f - std::abs(h * 2.0f - 1.0f));
            return Vector3(p.x * belly, 0.0f, p.z * belly);
        });
    });
}
