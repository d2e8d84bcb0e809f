#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace CopperleafSDK {

// Scrolls the texture coordinates of a mesh: on start the holder gets its own copy of its mesh
// (the shared one is left alone) with every coordinate scaled by UVScale, then each frame every
// coordinate moves by UVPanDirection x AnimationSpeed x the frame time. The coordinates grow
// without wrapping; the texture repeats, so the scroll has no seam.
class UVPanner : public engine::Component {
public:
    float AnimationSpeed = 0.0f;
    engine::Vector2 UVPanDirection{0.0f, 0.0f};
    engine::Vector2 UVScale{1.0f, 1.0f};
    engine::Ref<engine::MeshRenderer> MeshFilter;

    // The holder's own copy, once started; none before or without a holder.
    const std::shared_ptr<engine::Mesh>& Mesh() const { return m_Mesh; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<engine::Vector2> m_UVs;
};

}  // namespace CopperleafSDK
