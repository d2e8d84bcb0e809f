#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // NaN fails both range checks below and would send the search past the last key.
    if (std::isnan(time) || time <= m_Keys.front().Time) return m_Keys.front().Value;
    if (time >= m_Keys.back().Time) return m_Keys.back().Value;

    // The first key after `time`; there is one before it too, since time lies inside the range.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& left = *(next - 1);
    const Keyframe& right = *next;

    const float span = right.Time - left.Time;
    if (span <= 0.0f) return right.Value;
    if (!std::isfinite(left.OutTangent) || !std::isfinite(right.InTangent)) return left.Value;

    const float s = (time - left.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * left.Value + h10 * span * left.OutTangent + h01 * right.Value + h11 * span * right.InTangent;
}

void AnimationCurve::AddKey(const Keyframe& key) {
    m_Keys.push_back(key);
    SortKeys();
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    SortKeys();
}

void AnimationCurve::SortKeys() {
    // A key without a time has no place among the others, and would leave them unordered.
    std::erase_if(m_Keys, [](const Keyframe& key) { return std::isnan(key.Time); });
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

}  // namespace engine
