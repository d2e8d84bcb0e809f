#pragma once

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

// Shows a mesh with a list of materials, one per slot. The materials are shared: changing one
// changes every renderer that shows it, unless this renderer asked for its own copy with
// GetInstanceMaterial. The component's enabled switch hides it.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material = nullptr);

    const std::shared_ptr<const engine::Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh) { m_Mesh = std::move(mesh); }

    // The first slot's material (this renderer's own copy once it has one); none when empty.
    std::shared_ptr<engine::Material> Material() const;
    // Puts a shared material in the first slot, dropping this renderer's copy of the old one.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return m_Materials; }
    void SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    // This renderer's own copy of the slot's material, made on the first call and shown from then
    // on; later calls give the same copy. The copy keeps the name, so comparing materials by name
    // still works. An empty slot (or the first of an empty list) gets a white copy, with a
    // warning; a slot past the list is an error and gives none.
    std::shared_ptr<engine::Material> GetInstanceMaterial(int slot = 0);
    bool HasInstanceMaterial(int slot = 0) const;

    // How far the mesh's morph target is drawn: 0 the base shape, 1 the full target (a little
    // past either end while an overshooting tween runs). Meshes without a target ignore it.
    float MorphWeight() const { return m_MorphWeight; }
    void SetMorphWeight(float weight) { m_MorphWeight = weight; }

    bool CastShadows() const { return m_CastShadows; }
    void SetCastShadows(bool castShadows) { m_CastShadows = castShadows; }

    // The mesh's box moved into the world; a point at the object's position without a mesh.
    engine::Bounds WorldBounds() const;

protected:
    const char* TypeLabel() const override { return "MeshRenderer"; }

private:
    std::shared_ptr<const engine::Mesh> m_Mesh;
    std::vector<std::shared_ptr<engine::Material>> m_Materials;
    // Parallel to m_Materials: whether the slot holds a copy this renderer made.
    std::vector<bool> m_OwnsInstance;
    bool m_CastShadows = true;
    float m_MorphWeight = 0.0f;
};

}  // namespace engine
