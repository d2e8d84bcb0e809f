/*
 * Draws a random zigzag of offsets once and then samples it. The constructor puts the jolts, each
 * derived from the one before, between two zero waypoints; At blends linearly between neighbours,
 * so the same fraction gives the same offset each time.
 */
#include "platform/tween/ShakePath.h"

#include "platform/tween/TweenMemory.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Vector3;

Vector3 RandomDirection() {
    // A uniform z with a uniform angle spreads directions evenly over the sphere; a z of 0.6
    // leaves a ring of 0.8.
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::kDeg2Rad;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Straight back along `previous`, turned by up to `randomness` degrees about a random axis
// across it.
Vector3 NextDirection(const Vector3& previous, float randomness) {
    Vector3 axis = glm::cross(previous, RandomDirection());
    // A random direction parallel to the previous jolt gives no axis; up replaces it, then right
    // when the jolt itself points along up.
    if (engine::math::SqrMagnitude(axis) < 1e-8f) axis = glm::cross(previous, engine::kUp);
    if (engine::math::SqrMagnitude(axis) < 1e-8f) axis = engine::kRight;
    const float turn = engine::Random::Range(-randomness, randomness);
    return engine::math::AngleAxis(turn, axis) * -previous;
}

}  // namespace

ShakePath::ShakePath(const Vector3& strength, int vibrato, float randomness, bool fadeOut)
    : m_Waypoints(&TweenMemory()) {
    const int jolts = std::max(vibrato, 1);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    m_Waypoints.reserve(static_cast<std::size_t>(jolts) + 2);
    m_Waypoints.emplace_back(0.0f);
    Vector3 direction = RandomDirection();
    for (int i = 0; i < jolts; ++i) {
        if (i > 0) direction = NextDirection(direction, randomness);
        // Four fading jolts get the sizes 1, 0.75, 0.5 and 0.25.
        const float size = fadeOut ? static_cast<float>(jolts - i) / static_cast<float>(jolts) : 1.0f;
        m_Waypoints.push_back(strength * direction * size);
    }
    m_Waypoints.emplace_back(0.0f);
}

Vector3 ShakePath::At(float fraction) const {
    if (!(fraction > 0.0f) || fraction >= 1.0f) return Vector3(0.0f);
    const int segments = static_cast<int>(m_Waypoints.size()) - 1;
    const float along = fraction * static_cast<float>(segments);
    // Rounding can lift a fraction just under 1 to the full segment count, which would read past
    // the last waypoint.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const float local = along - static_cast<float>(segment);
    return m_Waypoints[segment] * (1.0f - local) + m_Waypoints[segment + 1] * local;
}

}  // namespace platform
