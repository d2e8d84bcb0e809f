/*
 * Advances the current context's ClockState. A frame runs BeginFrame, then BeginFixedStepIfDue and
 * EndFixedStep in turn until no step is due, then EndFrame.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineContext.h"

#include <algorithm>

namespace engine {
namespace {

ClockState& C() { return EngineContext::Current().Clock; }

}  // namespace

float Time::DeltaTime() { return C().InFixedStep ? C().FixedDeltaTime : C().DeltaTime; }
float Time::UnscaledDeltaTime() { return C().UnscaledDeltaTime; }
float Time::GameTime() { return static_cast<float>(C().InFixedStep ? C().FixedTime : C().GameTime); }
float Time::UnscaledTime() { return static_cast<float>(C().UnscaledTime); }
float Time::FixedDeltaTime() { return C().FixedDeltaTime; }
// The floor keeps every step advancing FixedTime; with a zero step, BeginFixedStepIfDue would stay
// true forever.
void Time::SetFixedDeltaTime(float seconds) { C().FixedDeltaTime = std::max(seconds, 1e-4f); }
float Time::FixedTime() { return static_cast<float>(C().FixedTime); }
float Time::TimeScale() { return C().TimeScale; }
void Time::SetTimeScale(float scale) { C().TimeScale = std::max(scale, 0.0f); }
int Time::FrameCount() { return C().FrameCount; }
int Time::TargetFrameRate() { return C().TargetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { C().TargetFrameRate = framesPerSecond; }
bool Time::InFixedStep() { return C().InFixedStep; }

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

void Time::EndFixedStep() { C().InFixedStep = false; }

void Time::EndFrame() { ++C().FrameCount; }

}  // namespace engine
