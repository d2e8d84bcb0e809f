#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

class SkinSetter;

// Shows a fighter's muscle: the weight of the current body skin's muscle blend shape (0..100)
// becomes the morph weight (0..1) of every mesh listed, the chest of each outfit and the arms.
// Only looks: a window adds it, headless runs do without.
class MuscleMorph : public engine::Component {
public:
    engine::Ref<SkinSetter> m_BodySetter;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;

protected:
    // After the tweens, so the frame drawn shows this frame's weight.
    void LateUpdate() override;

private:
    float m_Shown = -1.0f;
};
