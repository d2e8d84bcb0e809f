/*
 * Sets turn and height afresh from game time each frame, so no error builds up; Start must read
 * the rest height before LateUpdate first moves the node.
 */
#include "game/level/DumbellIdle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

void DumbellIdle::Start() { m_RestHeight = transform().LocalPosition().y; }

void DumbellIdle::LateUpdate() {
    constexpr float k_Tau = 6.2831853f;
    const float t = engine::Time::GameTime() + m_Phase;
    transform().SetLocalEulerAngles({0.0f, std::fmod(t * m_TurnSpeed, 360.0f), 0.0f});
    engine::Vector3 position = transform().LocalPosition();
    position.y = m_RestHeight + m_BobHeight * std::sin(t / m_BobPeriod * k_Tau);
    transform().SetLocalPosition(position);
}
