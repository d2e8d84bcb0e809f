#include "engine/animation/AnimatorLayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A very fast loop over a very short clip would otherwise send thousands of events in one frame;
// the passes before these last ones are skipped.
constexpr int kMaxPassesPerAdvance = 100;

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
    // A NaN or infinite step (a broken speed) does not move the clock.
    const double step = std::isfinite(delta) && delta > 0.0f ? static_cast<double>(delta) : 0.0;
    double to = from + step;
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
    // Counted in whole steps: at a huge time, adding 1 to a double changes nothing.
    const double last = std::floor(to / length);
    const double first = std::max(std::floor(from / length), last - kMaxPassesPerAdvance);
    const int passes = last - first < kMaxPassesPerAdvance ? static_cast<int>(last - first) : kMaxPassesPerAdvance;
    for (int pass = passes; pass >= 0; --pass) collect((last - pass) * length);
}

}  // namespace engine
