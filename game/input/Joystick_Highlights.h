#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
}

namespace platform {
class Joystick;
}

// Lights the joystick's four diagonal marks by how far it leans toward each: up-right, down-right,
// down-left, up-left. The marks are white; only their alpha changes.
class Joystick_Highlights : public engine::Component {
public:
    // The marks, in that order; with fewer than four nothing lights. A missing mark is skipped.
    std::vector<engine::Ref<engine::Image>> m_DirectionHighlights;
    engine::Ref<platform::Joystick> m_Joystick;

    // White, with alpha i_t clamped to 0..1.
    static engine::Color AlphaLerp(float i_t);

protected:
    void Update() override;
};
