/*
 * Builds a clip from its parts, raising a negative length to 0 and putting the events in the time
 * order that Events() promises.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, std::vector<BoneCurve> curves,
                             std::vector<AnimationEvent> events)
    : m_Name(std::move(name)), m_Length(std::max(length, 0.0f)), m_Curves(std::move(curves)), m_Events(std::move(events)) {
    // Stable, so events at the same time keep the order they were given in.
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

}  // namespace engine
