#pragma once

#include "engine/core/Math.h"

namespace engine {

// The lighting and background every scene gets unless it brings a light of its own: a warm sun
// from above and front-left, a hemisphere ambient so no side goes black, soft blue-tinted
// shadows, and a vertical gradient behind the arena so its edge reads at once.
struct SceneLook {
    // The material whose main texture (with its offset and scale) drifts as clouds across the
    // void below the horizon; none, or one without a texture, leaves the gradient bare.
    static constexpr const char* kVoidMaterial = "Void";

    Color HorizonColor{0.557f, 0.847f, 0.973f, 1.0f};  // #8ED8F8
    Color BelowColor{0.231f, 0.655f, 0.902f, 1.0f};    // #3BA7E6
    Color AboveColor{0.80f, 0.93f, 1.0f, 1.0f};
    Color SunColor{1.0f, 0.957f, 0.878f, 1.0f};  // #FFF4E0
    // Where the sun shines toward: down at about 50 degrees, from the front-left.
    Vector3 SunDirection = glm::normalize(Vector3(0.45f, -1.19f, 0.75f));
    float SunStrength = 0.72f;
    Color SkyAmbient{0.749f, 0.890f, 1.0f, 1.0f};     // #BFE3FF
    Color GroundAmbient{0.851f, 0.780f, 0.690f, 1.0f};  // #D9C7B0
    float AmbientStrength = 0.5f;
    float RimStrength = 0.55f;
};

}  // namespace engine
