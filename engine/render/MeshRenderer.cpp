/*
 * Keeps a renderer's material slots beside the flags that tell which slots hold a private copy.
 * Both lists change together, so a slot's index is valid in either. The setters store shared
 * materials and clear flags; GetInstanceMaterial replaces a slot's shared material with a copy and
 * sets its flag, after which Material returns that copy for slot 0.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material)
    : m_Mesh(std::move(mesh)) {
    // Without a material the list stays empty instead of holding one null slot.
    if (material) SetMaterial(std::move(material));
}

std::shared_ptr<engine::Material> MeshRenderer::Material() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_OwnsInstance.push_back(false);
        return;
    }
    // Only the first slot changes; later slots keep their materials and their copies.
    m_Materials.front() = std::move(material);
    m_OwnsInstance.front() = false;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    m_Materials = std::move(materials);
    m_OwnsInstance.assign(m_Materials.size(), false);
}

std::shared_ptr<engine::Material> MeshRenderer::GetInstanceMaterial(int slot) {
    const std::string& owner = gameObject().Name();
    // Only slot 0 may grow an empty list: the null put here is replaced by the white material
    // below, while slot 1 still ends in the error.
    if (slot == 0 && m_Materials.empty()) {
        m_Materials.push_back(nullptr);
        m_OwnsInstance.push_back(false);
    }
    if (slot < 0 || slot >= static_cast<int>(m_Materials.size())) {
        Log::Error("MeshRenderer on '{}' has no material slot {} (it has {})", owner, slot, m_Materials.size());
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (m_OwnsInstance[index]) return m_Materials[index];
    if (m_Materials[index]) {
        // Copies the Material object itself, so later changes through the result don't reach
        // renderers that share the old one.
        m_Materials[index] = std::make_shared<engine::Material>(*m_Materials[index]);
    } else {
        Log::Warning("MeshRenderer on '{}' has no material in slot {}; its own copy starts from white", owner, slot);
        m_Materials[index] = std::make_shared<engine::Material>("Default-Material");
    }
    m_OwnsInstance[index] = true;
    return m_Materials[index];
}

bool MeshRenderer::HasInstanceMaterial(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_OwnsInstance.size()) && m_OwnsInstance[static_cast<std::size_t>(slot)];
}

engine::Bounds MeshRenderer::WorldBounds() const {
    const Transform& own = transform();
    if (!m_Mesh) return engine::Bounds{own.Position(), Vector3(0.0f)};
    return m_Mesh->LocalBounds().Transformed(own.LocalToWorldMatrix());
}

}  // namespace engine
