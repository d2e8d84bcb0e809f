#include "engine/render/Mesh.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/render/PrimitiveMeshBuilder.h"

#include <array>
#include <atomic>
#include <utility>

namespace engine {

namespace {
// Process-wide on purpose: a renderer's cache outlives any reset of the engine's state, so an id
// must never come back.
std::atomic<std::uint64_t> g_NextMeshId{1};
}  // namespace

Mesh::Mesh(std::string name)
    : m_Name(std::move(name)), m_Id(g_NextMeshId.fetch_add(1)), m_Life(std::make_shared<const char>(0)) {}

namespace {
// Built in code and never changed, so a reload of assets keeps them. A reset drops them: the
// next ones are new meshes with new ids, and a renderer frees the old buffers once the last
// holder lets go.
struct PrimitiveMeshes : EngineContext::Part {
    std::array<std::shared_ptr<const Mesh>, kPrimitiveMeshCount> ByKind;
};
}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveMesh kind) {
    auto& cache = EngineContext::Current().Get<PrimitiveMeshes>().ByKind;
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kPrimitiveMeshCount) {
        Log::Error("There is no primitive mesh of kind {}", index);
        return nullptr;
    }
    auto& slot = cache[static_cast<std::size_t>(index)];
    if (!slot) slot = PrimitiveMeshBuilder::Build(kind);
    return slot;
}

bool Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '{}': {} indices do not make whole triangles", m_Name, indices.size());
        return false;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            Log::Error("Mesh '{}': index {} at place {} is past the last of {} vertices", m_Name, indices[i], i,
                       vertices.size());
            return false;
        }
    }
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    if (m_MorphDeltas.size() != m_Vertices.size()) m_MorphDeltas.clear();
    ++m_Version;
    UpdateBounds();
    return true;
}

bool Mesh::SetUvs(std::span<const Vector2> uvs) {
    if (uvs.size() != m_Vertices.size()) {
        Log::Error("Mesh '{}': {} texture coordinates for {} vertices", m_Name, uvs.size(), m_Vertices.size());
        return false;
    }
    for (std::size_t i = 0; i < uvs.size(); ++i) m_Vertices[i].Uv = uvs[i];
    ++m_Version;
    return true;
}

bool Mesh::SetMorphTarget(std::vector<Vector3> deltas) {
    if (!deltas.empty() && deltas.size() != m_Vertices.size()) {
        Log::Error("Mesh '{}': a morph target of {} moves for {} vertices", m_Name, deltas.size(), m_Vertices.size());
        return false;
    }
    m_MorphDeltas = std::move(deltas);
    ++m_Version;
    UpdateBounds();
    return true;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(m_Name);
    copy->SetData(m_Vertices, m_Indices);
    copy->SetMorphTarget(m_MorphDeltas);
    return copy;
}

void Mesh::UpdateBounds() {
    m_LocalBounds = Bounds{};
    if (m_Vertices.empty()) return;
    m_LocalBounds = Bounds{m_Vertices.front().Position, Vector3(0.0f)};
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        m_LocalBounds.Encapsulate(m_Vertices[i].Position);
        if (!m_MorphDeltas.empty()) m_LocalBounds.Encapsulate(m_Vertices[i].Position + m_MorphDeltas[i]);
    }
}

}  // namespace engine
