#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace CopperleafSDK {

// Scrolls a material's texture instead of a mesh: each frame the texture property TextureName of
// Material takes the offset m_TextureOffset, which then moves on by AnimationDir x AnimationSpeed
// x the frame time (so what shows is the previous frame's offset). The material is shared, so
// everything that wears it scrolls together, and no mesh is copied.
class UVPannerPerformance : public engine::Component {
public:
    std::shared_ptr<engine::Material> Material;
    std::string TextureName;
    float AnimationSpeed = 0.0f;
    engine::Vector2 AnimationDir{0.0f, 0.0f};

    const engine::Vector2& TextureOffset() const { return m_TextureOffset; }

protected:
    void Update() override;

private:
    engine::Vector2 m_TextureOffset{0.0f, 0.0f};
};

}  // namespace CopperleafSDK
