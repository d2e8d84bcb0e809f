/*
 * Gives light types their names and guards a light's numbers: a refused value is logged and the
 * previous one stays in force.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

const char* ToString(LightType type) {
    switch (type) {
        case LightType::Directional: return "Directional";
        case LightType::Point: return "Point";
    }
    return "Unknown";
}

void Light::SetIntensity(float intensity) {
    // Written as a negated comparison so that NaN is refused too. Zero passes here, whereas
    // SetRange turns it down.
    if (!(intensity >= 0.0f)) {
        Log::Error("Light '{}': intensity {} must not be negative", gameObject().Name(), intensity);
        return;
    }
    m_Intensity = intensity;
}

void Light::SetRange(float range) {
    if (!(range > 0.0f)) {
        Log::Error("Light '{}': range {} must be positive", gameObject().Name(), range);
        return;
    }
    m_Range = range;
}

Vector3 Light::Direction() const { return transform().Forward(); }

}  // namespace engine
