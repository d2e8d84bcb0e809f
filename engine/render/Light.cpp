/*
 * Gives the light component its table of type names and its checked setters, which log a refused
 * value and keep the old one.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <array>

namespace engine {

std::span<const EnumName<LightType>> EnumNames(LightType) {
    static constexpr std::array<EnumName<LightType>, 2> k_Names{{
        {LightType::Directional, "Directional"},
        {LightType::Point, "Point"},
    }};
    return k_Names;
}

const char* ToString(LightType type) { return EnumToString(type, "Unknown"); }

void Light::SetIntensity(float intensity) {
    // The negated test also refuses NaN, which fails every comparison; 0 is accepted.
    if (!(intensity >= 0.0f)) {
        Log::Error("Light '{}': intensity {} must not be negative", gameObject().Name(), intensity);
        return;
    }
    m_Intensity = intensity;
}

void Light::SetRange(float range) {
    // Unlike intensity, a range of 0 is refused, as is NaN.
    if (!(range > 0.0f)) {
        Log::Error("Light '{}': range {} must be positive", gameObject().Name(), range);
        return;
    }
    m_Range = range;
}

Vector3 Light::Direction() const { return transform().Forward(); }

}  // namespace engine
