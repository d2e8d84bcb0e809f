#include "platform/tween/PunchPath.h"

#include <algorithm>
#include <cmath>

namespace platform {

PunchPath::PunchPath(const engine::Vector3& punch, int vibrato, float elasticity)
    : m_Punch(punch), m_Swings(std::max(vibrato, 1)), m_Elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

// Waypoint 0 and the last one (m_Swings + 1) are the start; the ones between alternate sides,
// forward first, shrinking linearly.
engine::Vector3 PunchPath::Waypoint(int index) const {
    if (index <= 0 || index > m_Swings) return engine::Vector3(0.0f);
    const float size = static_cast<float>(m_Swings + 1 - index) / static_cast<float>(m_Swings);
    const float side = index % 2 == 1 ? 1.0f : -m_Elasticity;
    return m_Punch * (size * side);
}

engine::Vector3 PunchPath::At(float fraction) const {
    if (!(fraction > 0.0f) || fraction >= 1.0f) return engine::Vector3(0.0f);
    const int segments = m_Swings + 1;
    const float along = fraction * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const float local = along - static_cast<float>(segment);
    // Slow at each turning point, as a spring is.
    const float smooth = 0.5f - 0.5f * std::cos(local * 3.14159265358979f);
    return Waypoint(segment) * (1.0f - smooth) + Waypoint(segment + 1) * smooth;
}

}  // namespace platform
