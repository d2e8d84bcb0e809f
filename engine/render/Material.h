#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A surface description: a main colour plus named float and colour properties ("_Blink",
// "_ColorBlink") that effects animate. Renderers read it; nothing here draws.
class Material {
public:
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

private:
    std::string m_Name;
    Color m_MainColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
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
