#include "game/input/Joystick_Highlights.h"

#include "platform/joystick/Joystick.h"

#include <algorithm>

engine::Color Joystick_Highlights::AlphaLerp(float i_t) {
    const float t = std::clamp(i_t, 0.0f, 1.0f);
    return glm::mix(engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::Color(1.0f, 1.0f, 1.0f, 1.0f), t);
}

void Joystick_Highlights::Update() {
    const platform::Joystick* joystick = m_Joystick.Get();
    if (!joystick || m_DirectionHighlights.size() < 4) return;
    const engine::Vector2 direction = joystick->Direction();
    const float x = direction.x;
    const float y = direction.y;
    m_DirectionHighlights[0] = AlphaLerp((x + y) * 0.5f);
    m_DirectionHighlights[1] = AlphaLerp((x - y) * 0.5f);
    m_DirectionHighlights[2] = AlphaLerp((-y - x) * 0.5f);
    m_DirectionHighlights[3] = AlphaLerp((y - x) * 0.5f);
}
