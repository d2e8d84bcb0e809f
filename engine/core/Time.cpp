#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::SetFixedDeltaTime(float seconds) { C().FixedDeltaTime = std::max(seconds, 1e-4f); }
void Time::SetTimeScale(float scale) { C().TimeScale = std::max(scale, 0.0f); }

void Time::Reset() { C() = ClockState{}; }

void Time::BeginFrame(float unscaledDelta) {
    ClockState& c = C();
    c.UnscaledDeltaTime = unscaledDelta;
    // Capped before scaling: a 1 s stall at scale 2 adds 0.667 s of game time, while unscaled time
    // takes the full second.
    c.DeltaTime = std::min(unscaledDelta, kMaximumDeltaTime) * c.TimeScale;
    c.UnscaledTime += unscaledDelta;
    c.GameTime += c.DeltaTime;
}

bool Time::BeginFixedStepIfDue() {
    ClockState& c = C();
    // Half a microsecond of slack so that float steps summing to the frame time still fire.
    if (c.FixedTime + c.FixedDeltaTime > c.GameTime + 5e-7) return false;
    // With 0.02 s steps, a first frame of 0.05 s runs steps ending at 0.02 and 0.04; the 0.01 s
    // left over counts towards the next frame.
    c.FixedTime += c.FixedDeltaTime;
    c.InFixedStep = true;
    return true;
}

}  // namespace engine
