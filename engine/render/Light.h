#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <span>

namespace engine {

enum class LightType { Directional, Point };

std::span<const EnumName<LightType>> EnumNames(LightType);
// "Unknown" for a value outside the enumeration.
const char* ToString(LightType type);

// A light the renderer reads: a directional one shines along its object's forward, a point
// one from its object's position out to its range.
class Light : public Component {
public:
    Light() = default;
    explicit Light(LightType type) : m_Type(type) {}

    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const engine::Color& Color() const { return m_Color; }
    void SetColor(const engine::Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    // Negative intensities are refused with an error.
    void SetIntensity(float intensity);
    // How far a point light reaches, in world units.
    float Range() const { return m_Range; }
    void SetRange(float range);
    bool Shadows() const { return m_Shadows; }
    void SetShadows(bool shadows) { m_Shadows = shadows; }

    // Where a directional light shines toward.
    Vector3 Direction() const;

protected:
    const char* TypeLabel() const override { return "Light"; }

private:
    LightType m_Type = LightType::Directional;
    engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    bool m_Shadows = false;
};

}  // namespace engine
