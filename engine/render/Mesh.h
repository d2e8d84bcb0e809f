#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/MeshVertex.h"
#include "engine/render/PrimitiveMesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Triangle geometry in the object's own space. Every three indices make a triangle whose front
// faces out: seen from the front its corners run clockwise, which in our left-handed frame means
// cross(b - a, c - a) points along the outward normal. Through Camera's matrices front faces
// therefore run clockwise on screen.
//
// The renderer knows a mesh by its id and version, never by its address: a mesh whose data
// changes is uploaded again, and one that is gone has its buffers freed.
class Mesh {
public:
    explicit Mesh(std::string name);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The shared, never changing mesh of a primitive kind; built on first use after each reset of
    // the engine context (a renderer tells the new one from the old by its id).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveMesh kind);

    const std::string& Name() const { return m_Name; }
    // Unique among every mesh this process makes, never reused.
    std::uint64_t Id() const { return m_Id; }
    // Counts the changes of the data.
    std::uint64_t Version() const { return m_Version; }
    // Expires when the mesh is destroyed, so caches of its data can tell.
    std::weak_ptr<const void> Life() const { return m_Life; }
    const std::vector<MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    // The box around every vertex; recomputed whenever the data changes.
    const Bounds& LocalBounds() const { return m_LocalBounds; }

    // False, with an error naming the fault, when the indices do not make whole triangles or
    // point past the vertices; the mesh then keeps its old data. A morph target of another
    // vertex count is dropped.
    bool SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    // Replaces every vertex's texture coordinates, in vertex order. False, with an error, for a
    // count other than the vertices'.
    bool SetUvs(std::span<const Vector2> uvs);

    // One blend shape drawn on the GPU: each vertex's move at full weight (empty: none). The box
    // covers the shape at full weight as well, so shadows and culling take the grown body in.
    // False, with an error, for a count other than the vertices'.
    bool SetMorphTarget(std::vector<Vector3> deltas);
    const std::vector<Vector3>& MorphDeltas() const { return m_MorphDeltas; }
    bool HasMorphTarget() const { return !m_MorphDeltas.empty(); }

    // A new mesh with this one's data under the same name, for a holder that changes its copy.
    std::shared_ptr<Mesh> Clone() const;

private:
    std::string m_Name;
    std::uint64_t m_Id;
    std::uint64_t m_Version = 0;
    std::shared_ptr<const void> m_Life;
    std::vector<MeshVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Vector3> m_MorphDeltas;
    Bounds m_LocalBounds;

    void UpdateBounds();
};

}  // namespace engine
