/*
 * Turns the stick's direction into four lean values each frame and writes them as alpha to the
 * four marks.
 */
#include "game/input/Joystick_Highlights.h"

#include "engine/ui/Image.h"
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
    // Each value is the stick's share along one diagonal. Straight up (0, 1) gives 0.5, -0.5,
    // -0.5, 0.5, so both upper marks are half lit; the clamp in AlphaLerp turns the negative leans
    // into fully transparent.
    const float leans[4] = {(x + y) * 0.5f, (x - y) * 0.5f, (-y - x) * 0.5f, (y - x) * 0.5f};
    for (std::size_t i = 0; i < 4; ++i) {
        if (engine::Image* mark = m_DirectionHighlights[i].Get()) mark->SetColor(AlphaLerp(leans[i]));
    }
}
