#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A surface description: a main colour plus named float and colour properties ("_Blink",
// "_ColorBlink") that effects animate, and named texture properties ("_MainTex"), each a texture
// of the TextureLibrary by name with an offset and a scale of the texture coordinates.
// Renderers read it; nothing here draws.
class Material {
public:
    // The texture the renderer multiplies the colour by; without one it draws the colour alone.
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name);

    const std::string& Name() const { return m_Name; }

    const Color& MainColor() const { return m_MainColor; }
    void SetMainColor(const Color& color) { m_MainColor = color; }

    // Absent properties read as 0 and transparent black.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasFloat(std::string_view property) const;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const;

    // An absent texture property reads as no texture (""), offset (0, 0) and scale (1, 1); setting
    // its offset or scale alone makes it, without a texture.
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName);
    bool HasTexture(std::string_view property) const;
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);

private:
    struct TextureSlot {
        std::string Texture;
        Vector2 Offset{0.0f};
        Vector2 Scale{1.0f};
    };
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::string m_Name;
    Color m_MainColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, TextureSlot, std::less<>> m_Textures;
};

// The shared materials by name: asking twice for one name gives the same object, so comparing
// materials (a fighter's colour against the player's) compares names.
class MaterialLibrary {
public:
    // Creates a white material of that name when none exists; none for an empty name.
    static std::shared_ptr<Material> Get(const std::string& name);
    static bool Contains(const std::string& name);
    static void Clear();
};

}  // namespace engine
