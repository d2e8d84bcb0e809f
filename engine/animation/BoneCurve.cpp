/*
 * Sorts a bone's keys once on construction, so that Evaluate can find the neighbours of a time by
 * binary search.
 */
#include "engine/animation/BoneCurve.h"

#include <algorithm>

namespace engine {

BoneCurve::BoneCurve(int bone, std::vector<RotationKey> keys) : m_Bone(bone), m_Keys(std::move(keys)) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const RotationKey& a, const RotationKey& b) { return a.Time < b.Time; });
}

Quaternion BoneCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return math::Identity();
    // Finds the first key later than `time`; among keys at the same time, the last one given
    // counts.
    const auto after = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                        [](float t, const RotationKey& key) { return t < key.Time; });
    if (after == m_Keys.begin()) return m_Keys.front().Rotation;
    if (after == m_Keys.end()) return m_Keys.back().Rotation;
    const RotationKey& before = *(after - 1);
    const float span = after->Time - before.Time;
    // With keys at 1 s and 3 s, a time of 1.5 s gives 0.25.
    const float t = span > 0.0f ? (time - before.Time) / span : 1.0f;
    return math::Slerp(before.Rotation, after->Rotation, t);
}

}  // namespace engine
