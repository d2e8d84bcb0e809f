/*
 * Keeps a material's named properties in one map per kind, and a shared library of materials by
 * name. Getters only search and fall back to a default, while setters add the property on first
 * use. The texture methods all go through two helpers: Slot creates a missing entry for the
 * setters, and FindSlot returns null for the readers.
 */
#include "engine/render/Material.h"

#include <unordered_map>
#include <utility>

namespace engine {

Material::Material(std::string name) : m_Name(std::move(name)) {}

float Material::GetFloat(std::string_view property) const {
    const auto it = m_Floats.find(property);
    return it == m_Floats.end() ? 0.0f : it->second;
}

// The maps compare string_view keys directly, so a std::string is built only when the property is
// first added and animating an existing one allocates no key.
void Material::SetFloat(std::string_view property, float value) {
    const auto it = m_Floats.find(property);
    if (it == m_Floats.end()) {
        m_Floats.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
}

// Tells a stored 0 from an absent property, which GetFloat cannot.
bool Material::HasFloat(std::string_view property) const { return m_Floats.find(property) != m_Floats.end(); }

Color Material::GetColor(std::string_view property) const {
    const auto it = m_Colors.find(property);
    return it == m_Colors.end() ? Color(0.0f) : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
    const auto it = m_Colors.find(property);
    if (it == m_Colors.end()) {
        m_Colors.emplace(std::string(property), color);
    } else {
        it->second = color;
    }
}

bool Material::HasColor(std::string_view property) const { return m_Colors.find(property) != m_Colors.end(); }

// The reference stays good while other slots are added, since a std::map does not move its
// entries.
Material::TextureSlot& Material::Slot(std::string_view property) {
    const auto it = m_Textures.find(property);
    if (it != m_Textures.end()) return it->second;
    return m_Textures.emplace(std::string(property), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    const auto it = m_Textures.find(property);
    return it == m_Textures.end() ? nullptr : &it->second;
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->Texture : none;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    Slot(property).Texture = std::move(textureName);
}

bool Material::HasTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // A slot made by setting only an offset or scale exists but has no texture name, so it counts
    // as having none.
    return slot && !slot->Texture.empty();
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->Offset : Vector2(0.0f);
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) { Slot(property).Offset = offset; }

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->Scale : Vector2(1.0f);
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) { Slot(property).Scale = scale; }

namespace {

// Built on first call, so it is ready even for code that runs during static initialisation.
std::unordered_map<std::string, std::shared_ptr<Material>>& Library() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> library;
    return library;
}

}  // namespace

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& library = Library();
    auto it = library.find(name);
    // The library keeps its own reference, so a material lives on here after its last outside user
    // lets go.
    if (it == library.end()) it = library.emplace(name, std::make_shared<Material>(name)).first;
    return it->second;
}

bool MaterialLibrary::Contains(const std::string& name) { return Library().count(name) > 0; }

// Materials still held elsewhere survive this, but a later Get of the same name makes a new,
// separate object.
void MaterialLibrary::Clear() { Library().clear(); }

}  // namespace engine
