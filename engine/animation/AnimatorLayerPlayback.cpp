#include "engine/animation/AnimatorLayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A very fast loop over a very short clip would otherwise send thousands of events in one frame;
// the passes before these last ones are skipped.
constexpr double kMaxPassesPerAdvance = 100.0;

}  // namespace

void AnimatorLayerPlayback::Enter(int state) {
    m_State = state;
    m_Time = 0.0;
    m_AtEntry = true;
}

float AnimatorLayerPlayback::NormalizedTime(const AnimatorState& state) const {
    const double length = state.Length();
    if (length <= 0.0) return 1.0f;
    const double normalised = m_Time / length;
    return static_cast<float>(state.Loop ? normalised : std::min(normalised, 1.0));
}

float AnimatorLayerPlayback::ClipTime(const AnimatorState& state) const {
    const double length = state.Length();
    if (length <= 0.0) return 0.0f;
    return static_cast<float>(state.Loop ? std::fmod(m_Time, length) : std::min(m_Time, length));
}

void AnimatorLayerPlayback::Advance(const AnimatorState& state, float delta,
                                    std::vector<const AnimationEvent*>& passed) {
    const double length = state.Length();
    const bool loops = state.Loop && length > 0.0;
    const double from = m_Time;
    double to = from + std::max(static_cast<double>(delta), 0.0);
    if (!loops) to = std::min(to, length);
    const bool atEntry = m_AtEntry;
    m_Time = to;
    m_AtEntry = false;
    if (to <= from && !atEntry) return;

    auto collect = [&](double passStart) {
        for (const AnimationEvent& event : state.Events) {
            const double at = passStart + event.Time;
            if (at > to) break;
            if (at > from || (atEntry && at >= from)) passed.push_back(&event);
        }
    };
    if (!loops) {
        collect(0.0);
        return;
    }
    const double last = std::floor(to / length);
    const double first = std::max(std::floor(from / length), last - kMaxPassesPerAdvance);
    for (double pass = first; pass <= last; pass += 1.0) collect(pass * length);
}

}  // namespace engine
